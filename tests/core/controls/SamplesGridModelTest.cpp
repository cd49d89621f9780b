#include <gtest/gtest.h>

#include "controls/SamplesGridModel.h"

namespace {

using Event = SamplesGridModel::Event;

// The key-map selector's grid: 18-pixel rows under a 20-pixel header, 19 rows shown.
SamplesGridModel grid(qint64 rows)
{
    SamplesGridModel g;
    g.Width = 234;
    g.Height = 20 + 19 * 18 + 10;
    g.ThumbHeight = 30;
    g.Initialize(40, 200, 2);
    for (qint64 i = 0; i < rows; ++i)
        g.AddRow(i + 1, QStringLiteral("Map %1").arg(i + 1));
    return g;
}

QList<Event::Kind> kinds(const SamplesGridModel::Events &events)
{
    QList<Event::Kind> k;
    for (const Event &e : events)
        if (e.kind != Event::ArmDoubleClickTimer)
            k << e.kind;
    return k;
}

class SamplesGridModelTest : public ::testing::Test
{
};

}  // namespace

TEST_F(SamplesGridModelTest, ScrollAndSelectionStayInTheList)
{
    SamplesGridModel g = grid(100);
    EXPECT_EQ(g.VisibleRows(), 19);
    struct Case
    {
        qint64 index, top;
    };
    for (const Case c :
        { Case { 95, 81 }, Case { -3, 81 }, Case { 10, 10 }, Case { 500, 81 }, Case { 0, 0 } }) {
        g.TopIndex(c.index);
        EXPECT_EQ(g.IndexTop, c.top) << c.index;
    }
    g.SetListIndex(250);
    EXPECT_EQ(g.ListIndex(), 99);
    g.SetListIndex(-7);
    EXPECT_EQ(g.ListIndex(), -1);
    // From no selection a step down selects row 0; steps off the list do nothing.
    EXPECT_EQ(g.Increment(1).value(0).row, 0);
    EXPECT_TRUE(g.Increment(-1).isEmpty());
    SamplesGridModel empty = grid(0);
    bool handled = false;
    EXPECT_TRUE(empty.KeyDown(31, &handled).isEmpty());
    EXPECT_TRUE(handled);
    EXPECT_EQ(empty.ListIndex(), -1);
    EXPECT_EQ(empty.MouseDown(50, 40, false, false).events.value(1).row, -1);
    const auto emptyContext = empty.MouseDown(51, 40, true, false).events;  // the owner ignores -1
    EXPECT_EQ(kinds(emptyContext), (QList<Event::Kind> { Event::ValueChanged, Event::Pop }));
    EXPECT_EQ(emptyContext.value(1).row, -1);
    EXPECT_EQ(emptyContext.value(2).row, -1);
    empty.KeyDown('a', &handled);
    EXPECT_FALSE(handled);
    // The width for columns 1 to n; a count outside the columns gives none.
    EXPECT_EQ(g.ColDisplayWidth(2), 204);  // 4 + 200 + the unset third width 0
    EXPECT_EQ(g.ColDisplayWidth(3), -1);
    EXPECT_EQ(g.ColDisplayWidth(0), -1);
}

TEST_F(SamplesGridModelTest, PressesClicksAndDoubleClicks)
{
    SamplesGridModel g = grid(5);
    // Below the last row the last row is chosen; a contextual press chooses its row, then names
    // its column too.
    auto press = g.MouseDown(50, 20 + 10 * 18, false, false);
    EXPECT_TRUE(press.take);
    EXPECT_EQ(press.events.value(1).row, 4);
    press = g.MouseDown(41, 20 + 3 * 18 + 2, true, false);
    EXPECT_FALSE(press.take);
    EXPECT_EQ(kinds(press.events), (QList<Event::Kind> { Event::ValueChanged, Event::Pop }));
    EXPECT_EQ(g.ListIndex(), 3);
    EXPECT_EQ(press.events[1].row, 3);
    EXPECT_EQ(press.events[2].row, 3);
    EXPECT_EQ(press.events[2].column, 1);
    EXPECT_EQ(g.MouseDown(40, 20 + 3 * 18 + 3, true, false).events[2].column, 0);

    // A first press opens the window (the control arms its timer); a second plain press at the
    // same pixel while it is open is a double click and nothing else.
    EXPECT_EQ(g.MouseDown(60, 30, false, false).events.value(0).kind, Event::ArmDoubleClickTimer);
    const auto second = g.MouseDown(60, 30, false, true).events;
    ASSERT_EQ(second.size(), 1);
    EXPECT_EQ(second.front().kind, Event::DoubleClick);
    // After the window closed it is nothing, and the next press is a first click again.
    g.MouseDown(61, 30, false, false);
    EXPECT_TRUE(g.MouseDown(61, 30, false, false).events.isEmpty());
    EXPECT_EQ(kinds(g.MouseDown(61, 30, false, false).events), QList<Event::Kind> { Event::ValueChanged });
    // A wheel step between makes the second press a first click, even with the window open.
    g.MouseDown(62, 30, false, false);
    g.MouseWheel(-120);
    EXPECT_EQ(kinds(g.MouseDown(62, 30, false, true).events), QList<Event::Kind> { Event::ValueChanged });
}

TEST_F(SamplesGridModelTest, ThumbMovesOnlyByItsOwnDragAndNeverDividesByZero)
{
    SamplesGridModel g = grid(100);
    const qint64 track = g.ThumbTrack();
    g.MouseDown(g.Width - 5, 100, false, false);
    g.MouseDrag(g.Width - 5, 10000);
    EXPECT_EQ(g.IndexTop, 81);  // the lowest thumb position is the highest top row
    EXPECT_EQ(g.ThumbY(), 20 + track);
    // Scrolling by the wheel or from the owner leaves the thumb where the last drag left it.
    g.MouseWheel(-120);
    EXPECT_EQ(g.IndexTop, 80);
    EXPECT_EQ(g.ThumbY(), 20 + track);
    g.TopIndex(0);
    EXPECT_EQ(g.ThumbY(), 20 + track);
    // Dragging over positions that give the same value scrolls once.
    g.MouseDown(g.Width - 5, 100, false, false);
    EXPECT_TRUE(g.MouseDrag(g.Width - 5, 200));
    EXPECT_FALSE(g.MouseDrag(g.Width - 5, 200));
    g.MouseDrag(g.Width - 5, 0);
    EXPECT_EQ(g.ThumbY(), 20);
    // On the track's last stretch the top row stays at 81, yet each new thumb value is drawn.
    g.MouseDrag(g.Width - 5, 20 + track + 15);
    EXPECT_EQ(g.IndexTop, 81);
    const qint64 lowest = g.ThumbY();
    EXPECT_TRUE(g.MouseDrag(g.Width - 5, 20 + track + 15 - 10));
    EXPECT_EQ(g.IndexTop, 81);
    EXPECT_LT(g.ThumbY(), lowest);

    SamplesGridModel tiny = grid(100);
    tiny.Height = 40;  // shorter than header and thumb
    tiny.SuV_Drag(30);
    EXPECT_EQ(tiny.ThumbY(), 20);
    EXPECT_EQ(tiny.IndexTop, 0);
}
