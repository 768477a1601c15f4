/*
 * Shows a scrolled list by keeping views only for the rows on screen. Internally a row is a flat
 * number counted across sections; flatRow and indexPathForFlatRow convert it. reloadData asks the
 * data source for the counts, and layoutRows, run on each reload, scroll and resize, recycles
 * views that left the screen before it asks for new ones. A click or the Enter key ends in
 * tapRowAtIndexPath, which selects, moves the focus row and tells the delegate. Selection and
 * focus are flat numbers, so they outlive the row views.
 */
#include "platform/ui/UITableView.h"

#include "platform/ui/Accessibility.h"
#include "platform/ui/Appearance.h"
#include "platform/ui/UIView.h"

#include <QAccessible>
#include <QDropEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QMimeData>
#include <QMouseEvent>
#include <QScrollBar>
#include <QScroller>
#include <QTimer>
#include <QVariantAnimation>
#include <algorithm>

UITableView::UITableView(QWidget* parent)
    : QAbstractScrollArea(parent)
{
    ui::installAccessibility();
    // Kinetic scrolling under a finger and under a dragging mouse (touch screens
    // deliver their taps as mouse events to a list that takes no touch events).
    ui::appearance::setUpScrollingSurface(this);
    QScrollerProperties properties = QScroller::scroller(viewport())->scrollerProperties();
    properties.setScrollMetric(QScrollerProperties::MousePressEventDelay, 0.0);
    properties.setScrollMetric(QScrollerProperties::OvershootDragResistanceFactor, 0.3);
    properties.setScrollMetric(QScrollerProperties::HorizontalOvershootPolicy,
        QVariant::fromValue(QScrollerProperties::OvershootAlwaysOff));
    QScroller::scroller(viewport())->setScrollerProperties(properties);
}

UITableView::~UITableView() = default;

int UITableView::rowHeight() const
{
    return ui::appearance::rowHeight;
}

QSize UITableView::sizeHint() const
{
    return QSize(320, rowHeight() * 8);
}

// Adds the rows of the earlier sections to the row: with sections of 3 and 4 rows, row 2 of
// section 1 is flat row 5. A path outside the current counts gives -1, which the callers take as
// no such row.
NSInteger UITableView::flatRow(const NSIndexPath& indexPath) const
{
    if (indexPath.section() < 0 || indexPath.section() >= m_sectionRowCounts.size() || indexPath.row() < 0
        || indexPath.row() >= m_sectionRowCounts.at(indexPath.section()))
        return -1;
    NSInteger row = indexPath.row();
    for (NSInteger section = 0; section < indexPath.section(); ++section)
        row += m_sectionRowCounts.at(section);
    return row;
}

// The reverse of flatRow, taking off section after section: with 3 and 4 rows, 5 becomes row 2 of
// section 1. A section without rows is passed over.
std::optional<NSIndexPath> UITableView::indexPathForFlatRow(NSInteger row) const
{
    if (row < 0)
        return std::nullopt;
    for (NSInteger section = 0; section < m_sectionRowCounts.size(); ++section) {
        if (row < m_sectionRowCounts.at(section))
            return NSIndexPath::indexPathForRow_inSection(row, section);
        row -= m_sectionRowCounts.at(section);
    }
    return std::nullopt;
}

void UITableView::reloadData()
{
    m_sectionRowCounts.clear();
    m_rowCount = 0;
    if (m_dataSource) {
        const NSInteger sections = std::max<NSInteger>(0, m_dataSource->numberOfSectionsInTableView(this));
        for (NSInteger section = 0; section < sections; ++section) {
            const NSInteger rows
                = std::max<NSInteger>(0, m_dataSource->tableView_numberOfRowsInSection(this, section));
            m_sectionRowCounts.append(rows);
            m_rowCount += rows;
        }
    }
    // Every row view on screen goes back to the reuse queue, in row order, so
    // that the data source gets them again (a row keeps its view when nothing
    // scrolled).
    const QList<UITableViewCell*> shown = m_visible.values();
    m_visible.clear();
    for (UITableViewCell* cell : shown)
        recycle(cell);
    // Selection and focus stay on the same row number, whatever item is there now, and change only
    // when that number is past the new end. An emptied list leaves the focus row at -1.
    if (m_selectedRow && *m_selectedRow >= m_rowCount)
        m_selectedRow.reset();
    if (m_focusRow >= m_rowCount)
        m_focusRow = m_rowCount - 1;
    // The range comes first, because setting it can pull the scroll offset back, and layoutRows
    // chooses its rows from that offset.
    updateScrollRange();
    layoutRows();
    QAccessibleTableModelChangeEvent event(this, QAccessibleTableModelChangeEvent::ModelReset);
    QAccessible::updateAccessibility(&event);
}

