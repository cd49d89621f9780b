/*
 * Drives Win_Manage_Module::Change_Mode and checks its effects from outside: the messages a
 * virtual instrument receives, the window layout requested, the questions asked and the shared
 * variables left behind. The fixture resets those module variables first, since they are static
 * and keep their values from test to test. The command builders are also checked alone through
 * MIDI_Module::SysexSend, and the key handling through two functions that take the key and return
 * a decision.
 */
#include <gtest/gtest.h>
#include <utility>

#include "HexBytes.h"
#include "RecordingUserInterface.h"
#include "RecordingWindowRequests.h"
#include "app/Declaration_Module.h"
#include "app/Diagnostics.h"
#include "app/MacModule.h"
#include "master/New_MasterModule.h"
#include "midi/MIDI_Module.h"
#include "midi/MidiBackend.h"
#include "midi/VirtualMidiBackend.h"
#include "midi/Vyx_MIDI_Module.h"
#include "model/Model_Module.h"
#include "model/Vyx_Program_Setup_Module.h"
#include "protocol/DumpReq_Module.h"
#include "protocol/Master_Module.h"
#include "shell/Win_Manage_Module.h"

namespace {

// Compared as a whole with the recorded question, so a change of wording in the program has to be
// made here too.
const QString kGeneralMidiQuestion =
    QStringLiteral("Setup mode not supported by General MIDI. Do you want to exit General MIDI mode?");

// The messages the instrument received since the last call, as hex.
std::vector<std::string> sentTo(VirtualMidiPeer &peer)
{
    std::vector<std::string> sent;
    for (const QByteArray &message : peer.takeReceived())
        sent.push_back(hex(message));
    return sent;
}

// Gives each test a fresh virtual instrument, recording fakes for the user and the windows, and
// known module variables. The members are built before SetUp runs, so the instrument is already
// installed when the state is reset.
class ModeSwitch : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Win_Manage_Module::Reset();
        // No master buffer, whatever an earlier test left: the General MIDI switch is then only
        // stored, and the wire shows the mode commands alone.
        master = std::move(Vyx_Program_Setup_Module::MasterOwner);
        // Slot 18 holds the General MIDI switch that the tests below set, so zeroes here mean it
        // starts off.
        New_MasterModule::MST_PAR.fill(0);
        // These two values give the 0F 00 after F0 07 in the expected messages; other values would
        // change those bytes.
        Model_Module::Model_ID = 15;
        Model_Module::Device_ID = 0;
        Vyx_MIDI_Module::Accept_Note = 0;
        MIDI_Module::SysexSend.clear();
        Diagnostics::clear();
    }
    // Hands the master buffer back, so that later tests find the owner as it was before this one.
    void TearDown() override { Vyx_Program_Setup_Module::MasterOwner = std::move(master); }
    VirtualMidiPeer &vyx = VirtualMidiBackend::installWithInstrument();
    RecordingUserInterface ui;
    RecordingWindowRequests windows;
    std::unique_ptr<MasterClass> master;
};

}  // namespace

TEST_F(ModeSwitch, ModeCommandsAndRequestsHaveTheInstrumentsBytes)
{
    // A lambda without captures converts to a plain function pointer, which lets a table row hold
    // the call itself.
    struct Case { void (*send)(); const char *bytes; };
    const Case cases[] = {
        {[] { Master_Module::COM_Mode(0); }, "F0 07 0F 00 30 F7"},
        {[] { Master_Module::COM_Mode(1); }, "F0 07 0F 00 31 F7"},
        {[] { Master_Module::COM_GetChannel(); }, "F0 07 0F 00 33 F7"},
        {[] { DumpReq_Module::ASK_MASTER_VOLP(); }, "F0 07 0F 00 04 00 00 00 03 00 00 F7"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.bytes);
        c.send();
        // SysexSend is not cleared between rows, so an exact match also shows that a new message
        // replaces the last one and is not appended.
        EXPECT_EQ(hex(MIDI_Module::SysexSend), c.bytes);
    }
    // Mode 2 has no command of its own. The buffer is emptied first because the last request would
    // otherwise still be in it.
    MIDI_Module::SysexSend.clear();
    Master_Module::COM_Mode(2);
    EXPECT_TRUE(MIDI_Module::SysexSend.isEmpty());
}

