#pragma once

// What all views share: whether changes (a pushed screen sliding in, a fading
// selection) are animated. Tests and the screenshot tour turn animations off so
// that every change is complete when the call that made it returns.
class UIView {
public:
    static void setAnimationsEnabled(bool enabled);
    static bool areAnimationsEnabled();
};
