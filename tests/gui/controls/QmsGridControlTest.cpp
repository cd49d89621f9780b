#include <QMimeData>
#include <QPainter>
#include <QSignalSpy>
#include <QTest>
#include <QWheelEvent>
#include <utility>
#include <gtest/gtest.h>

#include "ControlTestSupport.h"
#include "app/Declaration_Module.h"
#include "app/MacModule.h"
#include "controls/GuiState.h"
#include "controls/QmsGridControl.h"
#include "protocol/ClockWin.h"

namespace {

// A grid as the bank browsers configure theirs, with 128 numbered rows.
class QmsGridControlTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ClockWinClass::reset();
        GuiState::Double_Click_ON = false;
        // A drag carries its type as text, the Windows form; a test that went on line before
        // leaves the other platforms' form set.
        macx = std::exchange(MacModule::MACX, false);
        grid.resize(330, 424);
        grid.RowHeight = 20;
        grid.HeadHeight = 24;
        grid.TextSize = 12;
        grid.DisplayType = 2;
        grid.ColorHeadFore = QColor(226, 226, 226);
        grid.Initialize(40, 160, 100, 3);
        grid.SetCustomColors(1, false);
        grid.ChangeMode(0, {}, 128, QStringLiteral("Channel: 0"));
        grid.GetCaption = [](qint64 v, qint64 c) {
            return c == 0 ? QString::number(v)
                : c == 1  ? QStringLiteral("Program %1").arg(v)
                          : QStringLiteral("Piano");
        };
        grid.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&grid));
    }
    void TearDown() override
    {
        QmsGridControl::DragRunner = nullptr;
        GuiState::Double_Click_ON = false;
        MacModule::MACX = macx;
    }

    bool macx = false;

    static QPoint row(int r, int x = 60) { return QPoint(x, 24 + r * 20 + 8); }
    void wheel(int angle, QPoint at)
    {
        QWheelEvent e(at, grid.mapToGlobal(at), QPoint(), QPoint(0, angle), Qt::NoButton, Qt::NoModifier,
            Qt::NoScrollPhase, false);
        QApplication::sendEvent(&grid, &e);
    }

    QmsGridControl grid;
};

}  // namespace

TEST_F(QmsGridControlTest, ClicksDoubleClicksAndContextClicks)
{
    QSignalSpy changed(&grid, &QmsGridControl::ValueChanged);
    QSignalSpy doubled(&grid, &QmsGridControl::Double_Click);
    QSignalSpy popped(&grid, &QmsGridControl::Pop);
    QSignalSpy header(&grid, &QmsGridControl::PopHeader);

    QTest::mousePress(&grid, Qt::LeftButton, {}, row(2));
    ASSERT_EQ(changed.count(), 1);
    EXPECT_EQ(changed.at(0).at(0).toLongLong(), 3);
    EXPECT_EQ(changed.at(0).at(1).toLongLong(), 1);
    QTest::qWait(100);
    QTest::mousePress(&grid, Qt::LeftButton, {}, row(2));
    EXPECT_EQ(doubled.count(), 1);
    EXPECT_EQ(changed.count(), 1);

    // The same pixel 600 ms later: the window has closed, nothing happens.
    QTest::mousePress(&grid, Qt::LeftButton, {}, row(5));
    EXPECT_EQ(changed.count(), 2);
    QTest::qWait(600);
    QTest::mousePress(&grid, Qt::LeftButton, {}, row(5));
    EXPECT_EQ(changed.count(), 2);
    EXPECT_EQ(doubled.count(), 1);

    QTest::mousePress(&grid, Qt::RightButton, {}, row(7, 250));
    EXPECT_EQ(changed.count(), 3);
    ASSERT_EQ(popped.count(), 1);
    EXPECT_EQ(popped.at(0).at(0).toLongLong(), 8);
    EXPECT_EQ(popped.at(0).at(1).toLongLong(), 2);

    QTest::mousePress(&grid, Qt::LeftButton, {}, QPoint(60, 10));
    ASSERT_EQ(header.count(), 1);
    EXPECT_EQ(header.at(0).at(0).toLongLong(), 7);
}