TEST_F(ModeSwitch, EachModeSendsItsMessagesInOrderAndLaysOutTheMainWindow)
{
    const std::string volp = "F0 07 0F 00 04 00 00 00 03 00 00 F7";
    struct Case { qint64 mode; std::vector<std::string> sent; qint64 acceptNote; };
    // The volume request ends all three sequences. Mode 0 also asks for the channel after its
    // command, and mode 2 sends the request alone.
    const Case cases[] = {
        {0, {"F0 07 0F 00 30 F7", "F0 07 0F 00 33 F7", volp}, 0},
        {1, {"F0 07 0F 00 31 F7", volp}, 3},
        {2, {volp}, 0},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.mode);
        windows.calls.clear();
        // No row expects 7, so the value found afterwards must have been written by Change_Mode,
        // even where it is 0.
        Vyx_MIDI_Module::Accept_Note = 7;
        Win_Manage_Module::Change_Mode(c.mode);
        EXPECT_EQ(Declaration_Module::Vyx_Mode, c.mode);
        EXPECT_EQ(Vyx_MIDI_Module::Accept_Note, c.acceptNote);
        EXPECT_EQ(sentTo(vyx), c.sent);
        // The whole list is compared, so a second layout request in the same switch would fail.
        EXPECT_EQ(windows.calls, QStringList{QStringLiteral("LayoutForMode %1").arg(c.mode)});
        EXPECT_EQ(Win_Manage_Module::FRMcur, 1);
    }
    EXPECT_TRUE(ui.questions.isEmpty());
}

TEST_F(ModeSwitch, SetupModeUnderGeneralMidiNeedsTheUsersYes)
{
    // The fake has no answers yet and therefore says No: the mode stays at 0, nothing is sent and
    // no window is laid out.
    New_MasterModule::MST_PAR[18] = 1;
    Win_Manage_Module::Change_Mode(1);
    EXPECT_EQ(ui.questions, QStringList{kGeneralMidiQuestion});
    EXPECT_EQ(Declaration_Module::Vyx_Mode, 0);
    EXPECT_TRUE(sentTo(vyx).empty());
    EXPECT_TRUE(windows.calls.isEmpty());

    ui.answers = {true};
    Win_Manage_Module::Change_Mode(1);
    // The Yes turns the switch off before the mode is taken, so a later change to setup mode would
    // not ask again.
    EXPECT_EQ(New_MasterModule::MST_PAR[18], 0);
    EXPECT_EQ(Declaration_Module::Vyx_Mode, 1);
    EXPECT_EQ(sentTo(vyx), (std::vector<std::string>{"F0 07 0F 00 31 F7", "F0 07 0F 00 04 00 00 00 03 00 00 F7"}));
}

TEST_F(ModeSwitch, OnlySetupModeAsksAndOnlyWhenGeneralMidiIsOn)
{
    // The switch counts as on only at exactly 1, so 2 lets setup mode through without a question.
    New_MasterModule::MST_PAR[18] = 2;
    Win_Manage_Module::Change_Mode(1);
    New_MasterModule::MST_PAR[18] = 1;
    Win_Manage_Module::Change_Mode(0);
    Win_Manage_Module::Change_Mode(2);
    EXPECT_TRUE(ui.questions.isEmpty());
    EXPECT_EQ(Declaration_Module::Vyx_Mode, 2);
}

TEST(WindowKeys, KeysCloseDriveTheControlOrPlayThePiano)
{
    using Win_Manage_Module::KeyAction;
    // Command+W closes first (only where MACX holds) and then goes on as the key it is.
    struct Case
    {
        QByteArray key;
        bool command;
        bool macx;
        // Whether Command+W closes is answered by Win_Key_CommandCloses alone; Win_Key_Decide is
        // given just the key, so "w" still plays the piano in the same row.
        bool closesFirst;
        KeyAction action;
    };
    // Byte 27 closes, bytes 3, 13 and 28 to 31 go to the control, and the remaining rows, the
    // empty key among them, fall through to the piano.
    const Case cases[] = {
        { QByteArray(1, 27), false, true, false, KeyAction::CloseWindow },
        { QByteArray(1, 27), true, true, false, KeyAction::CloseWindow },
        { QByteArray(1, 3), false, true, false, KeyAction::PassToControl },
        { QByteArray(1, 13), false, true, false, KeyAction::PassToControl },
        { QByteArray(1, 28), false, true, false, KeyAction::PassToControl },
        { QByteArray(1, 29), false, true, false, KeyAction::PassToControl },
        { QByteArray(1, 30), false, true, false, KeyAction::PassToControl },
        { QByteArray(1, 31), false, true, false, KeyAction::PassToControl },
        { "w", true, true, true, KeyAction::PlayPiano },
        { "W", true, true, true, KeyAction::PlayPiano },
        { "w", true, false, false, KeyAction::PlayPiano },
        { "w", false, true, false, KeyAction::PlayPiano },
        { "", false, true, false, KeyAction::PlayPiano },
        { "z", false, true, false, KeyAction::PlayPiano },
    };
    // MACX is shared by the whole program, so its value is kept here and restored after the loop.
    const bool macx = MacModule::MACX;
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << hex(c.key) << " command=" << c.command << " macx=" << c.macx);
        MacModule::MACX = c.macx;
        EXPECT_EQ(Win_Manage_Module::Win_Key_CommandCloses(c.key, c.command), c.closesFirst);
        EXPECT_EQ(Win_Manage_Module::Win_Key_Decide(c.key), c.action);
    }
    MacModule::MACX = macx;
}
