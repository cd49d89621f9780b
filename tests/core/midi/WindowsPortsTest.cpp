/*
 * Drives the Windows port code against a virtual backend with three peers, of which C can only be
 * listened to. A test chooses a device by writing its index into a number of MIDI_Module and then
 * calling the matching ACTIVATE method, which opens the device and sets its name string. What was
 * sent is read back from the peer, and input comes either from a peer or from a direct call on the
 * input class. MacModule::MACX is shared state: it is false while a test runs and true again
 * afterwards.
 */
#include "HexBytes.h"
#include "MidiTestFixture.h"
#include "app/MacModule.h"
#include "app/Notify.h"
#include "midi/MIDI_PC_Module.h"

#include <QSignalSpy>

class WindowsPorts : public MidiTest
{
protected:
    void SetUp() override
    {
        MidiTest::SetUp();
        MIDI_OSX_Module::MIDI_OUT_OSX_DEACTIVATE();
        MIDI_OSX_Module::MIDI_IN_OSX_DEACTIVATE();
        auto &midi = VirtualMidiBackend::install();
        backend = &midi;
        a = &midi.addPeer("A");
        b = &midi.addPeer("B");
        c = &midi.addPeer("C", true, false);
        MacModule::MACX = false;
        // The peers have to be there first, as this call fills the port lists the tests read.
        MIDI_PC_Module::GetDeviceNamesPC();
    }
    void TearDown() override
    {
        MIDI_PC_Module::KillMIDI_PC();
        MacModule::MACX = true;
        MidiTest::TearDown();
    }
    VirtualMidiPeer *a = nullptr, *b = nullptr, *c = nullptr;
};

TEST_F(WindowsPorts, DevicesAreListedAndOpenedByIndex)
{
    using namespace MIDI_Module;
    EXPECT_EQ(MIDIPORT_IN_COUNT, 3);
    // Names count from 1 while device numbers count from 0, so name 3 is device 2, and device 1
    // below is B.
    EXPECT_EQ(MIDIPORT_IN_NAME[3], "C");
    EXPECT_EQ(MIDIPORT_OUT_COUNT, 2);
    MIDI_IN_NUMBER = 1;
    MIDI_PC_Module::MIDI_IN_PC_ACTIVATE();
    EXPECT_EQ(MIDI_IN_STRING, "B");
    EXPECT_TRUE(b->isListenedTo());

    MIDI_IN_NUMBER = -1;  // closes, opens nothing, keeps the name
    MIDI_PC_Module::MIDI_IN_PC_ACTIVATE();
    EXPECT_FALSE(b->isListenedTo());
    EXPECT_EQ(MIDI_IN_STRING, "B");

    MIDI_OUT_NUMBER = 7;  // past the list: refused with a log line
    MIDI_PC_Module::MIDI_OUT_PC_ACTIVATE();
    EXPECT_FALSE(MIDI_PC_Module::MIDI_PC_OUTPUT_OUT);
    EXPECT_TRUE(Diagnostics::lines().join('\n').contains("could not be opened"));

    backend->removePeer("C");
    MIDI_PC_Module::GetDeviceNamesPC();
    EXPECT_EQ(MIDIPORT_IN_COUNT, 2);
    EXPECT_EQ(MIDIPORT_IN_NAME[3], "C");  // older names stay beyond the count
}

TEST_F(WindowsPorts, SendsGoToTheOpenedOutputDeviceAndAreFollowedWithOrWithoutIt)
{
    using namespace MIDI_Module;
    Send_sysex(true, bytes("F0 01 F7"));  // no device yet: logged, still kept
    EXPECT_EQ(hex(SysexSend), "F0 01 F7");
    Send_CC(true, 0xB0, 7, 99);
    EXPECT_EQ(Vyx_MIDI_Module::CC_DATA[0][7], 99);  // followed though no device took it

    MIDI_OUT_NUMBER = 0;
    MIDI_PC_Module::MIDI_OUT_PC_ACTIVATE();
    EXPECT_EQ(MIDI_OUT_STRING, "A");
    Send_sysex(true, bytes("F0 02 F7"));
    Send_CC(true, 0xC5, 7, 0);
    const auto sent = a->takeReceived();
    ASSERT_EQ(sent.size(), 2);
    EXPECT_EQ(hex(sent[0]), "F0 02 F7");
    // A program change has one data byte, so the third argument of the call does not go out.
    EXPECT_EQ(hex(sent[1]), "C5 07");
    EXPECT_EQ(Vyx_MIDI_Module::MIDI_Pr[5], 7);
    EXPECT_TRUE(backend->virtualSourceSent().isEmpty());  // no virtual ports here
}

TEST_F(WindowsPorts, TheInstrumentInputPassesShortDataByItsRules)
{
    MyWindowsMIDIInputMBS in;
    in.DeviceData(0xF2, 1, 2);  // system common, off
    MIDI_Module::MI_ClockOn = true;
    in.DeviceData(0xF2, 1, 2);
    in.DeviceData(0xB5, 7, 64);
    EXPECT_EQ(Vyx_MIDI_Module::CC_DATA[5][7], 64);
    // A message split over two buffers is joined before it is kept.
    in.Event_Read({bytes("F0 07"), bytes("01 F7")});
    EXPECT_EQ(hex(Vyx_MIDI_Module::MINM), "F0 07 01 F7");
}

TEST_F(WindowsPorts, TheMasterKeyboardPlaysThroughAndLightsThePiano)
{
    using namespace MIDI_Module;
    MIDI_OUT_NUMBER = 0;
    MIDI_PC_Module::MIDI_OUT_PC_ACTIVATE();
    MIDI_IN_NUMBER = 1;
    MIDI_KBD_NUMBER = 1;  // the instrument's own input: nothing happens
    MIDI_PC_Module::MIDI_KBD_PC_ACTIVATE();
    EXPECT_FALSE(MIDI_PC_Module::MIDI_PC_INPUT_KBD);
    MIDI_KBD_NUMBER = 2;
    MIDI_PC_Module::MIDI_KBD_PC_ACTIVATE();
    EXPECT_EQ(MIDI_KBD_STRING, "C");

    QSignalSpy piano(&NOTIFY(), &Notify::virtualPianoKey);
    TestViews().Set(OpenViews::VPiano, true);
    Key_Piano_Module::MIDI_CH = 2;
    c->send(bytes("92 3C 40"));
    c->send(bytes("B2 07 10"));
    runEvents();
    // Both messages pass through to A, but only the note reaches the piano: 3C is key 60, and
    // velocity 40 counts as pressed.
    EXPECT_EQ(a->takeReceived().size(), 2);
    ASSERT_EQ(piano.count(), 1);
    EXPECT_EQ(piano[0], (QVariantList{60, true}));
}
