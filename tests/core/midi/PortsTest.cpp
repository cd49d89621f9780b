/*
 * Drives the editor's port handling and message passing, almost entirely on virtual backends, and
 * checks the globals of MIDI_Module and MIDI_OSX_Module as well as what the peers received. Tests
 * that need other ports replace the backend from SetUp, set the saved names and call Open_Ports,
 * which turns names into port numbers. Those numbers count from 0, with -1 for none, while the
 * port name arrays count from 1. The Thru tests add a master keyboard and feed packets into the
 * keyboard and virtual inputs to see what is passed on to the instrument.
 */
#include <QtTest/QTest>

#include "HexBytes.h"
#include "MidiTestFixture.h"
#include "RecordingUserInterface.h"
#include "midi/MIDI_OSX_Module.h"
#include "midi/OffLineNotice.h"
#include "midi/RtMidiBackend.h"

using Ports = MidiTest;

namespace {

// A computer without any MIDI service (a headless box: no JACK, no ALSA sequencer).
class NoMidiService : public MidiBackend
{
public:
    QString apiName() const override { return "none"; }
    bool isAvailable() const override { return false; }
    QStringList sources() override { return {}; }
    QStringList destinations() override { return {}; }
    std::unique_ptr<Output> openOutput(const QString &) override { return nullptr; }
    std::unique_ptr<Input> openInput(const QString &, Receiver) override { return nullptr; }
    std::unique_ptr<Output> openVirtualSource(const QString &) override { return nullptr; }
    std::unique_ptr<Input> openVirtualDestination(const QString &, Receiver) override { return nullptr; }
};

// Virtual ports that count how often the service is asked for its lists. A service that tells
// of port changes (JACK) is asked only after one; one that tells nothing (ALSA through RtMidi)
// once the last listing has aged.
class CountedListings : public VirtualMidiBackend
{
public:
    // With tells false the class plays a service that never reports a change, so a listing can be
    // renewed only by its age.
    explicit CountedListings(bool tells) : tells_(tells) {}
    int listings = 0;
    QStringList sources() override
    {
        // Counting sources() alone makes a listing that also asks for destinations count once, not
        // twice.
        ++listings;
        return VirtualMidiBackend::sources();
    }
    std::optional<bool> takePortsChanged() override
    {
        // The base is asked in both cases and just its answer is withheld. The empty optional
        // means "cannot tell"; false would mean "nothing changed" and keep an old listing in use.
        const std::optional<bool> changed = VirtualMidiBackend::takePortsChanged();
        return tells_ ? changed : std::nullopt;
    }

private:
    bool tells_;
};

}  // namespace

TEST_F(Ports, WithoutAnyMidiServiceTheEditorRunsOffLine)
{
    MidiBackend::install(std::make_unique<NoMidiService>());
    {
        // The first start on such a computer says so in these very words.
        RecordingUserInterface ui;
        MIDI_OSX_Module::Initialize_MIDI_OSX();
        EXPECT_EQ(ui.messages, QStringList { QStringLiteral("Couldn't create a MIDI Client...") });
    }
    EXPECT_TRUE(Diagnostics::lines().join('\n').contains("Couldn't create a MIDI Client..."));
    // Drops the start-up message, so that the count of one line below covers the unsent messages
    // alone.
    Diagnostics::clear();
    MIDI_Module::POLL();
    MIDI_Module::Set_Silence();
    EXPECT_FALSE(Global_Module::offline);
    // The first unsent message is reported, the other 16 of the stretch only counted.
    EXPECT_EQ(Diagnostics::lines().size(), 1);
    EXPECT_EQ(OffLineNotice::CountInStretch(), 17);
    // Nothing is checked after these two calls: the test asks that the watch and the shut-down get
    // through with no port open.
    MIDI_OSX_Module::Watch_Ports();
    MIDI_OSX_Module::KillMIDI_OSX();
}

