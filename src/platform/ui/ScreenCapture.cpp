/*
 * Drives the key window through a list of steps and saves a picture after each step that has a
 * name. captureScreens turns animations off, then for each step presses a control, lets pending
 * events run through settle and grabs the window. A failed step is logged and the rest still run;
 * the animation setting is put back at the end.
 */
#include "platform/ui/ScreenCapture.h"

#include "platform/foundation/Diagnostic.h"
#include "platform/ui/UITableView.h"
#include "platform/ui/UIView.h"
#include "platform/ui/UIWindow.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QPixmap>

namespace ui {

namespace {

void settle()
{
    // Deferred deletions are sent by hand because processEvents leaves them out. There are several
    // turns, since handling one event may post others.
    for (int turn = 0; turn < 5; ++turn) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QApplication::processEvents();
    }
}

bool press(UIWindow* window, const QString& control)
{
    if (control.startsWith(QLatin1String("row:"))) {
        auto* table = window->findChild<UITableView*>();
        // Rows count from 0: "row:3" taps the fourth row of section 0.
        const NSInteger row = control.mid(4).toInt();
        if (!table || row >= table->numberOfRowsInAllSections())
            return false;
        table->setFocus(Qt::OtherFocusReason);
        table->tapRowAtIndexPath(NSIndexPath::indexPathForRow_inSection(row, 0));
        return true;
    }
    for (QAbstractButton* button : window->findChildren<QAbstractButton*>()) {
        // Hidden and disabled buttons are passed over, as a user could not press them; the first
        // match wins.
        if (button->isVisible() && button->isEnabled()
            && (button->objectName() == control || button->text() == control)) {
            button->click();
            return true;
        }
    }
    return false;
}

} // namespace

bool captureScreens(const QString& directory, QSize windowSize, const QList<CaptureStep>& steps)
{
    UIWindow* window = UIWindow::keyWindow();
    if (!window || !QDir().mkpath(directory))
        return false;
    const bool animations = UIView::areAnimationsEnabled();
    UIView::setAnimationsEnabled(false);
    window->resize(windowSize);
    settle();
    bool complete = true;
    for (const CaptureStep& step : steps) {
        if (!step.press.isEmpty() && !press(window, step.press)) {
            foundation::diagnostic() << "screenshots: nothing to press for" << step.press;
            complete = false;
        }
        settle();
        if (step.name.isEmpty())
            continue;
        const QString file = QDir(directory).filePath(step.name + QStringLiteral(".png"));
        if (!window->grab().save(file)) {
            foundation::diagnostic() << "screenshots: cannot write" << file;
            complete = false;
        }
    }
    UIView::setAnimationsEnabled(animations);
    return complete;
}

} // namespace ui
