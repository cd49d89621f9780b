#include <QSignalSpy>

#include "HexBytes.h"
#include "ProtocolFixture.h"
#include "TestOpenViews.h"
#include "app/Declaration_Module.h"
#include "app/Notify.h"
#include "fx/FX_menu_Module.h"
#include "model/New_FXModule.h"
#include "fx/RecFX_Module.h"
#include "model/FXChainClass.h"
#include "protocol/FIFOClass.h"
#include "model/MIDI_codec_Module.h"
#include "protocol/ObjectModule.h"

namespace {

// The data of a chain base reply: the name and the packed base with `boxes` boxes whose FX
// presets are 100 + n.
QByteArray baseData(const char *name, int boxes)
{
    QByteArray base(202 + 2 * 16, 0);
    base[201] = char(boxes);
    for (int n = 0; n < boxes; ++n)
        base[203 + 2 * n] = char(100 + n);
    return QByteArray(name).leftJustified(20, '\0') + MIDI_codec_Module::Data_Pack(base);
}

QByteArray boxData(char fill) { return MIDI_codec_Module::Data_Pack(QByteArray(12, fill)); }

class FIFOClassFX : public WiredProtocolFixture
{
protected:
    void SetUp() override
    {
        WiredProtocolFixture::SetUp();
        TestViews().Set(OpenViews::FXMODWin, false);
        ObjectModule::Cur_Chain = 5;
    }
    void operation(qint64 code, qint64 a, qint64 b)
    {
        New_FXModule::RecFX_ON = true;
        RecFX_Module::FlagX = code;
        RecFX_Module::Exchange_A = a;
        RecFX_Module::Exchange_B = b;
    }
    FXChainClass &chain(int context) { return *Declaration_Module::VyxChain[context]; }
    // A move of boxes a and b of a chain of four boxes in context 5, on channel 0, started; what it
    // sent so far is taken.
    void startMove(qint64 a, qint64 b)
    {
        Declaration_Module::CUR_CHANNEL = 0;
        fifo().Receive_Edit_FX_Chain(baseData("Hall", 4), 5);
        RecFX_Module::ShowMe(111, a, b);
        sent();
    }
    // The instrument's reply with a box of that context, its bytes all `fill`.
    void boxReply(int box, char fill)
    {
        fifo().Receive(editMessageWith(13, 0, 0, 0x10 + box, 5, 1, boxData(fill).chopped(1)));
    }
};

}  // namespace

TEST_F(FIFOClassFX, ABaseReplyLoadsTheBufferOfItsContextAndMakesItCurrent)
{
    fifo().Receive_Edit_FX_Chain(baseData("Room", 2), 5);
    fifo().Receive_Edit_FX_Chain(baseData("Hall", 4), 33);
    EXPECT_EQ(chain(33).ChainName(), QByteArray("Hall"));
    EXPECT_EQ(chain(33).NoOfBoxes(), 4);
    // The previous context's buffer keeps its own chain.
    EXPECT_EQ(chain(5).ChainName(), QByteArray("Room"));
    EXPECT_EQ(chain(5).NoOfBoxes(), 2);
    EXPECT_EQ(ObjectModule::Cur_Chain, 33);
    EXPECT_TRUE(sent().isEmpty());
}

TEST_F(FIFOClassFX, TheBaseStepOfABoxOperation)
{
    Declaration_Module::CUR_CHANNEL = 2;
    ObjectModule::Cur_Chain = 33;
    fifo().Receive_Edit_FX_Chain(baseData("Hall", 4), 33);  // the buffer named in the status line
    struct Case { qint64 code; const char *request; qint64 after; };
    const Case cases[] = {
        {111, "F0 07 0F 00 0D 00 00 02 14 21 00 F7", 111},
        {113, "F0 07 0F 00 0D 00 00 02 14 21 00 F7", 113},
        {115, "F0 07 0F 00 0D 00 00 02 14 21 00 F7", 115},
        {0, nullptr, 0},
        {110, nullptr, 110},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.code);
        operation(c.code, 4, 5);
        RecFX_Module::Stat.clear();
        fifo().Receive_Edit_FX_Chain(baseData("Hall", 4), 33);
        EXPECT_EQ(RecFX_Module::Stat, QStringLiteral("Base: Hall"));
        EXPECT_EQ(sent(), c.request ? QStringList({c.request}) : QStringList());
        EXPECT_EQ(RecFX_Module::FlagX, c.after);
    }
    // A paste waiting for the chain sends the clipboard box next.
    operation(117, 33, 1);
    FX_menu_Module::Copy_FXBox->DATAX[0] = QByteArray(12, 0x11);
    FX_menu_Module::Copy_FXBox->ToBX_A = 1;
    fifo().Receive_Edit_FX_Chain(baseData("Hall", 4), 33);
    EXPECT_EQ(RecFX_Module::FlagX, 114);
    // Edit-buffer sends of FX chains carry location 0; the chain context names the buffer.
    EXPECT_EQ(sent().value(0).left(32), QStringLiteral("F0 07 0F 00 0D 00 00 00 11 21 01"));
}

TEST_F(FIFOClassFX, TheModulationWindowTakesTheBaseAndNothingMoves)
{
    TestViews().Set(OpenViews::FXMODWin, true);
    operation(111, 4, 5);
    fifo().Receive_Edit_FX_Chain(baseData("Hall", 4), 5);
    EXPECT_TRUE(sent().isEmpty());
    EXPECT_TRUE(RecFX_Module::Stat.isEmpty());
    TestViews().Set(OpenViews::FXMODWin, false);
}