TEST_F(Ports, TheRealBackendNeverFailsToBeMade)
{
    // Whatever this computer has (no MIDI at all, ALSA, a JACK server), making the backend works
    // and the editor's own ports never show in its lists.
    RtMidiBackend real;
    // Without a service the real backend must answer with empty lists and null ports instead of
    // throwing, and the test ends there.
    if (!real.isAvailable()) {
        EXPECT_TRUE(real.sources().isEmpty());
        EXPECT_FALSE(real.openOutput("anything"));
        EXPECT_FALSE(real.openVirtualSource(MIDI_OSX_Module::VirtualOutputName));
        return;
    }
    // The port has to stay open while the sources are read; without it the loop would have nothing
    // of the editor's to find.
    auto own = real.openVirtualSource(MIDI_OSX_Module::VirtualOutputName);
    for (const QString &p : real.sources())
        EXPECT_FALSE(p.contains("Halvorne")) << p.toStdString();
}

TEST_F(Ports, StartUpFindsTheSavedPortsByNameIgnoringCase)
{
    using namespace MIDI_Module;
    // Replaces the backend from SetUp, so VyxK is in neither list. The sources are then Through 0,
    // USB Midi:Port 1 1 and Keys 2; the destinations are USB Midi:Port 1 0 and Out Only 1.
    auto &midi = VirtualMidiBackend::install();
    midi.addPeer("Through", true, false);
    midi.addPeer("USB Midi:Port 1");
    midi.addPeer("Keys", true, false);
    midi.addPeer("Out Only", false, true);
    MIDI_IN_STRING = "usb midi:port 1";
    MIDI_KBD_STRING = "USB MIDI:PORT 1";  // the same source for both inputs
    MIDI_OUT_STRING = "Out Only";
    MIDI_OSX_Module::Open_Ports();

    EXPECT_EQ(MIDIPORT_IN_COUNT, 3);
    EXPECT_EQ(MIDIPORT_OUT_COUNT, 2);
    EXPECT_EQ(MIDIPORT_IN_NAME[1], "Through");
    // Slot 2 of the names is port number 1, as the names start at slot 1.
    EXPECT_EQ(MIDIPORT_OUT_NAME[2], "Out Only");
    EXPECT_EQ(MIDI_IN_NUMBER, 1);
    EXPECT_EQ(MIDI_KBD_NUMBER, 1);
    EXPECT_EQ(MIDI_OUT_NUMBER, 1);
    EXPECT_EQ(MIDI_IN_STRING, "USB Midi:Port 1");  // as listed
    EXPECT_TRUE(midi.peer("USB Midi:Port 1")->isListenedTo());
    EXPECT_FALSE(midi.peer("Keys")->isListenedTo());
    // One message through the chosen output shows that the number found also led to an open port.
    MIDI_Module::Send_CC(true, 0x90, 60, 1);
    EXPECT_EQ(midi.peer("Out Only")->received().size(), 1);
}

TEST_F(Ports, ASavedPortThatIsMissingKeepsItsNameForTheNextStart)
{
    using namespace MIDI_Module;
    auto &midi = VirtualMidiBackend::install();
    midi.addPeer("Other");
    MIDI_OUT_STRING = "Gone";
    MIDI_OSX_Module::Open_Ports();
    // No other port is taken in its place: "Other" is listed as number 0, yet the output stays at
    // none.
    EXPECT_EQ(MIDI_OUT_NUMBER, -1);
    EXPECT_EQ(MIDI_OUT_STRING, "Gone");
    EXPECT_TRUE(MIDI_OSX_Module::currentDest.isEmpty());
}

TEST_F(Ports, ActivationsCheckTheirNumbers)
{
    using namespace MIDI_Module;
    MIDI_OUT_NUMBER = 5;  // past the one-port list
    MIDI_OSX_Module::MIDI_OUT_OSX_ACTIVATE();
    EXPECT_TRUE(MIDI_OSX_Module::currentDest.isEmpty());
    EXPECT_TRUE(Diagnostics::lines().join('\n').contains("not in the list"));
    // Choosing no port empties the saved name, unlike a saved port that is missing, which keeps
    // its name.
    MIDI_OUT_NUMBER = -1;
    MIDI_OSX_Module::MIDI_OUT_OSX_ACTIVATE();
    EXPECT_EQ(MIDI_OUT_STRING, "");
    MIDI_OUT_NUMBER = 0;
    MIDI_OSX_Module::MIDI_OUT_OSX_ACTIVATE();
    EXPECT_EQ(MIDI_OUT_STRING, "VyxK");
    EXPECT_EQ(MIDI_OSX_Module::currentDest, "VyxK");
}

