/*
 * Sends setup parameter changes through the parameter domain and checks what reaches a simulated
 * instrument. An accepted change is followed from Change through the event loop to the message
 * text and the instrument's own store, then compared with the editor's STP_PAR and the domain's
 * Value. A refused change must return false, leave no outgoing parameter and keep STP_PAR at zero.
 * STP_PAR is global, so the fixture clears it before and after each test.
 */
#include <QCoreApplication>

#include "core/protocol/EditProtocolFixture.h"
#include "midi/Vyx_MIDI_Declarations_Module.h"
#include "params/ParamDomain.h"
#include "setup/New_SetupModule.h"
#include "sim/SimInstrument.h"
#include "sim/SimParameters.h"

namespace {

// The setup domain over a fresh model, with the simulated instrument on the port.
class SetupDomainSend : public EditProtocolFixture
{
protected:
    // The base fixture goes first and the resets follow, so each test starts from zeroed setup
    // values whatever ran before it.
    void SetUp() override
    {
        EditProtocolFixture::SetUp();
        Vyx_MIDI_Declarations_Module::Reset_FIFO();
        ParamDomain::Reset();
        New_SetupModule::STP_PAR = {};
    }
    void TearDown() override
    {
        New_SetupModule::STP_PAR = {};
        EditProtocolFixture::TearDown();
    }
    // Changes reach the simulated instrument while events are processed, so this has to run
    // between a change and the checks on the instrument's side. The number of passes is fixed:
    // nothing here waits for a particular message.
    static void deliver()
    {
        for (int i = 0; i < 5; ++i)
            QCoreApplication::processEvents();
    }
    // The domain is looked up anew on each call, so no reference is kept across the Reset in
    // SetUp.
    static ParamDomain &setup() { return *ParamDomain::Find(713); }
};

}  // namespace

// One parameter of each family, changed in a zone, reaches the instrument on MIDI channel 1 at
// the address its definition gives, and the instrument files it under the same number.
TEST_F(SetupDomainSend, EveryFamilyLeavesAtItsAddress)
{
    SimInstrument sim(*vyx);
    // This one is built on sim, so it is declared after it and destroyed before it.
    SimParameters instrument(sim);
    struct Case
    {
        const char *what;
        int zone, number;
        qint64 value;
        const char *arrives;
    };
    // LAY is the zone as counted from 0, and the rest comes from the definition. Number 442 in
    // zone 6 is controller group 4, member 2, hence LAY 6, SEG 2, INS 4, PAG 1. Several values are
    // the lowest or highest accepted, such as -300 for 31 and 2047 for 93.
    const Case cases[] = {
        { "Sync Type of the arpeggiator", 3, 1058, 4, "channel 1: DOM 5 LAY 3 SEG 5 INS 0 PAG 19 = 4" },
        { "zone status", 0, 2, 6, "channel 1: DOM 5 LAY 0 SEG 0 INS 0 PAG 0 = 6" },
        { "velocity scale", 1, 31, -300, "channel 1: DOM 5 LAY 1 SEG 1 INS 0 PAG 0 = -300" },
        { "input channel", 2, 40, 34, "channel 1: DOM 5 LAY 2 SEG 0 INS 0 PAG 36 = 34" },
        { "program assign", 2, 93, 2047, "channel 1: DOM 5 LAY 2 SEG 0 INS 0 PAG 14 = 2047" },
        { "MIDI bank", 4, 11, 15, "channel 1: DOM 5 LAY 4 SEG 0 INS 0 PAG 8 = 15" },
        { "bend range down in cents", 5, 96, -1, "channel 1: DOM 5 LAY 5 SEG 0 INS 0 PAG 35 = -1" },
        { "scale of slider A", 6, 442, 150, "channel 1: DOM 5 LAY 6 SEG 2 INS 4 PAG 1 = 150" },
        { "curve of knob 15", 15, 646, 3, "channel 1: DOM 5 LAY 15 SEG 2 INS 24 PAG 7 = 3" },
        { "exit state of foot switch 1", 7, 755, -1, "channel 1: DOM 5 LAY 7 SEG 3 INS 5 PAG 5 = -1" },
        { "dest. type of the arp switch", 8, 737, 1, "channel 1: DOM 5 LAY 8 SEG 3 INS 3 PAG 14 = 1" },
        { "dest. type of the last program switch", 9, 887, 1,
            "channel 1: DOM 5 LAY 9 SEG 3 INS 18 PAG 14 = 1" },
        { "riff tick offset", 10, 291, -8000, "channel 1: DOM 5 LAY 10 SEG 6 INS 0 PAG 23 = -8000" },
        { "arp shift pattern", 11, 1054, 2559, "channel 1: DOM 5 LAY 11 SEG 5 INS 0 PAG 18 = 2559" },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // Without clearing, messages of earlier cases would stay in the list, and the comparison
        // below expects exactly one.
        instrument.zoneMessages.clear();
        EXPECT_TRUE(setup().Change({ .zone = c.zone }, c.number, c.value));
        deliver();
        EXPECT_EQ(instrument.zoneMessages, QStringList { QString::fromLatin1(c.arrives) });
        EXPECT_EQ(instrument.zones[size_t(c.zone)][c.number], c.value);
        EXPECT_EQ(New_SetupModule::STP_PAR[size_t(c.zone)][size_t(c.number)], c.value);
        EXPECT_EQ(setup().Value({ .zone = c.zone }, c.number), c.value);
    }
    // Checked once at the end, so it covers the messages of all cases together.
    EXPECT_EQ(instrument.unknown, 0);
}

// Numbers no table defines, and values past the ID tables' ends, are refused: nothing is stored
// or sent.
TEST_F(SetupDomainSend, UndefinedNumbersAndOutOfRangeValuesSendNothing)
{
    struct Case
    {
        int number;
        qint64 value;
    };
    // The last three values lie one past the highest accepted above: 15 for 11, 2047 for 93 and
    // 2559 for 1054. These limits are not the max column of the definitions, which gives 0, 5120
    // and 5120.
    const Case cases[] = { { 1, 0 }, { 10, 0 }, { 407, 0 }, { 708, 0 }, { 1038, 0 }, { 11, 16 }, { 93, 2048 },
        { 1054, 2560 } };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.number);
        EXPECT_FALSE(setup().Change({ .zone = 3 }, c.number, c.value));
        EXPECT_TRUE(takeParameters().isEmpty());
        // SetUp left zeros here, so for the three out-of-range cases, whose values are not zero, a
        // stored value would show.
        EXPECT_EQ(New_SetupModule::STP_PAR[3][size_t(c.number)], 0);
    }
}