// Hands out the view that has waited longest and takes it off the queue; null means that none is
// waiting under this identifier.
UITableViewCell* UITableView::dequeueReusableCellWithIdentifier(const QString& identifier)
{
    auto queue = m_reuseQueue.find(identifier);
    if (queue == m_reuseQueue.end() || queue->isEmpty())
        return nullptr;
    return queue->takeFirst();
}

UITableViewCell* UITableView::cellForRowAtIndexPath(const NSIndexPath& indexPath) const
{
    const NSInteger row = flatRow(indexPath);
    return row < 0 ? nullptr : m_visible.value(row, nullptr);
}

void UITableView::deselectRowAtIndexPath_animated(const NSIndexPath& indexPath, bool animated)
{
    const NSInteger row = flatRow(indexPath);
    if (!m_selectedRow || *m_selectedRow != row)
        return;
    m_selectedRow.reset();
    UITableViewCell* cell = m_visible.value(row, nullptr);
    if (!cell)
        return;
    cell->setSelected(false);
    if (animated && UIView::areAnimationsEnabled()) {
        // The highlight fades out; a row view reused meanwhile is left alone.
        auto* fade = new QVariantAnimation(cell);
        fade->setStartValue(1.0);
        fade->setEndValue(0.0);
        fade->setDuration(300);
        QPointer<UITableViewCell> faded = cell;
        connect(fade, &QVariantAnimation::valueChanged, cell, [this, faded, row](const QVariant& value) {
            if (faded && m_visible.value(row, nullptr) == faded && !faded->isSelected())
                faded->setHighlightOpacity(value.toReal());
        });
        fade->start(QAbstractAnimation::DeleteWhenStopped);
    }
}

std::optional<NSIndexPath> UITableView::indexPathForSelectedRow() const
{
    return m_selectedRow ? indexPathForFlatRow(*m_selectedRow) : std::nullopt;
}

QList<UITableViewCell*> UITableView::visibleCells() const
{
    return m_visible.values();
}

std::optional<NSIndexPath> UITableView::indexPathForCell(const UITableViewCell* cell) const
{
    for (auto it = m_visible.cbegin(); it != m_visible.cend(); ++it) {
        if (it.value() == cell)
            return indexPathForFlatRow(it.key());
    }
    return std::nullopt;
}

std::optional<NSIndexPath> UITableView::indexPathForFocusedRow() const
{
    return indexPathForFlatRow(m_focusRow);
}

void UITableView::scrollToRowAtIndexPath(const NSIndexPath& indexPath)
{
    const NSInteger row = flatRow(indexPath);
    if (row < 0)
        return;
    // Scrolls as little as possible. With rows 50 high in a viewport of 300 at offset 0, row 7
    // spans 350 to 400, so the offset becomes 100; a row fully in view does not move the list.
    const int top = int(row) * rowHeight();
    QScrollBar* bar = verticalScrollBar();
    if (top < bar->value())
        bar->setValue(top);
    else if (top + rowHeight() > bar->value() + viewport()->height())
        bar->setValue(top + rowHeight() - viewport()->height());
}

void UITableView::tapRowAtIndexPath(const NSIndexPath& indexPath)
{
    const NSInteger row = flatRow(indexPath);
    if (row < 0)
        return;
    if (m_selectedRow && *m_selectedRow != row) {
        if (UITableViewCell* previous = m_visible.value(*m_selectedRow, nullptr))
            previous->setSelected(false);
    }
    m_selectedRow = row;
    if (UITableViewCell* cell = m_visible.value(row, nullptr))
        cell->setSelected(true);
    setFocusRow(row);
    // The delegate is called last, with selection and focus settled, since it may deselect or
    // reload from inside the call. A second tap on the selected row reaches it too.
    if (m_delegate)
        m_delegate->tableView_didSelectRowAtIndexPath(this, indexPath);
}

