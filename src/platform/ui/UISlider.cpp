/*
 * Holds a float value beside the integer position of a QSlider, which counts hundredths above the
 * minimum: in a range of 10 to 30, the value 12.5 is position 250 of 2000. A move by the user
 * updates m_value and emits valueChangedByUser; changes made in code raise m_settingFromCode
 * around the toolkit call, so the handler ignores them.
 */
#include "platform/ui/UISlider.h"

#include "platform/ui/Accessibility.h"
#include "platform/ui/Appearance.h"

#include <QScroller>
#include <algorithm>
#include <cmath>

namespace {
// Positions are kept in hundredths of a unit so that a drag moves the value
// smoothly, as a float slider does.
constexpr int stepsPerUnit = 100;
} // namespace

UISlider::UISlider(QWidget* parent)
    : QSlider(Qt::Horizontal, parent)
{
    ui::installAccessibility();
    setFocusPolicy(Qt::StrongFocus);
    setCursor(Qt::PointingHandCursor);
    setSingleStep(stepsPerUnit);
    setPageStep(10 * stepsPerUnit);
    applyRange();
    connect(this, &QAbstractSlider::valueChanged, this, [this](int position) {
        if (m_settingFromCode)
            return;
        m_value = std::clamp(m_minimum + float(position) / stepsPerUnit, m_minimum, m_maximum);
        emit valueChangedByUser();
    });
}

float UISlider::value() const
{
    return m_value;
}

void UISlider::setValue(float value)
{
    // NaN would pass through the clamp and has no position to round to.
    if (std::isnan(value))
        return;
    m_value = std::clamp(value, m_minimum, m_maximum);
    m_settingFromCode = true;
    QSlider::setValue(int(std::lround((m_value - m_minimum) * stepsPerUnit)));
    m_settingFromCode = false;
}

void UISlider::setValueByUser(float value)
{
    setValue(value);
    emit valueChangedByUser();
}

void UISlider::setMinimumValue(float minimum)
{
    m_minimum = minimum;
    // The bound set last wins and pushes the other along, since the clamp needs them in order.
    m_maximum = std::max(m_maximum, m_minimum);
    applyRange();
}

void UISlider::setMaximumValue(float maximum)
{
    m_maximum = maximum;
    m_minimum = std::min(m_minimum, m_maximum);
    applyRange();
}

void UISlider::applyRange()
{
    // Setting the range may move the toolkit's position, so the exact value is put back, clamped
    // to the new limits.
    const float kept = m_value;
    m_settingFromCode = true;
    setRange(0, int(std::lround((m_maximum - m_minimum) * stepsPerUnit)));
    m_settingFromCode = false;
    setValue(kept);
}

QSize UISlider::sizeHint() const
{
    return QSlider::sizeHint().expandedTo(QSize(160, ui::appearance::minimumTouchSize));
}
