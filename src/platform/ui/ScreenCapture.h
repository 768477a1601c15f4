#pragma once

#include <QList>
#include <QSize>
#include <QString>

// Photographs of the real screens, for the documentation (scripts/screenshots.sh):
// the key window is set to a size, then each step presses a control as a user
// would and photographs the window into DIR/NAME.png.
namespace ui {

struct CaptureStep {
    QString name; // the photograph's file name without ".png"; empty: no photograph
    QString press; // a button's object name or title, "row:N" for the Nth row of
                   // the list, or empty: nothing is pressed
};

// Answers whether every step found its control and every photograph was written.
bool captureScreens(const QString& directory, QSize windowSize, const QList<CaptureStep>& steps);

} // namespace ui