TEST_F(Ports, AVanishedPortIsClosed)
{
    backend->removePeer("VyxK");
    // The lists must be read anew first, since a port counts as vanished when it is no longer in
    // them.
    MIDI_OSX_Module::GetDeviceNamesOSX();
    EXPECT_TRUE(MIDI_OSX_Module::Close_Vanished_Ports());
    EXPECT_EQ(MIDI_Module::MIDI_OUT_NUMBER, -1);
    EXPECT_EQ(MIDI_Module::MIDI_IN_NUMBER, -1);
    EXPECT_EQ(MIDI_Module::MIDI_OUT_STRING, "VyxK");  // found again when it comes back
    EXPECT_FALSE(MIDI_OSX_Module::outport);
    // The first call has already closed what was gone, so a second finds nothing to do and returns
    // false.
    EXPECT_FALSE(MIDI_OSX_Module::Close_Vanished_Ports());
}

TEST_F(Ports, TheWatchAndTheListsOfOneTickShareOneListing)
{
    for (const bool tells : {true, false}) {
        SCOPED_TRACE(tells ? "the service tells of changes" : "the service tells nothing");
        auto owned = std::make_unique<CountedListings>(tells);
        // The reference is taken before the move, which leaves owned empty; the object itself
        // lives on in the installed backend.
        CountedListings &midi = *owned;
        MidiBackend::install(std::move(owned));
        midi.addPeer("VyxK");
        MIDI_Module::MIDI_OUT_STRING = MIDI_Module::MIDI_IN_STRING = "VyxK";
        MIDI_OSX_Module::Open_Ports();
        ASSERT_TRUE(MIDI_OSX_Module::outport);
        EXPECT_EQ(midi.listings, 1);
        const auto tick = [] {  // what the port watch and the hidden window do in one tick
            MIDI_OSX_Module::Watch_Ports();
            MIDI_OSX_Module::GetDeviceNamesOSX();
            MIDI_OSX_Module::Close_Vanished_Ports();
        };
        // Nothing has changed and the listing is still young, so this tick must manage with the
        // one Open_Ports made.
        tick();
        EXPECT_EQ(midi.listings, 1);

        midi.removePeer("VyxK");
        // A silent service is asked again only when the listing has outlived its time; the extra
        // 50 ms keep the wait clear of that limit.
        if (!tells)
            QTest::qWait(MidiBackend::UntoldListingLifeMs + 50);
        tick();
        // Three calls in the tick, one new listing: the count goes from 1 to 2.
        EXPECT_EQ(midi.listings, 2);
        EXPECT_FALSE(MIDI_OSX_Module::outport);
        EXPECT_EQ(MIDI_Module::MIDIPORT_OUT_COUNT, 0);
    }
}

TEST_F(Ports, ListingsHoldAtMostSixtyFourPorts)
{
    auto &midi = VirtualMidiBackend::install();
    // Makes P0 to P69. The first 64 are P0 to P63, so the last one kept, P63, stands in name slot
    // 64.
    for (int i = 0; i < 70; ++i)
        midi.addPeer(QStringLiteral("P%1").arg(i));
    MIDI_OSX_Module::GetDeviceNamesOSX();
    EXPECT_EQ(MIDI_Module::MIDIPORT_IN_COUNT, 64);
    EXPECT_EQ(MIDI_Module::MIDIPORT_IN_NAME[64], "P63");
    EXPECT_EQ(MIDI_OSX_Module::realSources.size(), 64);
}

