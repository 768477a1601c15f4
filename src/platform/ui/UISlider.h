#pragma once

#include <QSlider>

// A horizontal slider whose value is a 32-bit float between minimumValue and
// maximumValue. Dragging moves it continuously (in hundredths); the arrow keys move
// it by whole units and Page Up/Down by tens. Its action is sent whenever the user
// moves it (touch, mouse, keys, or assistive technology), never by setValue.
class UISlider : public QSlider {
    Q_OBJECT
    Q_PROPERTY(float minimumValue READ minimumValue WRITE setMinimumValue)
    Q_PROPERTY(float maximumValue READ maximumValue WRITE setMaximumValue)
    Q_PROPERTY(float value READ value WRITE setValue)

public:
    explicit UISlider(QWidget* parent = nullptr);

    float value() const;
    void setValue(float value);
    float minimumValue() const { return m_minimum; }
    float maximumValue() const { return m_maximum; }
    void setMinimumValue(float minimum);
    void setMaximumValue(float maximum);

    // Moves the slider as a user would and sends its action (assistive technology
    // sets values this way).
    void setValueByUser(float value);

    QSize sizeHint() const override;

signals:
    void valueChangedByUser();

private:
    void applyRange();

    float m_minimum = 0;
    float m_maximum = 1;
    float m_value = 0;
    bool m_settingFromCode = false;
};
