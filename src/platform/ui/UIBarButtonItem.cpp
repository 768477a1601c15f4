#include "platform/ui/UIBarButtonItem.h"

#include "platform/ui/Accessibility.h"
#include "platform/ui/Appearance.h"

#include <QEvent>

UIBarButtonItem::UIBarButtonItem(QWidget* parent)
    : QToolButton(parent)
{
    ui::installAccessibility();
    setToolButtonStyle(Qt::ToolButtonTextOnly);
    setFocusPolicy(Qt::StrongFocus);
    setCursor(Qt::PointingHandCursor);
    setAutoRaise(true);
}

void UIBarButtonItem::setTitle(const QString& title)
{
    // QAbstractButton::setText replaces the shortcut with the new text's mnemonic
    // (none for "Pause"); a bar button keeps the key it was given.
    const QKeySequence keys = shortcut();
    setText(title);
    setShortcut(keys);
}

void UIBarButtonItem::setAction(QObject* context, std::function<void()> action)
{
    disconnect(m_action);
    m_action = connect(this, &QToolButton::clicked, context, [action = std::move(action)]() { action(); });
}

bool UIBarButtonItem::event(QEvent* event)
{
    // A keyboard shortcut is a tap, at once: each press sends the action once
    // (a button's own shortcut would wait for a pressed-look animation and take
    // quick presses as one).
    if (event->type() == QEvent::Shortcut) {
        if (isEnabled())
            click();
        return true;
    }
    return QToolButton::event(event);
}

QSize UIBarButtonItem::sizeHint() const
{
    return QToolButton::sizeHint().expandedTo(
        QSize(ui::appearance::minimumTouchSize, ui::appearance::minimumTouchSize));
}

QSize UIBarButtonItem::minimumSizeHint() const
{
    return QToolButton::minimumSizeHint().expandedTo(
        QSize(ui::appearance::minimumTouchSize, ui::appearance::minimumTouchSize));
}
