#include <QApplication>
#include <QSignalSpy>
#include <QTest>
#include <QWheelEvent>
#include <gtest/gtest.h>

#include "vpt/VPTWindowRules.h"
#include "vpt/VptGridControl.h"

namespace {

// The table window's grid: 36-pixel rows, its nine columns, slider column 6.
struct Grid
{
    Grid(qint64 rows, int height)
    {
        g.resize(860, height);
        g.RowHeight = 36;
        g.Initialize(
            QList<qint64>(VPTWindowRules::kColumnWidths.begin(), VPTWindowRules::kColumnWidths.end()), 9);
        g.ColType[6] = 1;
        g.Rows = rows;
    }
    VptGridControl g;
};

}  // namespace

TEST(VptGridControl, PressesSelectPopOrReachTheSlider)
{
    Grid grid(20, 397);
    VptGridControl &g = grid.g;
    EXPECT_EQ(g.GetValue(), -1);
    QSignalSpy changed(&g, &VptGridControl::ValueChanged);
    QSignalSpy pop(&g, &VptGridControl::Pop);
    QSignalSpy popCell(&g, &VptGridControl::PopCell);
    QSignalSpy down(&g, &VptGridControl::Mouse_Down);

    QTest::mousePress(&g, Qt::RightButton, {}, QPoint(41, 80));
    ASSERT_EQ(pop.size(), 1);
    EXPECT_EQ(pop[0][0].toLongLong(), 2);
    EXPECT_EQ(pop[0][1].toLongLong(), 2);
    QTest::mousePress(&g, Qt::RightButton, {}, QPoint(40, 10));
    EXPECT_EQ(pop[1][1].toLongLong(), 1);

    QTest::mousePress(&g, Qt::LeftButton, {}, QPoint(100, 80));
    EXPECT_EQ(changed.size(), 3);
    QTest::mousePress(&g, Qt::LeftButton, {}, QPoint(100, 80));
    EXPECT_EQ(changed.size(), 3);
    ASSERT_EQ(popCell.size(), 1);  // row 2 was selected already
    EXPECT_EQ(popCell[0][1].toLongLong(), 2);
    EXPECT_EQ(popCell[0][2].toLongLong(), 72);

    g.SetValue(15, true);  // pages of 11 rows: rows from 11 on
    EXPECT_EQ(g.IndexTop, 11);
    g.SetValue(20, false);
    EXPECT_EQ(g.GetValue(), -1);
    g.IndexTop = 4;
    QTest::mousePress(&g, Qt::LeftButton, {}, QPoint(500 + 635 - 485, 80));
    ASSERT_EQ(down.size(), 1);
    EXPECT_EQ(down[0][0].toLongLong(), 6);
    EXPECT_EQ(down[0][1].toLongLong(), 6);
    EXPECT_EQ(down[0][2].toLongLong(), 15);
    EXPECT_EQ(down[0][3].toLongLong(), 8);
}

TEST(VptGridControl, KeysAndWheelKeepToTheRows)
{
    Grid grid(3, 397);
    VptGridControl &g = grid.g;
    QSignalSpy changed(&g, &VptGridControl::ValueChanged);
    QTest::keyClick(&g, Qt::Key_Down);  // no selection: row 0
    EXPECT_EQ(g.GetValue(), 0);
    QTest::keyClick(&g, Qt::Key_Up);  // nothing above row 0
    EXPECT_EQ(changed.size(), 1);
    g.SetRow(2);
    QTest::keyClick(&g, Qt::Key_Down);  // last row: unchanged, still reported
    EXPECT_EQ(changed.size(), 2);
    EXPECT_EQ(g.GetValue(), 2);

    for (int i = 0; i < 5; ++i) {
        QWheelEvent down(QPointF(10, 10), QPointF(10, 10), {}, QPoint(0, -120), Qt::NoButton, {},
            Qt::NoScrollPhase, false);
        QApplication::sendEvent(&g, &down);
    }
    EXPECT_EQ(g.IndexTop, 2);  // the last row stays in view
    QWheelEvent up(
        QPointF(10, 10), QPointF(10, 10), {}, QPoint(0, 120), Qt::NoButton, {}, Qt::NoScrollPhase, false);
    QApplication::sendEvent(&g, &up);
    EXPECT_EQ(g.IndexTop, 1);
    g.ResizeMe(200, 0);
    EXPECT_EQ(g.height(), 180);
}