TEST_F(Ports, ShutDownWritesTheSettingsAndClosesEveryPort)
{
    MIDI_OSX_Module::KillMIDI_OSX();
    EXPECT_FALSE(MIDI_OSX_Module::outport);
    EXPECT_FALSE(vyx->isListenedTo());
    // Emptied so that the name checked below can come only from the settings file, not from
    // memory.
    MIDI_Module::MIDI_OUT_STRING.clear();
    MIDI_Module::ReadWriteMIDI("R");
    EXPECT_EQ(MIDI_Module::MIDI_OUT_STRING, "VyxK");
}

class Thru : public MidiTest
{
protected:
    void SetUp() override
    {
        MidiTest::SetUp();
        keys = &backend->addPeer("Keys", true, false);
        MIDI_Module::MIDI_KBD_STRING = "Keys";
        // Opens the ports again, now with the keyboard's name set; the instrument's names are
        // still there from the base SetUp.
        MIDI_OSX_Module::Open_Ports();
        // Anything the opening sent to the instrument must not count as passed on by a test.
        vyx->clearReceived();
    }
    // Hands all packets to the input's handler as one list, directly and without the event loop.
    // The peer is merely a switch: any peer means the keyboard input, null the virtual input.
    void play(VirtualMidiPeer *from, const std::vector<const char *> &packets)
    {
        QList<QByteArray> list;
        for (const char *p : packets)
            list << bytes(p);
        if (from)
            MIDI_OSX_Module::MIDIOSXPortKbd->Event_Read(list);
        else
            MIDI_OSX_Module::outportVIR->Event_Read(list);
    }
    VirtualMidiPeer *keys = nullptr;
};

