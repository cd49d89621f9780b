/*
 * Feeds short MIDI messages as hex text straight into the receive handler and checks what they
 * change and which notifications they raise. Window notifications depend on the open views, so
 * tests first see a message ignored and then open the view through TestViews(). Notes to be
 * displayed take a longer path: they wait in the PRMC queue until TimerNTO fires, and TimerNT
 * later resets the display. The note tests call fire() on these timers by hand, while the last
 * test lets real timers run in the event loop.
 */
#include <QSignalSpy>
#include <QtTest/QTest>

#include "HexBytes.h"
#include "MidiTestFixture.h"
#include "TestOpenViews.h"
#include "app/Declaration_Module.h"
#include "app/Notify.h"

using ShortMessages = MidiTest;

namespace {

// Calls the handler directly, so its effects can be checked on the next line without running the
// event loop.
void deliver(const char *hexText) { Vyx_MIDI_Module::SysexFilter(bytes(hexText)); }

}  // namespace

TEST_F(ShortMessages, NotesReachTheWindowsThatAreOpen)
{
    QSignalSpy piano(&NOTIFY(), &Notify::virtualPianoKey);
    QSignalSpy noteCatch(&NOTIFY(), &Notify::noteCatchKey);
    QSignalSpy veloCatch(&NOTIFY(), &Notify::veloCatchValue);
    QSignalSpy pattern(&NOTIFY(), &Notify::shiftPatternKey);

    deliver("92 3C 00");  // nothing open
    EXPECT_EQ(piano.count() + noteCatch.count() + veloCatch.count() + pattern.count(), 0);
    EXPECT_EQ(Vyx_MIDI_Module::PRMC->Count, 0);

    TestViews().Set(OpenViews::VPiano, true);
    // The piano listens to one channel, here 2, which is the low half of status 92h; the 85h
    // note-off below is on channel 5 and so leaves the count at 1.
    Key_Piano_Module::MIDI_CH = 2;
    TestViews().Set(OpenViews::WhatPlay, true);
    TestViews().Set(OpenViews::NoteCatch, true);
    TestViews().Set(OpenViews::VeloCatch, true);
    TestViews().Set(OpenViews::PatShiftEdit, true);
    deliver("92 3C 00");  // velocity 0 counts as a note-on like any other
    ASSERT_EQ(piano.count(), 1);
    EXPECT_EQ(piano[0], (QVariantList{60, true}));
    EXPECT_EQ(noteCatch.takeFirst()[0].toInt(), 60);
    EXPECT_EQ(veloCatch.takeFirst()[0].toInt(), 0);
    EXPECT_EQ(pattern.takeFirst()[0].toInt(), 60);
    ASSERT_EQ(Vyx_MIDI_Module::PRMC->Count, 1);
    // A queue entry keeps the channel in A and the note number in B: 92 3C gives 2 and 60.
    EXPECT_EQ(Vyx_MIDI_Module::PRMC->A[0], 2);
    EXPECT_EQ(Vyx_MIDI_Module::PRMC->B[0], 60);
    EXPECT_EQ(MIDI_Timers::TimerNTO().mode(), MidiTimer::Single);

    // Note-offs reach only the piano, on its channel.
    deliver("85 3C 40");
    EXPECT_EQ(piano.count(), 1);
    deliver("82 3C 40");
    ASSERT_EQ(piano.count(), 2);
    EXPECT_EQ(piano[1], (QVariantList{60, false}));
    EXPECT_EQ(Vyx_MIDI_Module::PRMC->Count, 1);
}

TEST_F(ShortMessages, WheelsMoveThePianoSlidersAndPressureIsIgnored)
{
    QSignalSpy wheels(&NOTIFY(), &Notify::virtualPianoWheel);
    TestViews().Set(OpenViews::VPiano, true);
    Key_Piano_Module::MIDI_CH = 5;
    deliver("E5 7F 40");
    deliver("B5 01 22");
    deliver("B4 01 22");  // another channel
    deliver("D5 40");
    deliver("A5 3C 40");
    ASSERT_EQ(wheels.count(), 2);
    // Wheel 1 is the bend and takes only the second data byte: 7F 40 gives 40h = 64, and the low
    // byte 7F is discarded. Wheel 0 is controller 1.
    EXPECT_EQ(wheels[0], (QVariantList{1, 64}));
    EXPECT_EQ(wheels[1], (QVariantList{0, 0x22}));
}

