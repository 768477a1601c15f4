#pragma once

#include <QColor>
#include <QFont>
#include <QObject>
#include <QString>

class QAbstractScrollArea;

// The look shared by every screen: a flat touch style with one accent colour,
// large type and controls a finger can hit (44 px and more), light or dark. The
// colours are those of the current scheme; whatever paints asks for them when it
// paints, and what holds them (style sheets, palettes) follows the scheme's change.
namespace ui::appearance {

inline constexpr int minimumTouchSize = 44;
inline constexpr int rowHeight = 52;
inline constexpr int barHeight = 56;

enum class Scheme { Light, Dark };

Scheme scheme();
// Every window restyles itself and repaints when the scheme changes.
void setScheme(Scheme scheme);

// Tells when the scheme has changed.
class SchemeNotifier : public QObject {
    Q_OBJECT

signals:
    void schemeChanged();
};
SchemeNotifier* notifier();

QColor accent(); // text and marks in the accent colour, on a surface
QColor accentFill(); // behind the white text of a prominent button
QColor background(); // behind grouped content
QColor surface(); // bars, rows, cards
QColor raisedSurface(); // an alert's card, above a dimmed window
QColor separator();
QColor text();
QColor secondaryText();
QColor selection(); // a pressed or selected row
QColor control(); // an off switch's track
QColor controlBorder();
QColor dimming(); // laid over a window under an alert

QFont bodyFont(); // rows, captions, fields
QFont titleFont(); // the navigation bar's title

// The style sheet the window applies to everything in it, in the current scheme.
QString styleSheet();

// A vertically scrolling area on the surface colour, without a frame, that takes
// the keyboard focus and scrolls kinetically under a finger or a dragging mouse.
void setUpScrollingSurface(QAbstractScrollArea* area);

// The file of a picture to show in the current scheme: beside "name.ext" a dark
// variant "name-dark.ext" is taken when the scheme is dark and the file exists.
QString pictureForScheme(const QString& path);

} // namespace ui::appearance
