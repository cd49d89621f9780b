#include <QSignalSpy>

#include "HexBytes.h"
#include "MidiTestFixture.h"
#include "TestOpenViews.h"
#include "app/Diagnostics.h"
#include "app/Notify.h"
#include "midi/MIDI_OSX_Module.h"
#include "midi/OffLineNotice.h"

using Sending = MidiTest;

TEST_F(Sending, SysexGoesOutWholeAndIsKeptAsTheLastSent)
{
    QByteArray big(500, '\x11');
    big.front() = char(0xF0);
    big.back() = char(0xF7);
    MIDI_Module::Send_sysex(true, bytes("F0 07 0F 00 01 F7"));
    MIDI_Module::Send_sysex(true, big);
    const auto sent = vyx->takeReceived();
    ASSERT_EQ(sent.size(), 2);
    EXPECT_EQ(hex(sent[0]), "F0 07 0F 00 01 F7");
    EXPECT_EQ(sent[1], big);  // one message of 500 bytes, not split
    EXPECT_EQ(MIDI_Module::SysexSend, big);
}

// Between F0 and F7 only 7-bit data may go: a message carrying a byte of 80h or more is logged and
// nothing of it leaves, nor becomes the last message sent.
TEST_F(Sending, NoByteOf80hOrMoreGoesBetweenF0AndF7)
{
    struct Case
    {
        const char *message;
        bool sent;
    };
    const Case cases[] = {
        { "F0 07 0F 00 01 7F F7", true },
        { "F0 07 0F 00 01 82 03 F7", false },
        { "F0 07 0F 00 F7 00 F7", false },
        { "F0 F0 F7", false },
        { "F0 F7", true },
    };
    MIDI_Module::Send_sysex(true, bytes("F0 07 0F 00 01 F7"));
    vyx->takeReceived();
    for (const Case &c : cases) {
        SCOPED_TRACE(c.message);
        Diagnostics::clear();
        MIDI_Module::Send_sysex(true, bytes(c.message));
        const auto sent = vyx->takeReceived();
        EXPECT_EQ(sent.size(), c.sent ? 1 : 0);
        EXPECT_EQ(MIDI_Module::SysExBodyIsClean(bytes(c.message)), c.sent);
        EXPECT_EQ(Diagnostics::lines().filter("not 7-bit data").size(), c.sent ? 0 : 1);
        if (c.sent)
            EXPECT_EQ(hex(MIDI_Module::SysexSend), c.message);
        else
            EXPECT_NE(hex(MIDI_Module::SysexSend), c.message);
    }
}

TEST_F(Sending, PollClearsTheConnectedFlagAndSendsTheIdentityRequest)
{
    Global_Module::offline = true;
    MIDI_Module::POLL();
    EXPECT_FALSE(Global_Module::offline);
    EXPECT_EQ(hexList(vyx->takeReceived()), QStringList{"F0 7E 7F 06 01 F7"});
}

TEST_F(Sending, ShortMessagesCarryTheDataBytesTheirStatusCallsFor)
{
    struct Case { int status, d1, d2; const char *wire; };
    const Case cases[] = {
        {0x90, 0x3C, 0x40, "90 3C 40"}, {0x80, 0x3C, 0x00, "80 3C 00"}, {0xA0, 0x3C, 0x10, "A0 3C 10"},
        {0xB0, 0x07, 0x64, "B0 07 64"}, {0xC5, 0x07, 0x00, "C5 07"},    {0xD0, 0x20, 0x00, "D0 20"},
        {0xE0, 0x00, 0x40, "E0 00 40"}, {0xF1, 0x12, 0x00, "F1 12"},    {0xF2, 0x01, 0x02, "F2 01 02"},
        {0xF3, 0x05, 0x00, "F3 05"},    {0xF6, 0x00, 0x00, "F6"},        {0xF8, 0x00, 0x00, "F8"},
        {0xFF, 0x00, 0x00, "FF"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.wire);
        MIDI_Module::Send_CC(true, c.status, c.d1, c.d2);
        EXPECT_EQ(hexList(vyx->takeReceived()), QStringList{c.wire});
    }
}

TEST_F(Sending, SilenceSendsAllNotesOffOnEveryChannelInOrder)
{
    MIDI_Module::Set_Silence();
    QStringList expected;
    for (int n = 0; n < 16; ++n)
        expected << QString::asprintf("B%X 7B 00", n);
    EXPECT_EQ(hexList(vyx->takeReceived()), expected);
    EXPECT_EQ(Vyx_MIDI_Module::CC_DATA[15][123], 0);
}