TEST_F(ShortMessages, ControllersAndBankSelect)
{
    struct Case { const char *delivery; int channel, controller, ccData, bank; };
    const Case cases[] = {
        {"B0 00 07", 0, 0, 0, 0},     // bank MSB: nothing at all
        {"B0 07 64", 0, 7, 100, 0},
        {"B0 20 05", 0, 32, 0, 5},    // bank LSB: only remembered as the bank
        {"BF 0C 7F", 15, 12, 127, 0},
        {"B3 07", 3, 7, 0, 0},        // short: dropped
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.delivery);
        // Without the reset, values left by one row would show up in the next, since several rows
        // expect 0.
        resetMidiState();
        deliver(c.delivery);
        EXPECT_EQ(Vyx_MIDI_Module::CC_DATA[c.channel][c.controller], c.ccData);
        EXPECT_EQ(Vyx_MIDI_Module::MIDI_bn[c.channel], c.bank);
    }
}

TEST_F(ShortMessages, ProgramChangesSelectOnTheCurrentChannelInProgramMode)
{
    Declaration_Module::CUR_CHANNEL = 3;
    deliver("B3 20 05");
    deliver("C3 0A");
    // The program number is bank * 128 + program: 5 * 128 + 10 = 650. The bank must arrive first,
    // because the program change reads the remembered one.
    EXPECT_EQ(Declaration_Module::CUR_Prg[3], 650);

    resetMidiState();
    New_MasterModule::MST_PAR[18] = 1;  // General MIDI
    Declaration_Module::CUR_CHANNEL = 3;
    deliver("B3 20 05");
    deliver("C3 0A");
    EXPECT_EQ(Vyx_MIDI_Module::MIDI_bn[3], 5);
    // With this setting the bank is still remembered, but the program change is not even stored,
    // unlike the two cases below, where it is stored without being selected.
    EXPECT_EQ(Vyx_MIDI_Module::MIDI_Pr[3], 0);
    EXPECT_EQ(Declaration_Module::CUR_Prg[3], 0);

    resetMidiState();
    Declaration_Module::CUR_CHANNEL = 4;
    deliver("C3 0A");
    EXPECT_EQ(Vyx_MIDI_Module::MIDI_Pr[3], 10);
    EXPECT_EQ(Declaration_Module::CUR_Prg[3], 0);

    resetMidiState();
    Declaration_Module::Vyx_Mode = 1;  // setup mode: only remembered
    deliver("C0 0A");
    EXPECT_EQ(Vyx_MIDI_Module::MIDI_Pr[0], 10);
    EXPECT_EQ(Declaration_Module::CUR_Prg[0], 0);
}

using ControllerFollowUp = MidiTest;

TEST_F(ControllerFollowUp, DrawbarsFollowTheirControllersOnTheCurrentChannel)
{
    QSignalSpy drawbars(&NOTIFY(), &Notify::organDrawbarChanged);
    QSignalSpy sliders(&NOTIFY(), &Notify::controllerSlidersFollow);
    // A reference into the live program data, so each delivery's effect is visible here at once.
    auto &organ = New_ProgramModule::PRG_Qrn[0];

    deliver("B0 1C 40");  // organ window closed
    EXPECT_EQ(organ[80], 0);
    EXPECT_EQ(drawbars.count(), 0);

    TestViews().Set(OpenViews::QrnWin, true);
    // Element 8 chooses how a drawbar value is stored: 1 keeps a step from 0 to 8, so 40h = 64
    // becomes 4, and 0 keeps the controller value itself, 64.
    organ[8] = 1;
    deliver("B0 16 40");
    EXPECT_EQ(organ[74], 4);
    organ[8] = 0;
    deliver("B0 16 40");
    EXPECT_EQ(organ[74], 64);
    organ[8] = 2;  // unknown: nothing stored, still refreshed
    deliver("B0 16 7F");
    EXPECT_EQ(organ[74], 64);
    EXPECT_EQ(drawbars.count(), 3);
    deliver("B0 0E 40");  // controller 14 moves nothing
    deliver("B1 16 40");  // not the current channel
    EXPECT_EQ(drawbars.count(), 3);
    // The value is remembered for a channel that is not current, even though no drawbar moves.
    EXPECT_EQ(Vyx_MIDI_Module::CC_DATA[1][22], 64);

    EXPECT_EQ(sliders.count(), 0);
    TestViews().Set(OpenViews::CCSliders, true);
    // Sliders, unlike drawbars, follow other channels too: this is channel 2 while the current one
    // is 0.
    deliver("B2 0C 64");
    ASSERT_EQ(sliders.count(), 1);
    EXPECT_EQ(sliders[0], (QVariantList{2, 12, 100}));
}

