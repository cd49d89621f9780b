#include <QStringList>
#include <gtest/gtest.h>

#include "fx/FXBoxObjClass.h"

namespace {

// A base whose slot n modulates box boxes[n] (FFh: none), with recognisable other slot bytes.
FXBoxObjClass withSlots(const QList<int> &boxes)
{
    FXBoxObjClass o;
    o.Base = QByteArray(240, '\0');
    for (int n = 0; n < 15; ++n) {
        const int p = 50 + 10 * n;
        for (int i = 0; i < 10; ++i)
            o.Base[p + i] = char(n * 16 + i);
        o.Base[p + 1] = char(n < boxes.size() ? boxes[n] : 0xFF);
    }
    return o;
}

QByteArray slot(const FXBoxObjClass &o, int n)
{
    return o.Base.mid(50 + 10 * n, 10);
}

}  // namespace

TEST(FXBoxObjClass, SetNewFIDWritesTheIdHighByteFirst)
{
    FXBoxObjClass o;
    o.Base = QByteArray(240, '\0');
    o.SetNewFID(3, 4660);
    EXPECT_EQ(uchar(o.Base[208]), 0x12);
    EXPECT_EQ(uchar(o.Base[209]), 0x34);
    o.SetNewFID(15, 65535);
    EXPECT_EQ(o.Base.mid(232, 2), QByteArray::fromHex("FFFF"));
    // Outside the block nothing changes.
    const QByteArray before = o.Base;
    o.SetNewFID(16, 1);
    o.SetNewFID(-1, 1);
    EXPECT_EQ(o.Base, before);
}

// A paste into box 4 clears the slots of box 4 and no other; a move of boxes 2 and 3 swaps their
// slots' box byte and nothing else.
TEST(FXBoxObjClass, SlotsAreClearedOrFollowTheirBox)
{
    const QList<int> boxes { 4, 2, 3, 5, 0xFF, 4 };
    FXBoxObjClass paste = withSlots(boxes);
    const FXBoxObjClass before = paste;
    paste.ClearBoxSlots(4);
    for (int n = 0; n < 15; ++n) {
        SCOPED_TRACE(n);
        if (n == 0 || n == 5)
            EXPECT_EQ(slot(paste, n), QByteArray::fromHex("FFFFFFFF000000000000"));
        else
            EXPECT_EQ(slot(paste, n), slot(before, n));
    }

    FXBoxObjClass move = withSlots(boxes);
    move.RenumberSlots(2, 3);
    const int expected[] = { 4, 3, 2, 5, 0xFF, 4 };
    for (int n = 0; n < 6; ++n) {
        SCOPED_TRACE(n);
        QByteArray want = slot(before, n);
        want[1] = char(expected[n]);
        EXPECT_EQ(slot(move, n), want);
    }
    EXPECT_EQ(move.GetBASEMODno(4), -1);
}

// A modulation slot takes the 10 bytes of a block whole; every other slot, and a slot outside
// 0-14 or a block shorter than a slot, leaves the base as it was.
TEST(FXBoxObjClass, SetMODCopiesTenBytesIntoTheSlot)
{
    const QByteArray block = QByteArray::fromHex("01030000200140007F0A");
    for (int n : { 0, 7, 14 }) {
        SCOPED_TRACE(n);
        FXBoxObjClass o = withSlots({});
        const FXBoxObjClass before = o;
        o.SetMOD(n, block + QByteArray::fromHex("EEEE"));
        for (int m = 0; m < 15; ++m)
            EXPECT_EQ(slot(o, m), m == n ? block : slot(before, m)) << "slot " << m;
        EXPECT_EQ(o.Base.mid(200), before.Base.mid(200));
    }
    FXBoxObjClass o = withSlots({});
    const QByteArray before = o.Base;
    o.SetMOD(15, block);
    o.SetMOD(-1, block);
    o.SetMOD(3, block.left(9));
    EXPECT_EQ(o.Base, before);
}
