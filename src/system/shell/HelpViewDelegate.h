#pragma once

#include "system/shell/ZorvikAppDelegate.h"

// An idle twin of the application delegate: given a window and a navigation stack,
// its launch handler shows the stack exactly as the application delegate does.
// Nothing creates it.
class HelpViewDelegate : public ZorvikAppDelegate {
    Q_OBJECT

public:
    Q_INVOKABLE explicit HelpViewDelegate(NSObject* parent = nullptr);
};