// The identity request and the all-notes-off sweep are values before they are sent.
TEST(MidiMessages, IdentityRequestAndSilenceAreBuiltAsValues)
{
    EXPECT_EQ(hex(MIDI_Module::IdentityRequest), "F0 7E 7F 06 01 F7");
    const QStringList silence{"B0 7B 00", "B1 7B 00", "B2 7B 00", "B3 7B 00", "B4 7B 00", "B5 7B 00",
                              "B6 7B 00", "B7 7B 00", "B8 7B 00", "B9 7B 00", "BA 7B 00", "BB 7B 00",
                              "BC 7B 00", "BD 7B 00", "BE 7B 00", "BF 7B 00"};
    EXPECT_EQ(hexList(MIDI_Module::SilenceMessages()), silence);
}

// What the editor sends goes out as it is, and its controllers and program changes are followed
// as the instrument's are: the remembered values, the drawbars, the sliders and the current program.
TEST_F(Sending, SentControllersAndProgramChangesReachTheOutputAndAreFollowed)
{
    using namespace Declaration_Module;
    TestViews().Set(OpenViews::QrnWin, true);
    TestViews().Set(OpenViews::CCSliders, true);
    QSignalSpy drawbars(&NOTIFY(), &Notify::organDrawbarChanged);
    QSignalSpy sliders(&NOTIFY(), &Notify::controllerSlidersFollow);
    QSignalSpy selected(&NOTIFY(), &Notify::programSelected);
    struct Case
    {
        int status, d1, d2;
        const char *wire;
    };
    const Case cases[] = {
        { 0xBF, 7, 100, "BF 07 64" },
        { 0xB0, 12, 90, "B0 0C 5A" },
        { 0xB2, 32, 5, "B2 20 05" },
        { 0xB0, 32, 1, "B0 20 01" },
        { 0xC0, 10, 0, "C0 0A" },
        { 0xCF, 3, 0, "CF 03" },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.wire);
        MIDI_Module::Send_CC(true, c.status, c.d1, c.d2);
        EXPECT_EQ(hexList(vyx->takeReceived()), QStringList { c.wire });
    }
    EXPECT_EQ(Vyx_MIDI_Module::CC_DATA[15][7], 100);
    EXPECT_EQ(Vyx_MIDI_Module::CC_DATA[0][12], 90);
    EXPECT_EQ(Vyx_MIDI_Module::MIDI_bn[2], 5);
    EXPECT_EQ(Vyx_MIDI_Module::MIDI_Pr[0], 10);
    EXPECT_EQ(Vyx_MIDI_Module::MIDI_Pr[15], 3);
    EXPECT_EQ(New_ProgramModule::PRG_Qrn[0][72], 90);
    EXPECT_EQ(drawbars.count(), 1);
    EXPECT_EQ(sliders.count(), 2);
    // Only the current channel's program is selected, from bank 1: 1 * 128 + 10.
    ASSERT_EQ(selected.count(), 1);
    EXPECT_EQ(selected[0][0].toInt(), 0);
    EXPECT_EQ(selected[0][1].toInt(), 138);
    EXPECT_EQ(CUR_Prg[0], 138);
    EXPECT_TRUE(vyx->takeReceived().isEmpty());  // following a send asks the instrument nothing
}

// Notes, pressure and bend go out and are not followed: they would play the editor's own routing.
TEST_F(Sending, SentNotesPressureAndBendAreNotFollowed)
{
    TestViews().Set(OpenViews::VPiano, true);
    QSignalSpy keys(&NOTIFY(), &Notify::virtualPianoKey);
    QSignalSpy wheels(&NOTIFY(), &Notify::virtualPianoWheel);
    for (int status : { 0xAF, 0xD0, 0x90, 0xE0 }) {
        SCOPED_TRACE(status);
        MIDI_Module::Send_CC(true, status, 7, 100);
        EXPECT_EQ(vyx->takeReceived().size(), 1);
    }
    EXPECT_EQ(keys.count(), 0);
    EXPECT_EQ(wheels.count(), 0);
    EXPECT_EQ(Vyx_MIDI_Module::CC_DATA[15][7], 0);
    EXPECT_EQ(Vyx_MIDI_Module::MIDI_Pr[0], 0);
}

