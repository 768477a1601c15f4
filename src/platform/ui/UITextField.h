#pragma once

#include <QLineEdit>
#include <QPointer>

class UITextField;

// What a text field asks of its delegate.
class UITextFieldDelegate {
public:
    virtual ~UITextFieldDelegate() = default;
    // The return key was pressed; the answer says whether the field should do its
    // own return processing (a one-line field has none).
    virtual bool textFieldShouldReturn(UITextField* textField) = 0;
};

// A one-line text field. The return key asks the delegate; editing ends (the
// action is sent) when the field gives up the keyboard focus, by
// resignFirstResponder, a tap elsewhere or leaving the screen.
class UITextField : public QLineEdit {
    Q_OBJECT

public:
    explicit UITextField(QWidget* parent = nullptr);

    void setDelegate(UITextFieldDelegate* delegate) { m_delegate = delegate; }
    UITextFieldDelegate* delegate() const { return m_delegate; }

    // Gives up the keyboard focus and puts an on-screen keyboard away.
    bool resignFirstResponder();

    QSize sizeHint() const override;

signals:
    void editingDidEnd();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    UITextFieldDelegate* m_delegate = nullptr;
    bool m_editing = false;
};
