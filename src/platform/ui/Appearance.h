#pragma once

#include <QColor>
#include <QFont>
#include <QString>

class QAbstractScrollArea;

// The look shared by every screen: a light, flat touch style with one accent
// colour, large type and controls a finger can hit (44 px and more).
namespace ui::appearance {

inline constexpr int minimumTouchSize = 44;
inline constexpr int rowHeight = 52;
inline constexpr int barHeight = 56;

QColor accent();
QColor background(); // behind grouped content
QColor surface(); // bars, rows, cards
QColor separator();
QColor text();
QColor secondaryText();
QColor selection(); // a pressed or selected row

QFont bodyFont(); // rows, captions, fields
QFont titleFont(); // the navigation bar's title

// The style sheet the window applies to everything in it.
QString styleSheet();

// A vertically scrolling area on the surface colour, without a frame, that takes
// the keyboard focus and scrolls kinetically under a finger or a dragging mouse.
void setUpScrollingSurface(QAbstractScrollArea* area);

} // namespace ui::appearance
