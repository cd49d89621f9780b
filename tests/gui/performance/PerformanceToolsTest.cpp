#include <QLabel>
#include <QLineEdit>
#include <QPointer>

#include "../controls/PointerEvents.h"
#include "EditorMenuBarCheck.h"
#include "PerformanceFixture.h"
#include "app/Notify.h"
#include "app/ViewRegistry.h"
#include "controls/Button_Class.h"
#include "controls/WindowMenuBar.h"
#include "params/ParameterANY.h"
#include "midi/MIDI_Timers.h"
#include "performance/DrumPadCont.h"
#include "performance/NoteMonitorMarks.h"
#include "performance/PerformanceWindows.h"
#include "performance/StatWin.h"
#include "program/LayerSumCon.h"
#include "program/PrgCOMM.h"
#include "protocol/NRPN_Module.h"
#include "controls/SingleWindows.h"
#include "performance/CCSliders.h"
#include "performance/WhatPlay.h"

namespace {

QByteArray shortMessage(int status, int data1, int data2)
{
    return QByteArray().append(char(status)).append(char(data1)).append(char(data2));
}

}  // namespace

class PerformanceTools : public PerformanceTest
{
};

// The computer keyboard's lines show in the strip, which closes a second after the latest.
TEST_F(PerformanceTools, StatusStripShowsTheLatestLineAndClosesItself)
{
    // The strip as the computer keyboard's start-up registers it.
    struct Strip : Key_Piano_Module::StatusView
    {
        void ShowStatus(const QString &text) override { StatWin::Show(text); }
        ~Strip() override { ViewRegistry::Withdraw<Key_Piano_Module::StatusView>(*this); }
    } strip_;
    ViewRegistry::Register<Key_Piano_Module::StatusView>(strip_);
    Key_Piano_Module::PlayNoteON("p");
    StatWin &strip = StatWin::Instance();
    EXPECT_TRUE(strip.isVisible());
    EXPECT_EQ(strip.size(), QSize(275, 20));
    // A plain box without border or title: an ordinary window, not a floating tool window.
    EXPECT_EQ(strip.windowType(), Qt::Window);
    EXPECT_TRUE(strip.windowFlags().testFlag(Qt::FramelessWindowHint));
    EXPECT_EQ(strip.Stat()->text(), "Octave 4");
    EXPECT_TRUE(strip.Timer1().isActive());
    EXPECT_TRUE(strip.Timer1().isSingleShot());
    EXPECT_EQ(strip.Timer1().interval(), 1000);
    screenshot(strip, "StatWin");

    Key_Piano_Module::PlayNoteON("'");  // the piano is closed: the strip says it
    EXPECT_EQ(&StatWin::Instance(), &strip);
    EXPECT_EQ(strip.Stat()->text(), "Sustain ON");
    EXPECT_EQ(sent(), QStringList { "B0 40 7F" });

    NRPN_Module::NRPN_1 = 5;
    QTest::keyClick(&strip, Qt::Key_Z);  // typed into the strip, the key plays
    EXPECT_EQ(sent(), (QStringList { "90 48 64", "80 48 64" }));
    QPointer<StatWin> first(&strip);
    strip.Timer1().setInterval(0);
    strip.Timer1().start();
    EXPECT_TRUE(PumpEvents::until([&] { return !first || first->Closed(); }));
    PumpEvents::settle();
    Key_Piano_Module::PlayNoteON("u");
    EXPECT_EQ(StatWin::Instance().Stat()->text(), "Note Velocity: 95");
    EXPECT_FALSE(StatWin::Instance().Closed());
}

class NoteMonitor : public PerformanceTest
{
protected:
    void SetUp() override
    {
        PerformanceTest::SetUp();
        VyxProgClass &b = *Program_Banks_Module::VyxEDIT[0];
        b.ProgramLayerNo = 2;
        b.LAY_X[0].SetValue(106, 36);
        b.LAY_X[0].SetValue(107, 60);
        b.LAY_X[1].SetValue(106, 61);
        b.LAY_X[1].SetValue(107, 127);
    }
    static QColor bar(WhatPlayWindow &w, int slot) { return w.GGG().pixelColor(w.Bar(slot) + QPoint(1, 1)); }
    // A note-on arriving from the instrument, through the queue and its drain.
    static void arrive(int channel, int note)
    {
        Vyx_MIDI_Module::SysexFilter(shortMessage(0x90 + channel, note, 0x40));
        MIDI_Timers::TimerNTO_Action();
    }
};

