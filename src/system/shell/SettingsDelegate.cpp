#include "system/shell/SettingsDelegate.h"

SettingsDelegate::SettingsDelegate(QObject* parent)
    : ZorvikAppDelegate(parent)
{
}

void SettingsDelegate::applicationDidFinishLaunching(UIApplication*)
{
}