TEST_F(Thru, TheMasterKeyboardPassesWhatItMayOnToTheInstrument)
{
    struct Case { const char *name; std::vector<const char *> packets; bool sysexOn; QStringList sent; };
    // A kind that is not passed on can be skipped or can end the list. Bend and pressure are
    // skipped, so the controller after them still goes out; SysEx with its option off ends the
    // list, so the note after it is lost. With the option on, F0 01 and 02 F7 are joined into one
    // message before F8 follows.
    const Case cases[] = {
        {"two notes", {"90 3C 64", "80 3C 00"}, false, {"90 3C 64", "80 3C 00"}},
        {"bend and pressure skipped", {"E0 00 40", "D0 20", "B0 07 64"}, false, {"B0 07 64"}},
        {"program change", {"C5 07"}, false, {"C5 07"}},
        {"sysex off stops the list", {"F0 01 F7", "90 3C 40"}, false, {}},
        {"sysex on, two packets", {"F0 01", "02 F7", "F8"}, true, {"F0 01 02 F7", "F8"}},
        {"stray data with sysex on", {"01 02 F7"}, true, {}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        MIDI_Module::MC_SysexOn = c.sysexOn;
        play(keys, c.packets);
        // takeReceived also empties the peer's list, so the next case starts with none.
        EXPECT_EQ(hexList(vyx->takeReceived()), c.sent);
    }
}

// The player's controllers and program changes are received messages: the editor follows them
// as it follows the instrument's, after passing them on.
TEST_F(Thru, TheEditorFollowsThePlayersControllersAndProgramChanges)
{
    play(keys, { "B1 07 64", "B3 20 02", "C3 0A" });
    EXPECT_EQ(hexList(vyx->takeReceived()), (QStringList { "B1 07 64", "B3 20 02", "C3 0A" }));
    // B1 07 64 is controller 7 on channel index 1, with the value hex 64, which is 100.
    EXPECT_EQ(Vyx_MIDI_Module::CC_DATA[1][7], 100);
    // Controller hex 20 is the low byte of the bank select, so B3 20 02 sets bank 2 for channel
    // index 3.
    EXPECT_EQ(Vyx_MIDI_Module::MIDI_bn[3], 2);
    EXPECT_EQ(Vyx_MIDI_Module::MIDI_Pr[3], 10);
}

TEST_F(Thru, TheVirtualInputPassesEachKindUnderItsOption)
{
    using namespace MIDI_Module;
    struct Case { const char *name; std::vector<const char *> packets; bool *option; QStringList sent; };
    // "Off" in these names means the option, not a Note Off message. Both of the first two cases
    // allow SysEx alone: a controller is skipped and the SysEx behind it passes, while a note ends
    // the list and takes the SysEx with it.
    const Case cases[] = {
        {"controller off is skipped", {"B0 07 64", "F0 05 F7"}, &VF_SysexOn, {"F0 05 F7"}},
        {"note off stops the list", {"90 3C 40", "F0 05 F7"}, &VF_SysexOn, {}},
        {"note on", {"90 3C 40"}, &VF_NoteOn, {"90 3C 40"}},
        {"controller on", {"B0 07 64"}, &VF_CCOn, {"B0 07 64"}},
        {"program on", {"C0 01"}, &VF_PRGOn, {"C0 01"}},
        {"clock on", {"F8"}, &VF_ClockOn, {"F8"}},
        {"sysex in two packets", {"F0 01 02", "03 F7"}, &VF_SysexOn, {"F0 01 02 03 F7"}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // All five options are cleared before the case's own is set, so one left on by the case
        // before cannot let a message through.
        for (bool *o : {&VF_SysexOn, &VF_NoteOn, &VF_CCOn, &VF_PRGOn, &VF_ClockOn})
            *o = false;
        *c.option = true;
        // The virtual output's options are on, so an echo would show; with them off, the empty
        // list below would prove nothing.
        VFO_CCOn = VFO_NoteOn = VFO_ClockOn = true;
        backend->clearVirtualSourceSent();
        play(nullptr, c.packets);
        EXPECT_EQ(hexList(vyx->takeReceived()), c.sent);
        // Only controllers come back out of the virtual output: the rest is passed on without echo.
        EXPECT_EQ(backend->virtualSourceSent().size(), QString(c.name) == "controller on" ? 1 : 0);
    }
}

TEST_F(Thru, KeyboardSysexDoesNotMixWithTheInstruments)
{
    MIDI_Module::MC_SysexOn = true;
    // The halves of the two messages alternate. If both inputs gathered into one buffer, the
    // second F0 or the first F7 would spoil a message; the keyboard's is passed on whole and the
    // instrument's ends up in MINM.
    keys->send(bytes("F0 11"));
    vyx->send(bytes("F0 22"));
    keys->send(bytes("12 F7"));
    vyx->send(bytes("23 F7"));
    runEvents();
    EXPECT_EQ(hexList(vyx->takeReceived()), QStringList{"F0 11 12 F7"});
    EXPECT_EQ(hex(Vyx_MIDI_Module::MINM), "F0 22 23 F7");
}

TEST_F(Thru, TheVirtualDestinationReceivesFromOtherPrograms)
{
    MIDI_Module::VF_NoteOn = true;
    // Goes in through the backend instead of play, so it also shows that the virtual destination
    // is connected to its handler.
    backend->sendToVirtualDestination(bytes("91 40 40"));
    runEvents();
    EXPECT_EQ(hexList(vyx->takeReceived()), QStringList{"91 40 40"});
}

TEST_F(Thru, OverlongSysexFromTheKeyboardIsDroppedWithALogLine)
{
    MIDI_Module::MC_SysexOn = true;
    QByteArray big(Vyx_MIDI_Module::MaxSysexBytes, '\x01');
    big.front() = char(0xF0);
    play(keys, {"F0 01"});
    // F0 01 gave 2 bytes and this adds MaxSysexBytes - 1, so the message is one byte over the
    // limit even before its F7.
    MIDI_OSX_Module::MIDIOSXPortKbd->Event_Read({big.mid(1)});
    play(keys, {"F7"});
    EXPECT_TRUE(vyx->takeReceived().isEmpty());
    EXPECT_TRUE(Diagnostics::lines().join('\n').contains("longer than"));
    // A short message afterwards must pass whole, which shows that nothing of the dropped one is
    // left in the buffer.
    play(keys, {"F0 02 F7"});
    EXPECT_EQ(hexList(vyx->takeReceived()), QStringList{"F0 02 F7"});
}
