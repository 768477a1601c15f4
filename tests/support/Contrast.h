#pragma once

#include <QColor>

// The contrast of two colours as the Web Content Accessibility Guidelines measure
// it: 1 (the same) to 21 (black on white); body text wants at least 4.5.
double relativeLuminance(QColor colour);
double contrastRatio(QColor a, QColor b);
