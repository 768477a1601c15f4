/*
 * Styles itself at construction and again at each scheme change, stacks added views in one column,
 * and remembers the window last made key.
 */
#include "platform/ui/UIWindow.h"

#include "platform/ui/Accessibility.h"
#include "platform/ui/Appearance.h"

#include <QGuiApplication>
#include <QVBoxLayout>

namespace {
// A QPointer turns null when its window is destroyed, so keyWindow() then returns null, not a
// dangling pointer.
QPointer<UIWindow> theKeyWindow;
}

UIWindow::UIWindow(QWidget* parent)
    : QWidget(parent)
{
    ui::installAccessibility();
    // Without this attribute a QWidget subclass does not paint a style sheet background.
    setAttribute(Qt::WA_StyledBackground);
    setStyleSheet(ui::appearance::styleSheet());
    connect(ui::appearance::notifier(), &ui::appearance::SchemeNotifier::schemeChanged, this,
        &UIWindow::applyScheme);
    setMinimumSize(320, 480);
}

void UIWindow::applyScheme()
{
    setStyleSheet(ui::appearance::styleSheet());
    // The painted controls (rows, switches, alerts) take their colours when they
    // paint.
    update();
    for (QWidget* child : findChildren<QWidget*>())
        child->update();
}

UIWindow::~UIWindow() = default;

void UIWindow::addSubview(QWidget* view)
{
    if (!view)
        return;
    // The first view creates the layout; later ones go below it and share the height.
    if (!layout()) {
        auto* fill = new QVBoxLayout(this);
        fill->setContentsMargins(0, 0, 0, 0);
        fill->setSpacing(0);
    }
    layout()->addWidget(view);
    // A child added to a window already on screen stays hidden until shown.
    view->show();
}

void UIWindow::makeKeyAndVisible()
{
    theKeyWindow = this;
    show();
    if (QGuiApplication::platformName() != QLatin1String("offscreen"))
        raise();
    activateWindow();
}

UIWindow* UIWindow::keyWindow()
{
    return theKeyWindow;
}

QSize UIWindow::sizeHint() const
{
    return QSize(420, 720);
}