void UITableView::updateScrollRange()
{
    QScrollBar* bar = verticalScrollBar();
    // Multiplied in 64 bits, as a long list could overflow an int; a list shorter than the
    // viewport gives a range of 0.
    const qint64 contentHeight = qint64(m_rowCount) * rowHeight();
    bar->setRange(0, int(std::clamp<qint64>(contentHeight - viewport()->height(), 0, INT_MAX)));
    bar->setPageStep(std::max(1, viewport()->height()));
    bar->setSingleStep(rowHeight());
}

// Puts a view back to a neutral state and queues it under its identifier. Without an identifier it
// could not be asked for again, so it is deleted once control is back in the event loop. The
// caller removes it from m_visible.
void UITableView::recycle(UITableViewCell* cell)
{
    cell->hide();
    cell->setSelected(false);
    cell->setListFocus(false);
    if (cell->reuseIdentifier().isEmpty())
        cell->deleteLater();
    else
        m_reuseQueue[cell->reuseIdentifier()].append(cell);
}

// Row 4 of height 50, scrolled by 120, lands at y = 80. Selection and focus are set anew each
// time, because a reused view comes from the queue without them.
void UITableView::place(UITableViewCell* cell, NSInteger row)
{
    cell->setGeometry(
        0, int(row) * rowHeight() - verticalScrollBar()->value(), viewport()->width(), rowHeight());
    cell->setSelected(m_selectedRow && *m_selectedRow == row);
    cell->setListFocus(m_keyboardFocusShown && hasFocus() && row == m_focusRow);
    cell->show();
}

// Brings m_visible in step with the scroll offset. m_laying stops a nested call, such as one from
// a data source that scrolls the list while it is being asked for a row.
void UITableView::layoutRows()
{
    if (m_laying)
        return;
    m_laying = true;
    const int offset = verticalScrollBar()->value();
    NSInteger first = 0;
    NSInteger last = -1;
    if (m_rowCount > 0 && viewport()->height() > 0) {
        first = std::clamp<NSInteger>(offset / rowHeight(), 0, m_rowCount - 1);
        // The - 1 leaves out a row that begins exactly at the lower edge: with rows of 50, offset
        // 100 and height 300, 399 / 50 gives 7 rather than 8.
        last = std::clamp<NSInteger>((offset + viewport()->height() - 1) / rowHeight(), 0, m_rowCount - 1);
    }
    // Rows that left the screen give their views back before new rows ask.
    for (auto it = m_visible.begin(); it != m_visible.end();) {
        if (it.key() < first || it.key() > last) {
            recycle(it.value());
            it = m_visible.erase(it);
        } else {
            ++it;
        }
    }
    for (NSInteger row = first; row <= last; ++row) {
        UITableViewCell* cell = m_visible.value(row, nullptr);
        if (!cell && m_dataSource) {
            const std::optional<NSIndexPath> indexPath = indexPathForFlatRow(row);
            cell = m_dataSource->tableView_cellForRowAtIndexPath(this, *indexPath);
            // The row stays blank and is asked for again at the next layout.
            if (!cell)
                continue;
            // The list owns what it was handed.
            if (cell->parentWidget() != viewport())
                cell->setParent(viewport());
            // A view that is in use must not wait in a queue as well, or it would be handed out
            // for a second row.
            for (QList<UITableViewCell*>& queue : m_reuseQueue)
                queue.removeAll(cell);
            m_visible.insert(row, cell);
        }
        if (cell)
            place(cell, row);
    }
    m_laying = false;
}

void UITableView::scrollContentsBy(int, int)
{
    // Row views are placed by row, not moved pixel by pixel.
    layoutRows();
}

void UITableView::resizeEvent(QResizeEvent* event)
{
    QAbstractScrollArea::resizeEvent(event);
    updateScrollRange();
    layoutRows();
    placeDropMessage();
}

