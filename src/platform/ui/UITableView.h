#pragma once

#include "platform/ui/NSIndexPath.h"
#include "platform/ui/UITableViewCell.h"

#include <QAbstractScrollArea>
#include <QHash>
#include <QList>
#include <QMap>
#include <QPoint>
#include <QPointer>
#include <QUrl>
#include <optional>

class QLabel;
class QTimer;
class UITableView;

// Where a list gets its rows from.
class UITableViewDataSource {
public:
    virtual ~UITableViewDataSource() = default;
    virtual NSInteger numberOfSectionsInTableView(UITableView* tableView) = 0;
    virtual NSInteger tableView_numberOfRowsInSection(UITableView* tableView, NSInteger section) = 0;
    // The row view for a row, made new or taken from dequeueReusableCellWithIdentifier.
    // The list owns the row view answered.
    virtual UITableViewCell* tableView_cellForRowAtIndexPath(
        UITableView* tableView, const NSIndexPath& indexPath)
        = 0;
};

// What a list tells about the user's doing.
class UITableViewDelegate {
public:
    virtual ~UITableViewDelegate() = default;
    // A row was tapped (clicked, touched, Enter on the focused row, or pressed
    // through assistive technology). The row is selected when this is called.
    virtual void tableView_didSelectRowAtIndexPath(UITableView* tableView, const NSIndexPath& indexPath) = 0;
};

// A scrolling list of rows, in sections shown one after the other. Only the rows
// on screen hold row views; a row view that scrolls out, and every row view at
// reloadData, goes back to the list's reuse queue, from which the data source may
// take it again for another row. Rows are tall enough for a finger, the list
// scrolls kinetically under a finger or a dragging mouse, and the keyboard moves
// through it (Up/Down, Page Up/Down, Home/End; Enter or Return taps the row).
class UITableView : public QAbstractScrollArea {
    Q_OBJECT

public:
    explicit UITableView(QWidget* parent = nullptr);
    ~UITableView() override;

    void setDataSource(UITableViewDataSource* dataSource) { m_dataSource = dataSource; }
    UITableViewDataSource* dataSource() const { return m_dataSource; }
    void setDelegate(UITableViewDelegate* delegate) { m_delegate = delegate; }
    UITableViewDelegate* delegate() const { return m_delegate; }

    // Asks the data source again, at once, for the sections, the rows and the row
    // views of the rows on screen. The row views on screen go back to the reuse
    // queue first, so they are handed out again. A selected row that still exists
    // stays selected.
    void reloadData();

    // A row view from the reuse queue under this identifier, or none.
    UITableViewCell* dequeueReusableCellWithIdentifier(const QString& identifier);
    // The row view that shows this row, or none when the row is not on screen.
    UITableViewCell* cellForRowAtIndexPath(const NSIndexPath& indexPath) const;

    void deselectRowAtIndexPath_animated(const NSIndexPath& indexPath, bool animated);
    std::optional<NSIndexPath> indexPathForSelectedRow() const;

    // Beyond the operations the screens use: for assistive technology, the
    // keyboard and tests.
    int rowHeight() const;
    NSInteger numberOfRowsInAllSections() const { return m_rowCount; }
    QList<UITableViewCell*> visibleCells() const;
    std::optional<NSIndexPath> indexPathForCell(const UITableViewCell* cell) const;
    std::optional<NSIndexPath> indexPathForFocusedRow() const;
    // Scrolls so that the row is on screen.
    void scrollToRowAtIndexPath(const NSIndexPath& indexPath);
    // What a tap on the row does: select it, then tell the delegate.
    void tapRowAtIndexPath(const NSIndexPath& indexPath);

    // Beyond the operations the screens use: files dropped from a file manager.
    // While accepted, a drag of files (URLs) over the list is taken, and what is
    // dropped is told through filesDropped; the list itself does nothing with it.
    void setAcceptsDroppedFiles(bool accepts);
    bool acceptsDroppedFiles() const { return m_acceptsDroppedFiles; }
    // A short message over the list that goes by itself after a few seconds (and
    // is told to assistive technology); a new one takes its place.
    void showDropMessage(const QString& message);
    // The message shown over the list, or an empty text while none is.
    QString dropMessage() const;

    QSize sizeHint() const override;

protected:
    void scrollContentsBy(int dx, int dy) override;
    void resizeEvent(QResizeEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    bool viewportEvent(QEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

signals:
    void filesDropped(const QList<QUrl>& urls);

private:
    NSInteger flatRow(const NSIndexPath& indexPath) const;
    std::optional<NSIndexPath> indexPathForFlatRow(NSInteger row) const;
    void updateScrollRange();
    void layoutRows();
    void recycle(UITableViewCell* cell);
    void place(UITableViewCell* cell, NSInteger row);
    void setFocusRow(NSInteger row);
    void updateFocusMarks();
    void placeDropMessage();

    UITableViewDataSource* m_dataSource = nullptr;
    UITableViewDelegate* m_delegate = nullptr;
    QList<NSInteger> m_sectionRowCounts;
    NSInteger m_rowCount = 0;
    QMap<NSInteger, UITableViewCell*> m_visible; // by row, in row order
    QHash<QString, QList<UITableViewCell*>> m_reuseQueue;
    std::optional<NSInteger> m_selectedRow;
    NSInteger m_focusRow = -1;
    NSInteger m_pressedRow = -1;
    QPoint m_pressPosition;
    int m_pressScrollValue = 0;
    bool m_laying = false;
    // The focused row is outlined only while the keyboard is in use, not after a tap.
    bool m_keyboardFocusShown = false;
    bool m_acceptsDroppedFiles = false;
    QLabel* m_dropMessage = nullptr; // a child, made at the first message
    QTimer* m_dropMessageTimer = nullptr;
};