TEST_F(QmsGridControlTest, WheelAndKeys)
{
    QSignalSpy changed(&grid, &QmsGridControl::ValueChanged);
    for (int i = 0; i < 3; ++i)
        wheel(-120, row(3));  // toward the user: down the list
    EXPECT_EQ(grid.IndexTop, 3);
    wheel(120, row(3));
    EXPECT_EQ(grid.IndexTop, 2);

    QMouseEvent move(QEvent::MouseMove, QPointF(grid.width() - 5, 100),
        grid.mapToGlobal(QPointF(grid.width() - 5, 100)), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(&grid, &move);
    const qint64 before = grid.Value;
    wheel(120, QPoint(grid.width() - 5, 100));  // over the strip the other way round
    EXPECT_EQ(grid.Value, before + 1);

    grid.setFocus();
    grid.SetValue(20, false);  // row 19
    QTest::keyClick(&grid, Qt::Key_Down);
    EXPECT_EQ(grid.Row, 20);
    EXPECT_EQ(grid.IndexTop, 20);
    ASSERT_EQ(changed.count(), 1);
    EXPECT_EQ(changed.at(0).at(0).toLongLong(), 21);
    QTest::keyClick(&grid, Qt::Key_Up);
    EXPECT_EQ(grid.Row, 19);
    EXPECT_EQ(grid.IndexTop, 0);
}

TEST_F(QmsGridControlTest, RangeSelectionAndRowDrag)
{
    grid.MultiSelect = true;
    grid.GetDragType = [] { return QStringLiteral("Bank Preset"); };
    QStringList carried;
    QmsGridControl::DragRunner = [&](QmsGridControl &, QMimeData *data) { carried << data->text(); };
    QSignalSpy changed(&grid, &QmsGridControl::ValueChanged);

    QTest::mousePress(&grid, Qt::LeftButton, Qt::ShiftModifier, row(3));
    QMouseEvent drag(QEvent::MouseMove, QPointF(row(7)), grid.mapToGlobal(QPointF(row(7))), Qt::LeftButton,
        Qt::LeftButton, Qt::ShiftModifier);
    QApplication::sendEvent(&grid, &drag);
    QTest::mouseRelease(&grid, Qt::LeftButton, Qt::ShiftModifier, row(7));
    EXPECT_EQ(grid.Selected(), (QList<qint64> { 4, 5, 6, 7, 8 }));
    EXPECT_EQ(changed.count(), 0);

    QTest::mousePress(&grid, Qt::LeftButton, {}, row(5));
    EXPECT_EQ(carried, QStringList { "Bank Preset" });
    EXPECT_EQ(grid.Selected().size(), 5);
    QTest::mousePress(&grid, Qt::LeftButton, {}, row(5, 61));
    EXPECT_EQ(grid.Selected(), QList<qint64> { 6 });
    EXPECT_EQ(changed.count(), 1);
}

TEST_F(QmsGridControlTest, ThreeRowLooks)
{
    QStringList asked;
    grid.GetCaption = [&](qint64 v, qint64 c) {
        asked << QStringLiteral("%1/%2").arg(v).arg(c);
        return c == 0 ? QString::number(v)
            : c == 1  ? QStringLiteral("Program %1").arg(v)
                      : QStringLiteral("Piano");
    };
    QImage up(100, 19, QImage::Format_RGB32), down(100, 19, QImage::Format_RGB32);
    up.fill(QColor(40, 60, 90));
    down.fill(QColor(200, 120, 40));
    grid.GetPicUp = [&](qint64, qint64) { return up; };
    grid.GetPicDn = [&](qint64, qint64) { return down; };
    grid.ChangeMode(1, { 0, 951, 952, 953, 954, 955 }, 5, QStringLiteral("GM Drum Kits"));
    grid.SetValue(953, false);
    for (qint64 type : { 0, 1, 2 }) {
        grid.DisplayType = type;
        asked.clear();
        const QImage shot = ControlTestSupport::Rendered(grid);
        ControlTestSupport::SaveScreenshot(grid, QStringLiteral("grid_display_type_%1").arg(type));
        EXPECT_TRUE(asked.contains(QStringLiteral("951/0")));  // row values, not row numbers
        EXPECT_FALSE(asked.contains(QStringLiteral("1/0")));
        EXPECT_TRUE(grid.HL);
        // The selected row is filled with the selection colour under its number column.
        EXPECT_EQ(ControlTestSupport::Pixel(shot, 20, 24 + 2 * 20 + 10), grid.ColorSel.rgb() & 0xFFFFFF)
            << type;
    }
    // A type the grid does not know paints no rows and asks for nothing.
    grid.DisplayType = 7;
    asked.clear();
    ControlTestSupport::Rendered(grid);
    EXPECT_TRUE(asked.isEmpty());
}

// One row redrawn in place: only the visible row with the value is asked for, all three columns,
// filled with the selection colour while it is the current row; a value no visible row has draws
// nothing.
TEST_F(QmsGridControlTest, PaintRowRedrawsTheVisibleRowOfAValue)
{
    QStringList asked;
    grid.GetCaption = [&](qint64 v, qint64 c) {
        asked << QStringLiteral("%1/%2").arg(v).arg(c);
        return QString();
    };
    grid.Initialize(40, 160, 100, 2);
    grid.ChangeMode(1, { 0, 951, 952, 953, 954, 955 }, 5, QString());
    grid.SetValue(953, false);
    const QColor paper(1, 2, 3);
    QImage shot(grid.width(), grid.height(), QImage::Format_RGB32);
    shot.fill(paper);
    {
        QPainter g(&shot);
        grid.PaintRow(g, 953);
    }
    EXPECT_EQ(asked, (QStringList { "953/0", "953/1", "953/2" }));  // column 2 whatever Cols is
    EXPECT_TRUE(grid.HL);
    // The fill starts at x 3, runs to 12 short of the end of the last column, one pixel below the
    // row's top: the third row's top is 24 + 2 * 20.
    const int y = 24 + 2 * 20 + 1 + 9;
    EXPECT_EQ(ControlTestSupport::Pixel(shot, 3, y), grid.ColorSel.rgb() & 0xFFFFFF);
    EXPECT_EQ(ControlTestSupport::Pixel(shot, 2, y), paper.rgb() & 0xFFFFFF);
    EXPECT_EQ(
        ControlTestSupport::Pixel(shot, 3 + (4 + 40 + 160 - 12) - 1, y), grid.ColorSel.rgb() & 0xFFFFFF);
    EXPECT_EQ(ControlTestSupport::Pixel(shot, 3 + (4 + 40 + 160 - 12), y), paper.rgb() & 0xFFFFFF);
    EXPECT_EQ(ControlTestSupport::Pixel(shot, 3, 24 + 2 * 20), paper.rgb() & 0xFFFFFF);

    // Another row: its texts, no fill, HL clear.
    asked.clear();
    shot.fill(paper);
    {
        QPainter g(&shot);
        grid.PaintRow(g, 951);
    }
    EXPECT_EQ(asked, (QStringList { "951/0", "951/1", "951/2" }));
    EXPECT_FALSE(grid.HL);
    EXPECT_EQ(ControlTestSupport::Pixel(shot, 3, 24 + 10), paper.rgb() & 0xFFFFFF);

    asked.clear();
    {
        QPainter g(&shot);
        grid.PaintRow(g, 7);
    }
    EXPECT_TRUE(asked.isEmpty());
}

// The scroll strip, its picture at (W - 17, HeadHeight): 17 shaded lines, the last (5, 5, 14), and
// over them an outline in 383A41 16 pixels wide and the strip's height, so the strip's last column
// keeps its line's colour.
TEST_F(QmsGridControlTest, TheScrollStripsOutlineIsSixteenPixelsWide)
{
    const QImage shown = grid.grab().toImage();
    const int w = grid.width(), h = grid.height(), top = int(grid.HeadHeight);
    const int middle = top + (h - top) / 2;  // below the thumb, which stands at the top
    EXPECT_EQ(shown.pixel(w - 17, middle) & 0xFFFFFF, 0x383A41u);
    EXPECT_EQ(shown.pixel(w - 2, middle) & 0xFFFFFF, 0x383A41u);
    EXPECT_EQ(shown.pixel(w - 1, middle) & 0xFFFFFF, 0x05050Eu);
    EXPECT_EQ(shown.pixel(w - 9, h - 1) & 0xFFFFFF, 0x383A41u);
}