void UITableView::setFocusRow(NSInteger row)
{
    m_focusRow = row;
    if (const std::optional<NSIndexPath> indexPath = indexPathForFlatRow(row))
        scrollToRowAtIndexPath(*indexPath);
    // By now scrolling has laid the row out, so it has a view to mark and to announce.
    updateFocusMarks();
    if (UITableViewCell* cell = m_visible.value(row, nullptr); cell && hasFocus()) {
        QAccessibleEvent event(cell, QAccessible::Focus);
        QAccessible::updateAccessibility(&event);
    }
}

void UITableView::updateFocusMarks()
{
    for (auto it = m_visible.cbegin(); it != m_visible.cend(); ++it)
        it.value()->setListFocus(m_keyboardFocusShown && hasFocus() && it.key() == m_focusRow);
}

void UITableView::keyPressEvent(QKeyEvent* event)
{
    // Keys held with Ctrl, Alt or Meta are not list movements and go to the base class.
    if (m_rowCount == 0 || event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) {
        QAbstractScrollArea::keyPressEvent(event);
        return;
    }
    m_keyboardFocusShown = true;
    // A page is one row less than fits, which leaves some overlap: 300 / 50 - 1 moves by 5. In a
    // very low viewport it is still 1.
    const NSInteger rowsPerPage = std::max<NSInteger>(1, viewport()->height() / rowHeight() - 1);
    const NSInteger current = m_focusRow;
    NSInteger next = current;
    switch (event->key()) {
    case Qt::Key_Down:
        next = current < 0 ? 0 : current + 1;
        break;
    case Qt::Key_Up:
        next = current < 0 ? 0 : current - 1;
        break;
    case Qt::Key_PageDown:
        next = current + rowsPerPage;
        break;
    case Qt::Key_PageUp:
        next = current - rowsPerPage;
        break;
    case Qt::Key_Home:
        next = 0;
        break;
    case Qt::Key_End:
        next = m_rowCount - 1;
        break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (const std::optional<NSIndexPath> indexPath = indexPathForFlatRow(std::max<NSInteger>(current, 0)))
            tapRowAtIndexPath(*indexPath);
        event->accept();
        return;
    default:
        QAbstractScrollArea::keyPressEvent(event);
        return;
    }
    // Clamping stops Up at the first row and Down at the last, and turns a Page Up past the top
    // into row 0.
    setFocusRow(std::clamp<NSInteger>(next, 0, m_rowCount - 1));
    event->accept();
}

void UITableView::focusInEvent(QFocusEvent* event)
{
    QAbstractScrollArea::focusInEvent(event);
    if (event->reason() == Qt::TabFocusReason || event->reason() == Qt::BacktabFocusReason)
        m_keyboardFocusShown = true;
    // A list without a focus row starts at the top row in view, not at row 0, so that taking the
    // focus does not scroll it.
    if (m_focusRow < 0 && m_rowCount > 0)
        m_focusRow = std::clamp<NSInteger>(verticalScrollBar()->value() / rowHeight(), 0, m_rowCount - 1);
    updateFocusMarks();
}

void UITableView::focusOutEvent(QFocusEvent* event)
{
    QAbstractScrollArea::focusOutEvent(event);
    updateFocusMarks();
}

