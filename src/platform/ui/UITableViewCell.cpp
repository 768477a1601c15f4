/*
 * Paints one list row by hand and keeps an optional slider lined up with it. The setters store
 * state and ask for a repaint, and paintEvent then builds the row from that state, back to front.
 * The slider is a sibling of the row, so it doesn't follow the row by itself: event catches moves,
 * resizes, visibility and parent changes, and placeLevelSlider carries them over.
 */
#include "platform/ui/UITableViewCell.h"

#include "platform/ui/Accessibility.h"
#include "platform/ui/Appearance.h"
#include "platform/ui/UISlider.h"

#include <QAccessible>
#include <QPainter>
#include <QPainterPath>

UITableViewCell::UITableViewCell(QWidget* parent)
    : QWidget(parent)
{
    ui::installAccessibility();
    // The list takes the taps and the keys; the row view only shows.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    setFont(ui::appearance::bodyFont());
}

UITableViewCell::~UITableViewCell()
{
    // The slider hangs under the row's parent, so Qt would not delete it along with the row. If
    // that parent has already deleted it, the QPointer is null and this does nothing.
    delete m_levelSlider;
}

UITableViewCell* UITableViewCell::initWithFrame_reuseIdentifier(
    const CGRect& frame, const QString& reuseIdentifier)
{
    setGeometry(qRound(frame.x), qRound(frame.y), qRound(frame.width), qRound(frame.height));
    m_reuseIdentifier = reuseIdentifier;
    return this;
}

void UITableViewCell::setText(const QString& text)
{
    if (text == m_text)
        return;
    m_text = text;
    update();
    QAccessibleEvent event(this, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&event);
}

void UITableViewCell::setAccessoryType(UITableViewCellAccessoryType type)
{
    if (type == m_accessoryType)
        return;
    m_accessoryType = type;
    update();
    QAccessible::State changed;
    changed.checked = true;
    // The state passed here marks which flag changed, not its new value, so checked is set both
    // when the mark appears and when it goes.
    QAccessibleStateChangeEvent event(this, changed);
    QAccessible::updateAccessibility(&event);
}

void UITableViewCell::setSelected(bool selected)
{
    m_selected = selected;
    // Overwrites whatever setHighlightOpacity left. That method changes only the painted strength
    // and not m_selected, so a highlight can still fade on a row that is no longer selected.
    m_highlight = selected ? 1 : 0;
    update();
}

void UITableViewCell::setHighlightOpacity(qreal opacity)
{
    m_highlight = opacity;
    update();
}

void UITableViewCell::setListFocus(bool focus)
{
    if (focus == m_listFocus)
        return;
    m_listFocus = focus;
    update();
}

void UITableViewCell::paintEvent(QPaintEvent*)
{
    namespace look = ui::appearance;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRect area = rect();
    painter.fillRect(area, look::surface());
    if (m_highlight > 0) {
        QColor highlight = look::selection();
        highlight.setAlphaF(float(m_highlight));
        painter.fillRect(area, highlight);
    }

    constexpr int inset = 16;
    constexpr int accessoryWidth = 28;
    const bool hasAccessory = m_accessoryType != UITableViewCellAccessoryNone;
    // At 360 px with a mark, 16 + 28 + 8 = 52 px are kept free on the right, leaving 292 px for
    // text. A level replaces that right edge: the slider starts at 144, so the text stops at 136.
    QRect textArea = area.adjusted(inset, 0, -(inset + (hasAccessory ? accessoryWidth + 8 : 0)), 0);
    if (m_level)
        textArea.setRight(levelSliderArea().left() - 8);
    painter.setPen(look::text());
    painter.setFont(font());
    painter.drawText(textArea, Qt::AlignVCenter | Qt::AlignLeft,
        painter.fontMetrics().elidedText(m_text, Qt::ElideRight, textArea.width()));

    if (m_accessoryType == UITableViewCellAccessoryCheckmark) {
        const QRectF mark(area.right() - inset - accessoryWidth, area.center().y() - accessoryWidth / 2.0,
            accessoryWidth, accessoryWidth);
        QPainterPath tick;
        tick.moveTo(mark.left() + 6, mark.center().y() + 1);
        tick.lineTo(mark.left() + 12, mark.center().y() + 7);
        tick.lineTo(mark.right() - 4, mark.top() + 7);
        painter.setPen(QPen(look::accent(), 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        painter.drawPath(tick);
    }

    // The separator under the row, inset like the text.
    painter.setPen(QPen(look::separator(), 1));
    // The half pixel centres the 1 px line on the row's last pixel line; on a whole coordinate,
    // antialiasing would smear it over two.
    painter.drawLine(QPointF(inset, area.bottom() + 0.5), QPointF(area.right() + 1, area.bottom() + 0.5));

    if (m_listFocus) {
        painter.setPen(QPen(look::accent(), 2));
        painter.setBrush(Qt::NoBrush);
        painter.drawRoundedRect(QRectF(area).adjusted(3, 3, -3, -3), 6, 6);
    }
}

QRect UITableViewCell::levelSliderArea() const
{
    // The right part of the row, before the mark: at 360 px the name keeps 40 %.
    const int left = width() * 2 / 5;
    const int right = width() - 16 - 28 - 8;
    // At 360 px this runs from 144 to 308, 164 px wide. At 80 px the left edge (32) passes the
    // right (28), and the width is held at 0.
    return QRect(left, (height() - 32) / 2, std::max(0, right - left), 32);
}

void UITableViewCell::setLevel(std::optional<int> percent, const QString& accessibleName)
{
    m_level = percent;
    // Made at the first level only. Clearing the level hides the slider but keeps it for the next
    // one.
    if (percent && !m_levelSlider) {
        m_levelSlider = new UISlider;
        m_levelSlider->setObjectName(QStringLiteral("levelSlider"));
        m_levelSlider->setMinimumValue(0);
        m_levelSlider->setMaximumValue(100);
        connect(m_levelSlider, &UISlider::valueChangedByUser, this,
            [this]() { emit levelChangedByUser(qRound(m_levelSlider->value())); });
    }
    if (m_levelSlider) {
        if (percent)
            m_levelSlider->setValue(float(*percent));
        m_levelSlider->setAccessibleName(accessibleName);
    }
    placeLevelSlider();
    update();
}

void UITableViewCell::placeLevelSlider()
{
    if (!m_levelSlider)
        return;
    // setParent hides the widget, so it is called only on a real change and before the show below.
    if (m_levelSlider->parentWidget() != parentWidget())
        m_levelSlider->setParent(parentWidget());
    const bool shown = m_level && parentWidget() && isVisible();
    if (shown) {
        // The area is in row coordinates and the slider sits in the parent's, hence the shift: in
        // a 44 px row at y 100, the slider lands at y 106.
        m_levelSlider->setGeometry(levelSliderArea().translated(pos()));
        m_levelSlider->show();
        // Siblings stack in order, and a row added later would otherwise cover the slider.
        m_levelSlider->raise();
    } else {
        m_levelSlider->hide();
    }
}

bool UITableViewCell::event(QEvent* event)
{
    switch (event->type()) {
    case QEvent::Move:
    case QEvent::Resize:
    case QEvent::Show:
    case QEvent::Hide:
    case QEvent::ParentChange:
        placeLevelSlider();
        break;
    default:
        break;
    }
    return QWidget::event(event);
}
