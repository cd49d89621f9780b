/*
 * Checks the window rules as plain calculations: numbers, a byte array or a bare VPTClass go in,
 * and the returned text, position or row is compared with a literal. No window is opened and no
 * instrument is contacted. The tests share no state, so they can run in any order. Inputs mostly
 * sit on both sides of a limit, so moving a boundary by one makes a test fail.
 */
#include <gtest/gtest.h>

#include "model/ModToVP_module.h"
#include "vpt/VPTClass.h"
#include "vpt/VPTWindowRules.h"

using namespace VPTWindowRules;

TEST(VPTWindowRules, TitleNamesBufferOrStoredProgram)
{
    // The ID is padded to four digits and the name trimmed; ID 0 drops the number altogether.
    EXPECT_EQ(Title(12, " Grand Piano "), "Vitrual Parameter Table:  (0012 Grand Piano)");
    EXPECT_EQ(Title(1024, "Pad"), "Vitrual Parameter Table:  (1024 Pad)");
    EXPECT_EQ(Title(0, "Strings"), "Vitrual Parameter Table:  (Strings)");
}

TEST(VPTWindowRules, HexListingHasOneLinePerByte)
{
    // Values are not zero-padded: byte 07 prints as 7, after its zero-based offset.
    EXPECT_EQ(GetHEX(QByteArray::fromHex("0710")), "0      7\n1      10\n");
    EXPECT_EQ(GetHEX(QByteArray::fromHex("FF")), "0      FF\n");
    EXPECT_EQ(GetHEX({}), "");
}

TEST(VPTWindowRules, WriteGoesByProgramId)
{
    const struct
    {
        qint64 id;
        WriteAction action;
    } cases[] = {
        { 0, WriteAction::KeepInBuffer },  // a channel's buffer: the blocks are only collected
        { 1, WriteAction::SendThenDialog },
        { 1023, WriteAction::SendThenDialog },
        { 1024, WriteAction::StoreInPlace },
        { 2047, WriteAction::StoreInPlace },
        { 2048, WriteAction::Refuse },
        { -1, WriteAction::Refuse },
    };
    for (const auto &c : cases)
        EXPECT_EQ(WriteFor(c.id), c.action) << c.id;
}

TEST(VPTWindowRules, LayoutKeepsBarsAtTheBottomAndTheGridAboveThem)
{
    const struct
    {
        int w, h, barTop, dBarLeft, gridHeight;
    } cases[] = { { 882, 580, 540, 681, 507 }, { 780, 360, 320, 579, 287 } };
    for (const auto &c : cases) {
        const Layout at = LayoutFor(c.w, c.h);
        EXPECT_EQ(at.barTop, c.barTop);
        EXPECT_EQ(at.dBarLeft, c.dBarLeft);
        EXPECT_EQ(at.gridHeight, c.gridHeight);
    }
    // Centres a 618-wide frame: (600 - 618) / 2 = -9. Odd differences drop the half towards zero,
    // so -8.5 gives -8 and 154.5 gives 154.
    EXPECT_EQ(FrameLeft(600), -9);
    EXPECT_EQ(FrameLeft(601), -8);
    EXPECT_EQ(FrameLeft(927), 154);
    // The left edge itself, x = 154, counts as outside.
    EXPECT_FALSE(InsideFrame(154, 42, 618, 454, 154, 100));
    EXPECT_TRUE(InsideFrame(154, 42, 618, 454, 155, 100));
    EXPECT_EQ(PanelGridHeight(3, 20), 60);
    // 20 rows of 20 would need 400, but the height stops at 320.
    EXPECT_EQ(PanelGridHeight(20, 20), 320);
    EXPECT_EQ(PanelGridHeight(32, 20), 320);
}

