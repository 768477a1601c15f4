#pragma once

#include <QAbstractButton>
#include <QVariantAnimation>

// An on/off switch: a painted toggle that a tap, a click or Space flips. It is a
// checkable button, so assistive technology reads it as a toggle with its state.
// Its action is sent when the user flips it, never by setOn.
class UISwitch : public QAbstractButton {
    Q_OBJECT

public:
    explicit UISwitch(QWidget* parent = nullptr);

    bool isOn() const { return isChecked(); }
    void setOn(bool on);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void checkStateSet() override;
    void nextCheckState() override;
    void focusInEvent(QFocusEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    QRectF trackRect() const;

    qreal m_knob = 0; // 0 off .. 1 on
    bool m_focusShown = false; // the focus is outlined only when the keyboard brought it
    QVariantAnimation m_animation;
};
