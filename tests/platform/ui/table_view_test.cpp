#include "platform/ui/UITableView.h"
#include "platform/ui/UIView.h"
#include "support/EventLoop.h"

#include <QApplication>
#include <QScrollBar>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// A data source that hands out row views the usual way and counts what it is asked.
class Rows : public UITableViewDataSource, public UITableViewDelegate {
public:
    explicit Rows(int count)
    {
        for (int i = 0; i < count; ++i)
            names.append(QStringLiteral("Row %1").arg(i));
    }

    NSInteger numberOfSectionsInTableView(UITableView*) override { return 1; }
    NSInteger tableView_numberOfRowsInSection(UITableView*, NSInteger) override { return names.size(); }

    UITableViewCell* tableView_cellForRowAtIndexPath(UITableView* table, const NSIndexPath& path) override
    {
        ++asked;
        UITableViewCell* cell = table->dequeueReusableCellWithIdentifier(QStringLiteral("Cell"));
        if (cell)
            ++reused;
        else
            cell = (new UITableViewCell)->initWithFrame_reuseIdentifier(CGRectZero, QStringLiteral("Cell"));
        cell->setText(names.at(path.row()));
        return cell;
    }

    void tableView_didSelectRowAtIndexPath(UITableView* table, const NSIndexPath& path) override
    {
        taps.append(path.row());
        selectedDuringTap = table->indexPathForSelectedRow() == path;
    }

    QStringList names;
    int asked = 0;
    int reused = 0;
    QList<NSInteger> taps;
    bool selectedDuringTap = false;
};

class TableViewTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        UIView::setAnimationsEnabled(false);
        table.resize(360, 520); // ten rows of 52
        table.show();
    }
    void TearDown() override { UIView::setAnimationsEnabled(true); }

    void attach(Rows& rows)
    {
        table.setDataSource(&rows);
        table.setDelegate(&rows);
        table.reloadData();
    }

    UITableViewCell* cell(NSInteger row) const
    {
        return table.cellForRowAtIndexPath(NSIndexPath::indexPathForRow_inSection(row, 0));
    }

    UITableView table;
};

TEST_F(TableViewTest, OnlyRowsOnScreenHoldRowViewsAndEachIsTallEnoughForAFinger)
{
    Rows rows(100);
    attach(rows);
    EXPECT_EQ(table.visibleCells().size(), 10);
    EXPECT_EQ(rows.asked, 10);
    EXPECT_GE(table.rowHeight(), 44);
    EXPECT_NE(cell(9), nullptr);
    EXPECT_EQ(cell(10), nullptr);
    EXPECT_EQ(cell(50), nullptr);
    EXPECT_EQ(table.cellForRowAtIndexPath(NSIndexPath::indexPathForRow_inSection(0, 1)), nullptr);
}

TEST_F(TableViewTest, ReloadDataAsksAgainAtOnceAndHandsTheSameRowViewsOut)
{
    Rows rows(100);
    attach(rows);
    const QList<UITableViewCell*> before = table.visibleCells();
    rows.names[3] = QStringLiteral("Renamed");
    table.reloadData();
    EXPECT_EQ(rows.asked, 20);
    EXPECT_EQ(rows.reused, 10);
    EXPECT_EQ(table.visibleCells(), before); // nothing scrolled: each row its own view again
    EXPECT_EQ(cell(3)->text(), QStringLiteral("Renamed"));

    rows.names.resize(3);
    table.reloadData();
    EXPECT_EQ(table.visibleCells().size(), 3);
    EXPECT_EQ(table.verticalScrollBar()->maximum(), 0);
}

TEST_F(TableViewTest, ARowViewThatScrollsOutIsHandedOutForAnotherRow)
{
    Rows rows(100);
    attach(rows);
    UITableViewCell* first = cell(0);
    first->setAccessoryType(UITableViewCellAccessoryCheckmark);
    table.verticalScrollBar()->setValue(table.rowHeight() * 2);
    EXPECT_EQ(cell(0), nullptr);
    EXPECT_LE(table.visibleCells().size(), 11);
    EXPECT_EQ(rows.reused, 2); // the views of rows 0 and 1 came back for rows 10 and 11
    const std::optional<NSIndexPath> now = table.indexPathForCell(first);
    ASSERT_TRUE(now.has_value());
    EXPECT_GE(now->row(), 10);
    EXPECT_EQ(first->text(), rows.names.at(now->row()));
    // The list does not decide about marks; the data source that takes it does.
    EXPECT_EQ(first->accessoryType(), UITableViewCellAccessoryCheckmark);
}

