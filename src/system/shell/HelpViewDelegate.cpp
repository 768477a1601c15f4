/*
 * Hands its parent to ZorvikAppDelegate, whose launch handler and teardown stay in force.
 */
#include "system/shell/HelpViewDelegate.h"

HelpViewDelegate::HelpViewDelegate(NSObject* parent)
    : ZorvikAppDelegate(parent)
{
}