TEST_F(FIFOClassFX, BoxRepliesOfAPlainReadCloseAfterTheLastBox)
{
    fifo().Receive_Edit_FX_Chain(baseData("Hall", 4), 5);
    operation(0, 0, 0);
    for (int box = 0; box < 3; ++box) {
        fifo().Receive_Edit_FX_ChainBox(boxData(char(box + 1)), box);
        EXPECT_EQ(RecFX_Module::Stat, QStringLiteral("Receiving FX Box: %1").arg(box + 1));
        EXPECT_TRUE(New_FXModule::RecFX_ON);
    }
    fifo().Receive_Edit_FX_ChainBox(boxData(4), 3);
    EXPECT_EQ(RecFX_Module::Stat, QStringLiteral("Receiving FX Box: 4"));
    EXPECT_FALSE(New_FXModule::RecFX_ON);
    EXPECT_EQ(chain(5).DAT_X[2], QByteArray(12, 3));
}

TEST_F(FIFOClassFX, AnExchangeCopiesBothBoxesThenSendsThem)
{
    startMove(2, 3);
    boxReply(2, 0x22);
    auto exchange = FX_menu_Module::Exchange_FXBox;
    EXPECT_EQ(exchange->FromBX[0], 2);
    EXPECT_EQ(exchange->FID[0], 102);
    EXPECT_EQ(exchange->DATAX[0], QByteArray(12, 0x22));
    EXPECT_EQ(sent(), QStringList({"F0 07 0F 00 0D 00 00 00 13 05 00 F7"}));
    boxReply(3, 0x33);
    EXPECT_EQ(exchange->DATAX[1], QByteArray(12, 0x33));
    // Box A's place takes box B's copy.
    EXPECT_EQ(sent().value(0).left(32), QStringLiteral("F0 07 0F 00 0D 00 00 00 12 05 01"));
}

TEST_F(FIFOClassFX, CopyAndRereadOperationsFinishOnTheirBox)
{
    fifo().Receive_Edit_FX_Chain(baseData("Hall", 8), 5);
    operation(110, 5, 0);
    fifo().Receive_Edit_FX_ChainBox(boxData(4), 4);   // not box A: only the status
    EXPECT_TRUE(New_FXModule::RecFX_ON);
    fifo().Receive_Edit_FX_ChainBox(boxData(5), 5);
    EXPECT_FALSE(New_FXModule::RecFX_ON);
    EXPECT_EQ(FX_menu_Module::Copy_FXBox->DATAX[0], QByteArray(12, 5));
    EXPECT_EQ(FX_menu_Module::Copy_FXBox->FID[0], 105);

    operation(113, 2, 3);
    fifo().Receive_Edit_FX_ChainBox(boxData(2), 2);
    EXPECT_EQ(sent(), QStringList({"F0 07 0F 00 0D 00 00 00 13 05 00 F7"}));
    fifo().Receive_Edit_FX_ChainBox(boxData(3), 3);
    EXPECT_FALSE(New_FXModule::RecFX_ON);

    operation(115, 0, 0);
    fifo().Receive_Edit_FX_ChainBox(boxData(9), 0);
    EXPECT_FALSE(New_FXModule::RecFX_ON);
}

// With box A the same as box B, one reply is box A and box B: a move holds it in both entries,
// asks for box B and starts, and a re-read asks for box B and closes.
TEST_F(FIFOClassFX, OneReplyIsBothBoxesWhenTheyAreTheSame)
{
    startMove(2, 2);
    boxReply(2, 0x22);
    // Both entries hold box 2, each a copy of its 12 bytes.
    const auto &held = *FX_menu_Module::Exchange_FXBox;
    EXPECT_EQ((QList<qint64> { held.FromBX[0], held.FromBX[1] }), (QList<qint64> { 2, 2 }));
    EXPECT_EQ(held.DATAX[0] + held.DATAX[1], QByteArray(24, 0x22));
    const QStringList moved = sent();
    ASSERT_EQ(moved.size(), 2);
    EXPECT_EQ(moved[0], QStringLiteral("F0 07 0F 00 0D 00 00 00 12 05 00 F7"));  // box B asked for
    EXPECT_EQ(moved[1].left(32), QStringLiteral("F0 07 0F 00 0D 00 00 00 12 05 01"));  // the move begins
    EXPECT_TRUE(New_FXModule::RecFX_ON);

    operation(113, 3, 3);
    fifo().Receive_Edit_FX_ChainBox(boxData(3), 3);
    EXPECT_EQ(sent(), QStringList({"F0 07 0F 00 0D 00 00 00 13 05 00 F7"}));
    EXPECT_FALSE(New_FXModule::RecFX_ON);
}

TEST_F(FIFOClassFX, ABoxBeyondTheChainIsDroppedWithoutAStep)
{
    fifo().Receive_Edit_FX_Chain(baseData("Hall", 4), 5);
    operation(0, 0, 0);
    fifo().Receive(editMessageWith(13, 0, 0, 0x20, 5, 1, boxData(1).chopped(1)));
    EXPECT_TRUE(RecFX_Module::Stat.isEmpty());
    EXPECT_TRUE(New_FXModule::RecFX_ON);
}
