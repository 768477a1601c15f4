#pragma once

#include "system/shell/ZorvikAppDelegate.h"

// An idle twin of the application delegate: the same outlets, properties and
// teardown, but its launch handler shows nothing. Nothing creates it.
class SettingsDelegate : public ZorvikAppDelegate {
    Q_OBJECT

public:
    Q_INVOKABLE explicit SettingsDelegate(NSObject* parent = nullptr);

    void applicationDidFinishLaunching(UIApplication* application) override;
};
