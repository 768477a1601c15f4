/*
 * Holds one animation switch for the whole program, on at start.
 */
#include "platform/ui/UIView.h"

namespace {
bool animationsEnabled = true;
}

void UIView::setAnimationsEnabled(bool enabled)
{
    animationsEnabled = enabled;
}

bool UIView::areAnimationsEnabled()
{
    return animationsEnabled;
}