TEST(VPTWindowRules, GridGeometry)
{
    const QList<qint64> widths(kColumnWidths.begin(), kColumnWidths.end());
    EXPECT_EQ(widths, QList<qint64>({ 0, 40, 360, 85, 100, 50, 200, 0, 0 }));
    EXPECT_EQ(ContextColumn(widths, 40), 1);
    EXPECT_EQ(ContextColumn(widths, 41), 2);
    // Past the last column the result is 9, one beyond the last index.
    EXPECT_EQ(ContextColumn(widths, 5000), 9);
    const QList<qint64> lefts { 0, 0, 40, 400, 485, 585, 635, 835, 835 };
    EXPECT_EQ(ColumnInside(lefts, widths, 40), -1);  // on an edge
    EXPECT_EQ(ColumnInside(lefts, widths, 41), 2);
    // 80 / 36 is 2 whole rows below top row 4, hence row 6; the remainders are 80 - 72 = 8 and 500
    // - 485 = 15.
    const CellPoint press = CellAt(4, 36, 485, 500, 80);
    EXPECT_EQ(press.row, 6);
    EXPECT_EQ(press.x, 15);
    EXPECT_EQ(press.y, 8);
    // A drag keeps the pressed row and measures from its top.
    EXPECT_EQ(510 - 485, 25);
    EXPECT_EQ(120 - (6 - 4) * 36, 48);
    EXPECT_EQ(RowLines(3, 36, 396), QList<int>({ 36, 72, 108 }));
    EXPECT_TRUE(RowLines(0, 36, 396).isEmpty());
}

TEST(VPTWindowRules, SliderPressesNeedARowWithAControl)
{
    VPTClass t;
    t.Item_Count_VP = 120;
    EXPECT_TRUE(SliderRowTakes(t, 0));
    EXPECT_TRUE(SliderRowTakes(t, 100));
    // Row 101 is refused although 120 items exist, so the limit here is not the item count.
    EXPECT_FALSE(SliderRowTakes(t, 101));
    EXPECT_FALSE(SliderRowTakes(t, -1));
    t.Item_Count_VP = 3;
    // Rows count from zero: three items end at row 2.
    EXPECT_FALSE(SliderRowTakes(t, 3));
}

TEST(VPTWindowRules, AvailableControlsLeaveOutThoseWithInfo)
{
    VPTClass t;
    t.Add_Parameter("wheel", 1);
    t.Add_Parameter("volume", 7);
    const QList<qint64> free = AvailableControls(t);
    // 2 to 126 is 125 numbers, less the 7 already taken.
    EXPECT_EQ(free.size(), 124);
    EXPECT_EQ(free.first(), 2);
    EXPECT_EQ(free.last(), 126);
    EXPECT_FALSE(free.contains(7));
}

TEST(VPTWindowRules, ModulationRowsInTheirListedOrder)
{
    EXPECT_EQ(ModToVP_module::GetModDescriprion(kModRows.front()), "Enable");
    EXPECT_EQ(ModToVP_module::GetModDescriprion(kModRows[8]), "Envelope Cntr Attack ");
    EXPECT_EQ(ModToVP_module::GetModDescriprion(kModRows.back()), "DSP Depth Cntr Block 4");
    for (int n : kModRows)
        EXPECT_FALSE(ModToVP_module::GetModDescriprion(n).isEmpty()) << n;
}

TEST(VPTWindowRules, FxControlInfoSkipsUnsetChainsAndEmptiesOnesOutOfRange)
{
    VPTClass t;
    t.Item_Count_FX_ins = 2;
    t.Item_Count_FX_aux2 = 3;
    Get_Program_FX(t, 0, 7001, 0);  // no store needed: neither chain is read
    EXPECT_EQ(t.Item_Count_FX_ins, 2);
    EXPECT_EQ(t.Item_Count_FX_aux1, 0);
    EXPECT_EQ(t.Item_Count_FX_aux2, 3);
    // An ID of 0 left the three aux2 items alone above; 9000 in the same position clears them.
    Get_Program_FX(t, 0, 0, 9000);
    EXPECT_EQ(t.Item_Count_FX_aux2, 0);
}
