/*
 * Builds and runs a message card that covers the key window, or stands in a small window of its
 * own when there is none. Texts and style must be set before show, which creates the controls from
 * them once and takes the focus. While the alert is up, its event filter follows the window's size
 * and directs the keys. Clicks, Return and Escape all end in dismissWithButtonIndex, which asks
 * the handler, passes the focus on and closes the alert.
 */
#include "platform/ui/UIAlertView.h"

#include "platform/ui/Accessibility.h"
#include "platform/ui/Appearance.h"
#include "platform/ui/UITextField.h"
#include "platform/ui/UIWindow.h"

#include <QAccessible>
#include <QApplication>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

UIAlertView::UIAlertView(QWidget* parent)
    : QWidget(parent)
{
    ui::installAccessibility();
    // Closing deletes the alert, so it has to be created with new and not used once it is
    // dismissed.
    setAttribute(Qt::WA_DeleteOnClose);
    setFocusPolicy(Qt::NoFocus);
    setObjectName(QStringLiteral("alertView"));
}

UIAlertView* UIAlertView::initWithTitle_message_delegate_cancelButtonTitle_otherButtonTitles(
    const QString& title, const QString& message, QObject* delegate, const QString& cancelButtonTitle,
    const QStringList& otherButtonTitles)
{
    m_title = title;
    m_message = message;
    m_delegate = delegate;
    m_cancelButtonTitle = cancelButtonTitle;
    m_otherButtonTitles = otherButtonTitles;
    return this;
}

// A position in this list is the index that the buttons, the handler and Escape share. Others
// "Rename" and "Delete" with cancel "Cancel" give 0, 1 and 2; without a cancel title the list ends
// with "Delete" at 1, and Escape then acts as that button.
QStringList UIAlertView::buttonTitles() const
{
    QStringList titles = m_otherButtonTitles;
    if (!m_cancelButtonTitle.isEmpty())
        titles.append(m_cancelButtonTitle);
    return titles;
}

void UIAlertView::build()
{
    namespace look = ui::appearance;
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(24, 24, 24, 24);
    outer->addStretch();
    auto* card = new QFrame(this);
    card->setObjectName(QStringLiteral("alertCard"));
    card->setFixedWidth(300);
    card->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Maximum);
    outer->addWidget(card, 0, Qt::AlignHCenter);
    outer->addStretch();

    auto* layout = new QVBoxLayout(card);
    layout->setContentsMargins(0, 20, 0, 0);
    layout->setSpacing(6);
    auto* title = new QLabel(m_title, card);
    title->setObjectName(QStringLiteral("alertTitle"));
    title->setTextFormat(Qt::PlainText);
    title->setAlignment(Qt::AlignHCenter);
    title->setWordWrap(true);
    title->setContentsMargins(16, 0, 16, 0);
    layout->addWidget(title);
    auto* message = new QLabel(m_message, card);
    message->setObjectName(QStringLiteral("alertMessage"));
    message->setTextFormat(Qt::PlainText);
    message->setAlignment(Qt::AlignHCenter);
    message->setWordWrap(true);
    message->setTextInteractionFlags(Qt::TextSelectableByMouse);
    message->setContentsMargins(16, 0, 16, 12);
    layout->addWidget(message);
    if (m_style == UIAlertViewStylePlainTextInput) {
        m_textField = new UITextField(card);
        m_textField->setObjectName(QStringLiteral("alertTextField"));
        m_textField->setAccessibleName(m_title);
        m_textField->installEventFilter(this);
        auto* field = new QHBoxLayout;
        field->setContentsMargins(16, 0, 16, 6);
        field->addWidget(m_textField);
        layout->addLayout(field);
    }
    layout->addSpacing(6);

    const QStringList titles = buttonTitles();
    for (int index = 0; index < titles.size(); ++index) {
        auto* button = new QPushButton(titles.at(index), card);
        // Named by place, so that it is found whatever language its title is in.
        button->setObjectName(QStringLiteral("alertButton%1").arg(index));
        button->setFlat(true);
        button->setCursor(Qt::PointingHandCursor);
        button->setFocusPolicy(Qt::StrongFocus);
        button->installEventFilter(this);
        button->setProperty("lastButton", index == titles.size() - 1);
        connect(button, &QPushButton::clicked, this, [this, index]() { dismissWithButtonIndex(index); });
        layout->addWidget(button);
        m_buttons.append(button);
    }
}

