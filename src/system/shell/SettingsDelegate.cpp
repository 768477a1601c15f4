/*
 * Overrides the inherited launch handler with an empty body, so the base's window code does not
 * run.
 */
#include "system/shell/SettingsDelegate.h"

SettingsDelegate::SettingsDelegate(NSObject* parent)
    : ZorvikAppDelegate(parent)
{
}

void SettingsDelegate::applicationDidFinishLaunching(UIApplication*)
{
}
