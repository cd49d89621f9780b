#include <gtest/gtest.h>

#include "controls/GridModel.h"

namespace {

// A bank browser's grid: 2 columns of 40 and 160 pixels, header 24, rows of 20.
class GridModelTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        g.RowHeight = 20;
        g.HeadHeight = 24;
        g.Height = 424;
        g.Width = 300;
        g.Initialize(40, 160, 100, 3);
        g.ChangeMode(0, {}, 128, QString());
    }

    static QList<GridModel::Event::Kind> kinds(const GridModel::Events &events)
    {
        QList<GridModel::Event::Kind> out;
        for (const auto &e : events)
            if (e.kind != GridModel::Event::ArmDoubleClickTimer)
                out.append(e.kind);
        return out;
    }

    GridModel g;
};

using Kind = GridModel::Event::Kind;

}  // namespace

TEST_F(GridModelTest, ScrollArithmetic)
{
    g.SetMax(false);
    EXPECT_EQ(g.Max, 108);  // 128 rows, H 424, rows of 20: k = 21
    g.ChangeMode(0, {}, 10, QString());
    g.SetMax(false);
    EXPECT_EQ(g.Max, 9);
    EXPECT_FALSE(g.i_ScrollON());

    g.ResizeMe(400, 0);
    EXPECT_EQ(g.Height, 384);
    g.ResizeMe(24, 0);
    EXPECT_EQ(g.Height, 24);  // the header alone

    // A list that cannot scroll keeps its thumb at the top instead of dividing by zero.
    g.Max = 0;
    g.Value = 3;
    EXPECT_EQ(g.CalculateTop(), 0);
}

TEST_F(GridModelTest, HitTesting)
{
    struct Case
    {
        qint64 x;
        qint64 column;
    };
    const Case cols[] = { { 0, 0 }, { 38, 0 }, { 39, 0 }, { 40, 1 }, { 198, 1 }, { 199, 0 }, { 200, 2 },
        { 298, 2 }, { 299, 0 }, { 600, 0 } };
    for (const auto &c : cols) {
        SCOPED_TRACE(c.x);
        EXPECT_EQ(g.GetCurCol(c.x), c.column);
    }
    EXPECT_EQ(g.GetCurRow(24), 0);
    EXPECT_EQ(g.GetCurRow(0), 0);
    EXPECT_EQ(g.GetCurRow(5000), 127);  // below the last row: the last row
    g.ChangeMode(0, {}, 0, QString());
    EXPECT_EQ(g.GetCurRow(30), -1);
}

TEST_F(GridModelTest, ValuesOfAnIdList)
{
    g.ChangeMode(1, { 0, 512, 7, 99 }, 3, QStringLiteral("Bank"));
    EXPECT_EQ(g.Rows, 3);
    EXPECT_EQ(g.Heading, QStringLiteral("Bank"));
    const auto events = g.Press(100, 24 + 20 + 5, false, false, false);
    ASSERT_EQ(kinds(events), QList<Kind> { Kind::ValueChanged });
    EXPECT_EQ(events.back().value, 7);
    EXPECT_EQ(events.back().column, 1);
    EXPECT_EQ(g.GetValue(), 7);

    // The first row listing an ID is the one selected; an ID not listed selects nothing.
    g.ChangeMode(1, { 0, 5, 9, 9 }, 3, QString());
    g.SetValue(9, false);
    EXPECT_EQ(g.Row, 1);
    g.SetValue(4, false);
    EXPECT_EQ(g.Row, -1);
    EXPECT_EQ(g.GetValue(), -1);

    // A count the list does not hold is cut to the list, so no row reads past it.
    g.ChangeMode(1, { 0, 5, 9 }, 40, QString());
    EXPECT_EQ(g.Rows, 2);
    g.ChangeMode(1, {}, 3, QString());
    EXPECT_EQ(g.Rows, 0);
    g.setRows(5);
    EXPECT_EQ(g.RowValue(4), -1);

    g.ChangeMode(0, {}, 128, QString());
    g.SetValue(5, false);
    EXPECT_EQ(g.Row, 4);
    g.SetValue(0, false);
    EXPECT_EQ(g.Row, -1);
}