TEST_F(Sending, EchoToTheVirtualOutputFollowsTheFlags)
{
    using namespace MIDI_Module;
    struct Case
    {
        const char *name;
        bool echo;
        int status;
        bool *flag;  // turned on for the case; null: all off
        bool echoed;
    };
    const Case cases[] = {
        {"echo false, all flags on", false, 0x90, nullptr, false},
        {"bend echoed with all flags off", true, 0xE0, nullptr, true},
        {"pressure echoed always", true, 0xD0, nullptr, true},
        {"controller without VFO_CCOn", true, 0xB0, nullptr, false},
        {"controller with VFO_CCOn", true, 0xB0, &VFO_CCOn, true},
        {"program change with VFO_CCOn", true, 0xC0, &VFO_CCOn, true},
        {"program change without", true, 0xC0, &VFO_NoteOn, false},
        {"note with VFO_NoteOn", true, 0x90, &VFO_NoteOn, true},
        {"clock without VFO_ClockOn", true, 0xF8, &VFO_CCOn, false},
        {"clock with VFO_ClockOn", true, 0xF8, &VFO_ClockOn, true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        VFO_CCOn = VFO_NoteOn = VFO_ClockOn = !c.echo;  // echo false: flags all on, still no copy
        if (c.flag)
            *c.flag = true;
        backend->clearVirtualSourceSent();
        Send_CC(c.echo, c.status, 1, 2);
        EXPECT_EQ(backend->virtualSourceSent().size(), c.echoed ? 1 : 0);
        VFO_CCOn = VFO_NoteOn = VFO_ClockOn = false;
    }
}

TEST_F(Sending, SysexEchoFollowsOnlyTheVirtualSysexFlag)
{
    MIDI_Module::Send_sysex(true, bytes("F0 01 F7"));
    EXPECT_TRUE(backend->virtualSourceSent().isEmpty());
    MIDI_Module::VF_SysexOn = true;
    MIDI_Module::Send_sysex(false, bytes("F0 02 F7"));
    EXPECT_TRUE(backend->virtualSourceSent().isEmpty());
    MIDI_Module::Send_sysex(true, bytes("F0 03 F7"));
    EXPECT_EQ(hexList(backend->virtualSourceSent()), QStringList{"F0 03 F7"});
}

TEST_F(Sending, WithoutAnyPortASendIsLoggedOnceAndNothingBreaks)
{
    MidiBackend::install(std::make_unique<VirtualMidiBackend>());  // no device at all
    MIDI_OSX_Module::Open_Ports();
    EXPECT_EQ(MIDI_Module::MIDIPORT_OUT_COUNT, 0);
    EXPECT_EQ(MIDI_Module::MIDI_OUT_NUMBER, -1);
    Diagnostics::clear();

    MIDI_Module::POLL();
    MIDI_Module::Send_CC(true, 0xB1, 7, 90);
    EXPECT_EQ(hex(MIDI_Module::SysexSend), "F0 7E 7F 06 01 F7");
    EXPECT_EQ(Vyx_MIDI_Module::CC_DATA[1][7], 90);  // followed also when nothing could be sent
    // One line for the stretch of off-line sends; the controller is counted in it.
    const QStringList log = Diagnostics::lines();
    ASSERT_EQ(log.size(), 1);
    EXPECT_TRUE(log[0].contains("not sent")) << log[0].toStdString();
    EXPECT_EQ(OffLineNotice::CountInStretch(), 2);
}

TEST_F(Sending, AnUnpluggedOutputFailsWithALogLine)
{
    backend->removePeer(QStringLiteral("VyxK"));
    MIDI_Module::Send_sysex(true, bytes("F0 01 F7"));
    ASSERT_FALSE(Diagnostics::lines().isEmpty());
    EXPECT_TRUE(Diagnostics::lines().back().contains("not sent"));
}

// Off line, a knob turned through many steps must not bury the log: one line per stretch.
TEST_F(Sending, OffLineSendsAreReportedOncePerStretch)
{
    const int gap = OffLineNotice::QuietGap_ms;
    OffLineNotice::Reset();
    MIDI_OSX_Module::MIDI_OUT_OSX_DEACTIVATE();
    auto unsentLines = [] { return Diagnostics::lines().filter(QStringLiteral("not sent")).size(); };
    for (int step = 0; step < 20; ++step) {  // a knob step sends a few messages each
        MIDI_Module::Send_CC(true, 0xB0, 99, step);
        MIDI_Module::Send_sysex(true, bytes("F0 07 0F 00 01 F7"));
    }
    EXPECT_EQ(unsentLines(), 1);
    EXPECT_EQ(OffLineNotice::CountInStretch(), 40);

    // After a pause the next edit starts a new stretch, which says how many the last one lost.
    OffLineNotice::QuietGap_ms = 0;
    MIDI_Module::Send_CC(true, 0xB0, 99, 1);
    OffLineNotice::QuietGap_ms = gap;
    MIDI_Module::Send_CC(true, 0xB0, 99, 2);
    EXPECT_EQ(unsentLines(), 3);
    EXPECT_TRUE(Diagnostics::lines().join('\n').contains("39 more messages were not sent while off line"));

    // An output that opens ends the stretch: the next failure is news again.
    MIDI_Module::MIDI_OUT_NUMBER = MIDI_OSX_Module::realDestinations.indexOf(QStringLiteral("VyxK"));
    ASSERT_GE(MIDI_Module::MIDI_OUT_NUMBER, 0);
    MIDI_OSX_Module::MIDI_OUT_OSX_ACTIVATE();
    MIDI_Module::Send_CC(true, 0xB0, 99, 3);
    EXPECT_EQ(hexList(vyx->takeReceived()), QStringList { "B0 63 03" });
    MIDI_OSX_Module::MIDI_OUT_OSX_DEACTIVATE();
    MIDI_Module::Send_CC(true, 0xB0, 99, 4);
    EXPECT_EQ(unsentLines(), 4);
}
