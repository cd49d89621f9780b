#include <gtest/gtest.h>

#include <optional>
#include <random>

#include "EditRoadFixture.h"
#include "EditRoadWorld.h"
#include "HexBytes.h"
#include "VirtualClock.h"
#include "model/FXParameterBlock.h"
#include "objects/CommandModule.h"
#include "params/ParamDomain.h"
#include "protocol/DumpReq_Module.h"

using namespace EditRoad;

namespace {

// An instrument that answers every request late, by a second and a half unless a test says
// otherwise, the reply wait the real one.
class LateAnswers : public EditRoadInstrumentFixture
{
protected:
    LateAnswers()
        : EditRoadInstrumentFixture(lateBy(1500), 11)
    {
    }
    static Line lateBy(qint64 ms)
    {
        Line line;
        line.lateness = 3;
        line.lateBy_ms = ms;
        return line;
    }

    static bool outGain(qint64 value) { return ParamDomain::Find(713)->Change({}, 2000 + kOutGain, value); }
    // The setup FX blocks the editor sent whole.
    int wholeSetupFXSent() const
    {
        int count = 0;
        for (const Sent &s : instrument->sent)
            if (!s.parameter && s.bytes.size() > 12 && BlockOf(s.bytes) == SetupFX)
                ++count;
        return count;
    }
};

}  // namespace

// The EQ window asks for the setup's effects, and setup 2 is taken before the answer comes: that
// answer holds setup 1's effects. An out gain set after it is refused with a message, and no
// block of setup 1's effects is written whole into setup 2. Asked again after the command, the
// effects that arrive are setup 2's, and the next out gain is taken and leaves with them.
TEST_F(LateAnswers, AnAnswerToARequestBeforeAnotherSetupWasTakenKeepsTheEQRefused)
{
    const QString refusal = QStringLiteral(
        "The setup's effects have not arrived from the instrument yet: the change was not made.");
    DumpReq_Module::ASK_SETUP_FX(0);
    clock.runUntil(500);
    CommandModule::Select_Setup(2);
    clock.runUntil(1600);  // the answer to the request before the command is in
    ASSERT_EQ(hex(Program_Banks_Module::VyxSET->DAT_F), hex(Instrument::StoredSetupFX(1)));
    EXPECT_FALSE(outGain(-30));
    EXPECT_EQ(ui.messages, QStringList { refusal });
    clock.runUntil(4000);
    EXPECT_EQ(wholeSetupFXSent(), 0);
    EXPECT_EQ(hex(sim().Holds(SetupFX)), hex(Instrument::StoredSetupFX(2)));

    ui.messages.clear();
    DumpReq_Module::ASK_SETUP_FX(0);
    clock.runUntil(5600);
    EXPECT_EQ(hex(Program_Banks_Module::VyxSET->DAT_F), hex(Instrument::StoredSetupFX(2)));
    EXPECT_TRUE(outGain(-30));
    clock.runUntil(9000);
    QByteArray expected = Instrument::StoredSetupFX(2);
    FXParameterBlock::Store(expected, kOutGain, -30);
    EXPECT_EQ(wholeSetupFXSent(), 1);
    EXPECT_EQ(hex(sim().Holds(SetupFX)), hex(expected));
    EXPECT_TRUE(ui.messages.isEmpty()) << ui.messages.join(" | ").toStdString();
}

// The setup FX block read again, its answer comes 0.6 s late and one byte short, and the editor
// asks once more; the aux 1 send is set after that request left and before its answer: the
// answer, which the instrument made before the edit reached it, does not show over the edit, and
// the instrument and the window end with the edit.
TEST_F(LateAnswers, AnEditAfterARequestAskedAgainForAShortAnswerOutlivesItsAnswer)
{
    onLine(lateBy(600));
    DumpReq_Module::ASK_SETUP_FX(0);
    clock.runUntil(1000);
    sim().shortNextAnswer[SetupFX] = true;
    DumpReq_Module::ASK_SETUP_FX(0);
    clock.runUntil(1700);  // the short answer is in, and the request asked once more
    ASSERT_EQ(sim().requests.size(), 3u);
    EXPECT_TRUE(sim().requests[1].wrongSize);
    ui.messages.clear();
    EXPECT_TRUE(ParamDomain::Find(713)->Change({}, 3300, 77));
    clock.runUntil(2300);  // the answer to the request asked again is in
    ASSERT_TRUE(sim().requests[2].answered);
    EXPECT_EQ(AuxSend1(Program_Banks_Module::VyxSET->DAT_F), 77);
    clock.runUntil(12000);
    EXPECT_EQ(AuxSend1(sim().Holds(SetupFX)), 77);
    EXPECT_EQ(hex(Program_Banks_Module::VyxSET->DAT_F), hex(sim().Holds(SetupFX)));
    EXPECT_TRUE(ui.messages.isEmpty()) << ui.messages.join(" | ").toStdString();
}

// The aux 1 chain (context 33) read with its box, answers 0.6 s late; the insert chain (context
// 32) becomes the current one after the box's request left. The box goes into the chain its reply
// names, where its request was counted: the aux chain holds the instrument's box, and the insert
// chain's buffer keeps what it held.
TEST_F(LateAnswers, ABoxGoesIntoTheChainItsReplyNamesAfterTheCurrentChainMoved)
{
    onLine(lateBy(600));
    const QByteArray insertBox = Declaration_Module::VyxChain[32]->DAT_X[0];
    ObjectModule::Cur_Chain = 33;
    FX_menu_Module::ReceiveFX(115, 0, 0);
    clock.runUntil(700);  // the base is in and the box asked for
    ASSERT_EQ(sim().requests.size(), 2u);
    ASSERT_EQ(sim().requests[1].block, Box33);
    ObjectModule::Cur_Chain = 32;
    clock.runUntil(6000);
    ASSERT_TRUE(sim().requests[1].answered);
    EXPECT_EQ(hex(Declaration_Module::VyxChain[33]->DAT_X[0]), hex(sim().Holds(Box33)));
    EXPECT_EQ(hex(Declaration_Module::VyxChain[32]->DAT_X[0]), hex(insertBox));
}
