#pragma once

#include <QToolButton>
#include <functional>

enum UIBarButtonItemStyle : int {
    UIBarButtonItemStylePlain = 0,
    UIBarButtonItemStyleBordered = 1,
    UIBarButtonItemStyleDone = 2,
};

// A bar button: a title, an enabled state, and an action sent on each tap (a
// click, a touch, Space or Enter while focused, or its keyboard shortcut).
class UIBarButtonItem : public QToolButton {
    Q_OBJECT

public:
    explicit UIBarButtonItem(QWidget* parent = nullptr);

    // Makes a button in code whose tap calls target->action(); the target is not
    // owned, and a tap after the target is gone does nothing.
    template <class Target>
    UIBarButtonItem* initWithTitle_style_target_action(
        const QString& title, UIBarButtonItemStyle style, Target* target, void (Target::*action)())
    {
        setTitle(title);
        m_style = style;
        setAction(target, [target, action]() { (target->*action)(); });
        return this;
    }

    QString title() const { return text(); }
    void setTitle(const QString& title);
    UIBarButtonItemStyle style() const { return m_style; }

    // The action a screen description connects, in place of any before.
    void setAction(QObject* context, std::function<void()> action);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    bool event(QEvent* event) override;

private:
    UIBarButtonItemStyle m_style = UIBarButtonItemStylePlain;
    QMetaObject::Connection m_action;
};
