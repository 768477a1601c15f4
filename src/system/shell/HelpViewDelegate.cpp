#include "system/shell/HelpViewDelegate.h"

HelpViewDelegate::HelpViewDelegate(QObject* parent)
    : ZorvikAppDelegate(parent)
{
}