TEST_F(TableViewTest, AClickTapsTheRowUnderItAndADragDoesNot)
{
    Rows rows(100);
    attach(rows);
    QTest::mouseClick(table.viewport(), Qt::LeftButton, {}, cell(2)->geometry().center());
    EXPECT_EQ(rows.taps, (QList<NSInteger> { 2 }));
    EXPECT_TRUE(rows.selectedDuringTap);
    EXPECT_EQ(table.indexPathForSelectedRow(), NSIndexPath::indexPathForRow_inSection(2, 0));
    table.deselectRowAtIndexPath_animated(NSIndexPath::indexPathForRow_inSection(2, 0), false);
    EXPECT_FALSE(table.indexPathForSelectedRow().has_value());
    EXPECT_FALSE(cell(2)->isSelected());

    const QPoint from = cell(4)->geometry().center();
    QTest::mousePress(table.viewport(), Qt::LeftButton, {}, from);
    QTest::mouseMove(table.viewport(), from + QPoint(0, -60));
    QTest::mouseRelease(table.viewport(), Qt::LeftButton, {}, from + QPoint(0, -60));
    EXPECT_EQ(rows.taps.size(), 1);

    // Below the last row there is nothing to tap.
    Rows few(2);
    attach(few);
    QTest::mouseClick(table.viewport(), Qt::LeftButton, {}, QPoint(100, 400));
    EXPECT_TRUE(few.taps.isEmpty());
}

TEST_F(TableViewTest, AFingerOrMouseDragScrollsTheListKinetically)
{
    Rows rows(100);
    attach(rows);
    // The drag comes as a mouse or touch screen reports it: one move a frame, with
    // the event loop running in between. QTest's delay only stamps the events; sent
    // back to back, the whole drag happens within a millisecond of the scroller's
    // clock, before its frame timer ever applies a move, and the scroller drops it.
    QPoint at(180, 450);
    QTest::mousePress(table.viewport(), Qt::LeftButton, {}, at);
    for (int step = 0; step < 12; ++step) {
        QTest::qWait(16);
        at.ry() -= 30;
        QTest::mouseMove(table.viewport(), at, 16);
    }
    QTest::qWait(16);
    QTest::mouseRelease(table.viewport(), Qt::LeftButton, {}, at, 16);
    EXPECT_TRUE(eventually([&] { return table.verticalScrollBar()->value() > table.rowHeight(); }, 5000));
    EXPECT_EQ(cell(0), nullptr);
    EXPECT_TRUE(rows.taps.isEmpty());
}

TEST_F(TableViewTest, TheKeyboardMovesTheFocusedRowIntoViewAndEnterTapsIt)
{
    Rows rows(100);
    attach(rows);
    table.setFocus();
    for (int i = 0; i < 15; ++i)
        QTest::keyClick(&table, Qt::Key_Down);
    EXPECT_EQ(table.indexPathForFocusedRow(), NSIndexPath::indexPathForRow_inSection(14, 0));
    EXPECT_NE(cell(14), nullptr); // scrolled to it
    QTest::keyClick(&table, Qt::Key_Enter);
    QTest::keyClick(&table, Qt::Key_End);
    QTest::keyClick(&table, Qt::Key_Return);
    QTest::keyClick(&table, Qt::Key_Home);
    QTest::keyClick(&table, Qt::Key_Up); // stays at the first row
    QTest::keyClick(&table, Qt::Key_Return);
    EXPECT_EQ(rows.taps, (QList<NSInteger> { 14, 99, 0 }));
}

TEST_F(TableViewTest, AnimatedDeselectClearsTheSelectionAtOnce)
{
    UIView::setAnimationsEnabled(true);
    Rows rows(5);
    attach(rows);
    table.tapRowAtIndexPath(NSIndexPath::indexPathForRow_inSection(1, 0));
    table.deselectRowAtIndexPath_animated(NSIndexPath::indexPathForRow_inSection(1, 0), true);
    EXPECT_FALSE(table.indexPathForSelectedRow().has_value());
    // A row view reused while the highlight fades is not touched by the fade.
    table.reloadData();
    QTest::qWait(400);
    EXPECT_FALSE(cell(1)->isSelected());
}

} // namespace