TEST_F(NoteMonitor, OpensFromTheProgramWindowsButtonAndMarksIncomingNotes)
{
    PrgCOMMWindow &common = PrgCOMM();
    common.show();
    // The layer summary shows two layers, 36-60 and 61-127; the edit buffer says otherwise, and
    // the summary is what the bars follow.
    LayerSumCon &strip = *common.LSUM();
    strip.Set_BLayers(1);
    strip.Set_KeyZone(0, 36, 60);
    strip.Set_KeyZone(1, 61, 127);
    Program_Banks_Module::VyxEDIT[0]->LAY_X[0].SetValue(107, 70);
    common.ButC_Click(11);
    WhatPlayWindow &w = WhatPlay();
    EXPECT_TRUE(w.isVisible());
    EXPECT_EQ(w.windowTitle(), "Layer Monitor");
    EXPECT_EQ(w.size(), QSize(270, 240));
    EXPECT_TRUE(WindowOpen<WhatPlayWindow>());
    EXPECT_EQ(bar(w, 0), WhatPlayWindow::kBack);

    arrive(5, 60);  // any channel shows
    EXPECT_EQ(w.GGG().pixelColor(NoteMonitorMarks::MarkX(60), 0), WhatPlayWindow::kMark);
    EXPECT_EQ(bar(w, 0), WhatPlayWindow::kLit);  // 60 is layer 1's upper bound
    EXPECT_EQ(bar(w, 1), WhatPlayWindow::kBack);
    EXPECT_EQ(bar(w, 2), WhatPlayWindow::kBack);
    arrive(0, 65);  // inside the buffer's layer 1, outside the summary's
    EXPECT_EQ(bar(w, 0), WhatPlayWindow::kBack);
    EXPECT_EQ(bar(w, 1), WhatPlayWindow::kLit);
    arrive(0, 127);
    EXPECT_EQ(w.GGG().pixelColor(265, 0), WhatPlayWindow::kMark);
    EXPECT_EQ(w.GGG().pixelColor(NoteMonitorMarks::MarkX(60), 0), WhatPlayWindow::kMark);  // marks stay
    EXPECT_EQ(bar(w, 0), WhatPlayWindow::kBack);
    EXPECT_EQ(bar(w, 1), WhatPlayWindow::kLit);
    EXPECT_TRUE(w.TimerNT().isActive());
    EXPECT_EQ(w.TimerNT().interval(), 1000);
    screenshot(w, "WhatPlay");

    w.TimerNT().setInterval(0);
    EXPECT_TRUE(PumpEvents::until([&] { return !w.TimerNT().isActive(); }));
    EXPECT_EQ(w.GGG().pixelColor(265, 0), WhatPlayWindow::kCleared);
    for (int slot : { 0, 1, 31 })
        EXPECT_EQ(bar(w, slot), WhatPlayWindow::kCleared) << slot;

    // With one layer in the summary only slot 1's bar changes.
    strip.Set_BLayers(0);
    arrive(0, 40);
    EXPECT_EQ(bar(w, 0), WhatPlayWindow::kLit);
    EXPECT_EQ(bar(w, 1), WhatPlayWindow::kCleared);

    common.close();  // the program window takes the monitor with it
    EXPECT_FALSE(WindowOpen<WhatPlayWindow>());
}

// The layers come from the program-common window's summary: a note that finds no such window
// makes it, and it shows the program being edited.
TEST_F(NoteMonitor, ANoteWithoutTheProgramWindowMakesItAndReadsItsSummary)
{
    WhatPlayWindow &w = WhatPlay();
    w.show();
    ASSERT_EQ(PrgCOMMOpen(), nullptr);
    // A burst in one drain: every note is marked, the bars follow the latest.
    Vyx_MIDI_Module::SysexFilter(shortMessage(0x93, 100, 0x40));
    arrive(3, 40);
    ASSERT_NE(PrgCOMMOpen(), nullptr);
    EXPECT_EQ(PrgCOMMOpen()->LSUM()->L_Count, 1);
    EXPECT_EQ(w.GGG().pixelColor(NoteMonitorMarks::MarkX(100), 0), WhatPlayWindow::kMark);
    EXPECT_EQ(w.GGG().pixelColor(NoteMonitorMarks::MarkX(40), 0), WhatPlayWindow::kMark);
    EXPECT_EQ(bar(w, 0), WhatPlayWindow::kLit);
    EXPECT_EQ(bar(w, 1), WhatPlayWindow::kBack);
    // From now on the window's summary counts, not the buffer.
    PrgCOMMOpen()->LSUM()->Set_KeyZone(1, 0, 50);
    arrive(3, 45);
    EXPECT_EQ(bar(w, 0), WhatPlayWindow::kLit);
    EXPECT_EQ(bar(w, 1), WhatPlayWindow::kLit);
    Vyx_MIDI_Module::SysexFilter(shortMessage(0x80, 40, 0x40));  // note-offs are not queued
    EXPECT_EQ(Vyx_MIDI_Module::PRMC->Count, 0);
    w.close();
    PumpEvents::settle();
    arrive(3, 40);  // closed: nothing is queued
    EXPECT_EQ(Vyx_MIDI_Module::PRMC->Count, 0);
}

