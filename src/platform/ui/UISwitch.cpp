/*
 * Paints a two-state switch on a checkable button. m_knob, from 0 for off to 1 for on, drives both
 * the knob's place and the track's colour, so a change of state shows as a change of m_knob and a
 * repaint. checkStateSet jumps it to the new state, while nextCheckState lets m_animation carry it
 * there.
 */
#include "platform/ui/UISwitch.h"

#include "platform/ui/Accessibility.h"
#include "platform/ui/Appearance.h"
#include "platform/ui/UIView.h"

#include <QFocusEvent>
#include <QPainter>
#include <QPainterPath>

namespace {
constexpr QSizeF trackSize(52, 32);
}

UISwitch::UISwitch(QWidget* parent)
    : QAbstractButton(parent)
{
    ui::installAccessibility();
    setCheckable(true);
    setFocusPolicy(Qt::StrongFocus);
    setCursor(Qt::PointingHandCursor);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    m_animation.setDuration(140);
    m_animation.setEasingCurve(QEasingCurve::OutCubic);
    connect(&m_animation, &QVariantAnimation::valueChanged, this, [this](const QVariant& value) {
        m_knob = value.toReal();
        update();
    });
}

void UISwitch::setOn(bool on)
{
    setChecked(on);
}

void UISwitch::checkStateSet()
{
    // Set from code: show the new state at once.
    m_animation.stop();
    m_knob = isChecked() ? 1 : 0;
    update();
}

void UISwitch::nextCheckState()
{
    // Flipped by the user: let the knob travel.
    QAbstractButton::nextCheckState();
    m_animation.stop();
    const qreal target = isChecked() ? 1 : 0;
    if (UIView::areAnimationsEnabled() && isVisible()) {
        // The run starts at the knob's present place, so a second flip in mid-travel turns it
        // round without a jump.
        m_animation.setStartValue(m_knob);
        m_animation.setEndValue(target);
        m_animation.start();
    } else {
        m_knob = target;
        update();
    }
}

void UISwitch::focusInEvent(QFocusEvent* event)
{
    m_focusShown = event->reason() == Qt::TabFocusReason || event->reason() == Qt::BacktabFocusReason;
    QAbstractButton::focusInEvent(event);
}

void UISwitch::mousePressEvent(QMouseEvent* event)
{
    // A switch that already has the focus gets no new focus event on a click, so the outline has
    // to go here.
    m_focusShown = false;
    QAbstractButton::mousePressEvent(event);
}

QSize UISwitch::sizeHint() const
{
    // The track of 52 leaves 4 on each side, just enough for the focus outline: 3 outside the
    // track plus half of its 2-wide pen.
    return QSize(60, ui::appearance::minimumTouchSize);
}

QSize UISwitch::minimumSizeHint() const
{
    return sizeHint();
}

QRectF UISwitch::trackRect() const
{
    QRectF track(QPointF(0, 0), trackSize);
    track.moveCenter(QRectF(rect()).center());
    return track;
}

void UISwitch::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    if (!isEnabled())
        painter.setOpacity(0.45);

    const QRectF track = trackRect();
    const qreal radius = track.height() / 2;
    const QColor off = ui::appearance::control();
    const QColor on = ui::appearance::accentFill();
    // Each channel is blended on its own: 200 for off and 40 for on give 120 half way.
    QColor fill(qRound(off.red() + (on.red() - off.red()) * m_knob),
        qRound(off.green() + (on.green() - off.green()) * m_knob),
        qRound(off.blue() + (on.blue() - off.blue()) * m_knob));
    painter.setPen(m_knob < 0.5 ? QPen(ui::appearance::controlBorder(), 1) : Qt::NoPen);
    painter.setBrush(fill);
    painter.drawRoundedRect(track.adjusted(0.5, 0.5, -0.5, -0.5), radius, radius);

    const qreal knobDiameter = track.height() - 4;
    const qreal left = track.left() + 2;
    // The knob is 32 - 4 = 28 wide with a margin of 2, so its left edge goes from 2 to 22 within
    // the track and stands at 12 half way.
    const qreal right = track.right() - 2 - knobDiameter;
    const QRectF knob(left + (right - left) * m_knob, track.top() + 2, knobDiameter, knobDiameter);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0, 0, 0, 40));
    painter.drawEllipse(knob.translated(0, 1));
    painter.setBrush(Qt::white);
    painter.drawEllipse(knob);

    if (hasFocus() && m_focusShown) {
        painter.setBrush(Qt::NoBrush);
        painter.setPen(QPen(ui::appearance::accent().lighter(140), 2));
        painter.drawRoundedRect(track.adjusted(-3, -3, 3, 3), radius + 3, radius + 3);
    }
}
