/*
 * Drives the selection of channels, programs and setups and checks both of its effects: the
 * messages a simulated instrument receives and the signals that refresh the display. Each test
 * puts programs in the store, calls CommandModule and then takes the received messages as hex,
 * which empties the record for the next call. The signal spies are not emptied, so their counts
 * and indexes run on through a whole test. The current channel, program and setup are global state
 * that the calls change and later calls depend on.
 */
#include <QSignalSpy>

#include "HexBytes.h"
#include "ProgramImages.h"
#include "PumpEvents.h"
#include "app/Declaration_Module.h"
#include "app/Notify.h"
#include "core/model/ModelFixture.h"
#include "listmode/VIMS_Module.h"
#include "model/Select_Prg_Program.h"
#include "objects/CommandModule.h"
#include "model/Model_Module.h"
#include "shell/Win_Manage_Module.h"
#include "sim/SimReceived.h"

// Making channels, programs and setups current, against the simulated instrument.
class Selection : public ModelFixture
{
protected:
    void SetUp() override
    {
        // The base fixture comes first because the simulated instrument is built on its vyx.
        ModelFixture::SetUp();
        Declaration_Module::Vyx_Mode = 0;
        Model_Module::OFF_LINE = false;
        VIMS_Module::VIMC = std::make_unique<VimClass>();
        sim = std::make_unique<SimInstrument>(*vyx);
    }
    void TearDown() override
    {
        // The mode is global and outlives the fixture, so a test that switched to setup mode must
        // not pass it on to the next.
        Declaration_Module::Vyx_Mode = 0;
        VIMS_Module::VIMC.reset();
    }

    // Every message the instrument received since the last call, as hex.
    std::string received() { return TakeReceived(*sim); }

    std::unique_ptr<SimInstrument> sim;
};

TEST_F(Selection, ChannelClickTellsTheInstrumentThenAsksTheCommonBlock)
{
    StoreProgram(129, "Warm Strings", 9, 1, 3);
    // The channel's program has to be known before the click, since the display texts are made
    // from the stored program with this ID.
    Declaration_Module::CUR_Prg[3] = 129;
    QSignalSpy marked(&NOTIFY(), &Notify::channelSelected);
    QSignalSpy shown(&NOTIFY(), &Notify::channelProgramShown);

    CommandModule::Select_ProgramChannel(3);
    EXPECT_EQ(received(), "F0 07 0F 00 40 03 F7 | F0 07 0F 00 02 00 00 03 00 00 00 F7");
    EXPECT_EQ(Declaration_Module::CUR_CHANNEL, 3);
    ASSERT_EQ(marked.count(), 1);
    EXPECT_EQ(marked.at(0).at(0).toInt(), 0);
    // This text counts channels from 0, while the button text below counts from 1 and begins with
    // "04:" for the same channel.
    EXPECT_EQ(marked.at(0).at(2).toString(), QStringLiteral("Channel: 3"));
    ASSERT_EQ(shown.count(), 1);
    EXPECT_EQ(shown.at(0).at(1).toInt(), 129);
    // ID 129 is 1 * 128 + 1, so it shows as number 001 of its bank.
    EXPECT_EQ(shown.at(0).at(3).toStringList(),
        (QStringList { "BS2: 001   Warm Strings", "Strings", "Solo", "Layers: 3" }));
    EXPECT_EQ(shown.at(0).at(4).toString(), QStringLiteral("04:  BS2: 001   Warm Strings"));
    EXPECT_EQ(VIMS_Module::VIMC->ChanName[3], QStringLiteral("BS2: 001   Warm Strings"));

    // The channel already current: the command and the request again, no display change.
    CommandModule::Select_ProgramChannel(3);
    EXPECT_EQ(received(), "F0 07 0F 00 40 03 F7 | F0 07 0F 00 02 00 00 03 00 00 00 F7");
    EXPECT_EQ(marked.count(), 1);
    EXPECT_EQ(shown.count(), 1);

    // Setup mode: no channel command, the displays still follow.
    Declaration_Module::Vyx_Mode = 1;
    CommandModule::Select_ProgramChannel(0);
    EXPECT_EQ(received(), "F0 07 0F 00 02 00 00 00 00 00 00 F7");
    EXPECT_EQ(marked.count(), 2);
    EXPECT_EQ(shown.at(1).at(4).toString().left(6), QStringLiteral("01:  B"));
}

TEST_F(Selection, ProgramChoiceChangesProgramFillsTheBufferAndAsksTheSummary)
{
    StoreProgram(129, "Warm Pad", 6, 3, 2);
    StoreProgram(131, "Organ Blues", 4, 2, 0, true);
    QSignalSpy shown(&NOTIFY(), &Notify::channelProgramShown);
    CommandModule::Select_Program(0, 129, false);
    // IDs travel as two seven-bit halves, high half first: 129 goes out as 01 01, and 300 further
    // down as 02 2C (2 * 128 + 44).
    EXPECT_EQ(received(), "F0 07 0F 00 20 00 01 01 F7 | F0 07 0F 00 02 01 01 20 03 00 00 F7");
    EXPECT_EQ(Declaration_Module::CUR_Prg[0], 129);
    EXPECT_EQ(edit(0).ProgramName(), QByteArray("Warm Pad"));

    Vyx_Program_Setup_Module::Select_Prg_Program(0, 131);
    // One signal came from Select_Program above and the second from this direct call.
    ASSERT_EQ(shown.count(), 2);
    // The organ mark follows the name on the button only; the display shows it on its last line.
    EXPECT_EQ(shown.at(1).at(3).toStringList().value(0), QStringLiteral("BS2: 003   Organ Blues"));
    EXPECT_EQ(shown.at(1).at(3).toStringList().value(3), QStringLiteral("-Qrn-"));
    EXPECT_EQ(shown.at(1).at(4).toString(), QStringLiteral("01:  BS2: 003   Organ Blues     -Qrn-"));

    // An empty slot: the label with no name, category 0 and no layers.
    CommandModule::Select_Program(0, 300, true);
    // The request after this program change holds 00 00 where the first call's request held the
    // program's ID.
    EXPECT_EQ(received(), "F0 07 0F 00 20 00 02 2C F7 | F0 07 0F 00 02 00 00 00 02 00 00 F7");
    EXPECT_EQ(
        shown.at(2).at(3).toStringList(), (QStringList { "CKS: 044   ", "-----------", "---", "Layers: 0" }));

    // On another channel than the current one the displays stay.
    CommandModule::Select_Program(5, 1, false);
    // The choice is still recorded for channel 5, though nothing is redrawn.
    EXPECT_EQ(shown.count(), 3);
    EXPECT_EQ(Declaration_Module::CUR_Prg[5], 1);
}

TEST_F(Selection, SetupChoiceAndCommonRequest)
{
    // 130 is sent as 01 02. The choice is followed by two requests for the same setup, which
    // differ only in the part they ask for.
    CommandModule::Select_Setup(130);
    EXPECT_EQ(received(),
        "F0 07 0F 00 11 01 02 F7 | F0 07 0F 00 0B 01 02 20 00 00 00 F7 | F0 07 0F 00 0B 01 02 20 03 00 00 "
        "F7");
    EXPECT_EQ(Declaration_Module::CUR_SetNo, 130);

    // The channel byte 06 in both requests comes from this global, not from the argument 2.
    Declaration_Module::CUR_CHANNEL = 6;
    CommandModule::Request_PRG_COM(2);
    EXPECT_EQ(received(), "F0 07 0F 00 02 00 00 06 00 00 00 F7 | F0 07 0F 00 02 00 00 06 03 00 00 F7");
}