// Each layer slot's frame is the outline of a rounded rectangle 100 x 8 in grey 6C6C6C: slot 0
// at (30, 45) covers columns 30-129 and rows 45-52, slot 16 at (160, 45) the same rows.
TEST_F(NoteMonitor, SlotFramesAreOneHundredByEight)
{
    WhatPlayWindow &w = WhatPlay();
    const QColor frame(0x6C, 0x6C, 0x6C);
    for (int slot : { 0, 16, 31 }) {
        SCOPED_TRACE(slot);
        const QPoint at = w.Bar(slot) - QPoint(3, 2);
        EXPECT_EQ(at, QPoint(slot < 16 ? 30 : 160, 45 + 12 * (slot % 16)));
        const QImage &g = w.GGG();
        EXPECT_EQ(g.pixelColor(at + QPoint(0, 4)), frame);     // left side
        EXPECT_EQ(g.pixelColor(at + QPoint(99, 4)), frame);    // right side, column 100
        EXPECT_NE(g.pixelColor(at + QPoint(100, 4)), frame);
        EXPECT_EQ(g.pixelColor(at + QPoint(50, 0)), frame);    // top
        EXPECT_EQ(g.pixelColor(at + QPoint(50, 7)), frame);    // bottom, row 8
        EXPECT_NE(g.pixelColor(at + QPoint(50, 8)), frame);
        EXPECT_NE(g.pixelColor(at), frame);                    // the corner is rounded
    }
    w.close();
    PumpEvents::settle();
}

TEST_F(PerformanceTools, DrumPadsOpenFromTheHiddenButtonAndPlayByHeight)
{
    PrgCOMMWindow &common = PrgCOMM();
    common.show();
    EXPECT_TRUE(common.ButDP()->isHidden());
    EXPECT_EQ(common.ButDP()->Caption, "Pads");
    common.ButDP_Click();
    DrumPadWindow &w = DrumPad();
    EXPECT_TRUE(w.isVisible());
    EXPECT_EQ(w.windowTitle(), " Drum Pads");
    EXPECT_EQ(WindowMenuBar::ContentsSize(w), QSize(910, 203));
    EXPECT_EQ(w.StaticText1()->text(), "Do not use - Under construction");
    DrumPadCont &panel = *w.DrumPadCont1();
    const int notes[] = { 36, 40, 47, 43, 55, 59, 62, 71 };
    for (int i = 0; i < 8; ++i) {
        EXPECT_EQ(panel.Pad(i)->KNote, notes[i]);
        EXPECT_EQ(panel.DKey(i)->mValue, notes[i]);
        EXPECT_EQ(panel.LabN(i)->text(), QString::number(i + 1));
    }
    EXPECT_EQ(panel.ParD()->GetCaption(), "0%");

    // The note fields are a set, each at its pad's index: the wheel steps them, and a turn down
    // raises by default. The offset field is no set member: the wheel leaves it.
    for (int i : { 0, 7 }) {
        EXPECT_EQ(panel.DKey(i)->Index, i);
        PointerEvents::Wheel(*panel.DKey(i), { 26, 9 }, -120);
        EXPECT_EQ(panel.DKey(i)->mValue, notes[i] + 1) << i;
        PointerEvents::Wheel(*panel.DKey(i), { 26, 9 }, 120);
        EXPECT_EQ(panel.DKey(i)->mValue, notes[i]) << i;
    }
    EXPECT_EQ(panel.ParD()->Index, -1);
    PointerEvents::Wheel(*panel.ParD(), { 160, 9 }, -120);
    EXPECT_EQ(panel.ParD()->mValue, 0);

    // Loud at the top, soft low down, never silent; the release ends the note where it went.
    const std::pair<int, const char *> presses[] = { { 0, "7F" }, { 45, "3F" }, { 89, "01" }, { 99, "01" } };
    for (const auto &[y, velocity] : presses) {
        PointerEvents::Press(*panel.Pad(0), { 50, y });
        EXPECT_TRUE(panel.Pad(0)->Down);
        Key_Piano_Module::MIDI_CH = 3;
        PointerEvents::Release(*panel.Pad(0), { 50, y });
        EXPECT_FALSE(panel.Pad(0)->Down);
        EXPECT_EQ(
            sent(), (QStringList { QStringLiteral("90 24 %1").arg(QLatin1String(velocity)), "80 24 00" }))
            << y;
        Key_Piano_Module::MIDI_CH = 0;
    }
    PointerEvents::Press(*panel.Pad(7), { 50, 10 });
    screenshot(w, "DrumPad");
    PointerEvents::Release(*panel.Pad(7), { 50, 10 });
    EXPECT_EQ(sent(), (QStringList { "90 47 71", "80 47 00" }));

    // The editor's menu bar over the panel, its keys working in the window.
    EXPECT_TRUE(CarriesTheEditorMenuBar(w, QSize(910, 203)));
    sent();
    QTest::keyClick(&w, Qt::Key_Z);  // typed keys play
    EXPECT_EQ(sent(), (QStringList { "90 3C 64", "80 3C 64" }));
    QTest::keyClick(&w, Qt::Key_Escape);
    EXPECT_TRUE(w.Closed());
    PumpEvents::settle();
    common.ButDP_Click();
    DrumPadWindow &again = DrumPad();
    EXPECT_NE(&again, &w);
    EXPECT_EQ(again.DrumPadCont1()->ParD()->GetCaption(), "0%");
    QTest::mouseClick(again.ExitC(), Qt::LeftButton);
    EXPECT_TRUE(again.Closed());
}