void UIAlertView::show()
{
    // A second show would build a second set of controls. The isVisible test covers an alert that
    // has no buttons.
    if (!m_buttons.isEmpty() || isVisible())
        return;
    // Read before the alert takes the focus, since dismissing gives it back to this widget.
    m_previousFocus = QApplication::focusWidget();
    m_host = UIWindow::keyWindow();
    if (m_host) {
        setParent(m_host);
        m_host->installEventFilter(this);
    } else {
        // No window to cover: the alert is a small window of its own.
        setWindowTitle(m_title);
        resize(360, 260);
        // Outside the window the alert carries the look itself.
        setStyleSheet(ui::appearance::styleSheet());
        connect(ui::appearance::notifier(), &ui::appearance::SchemeNotifier::schemeChanged, this,
            [this]() { setStyleSheet(ui::appearance::styleSheet()); });
    }
    build();
    fitToHost();
    QWidget::show();
    raise();
    if (m_textField)
        m_textField->setFocus(Qt::OtherFocusReason);
    else if (!m_buttons.isEmpty())
        m_buttons.constLast()->setFocus(Qt::OtherFocusReason);
    QAccessibleEvent event(this, QAccessible::Alert);
    QAccessible::updateAccessibility(&event);
}

// The host's rect starts at 0, 0, as a child's geometry needs. Without a host the alert keeps the
// size show gave it.
void UIAlertView::fitToHost()
{
    if (m_host)
        setGeometry(m_host->rect());
}

void UIAlertView::dismissWithButtonIndex(int index)
{
    // After hide the alert exists until its deferred deletion, so a further click or call in that
    // time stops here.
    if (!isVisible())
        return;
    if (m_buttonHandler && !m_buttonHandler(index))
        return;
    if (m_host)
        m_host->removeEventFilter(this);
    // The keyboard goes to the alert underneath, if any, or back where it was.
    QWidget* next = nullptr;
    if (m_host) {
        const QList<UIAlertView*> alerts = m_host->findChildren<UIAlertView*>(Qt::FindDirectChildrenOnly);
        // Children are listed in stacking order, as raise moves a widget to the end, so the last
        // match is the topmost remaining alert.
        for (UIAlertView* alert : alerts) {
            if (alert != this && alert->isVisible() && !alert->m_buttons.isEmpty())
                next = alert->m_textField ? static_cast<QWidget*>(alert->m_textField)
                                          : alert->m_buttons.constLast();
        }
    }
    hide();
    // m_previousFocus is null if that widget was deleted meanwhile; the focus is then left alone.
    if (!next)
        next = m_previousFocus;
    if (next)
        next->setFocus(Qt::OtherFocusReason);
    close();
}

bool UIAlertView::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_host && event->type() == QEvent::Resize)
        fitToHost();
    // While the alert is up, the keys go to it: the window's shortcuts stay quiet.
    const bool field = m_textField && watched == m_textField;
    // Accepting a ShortcutOverride makes Qt deliver the key as an ordinary key press instead of
    // matching it against shortcuts.
    if (event->type() == QEvent::ShortcutOverride && (m_buttons.contains(watched) || field)) {
        event->accept();
        return !field; // the field still gets its keys
    }
    if (field && event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        // Return counts as the first button and Escape as the last: with "OK" and "Cancel", 0 and
        // 1. The click raises the clicked signal, so it takes the same way out as a tap.
        if ((key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) && !m_buttons.isEmpty()) {
            m_buttons.constFirst()->click();
            return true;
        }
        if (key->key() == Qt::Key_Escape && !m_buttons.isEmpty()) {
            dismissWithButtonIndex(int(m_buttons.size()) - 1);
            return true;
        }
    }
    // Outside a dialog a push button normally answers Space but not Return, so Return becomes a
    // click here.
    if (event->type() == QEvent::KeyPress && m_buttons.contains(watched)) {
        auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
            static_cast<QPushButton*>(watched)->click();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void UIAlertView::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape && !m_buttons.isEmpty()) {
        dismissWithButtonIndex(int(m_buttons.size()) - 1);
        return;
    }
    event->accept(); // nothing under the alert gets the keys
}

// Tab moves in a ring of the text field, if there is one, and the buttons, so it does not lead
// into the covered window.
bool UIAlertView::focusNextPrevChild(bool next)
{
    QList<QWidget*> order;
    if (m_textField)
        order.append(m_textField);
    for (QPushButton* button : m_buttons)
        order.append(button);
    if (order.isEmpty())
        return false;
    qsizetype index = order.indexOf(QApplication::focusWidget());
    // Adding size - 1 steps back without a negative remainder: of three controls, back from 0 is
    // (0 + 2) % 3 = 2, and forward from 2 is 3 % 3 = 0. With the focus outside the ring the index
    // is -1, and forward starts at 0.
    index = (index + (next ? 1 : order.size() - 1)) % order.size();
    order.at(index < 0 ? 0 : index)->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    return true;
}

void UIAlertView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), m_host ? ui::appearance::dimming() : ui::appearance::background());
}
