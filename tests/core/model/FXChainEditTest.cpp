#include "FXChainFixtures.h"
#include "FXChainTestBase.h"
#include "HexBytes.h"
#include "ParameterStream.h"

using namespace FXChainFixtures;

// Base parameter edits: the byte store, the tables and the parameter message.
class FXChainEditTest : public FXChainTestBase
{
protected:
    // The buffer of a chain context, loaded with an edit base.
    FXChainClass &chain(int context)
    {
        buffer_.Constructor();
        QByteArray base(500, '\0');
        base.replace(2, 200, storedBase(0));
        EXPECT_TRUE(buffer_.SetChain(baseText("Hall", base), context));
        Declaration_Module::VyxChain.fill(nullptr);
        Declaration_Module::VyxChain[context] = &buffer_;
        sentParams();
        return buffer_;
    }

    FXChainClass buffer_;
};

TEST_F(FXChainEditTest, WorkedExamples)
{
    Declaration_Module::CUR_LAYER = 3;
    FXChainClass &c3 = chain(3);
    c3.UpdChain(64, -20);
    EXPECT_EQ(hex(c3.DAT_C.mid(64, 2)), "FF EC");
    EXPECT_EQ(c3.ModAdj[1], -20);
    const auto sent = [this] { return sentParam(); };
    EXPECT_EQ(sent(), (std::vector<int>{0, 8, 3, 3, 1, 2, 63, 108}));

    FXChainClass &c32 = chain(32);
    c32.UpdChain(7, 99);
    EXPECT_EQ(uchar(c32.DAT_C[7]), 99);
    EXPECT_EQ(sent(), (std::vector<int>{0, 7, 0, 0, 0, 4, 64, 99}));

    FXChainClass &c34 = chain(34);
    c34.UpdChain(150, -1);
    EXPECT_EQ(hex(c34.DAT_C.mid(150, 2)), "FF FF");
    EXPECT_EQ(c34.ModExists[10], -1);
    EXPECT_EQ(sent(), (std::vector<int>{0, 7, 2, 3, 10, 0, 63, 127}));  // "NONE" goes as -1
}

// The message of a base edit is a value of the chain's context, the offset and the value: a
// layer's chain goes with DOM 8 and its layer, the program's chains with DOM 7 and LAY 0-2.
TEST_F(FXChainEditTest, MessagesAreBuiltAsValues)
{
    struct Case { const char *what; int context; qint64 channel; int offset, value; const char *bytes; };
    const Case cases[] = {
        {"layer 3, modulation adjust", 3, 0, 64, -20,
         "B0 6E 08 B0 6F 03 B0 70 03 B0 71 01 B0 72 02 B0 76 3F B0 77 6C"},
        {"Aux 1, byte 7", 32, 0, 7, 99, "B0 6E 07 B0 6F 00 B0 70 00 B0 71 00 B0 72 04 B0 76 40 B0 77 63"},
        {"Aux 1 on channel 6", 32, 5, 7, 99, "B5 6E 07 B5 6F 00 B5 70 00 B5 71 00 B5 72 04 B5 76 40 B5 77 63"},
        {"Insert, slot 10 without a box", 34, 0, 150, -1,
         "B0 6E 07 B0 6F 02 B0 70 03 B0 71 0A B0 72 00 B0 76 3F B0 77 7F"},
        {"layer 3, slot 1 on box index 2", 3, 0, 60, 2,
         "B0 6E 08 B0 6F 03 B0 70 03 B0 71 01 B0 72 00 B0 76 40 B0 77 02"},
        {"no address", 3, 0, 59, 4, "none"},
        {"no chain context", 35, 0, 7, 99, "none"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        const FXChainClass &buf = chain(c.context);
        EXPECT_EQ(fullStream(buf.ChainMessage(c.channel, c.offset, c.value)), c.bytes);
    }
    EXPECT_TRUE(sentParams().empty());  // building sends nothing
}

TEST_F(FXChainEditTest, ByteStoresAndAddresses)
{
    struct Case { int offset; int value; const char *stored; int SEG, INS, PAG; };
    const Case cases[] = {
        {51, 5, "05", 3, 0, 0},             // box byte alone, sent as the slot's box
        {52, 300, "01 2C", 3, 0, 1},
        {56, -256, "FF 00", 3, 0, 3},
        {56, 255, "00 FF", 3, 0, 3},
        {60, 2, "00 02", 3, 1, 0},
        {4, 17, "11", 0, 0, 2},
        {16, 1, "01", 0, 1, 3},
        {25, 9, "09", 1, 0, 4},
        {33, 9, "09", 1, 1, 4},
        {47, 3, "03", 2, 3, 0},
        {59, 4, "04", -1, -1, -1},          // no address: stored, not sent
        {69, 4, "04", -1, -1, -1},
        {199, 4, "04", -1, -1, -1},
        {24, 4, "04", -1, -1, -1},
        {32, 4, "04", -1, -1, -1},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.offset);
        FXChainClass &buf = chain(5);
        buf.UpdChain(c.offset, c.value);
        const QByteArray stored = bytes(c.stored);
        EXPECT_EQ(hex(buf.DAT_C.mid(c.offset, stored.size())), c.stored);
        const std::vector<int> m = sentParam();
        if (c.SEG < 0) {
            EXPECT_TRUE(m.empty());
        } else {
            ASSERT_EQ(m.size(), 8u);
            EXPECT_EQ(m[3], c.SEG);
            EXPECT_EQ(m[4], c.INS);
            EXPECT_EQ(m[5], c.PAG);
            EXPECT_EQ(m[6] * 128 + m[7], c.value + 8192);  // a slot's box index too
        }
    }
    FXChainClass &buf = chain(5);
    buf.UpdChain(51, 5);
    EXPECT_EQ(buf.ModExists[0], -1);    // the in-use byte and the table are left alone
    EXPECT_EQ(uchar(buf.DAT_C[50]), 0xFF);
    buf.UpdChain(52, 300);
    EXPECT_EQ(buf.ModNo[0], 300);
}

TEST_F(FXChainEditTest, ContextDecidesTheDomain)
{
    // A layer chain speaks for its own layer, whatever layer is current.
    Declaration_Module::CUR_LAYER = 9;
    Declaration_Module::CUR_CHANNEL = 4;
    chain(2).UpdChain(5, 1);
    EXPECT_EQ(sentParam(), (std::vector<int>{4, 8, 2, 0, 0, 0, 64, 1}));

    // Even when another chain is the current one.
    ObjectModule::Cur_Chain = 33;
    buffer_.UpdChain(5, 1);
    EXPECT_EQ(sentParam(), (std::vector<int>{4, 8, 2, 0, 0, 0, 64, 1}));

    // Contexts beyond 34 change the buffer and send nothing.
    FXChainClass &far = chain(35);
    far.UpdChain(5, 77);
    EXPECT_EQ(uchar(far.DAT_C[5]), 77);
    EXPECT_TRUE(sentParams().empty());

    // Offsets beyond the block are refused.
    const QByteArray before = far.DAT_C;
    far.UpdChain(far.DAT_C.size(), 1);
    far.UpdChain(-1, 1);
    EXPECT_EQ(far.DAT_C, before);
}
