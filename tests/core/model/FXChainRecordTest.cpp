/*
 * Loads FX chain edit buffers from packed texts and checks the two forms they are written out in.
 * Format_FXC wraps the base and box texts unchanged in tags, and U_Format_FXC rebuilds a buffer
 * from that record. Spool queues the same texts as messages in the shared Write_Module::SendSpool:
 * boxes before the base for a stored chain number, base before the boxes for number 0.
 */
#include "FXChainFixtures.h"
#include "FXChainTestBase.h"
#include "HexBytes.h"
#include "objects/Write_Module.h"
#include "protocol/SpoolClass.h"

using namespace FXChainFixtures;

// The edit buffer's record (the single-chain file) and its messages to the instrument.
class FXChainRecordTest : public FXChainTestBase
{
protected:
    void SetUp() override
    {
        FXChainTestBase::SetUp();
        // Each test gets an empty spool, so Count and the item indices below start at 0.
        Write_Module::SendSpool = std::make_shared<SpoolClass>();
    }
    void TearDown() override
    {
        Write_Module::SendSpool.reset();
        FXChainTestBase::TearDown();
    }

    // A buffer with boxCount boxes in its base and the given boxes loaded.
    static void load(FXChainClass &c, const QByteArray &name, int boxCount, const QList<int> &loaded)
    {
        // The edit base has two zero bytes ahead of the stored base, so the box count at stored
        // byte 199 lands at 201. The preset ids behind it stay 0.
        QByteArray base(500, '\0');
        base.replace(2, 200, storedBase(boxCount));
        ASSERT_TRUE(c.SetChain(baseText(name, base), 0));
        for (int n : loaded)
            ASSERT_TRUE(c.SetChainBox(boxText(n), n));
    }
    // Dropping the two preset id bytes leaves the edit form of a box: for n = 2, AB CD 00 02 00 02
    // 00 02 00 02 before packing.
    static QByteArray boxText(int n) { return MIDI_codec_Module::Data_Pack(storedBox(Box{n, 2, {n, n}}).mid(2)); }
};

TEST_F(FXChainRecordTest, RecordHoldsTheTextsByteForByte)
{
    FXChainClass c;
    // The base declares three boxes but box 1 stays empty, so the record must skip its section
    // without renumbering box 2.
    load(c, "Big Hall", 3, {0, 2});
    const QByteArray record = c.Format_FXC(0);
    const QByteArray expected = "FX***Data>0000FXCh*Data>" + c.Chain + "<FXCh*Data" + "FXBX*Data>00" + boxText(0) +
                                "<FXBX*Data00" + "FXBX*Data>02" + boxText(2) + "<FXBX*Data02" + "<FX***Data0000";
    EXPECT_EQ(record, expected);
    // Four digits are a minimum width: 0 gives 0000, while 12345 is written in full.
    EXPECT_TRUE(c.Format_FXC(12345).startsWith("FX***Data>12345FXCh*Data>"));

    FXChainClass back;
    back.U_Format_FXC(record);
    EXPECT_EQ(back.Chain, c.Chain);
    EXPECT_EQ(back.ChainBox[0], c.ChainBox[0]);
    EXPECT_TRUE(back.ChainBox[1].isEmpty());
    EXPECT_EQ(back.DAT_X[2], c.DAT_X[2]);     // read boxes are unpacked at once
    EXPECT_EQ(back.FXAlg[2], 2);
    EXPECT_EQ(back.Format_FXC(0), record);
}

TEST_F(FXChainRecordTest, ReadingTakesOnlyTheBoxesOfTheBase)
{
    FXChainClass three;
    load(three, "Three", 3, {0, 1, 2});
    QByteArray record = three.Format_FXC(0);
    // The base declares two boxes: section 02 stays unread.
    FXChainClass two;
    load(two, "Two", 2, {});
    // Only the base text is swapped; all three box sections remain in the record.
    record.replace(three.Chain, two.Chain);
    FXChainClass c;
    c.U_Format_FXC(record);
    EXPECT_EQ(c.ChainName(), "Two");
    EXPECT_FALSE(c.ChainBox[1].isEmpty());
    EXPECT_TRUE(c.ChainBox[2].isEmpty());

    // No closing base tag: nothing changes.
    FXChainClass kept;
    load(kept, "Kept", 1, {0});
    const QByteArray before = kept.Format_FXC(0);
    kept.U_Format_FXC(QByteArray(record).replace("<FXCh*Data", "<FXCh*xxxx"));
    EXPECT_EQ(kept.Format_FXC(0), before);
}

TEST_F(FXChainRecordTest, StoredChainGetsBoxesThenBase)
{
    FXChainClass c;
    load(c, "Big Hall", 3, {0, 2});
    c.Spool(5, 9);
    SpoolClass &s = *Write_Module::SendSpool;
    ASSERT_EQ(s.Count, 3);
    // Descriptions count boxes from 1, the messages from 0: box index 2 is "Box 3" but is
    // addressed as 12h.
    EXPECT_EQ(s.ItemDesc, (QList<QString>{"0005 Big Hall FX Box 1", "0005 Big Hall FX Box 3", "0005 Big Hall FX Base"}));
    EXPECT_EQ(s.itemType, (QList<qint64>{12, 12, 13}));
    EXPECT_EQ(s.Item[0], bytes("F0 07 0F 00 0D 00 05 20 10 00 03") + c.ChainBox[0]);
    EXPECT_EQ(s.Item[1], bytes("F0 07 0F 00 0D 00 05 20 12 00 03") + c.ChainBox[2]);
    EXPECT_EQ(s.Item[2], bytes("F0 07 0F 00 0D 00 05 20 00 00 01") + c.Chain);
}

TEST_F(FXChainRecordTest, LoadedChainGoesToTheEditBufferOfItsContext)
{
    FXChainClass c;
    load(c, "Caf\xE9", 2, {0, 1});
    Declaration_Module::CUR_CHANNEL = 2;
    c.Spool(0, 33);
    SpoolClass &s = *Write_Module::SendSpool;
    ASSERT_EQ(s.Count, 3);
    EXPECT_EQ(ObjectModule::Cur_Chain, 33);
    QByteArray base = c.Chain;
    // E9h does not fit a seven-bit SysEx data byte, so the message carries a blank while the
    // description keeps the letter.
    base[3] = ' ';
    // Whatever channel is current, the buffer is where 0 and the chain's context the index, as the
    // edits of its base and boxes address it.
    EXPECT_EQ(s.Item[0], bytes("F0 07 0F 00 0D 00 00 00 00 21 01") + base);
    EXPECT_EQ(s.Item[1], bytes("F0 07 0F 00 0D 00 00 00 10 21 03") + c.ChainBox[0]);
    EXPECT_EQ(s.Item[2], bytes("F0 07 0F 00 0D 00 00 00 11 21 03") + c.ChainBox[1]);
    EXPECT_EQ(s.ItemDesc[0], QString::fromLatin1("0000 Caf\xE9 FX Base"));

    // An empty buffer sends nothing.
    Write_Module::SendSpool = std::make_shared<SpoolClass>();
    FXChainClass().Send_FX(0, 33, false);
    EXPECT_EQ(Write_Module::SendSpool->Count, 0);
}
