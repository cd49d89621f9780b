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

// An instrument that answers every request a second and a half late, the reply wait the real one.
class LateAnswerChoice : public EditRoadFixture
{
protected:
    static Line lateByOneAndAHalfSeconds()
    {
        Line line;
        line.lateness = 3;
        line.lateBy_ms = 1500;
        return line;
    }

    void SetUp() override
    {
        EditRoadFixture::SetUp();
        instrument.emplace(clock, *peer, random, lateByOneAndAHalfSeconds());
    }
    void TearDown() override
    {
        instrument.reset();
        EditRoadFixture::TearDown();
    }

    VirtualClock clock;
    std::mt19937 random { 11 };
    std::optional<Instrument> instrument;
    Instrument &sim() { return *instrument; }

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
TEST_F(LateAnswerChoice, AnAnswerToARequestBeforeAnotherSetupWasTakenKeepsTheEQRefused)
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