bool UITableView::viewportEvent(QEvent* event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress: {
        auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() == Qt::LeftButton) {
            // Viewport position plus scroll offset gives the place in the content: y 130 at offset
            // 120 is 250, row 5 at height 50. A press below the last row becomes -1 and cannot
            // tap.
            const int y = mouse->position().toPoint().y() + verticalScrollBar()->value();
            const NSInteger row = y / rowHeight();
            m_pressedRow = row < m_rowCount ? row : -1;
            m_pressPosition = mouse->position().toPoint();
            m_pressScrollValue = verticalScrollBar()->value();
            // Cleared before setFocus, whose focus event redraws the marks, so a click leaves no
            // keyboard outline.
            m_keyboardFocusShown = false;
            if (UITableViewCell* cell = m_visible.value(m_pressedRow, nullptr))
                cell->setHighlightOpacity(1);
            setFocus(Qt::MouseFocusReason);
        }
        return true;
    }
    case QEvent::MouseButtonRelease: {
        auto* mouse = static_cast<QMouseEvent*>(event);
        const NSInteger row = m_pressedRow;
        m_pressedRow = -1;
        if (mouse->button() != Qt::LeftButton || row < 0)
            return true;
        if (UITableViewCell* cell = m_visible.value(row, nullptr); cell && !cell->isSelected())
            cell->setHighlightOpacity(0);
        // A drag that scrolled the list is no tap.
        const bool moved = (mouse->position().toPoint() - m_pressPosition).manhattanLength() > 12
            || verticalScrollBar()->value() != m_pressScrollValue;
        // Up to 12 pixels across and down together still count as a tap: 5 and 6 make 11 and tap,
        // 7 and 6 make 13 and do not. A changed scroll value rules the tap out even at the same
        // spot.
        if (!moved) {
            // Looked up again, because a reload between press and release may have removed the
            // row.
            if (const std::optional<NSIndexPath> indexPath = indexPathForFlatRow(row))
                tapRowAtIndexPath(*indexPath);
        }
        return true;
    }
    case QEvent::MouseMove:
        return true;
    default:
        return QAbstractScrollArea::viewportEvent(event);
    }
}

void UITableView::setAcceptsDroppedFiles(bool accepts)
{
    m_acceptsDroppedFiles = accepts;
    viewport()->setAcceptDrops(accepts);
}

QString UITableView::dropMessage() const
{
    return m_dropMessage && m_dropMessage->isVisible() ? m_dropMessage->text() : QString();
}

void UITableView::dragEnterEvent(QDragEnterEvent* event)
{
    // Files are taken in to be looked at; what becomes of them is decided at the drop.
    if (m_acceptsDroppedFiles && event->mimeData()->hasUrls())
        event->acceptProposedAction();
    else
        event->ignore();
}

void UITableView::dragMoveEvent(QDragMoveEvent* event)
{
    if (m_acceptsDroppedFiles && event->mimeData()->hasUrls())
        event->acceptProposedAction();
    else
        event->ignore();
}

void UITableView::dropEvent(QDropEvent* event)
{
    if (!m_acceptsDroppedFiles || !event->mimeData()->hasUrls()) {
        event->ignore();
        return;
    }
    event->acceptProposedAction();
    // The URLs are passed on as they come; choosing among them is left to the receiver.
    emit filesDropped(event->mimeData()->urls());
}

void UITableView::showDropMessage(const QString& message)
{
    // The label and its timer are made at the first message and reused. The label is a child of
    // the view, not of the viewport.
    if (!m_dropMessage) {
        m_dropMessage = new QLabel(this);
        m_dropMessage->setObjectName(QStringLiteral("dropMessage"));
        m_dropMessage->setWordWrap(true);
        m_dropMessage->setAlignment(Qt::AlignCenter);
        // Its card is drawn by the appearance's style sheet, in the scheme's colours.
        m_dropMessage->setMargin(12);
        m_dropMessageTimer = new QTimer(this);
        m_dropMessageTimer->setSingleShot(true);
        connect(m_dropMessageTimer, &QTimer::timeout, m_dropMessage, &QWidget::hide);
    }
    m_dropMessage->setText(message);
    placeDropMessage();
    m_dropMessage->show();
    m_dropMessage->raise();
    // Starting the timer again restarts its count, so a new message gets its full 5 seconds.
    m_dropMessageTimer->start(5000);
    QAccessibleEvent announcement(m_dropMessage, QAccessible::Alert);
    QAccessible::updateAccessibility(&announcement);
}

void UITableView::placeDropMessage()
{
    if (!m_dropMessage)
        return;
    // Measured in the style it is shown in (its font comes from the style sheet).
    m_dropMessage->ensurePolished();
    const QRect area = viewport()->geometry();
    // 12 pixels stay free at the left, at the right and below: a viewport 344 wide gives a label
    // of 320, as high as its wrapped text needs.
    const int width = std::max(0, area.width() - 24);
    const int height = m_dropMessage->heightForWidth(width);
    m_dropMessage->setGeometry(area.left() + 12, area.bottom() - 12 - height, width, height);
}
