#pragma once

#include <QPointer>
#include <QStringList>
#include <QWidget>
#include <functional>

class QLabel;
class QPushButton;
class UITextField;

enum UIAlertViewStyle : int {
    UIAlertViewStyleDefault = 0,
    UIAlertViewStylePlainTextInput = 2, // one text field under the message
};

// An alert: a title, a message and buttons, in a card over the key window. It stays
// until one of its buttons (or Escape) dismisses it, keeps the window from taking
// taps and shortcuts meanwhile, and does not block the event loop: timers and
// sound go on. Nobody keeps a reference to it; it removes itself when dismissed.
// Several alerts stack, the newest on top.
class UIAlertView : public QWidget {
    Q_OBJECT

public:
    explicit UIAlertView(QWidget* parent = nullptr);

    // The delegate is told nothing: the system handles no answer of its alerts.
    UIAlertView* initWithTitle_message_delegate_cancelButtonTitle_otherButtonTitles(const QString& title,
        const QString& message, QObject* delegate, const QString& cancelButtonTitle,
        const QStringList& otherButtonTitles = {});

    // Puts the alert on the key window (or, with no window, on a window of its own)
    // and gives the keyboard focus to its cancel button.
    void show();

    QString title() const { return m_title; }
    QString message() const { return m_message; }
    QStringList buttonTitles() const;

    // Dismisses it as its button at this position would (the cancel button is the
    // last); then it deletes itself.
    void dismissWithButtonIndex(int index);

    // Beyond the alerts the system specifies: an alert that asks for a text. Its
    // field exists from show on (index 0) and holds the keyboard focus; Return in it
    // taps the first button. The handler hears which button was tapped before the
    // alert goes, and answering false keeps it up (a text refused, say).
    void setAlertViewStyle(UIAlertViewStyle style) { m_style = style; }
    UIAlertViewStyle alertViewStyle() const { return m_style; }
    UITextField* textFieldAtIndex(int index) const { return index == 0 ? m_textField : nullptr; }
    void setButtonHandler(std::function<bool(int index)> handler) { m_buttonHandler = std::move(handler); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    bool focusNextPrevChild(bool next) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void build();
    void fitToHost();

    QString m_title;
    QString m_message;
    QPointer<QObject> m_delegate;
    QString m_cancelButtonTitle;
    QStringList m_otherButtonTitles;
    QList<QPushButton*> m_buttons;
    UIAlertViewStyle m_style = UIAlertViewStyleDefault;
    UITextField* m_textField = nullptr; // a child, in a text-input alert
    std::function<bool(int)> m_buttonHandler;
    QPointer<QWidget> m_host;
    QPointer<QWidget> m_previousFocus;
};