class ControllerSliders : public PerformanceTest
{
protected:
    CCSlidersWindow &open(int channel)
    {
        Declaration_Module::CUR_CHANNEL = channel;
        EXPECT_TRUE(command("OptionsCCSliders"));
        CCSlidersWindow &w = CCSliders();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&w));
        vyx->clearReceived();
        return w;
    }
    void TearDown() override
    {
        Declaration_Module::CUR_CHANNEL = 0;
        PerformanceTest::TearDown();
    }
};

TEST_F(ControllerSliders, SlidersSendTheirControllerOnTheLabelsChannel)
{
    Vyx_MIDI_Module::CC_DATA[4][26] = 33;
    CCSlidersWindow &w = open(4);
    EXPECT_EQ(w.windowTitle(), "Controller Sliders");
    EXPECT_EQ(w.size(), QSize(576, 218));
    EXPECT_TRUE(WindowOpen<CCSlidersWindow>());
    EXPECT_EQ(w.MIDIbox()->text(), "Chn. 5");
    EXPECT_EQ(w.Slider(6)->mValue, 33);  // loaded from the controller table
    const int controllers[] = { 12, 13, 22, 23, 24, 25, 26, 27, 28 };
    for (int i = 0; i < 9; ++i) {
        EXPECT_EQ(w.Slider(i)->CCNumber, controllers[i]);
        EXPECT_EQ(w.Slider(i)->Channel, 4);
        EXPECT_EQ(w.Slider(i)->geometry(), QRect(20 + 50 * i, 22, 50, 174));
    }
    screenshot(w, "CCSliders");

    emit w.Slider(3)->ValueChanged(100);
    EXPECT_EQ(sent(), QStringList { "B4 17 64" });
    EXPECT_EQ(Vyx_MIDI_Module::CC_DATA[4][23], 100);
    EXPECT_EQ(w.Slider(3)->mValue, 100);

    MenuPicker picker;
    picker.picks = { pick("Channel 16"), nullptr };
    PointerEvents::Press(*w.MIDIbox(), { 2, 2 });
    EXPECT_EQ(picker.shown.front().size(), 16);
    EXPECT_EQ(w.MIDIbox()->text(), "Chn. 16");
    emit w.Slider(0)->ValueChanged(127);
    EXPECT_EQ(sent(), QStringList { "BF 0C 7F" });
    EXPECT_EQ(w.Slider(6)->mValue, 0);  // a channel never used loads 0
    PointerEvents::Press(*w.MIDIbox(), { 2, 2 });  // dismissed: the channel stays
    EXPECT_EQ(w.MIDIbox()->text(), "Chn. 16");
    EXPECT_EQ(w.Slider(0)->Channel, 15);
    EXPECT_EQ(w.windowTitle(), "Controller Sliders");
}