TEST_F(ControllerFollowUp, DrawbarStepsOfControllerValues)
{
    // The values sit on both sides of the step edges. The steps are not a plain division by 14: 99
    // would give 7 and 113 would give 8, but 6 and 7 are expected.
    const int values[] = {0, 13, 14, 27, 28, 83, 84, 99, 100, 113, 114, 127};
    const int steps[] = {0, 0, 1, 1, 2, 5, 6, 6, 7, 7, 8, 8};
    for (size_t i = 0; i < std::size(values); ++i)
        EXPECT_EQ(New_ProgramModule::Drawbar_8_Value_Get(values[i]), steps[i]) << values[i];
}

using NoteDisplay = MidiTest;

TEST_F(NoteDisplay, QueuedNotesAreShownByTheViewThatWantsThem)
{
    QSignalSpy marks(&NOTIFY(), &Notify::noteIndicatorMark);
    QSignalSpy monitor(&NOTIFY(), &Notify::noteMonitorMark);
    QSignalSpy resets(&NOTIFY(), &Notify::noteIndicatorReset);
    Vyx_MIDI_Module::Accept_Note = 1;
    TestViews().Set(OpenViews::WhatPlay, true);
    deliver("90 3C 40");
    deliver("91 3E 40");  // not the current channel: only the monitor
    MIDI_Timers::TimerNTO().fire();
    EXPECT_EQ(Vyx_MIDI_Module::PRMC->Count, 0);
    ASSERT_EQ(marks.count(), 1);
    // The first value is the Accept_Note in force and the last is the note, 3Ch = 60.
    EXPECT_EQ(marks[0], (QVariantList{1, 0, 60}));
    EXPECT_EQ(monitor.count(), 2);
    EXPECT_EQ(MIDI_Timers::TimerNT().mode(), MidiTimer::Single);

    Vyx_MIDI_Module::Accept_Note = 0;  // the view changed before the reset
    MIDI_Timers::TimerNT().fire();
    EXPECT_EQ(resets.count(), 0);
    Vyx_MIDI_Module::Accept_Note = 3;
    // Accept_Note is read when the timer fires, not when the note was marked, so the reset goes to
    // view 3 although the mark was made for view 1.
    MIDI_Timers::TimerNT().fire();
    ASSERT_EQ(resets.count(), 1);
    EXPECT_EQ(resets[0][0].toInt(), 3);
}

TEST_F(NoteDisplay, AFullQueueDropsTheNoteWithALogLine)
{
    // A nonzero Accept_Note is enough to queue notes, with no window opened. No events run inside
    // the loop, so TimerNTO cannot empty the queue before the extra note arrives.
    Vyx_MIDI_Module::Accept_Note = 2;
    for (int i = 0; i < ColClass::kCapacity + 1; ++i)
        deliver("90 3C 40");
    EXPECT_EQ(Vyx_MIDI_Module::PRMC->Count, ColClass::kCapacity);
    EXPECT_TRUE(Diagnostics::lines().join('\n').contains("queue full"));
}

TEST(MidiTimerModes, SingleFiresOnceAndMultipleUntilSetOff)
{
    MidiTimer single(10), multiple(10);
    int singles = 0, multiples = 0;
    QObject::connect(&single, &MidiTimer::Action, [&] { ++singles; });
    QObject::connect(&multiple, &MidiTimer::Action, [&](MidiTimer *t) {
        // The timer is switched off from inside its own action, which must stop it before a fourth
        // one.
        if (++multiples == 3)
            t->setMode(MidiTimer::Off);
    });
    single.setMode(MidiTimer::Single);
    multiple.setMode(MidiTimer::Multiple);
    // The macro runs the event loop while it waits, which the timers need in order to fire; 5000
    // ms is only the upper limit.
    QTRY_COMPARE_WITH_TIMEOUT(multiples, 3, 5000);
    QTRY_COMPARE_WITH_TIMEOUT(singles, 1, 5000);
    EXPECT_EQ(single.mode(), MidiTimer::Off);
    EXPECT_EQ(multiples, 3);
}
