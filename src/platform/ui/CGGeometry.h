#pragma once

// A rectangle in points. Row views are created with the zero rectangle and laid
// out by their list.
struct CGRect {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;
};

inline constexpr CGRect CGRectZero {};