TEST_F(GridModelTest, DoubleClickIsTheSamePixelWhileTheWindowIsOpen)
{
    // A first press opens the window: the control arms its timer before anything else.
    const auto first = g.Press(60, 50, false, false, false);
    EXPECT_EQ(kinds(first), QList<Kind> { Kind::ValueChanged });
    EXPECT_EQ(first.front().kind, Kind::ArmDoubleClickTimer);
    // The second press at its pixel while it is open is the double click and nothing else.
    const auto second = g.Press(60, 50, false, false, true);
    ASSERT_EQ(second.size(), 1);
    EXPECT_EQ(second.front().kind, Kind::DoubleClick);
    EXPECT_EQ(kinds(g.Press(60, 50, false, false, false)), QList<Kind> { Kind::ValueChanged });

    // The window closed (the timer ran): the second press does nothing at all.
    g.setRow(7);
    EXPECT_TRUE(g.Press(60, 50, false, false, false).isEmpty());
    EXPECT_EQ(g.Row, 7);

    // A wheel step over the rows in between: no double click, even with the window open.
    g.Press(60, 90, false, false, false);
    g.Wheel(1);
    EXPECT_EQ(kinds(g.Press(60, 90, false, false, true)), QList<Kind> { Kind::ValueChanged });

    // Header and context presses.
    const auto header = g.Press(60, 10, false, false, false);
    ASSERT_EQ(kinds(header), QList<Kind> { Kind::PopHeader });
    EXPECT_EQ(header.front().value, g.Row);
    EXPECT_EQ(kinds(g.Press(61, 90, true, false, false)), (QList<Kind> { Kind::ValueChanged, Kind::Pop }));
}

TEST_F(GridModelTest, KeysStepTheSelectionByPages)
{
    g.Height = 424;  // 20 visible rows
    GridModel::Events events;
    g.setRow(19);
    EXPECT_TRUE(g.Key(QByteArray(1, char(31)), false, events));
    EXPECT_EQ(g.Row, 20);
    EXPECT_EQ(g.IndexTop, 20);
    ASSERT_EQ(events.size(), 1);
    EXPECT_EQ(events[0].value, 21);
    EXPECT_EQ(events[0].column, 1);

    events.clear();
    g.setRow(127);
    g.Key(QByteArray(1, char(29)), false, events);
    EXPECT_EQ(g.Row, 127);
    EXPECT_EQ(events.size(), 1);

    events.clear();
    g.setRow(-1);
    g.Key(QByteArray(1, char(30)), false, events);
    EXPECT_TRUE(events.isEmpty());
    g.Key(QByteArray(1, char(31)), false, events);
    EXPECT_EQ(g.Row, 0);
    EXPECT_FALSE(g.Key("a", false, events));

    g.MultiSelect = true;
    events.clear();
    EXPECT_TRUE(g.Key(QByteArray(1, char(31)), false, events));
    EXPECT_TRUE(events.isEmpty());
    EXPECT_EQ(g.Row, 0);
}

TEST_F(GridModelTest, WheelScrollsRowsAndStrip)
{
    g.SetMax(false);
    for (int i = 0; i < 200; ++i)
        g.Wheel(1);
    EXPECT_EQ(g.IndexTop, 109);
    EXPECT_EQ(g.Value, 108);
    g.Wheel(-1);
    EXPECT_EQ(g.IndexTop, 108);

    g.Move(g.Width - 5);
    g.Value = 10;
    g.Wheel(-1);
    EXPECT_EQ(g.Value, 11);
    g.Wheel(1);
    EXPECT_EQ(g.Value, 10);

    // Scrolling off: nothing moves.
    g.ChangeMode(0, {}, 5, QString());
    g.Wheel(1);
    EXPECT_EQ(g.IndexTop, 0);
}

TEST_F(GridModelTest, StripDragMovesTheThumbCentre)
{
    g.ThumbHeight = 32;
    bool follows = false;
    EXPECT_TRUE(g.Press(g.Width - 5, 200, false, false, false, &follows).size() == 1);  // only the timer
    EXPECT_TRUE(follows);
    EXPECT_EQ(g.Row, -1);
    g.Drag(g.Width - 5, 24 + 16 + 184, false);
    // A = 184, B = (424 - 32 - 24) / 108
    EXPECT_EQ(g.Value, qint64(184.0f / float(368.0 / 108.0)));
    EXPECT_EQ(g.IndexTop, g.Value);
}

TEST_F(GridModelTest, RangeSelectionAndRowDrag)
{
    g.MultiSelect = true;
    bool follows = false;
    auto events = g.Press(60, 24 + 3 * 20 + 5, false, true, false, &follows);
    EXPECT_TRUE(follows);
    EXPECT_TRUE(kinds(events).isEmpty());
    g.Drag(60, 24 + 7 * 20 + 5, true);
    EXPECT_EQ(g.Selected(), (QList<qint64> { 4, 5, 6, 7, 8 }));

    events = g.Press(70, 24 + 5 * 20 + 5, false, false, false);
    ASSERT_EQ(kinds(events), QList<Kind> { Kind::StartDrag });
    EXPECT_EQ(g.Selected().size(), 5);
    events = g.Press(71, 24 + 5 * 20 + 5, false, false, false);
    EXPECT_EQ(kinds(events), QList<Kind> { Kind::ValueChanged });
    EXPECT_EQ(g.Selected(), QList<qint64> { 6 });

    g.SelectAll();
    EXPECT_EQ(g.Selected().size(), 128);
    g.ChangeMode(0, {}, 0, QString());
    g.SelectAll();
    EXPECT_TRUE(g.Selected().isEmpty());
    EXPECT_EQ(g.Row, -1);
}
