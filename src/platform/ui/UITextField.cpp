/*
 * A line edit that hands the return key to its delegate and reports when editing ends. Gaining
 * focus starts editing; losing it ends editing and emits editingDidEnd, unless a window switch or
 * a popup took the focus.
 */
#include "platform/ui/UITextField.h"

#include "platform/ui/Accessibility.h"
#include "platform/ui/Appearance.h"

#include <QGuiApplication>
#include <QInputMethod>
#include <QKeyEvent>

UITextField::UITextField(QWidget* parent)
    : QLineEdit(parent)
{
    ui::installAccessibility();
    setFocusPolicy(Qt::StrongFocus);
}

bool UITextField::resignFirstResponder()
{
    // clearFocus runs focusOutEvent at once, so editingDidEnd is emitted before this method
    // returns.
    if (hasFocus())
        clearFocus();
    QGuiApplication::inputMethod()->hide();
    return true;
}

QSize UITextField::sizeHint() const
{
    return QLineEdit::sizeHint().expandedTo(QSize(96, ui::appearance::minimumTouchSize));
}

void UITextField::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        // The delegate decides; the field itself has nothing to do on return.
        if (m_delegate)
            m_delegate->textFieldShouldReturn(this);
        event->accept();
        return;
    }
    QLineEdit::keyPressEvent(event);
}

void UITextField::focusInEvent(QFocusEvent* event)
{
    m_editing = true;
    QLineEdit::focusInEvent(event);
}

void UITextField::focusOutEvent(QFocusEvent* event)
{
    QLineEdit::focusOutEvent(event);
    // A window losing activation (another program in front) does not end editing.
    if (m_editing && event->reason() != Qt::ActiveWindowFocusReason
        && event->reason() != Qt::PopupFocusReason) {
        // Cleared before the signal, so a slot that sets off another focus loss cannot make it
        // fire twice.
        m_editing = false;
        emit editingDidEnd();
    }
}