// The value labels stand on one flat black picture the size of the slider's own label, not on
// the bevel a slider draws for itself.
TEST_F(ControllerSliders, TheValueLabelsShareOneBlackPicture)
{
    CCSlidersWindow &w = open(0);
    const QImage &label = w.Slider(0)->LabP;
    EXPECT_EQ(label.size(), QSize(40, 14));
    for (int i = 0; i < 9; ++i) {
        const QImage &own = w.Slider(i)->LabP;
        EXPECT_EQ(own.cacheKey(), label.cacheKey()) << i;
        EXPECT_EQ(own.pixelColor(0, 0), QColor(0, 0, 0)) << i;
        EXPECT_EQ(own.pixelColor(39, 13), QColor(0, 0, 0)) << i;
    }
    // Drawn: the label's corners are black, as its middle around the value's text.
    const QImage drawn = w.Slider(3)->grab().toImage();
    const int left = (w.Slider(3)->width() - 40) / 2, top = w.Slider(3)->height() - 14;
    for (const QPoint at : { QPoint(left, top), QPoint(left + 39, top), QPoint(left, top + 13),
             QPoint(left + 39, top + 13) })
        EXPECT_EQ(drawn.pixelColor(at), QColor(0, 0, 0)) << at.x() << "," << at.y();
}

// A note sounds as long as its key is held: the release ends it whatever Shift did to the key's
// text in between, and a key whose press played nothing ends nothing.
TEST_F(ControllerSliders, AHeldNoteEndsWithItsKeyWhateverShiftDid)
{
    CCSlidersWindow &w = open(0);
    QLineEdit *field = w.CloseField();
    // The key's text as the keyboard gives it, with or without Shift.
    const auto key = [field](QTest::KeyAction action, Qt::Key k, const char *text, bool shift) {
        QTest::sendKeyEvent(action, field, k, QString::fromLatin1(text), shift ? Qt::ShiftModifier : Qt::NoModifier);
    };
    key(QTest::Press, Qt::Key_Z, "z", false);
    EXPECT_EQ(sent(), QStringList { "90 3C 64" });
    key(QTest::Press, Qt::Key_Shift, "", true);
    key(QTest::Release, Qt::Key_Z, "Z", true);
    EXPECT_EQ(sent(), QStringList { "80 3C 64" });
    key(QTest::Press, Qt::Key_X, "X", true);  // plays nothing
    key(QTest::Release, Qt::Key_Shift, "", false);
    key(QTest::Release, Qt::Key_X, "x", false);  // no note of its own to end
    EXPECT_EQ(sent(), QStringList());
    key(QTest::Press, Qt::Key_X, "x", false);
    key(QTest::Release, Qt::Key_X, "x", false);
    EXPECT_EQ(sent(), (QStringList { "90 3E 64", "80 3E 64" }));
}

TEST_F(ControllerSliders, SlidersFollowControllersOnTheirChannel)
{
    CCSlidersWindow &w = open(4);
    Vyx_MIDI_Module::SysexFilter(shortMessage(0xB4, 26, 64));
    Vyx_MIDI_Module::SysexFilter(shortMessage(0xB4, 7, 90));  // not a drawbar
    Vyx_MIDI_Module::SysexFilter(shortMessage(0xB2, 27, 50));  // another channel
    EXPECT_TRUE(w.TimCC().isActive());
    w.TimCC_Action();
    EXPECT_EQ(w.Slider(6)->mValue, 64);
    EXPECT_EQ(w.Slider(6)->nValue, 64);
    EXPECT_EQ(w.Slider(7)->mValue, 0);
    EXPECT_EQ(Vyx_MIDI_Module::CC_DATA[2][27], 50);

    // Typed keys play; "w" closes; afterwards controllers still reach the table.
    QTest::keyClick(w.CloseField(), Qt::Key_Z);
    EXPECT_EQ(sent(), (QStringList { "90 3C 64", "80 3C 64" }));
    EXPECT_EQ(w.windowTitle(), "Controller Sliders");
    QTest::keyClick(w.CloseField(), Qt::Key_W);
    EXPECT_TRUE(w.Closed());
    EXPECT_FALSE(WindowOpen<CCSlidersWindow>());
    PumpEvents::settle();
    Vyx_MIDI_Module::SysexFilter(shortMessage(0xB4, 28, 11));
    EXPECT_EQ(Vyx_MIDI_Module::CC_DATA[4][28], 11);
    CCSlidersWindow &again = open(4);
    EXPECT_NE(&again, nullptr);
    EXPECT_EQ(again.Slider(8)->mValue, 11);
}
