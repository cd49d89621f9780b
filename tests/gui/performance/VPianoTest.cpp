#include <QApplication>
#include <QLabel>
#include <QSlider>
#include <QtTest/qtestspontaneevent.h>

#include "../controls/PointerEvents.h"
#include "PerformanceFixture.h"
#include "controls/GuiState.h"
#include "app/Notify.h"
#include "app/OpenViews.h"
#include "app/ViewRegistry.h"
#include "controls/Button_Class.h"
#include "controls/LabelClass.h"
#include "controls/SingleWindows.h"
#include "performance/GrandPiano_Class.h"
#include "performance/ParameterP.h"
#include "performance/PerformanceWindows.h"
#include "performance/PianoKeyGeometry.h"
#include "performance/TransWin.h"
#include "performance/VPiano.h"

namespace {

// Where key k of the keyboard takes a press below the black keys, or in the black band.
QPoint white(int k)
{
    return { PianoKeyGeometry::KeyLeft(k) + 5, 70 };
}

// The keyboard alone at the host's size, dragging on, and the keys it raised.
struct PlayedKeyboard
{
    PlayedKeyboard()
    {
        keys.resize(639, 108);
        keys.DragMe = true;
        QObject::connect(&keys, &GrandPiano_Class::Key_ON, [this](int n) { on << n; });
        QObject::connect(&keys, &GrandPiano_Class::Key_OFF, [this](int n) { off << n; });
    }
    GrandPiano_Class keys;
    QList<int> on, off;
};

}  // namespace

class VPianoTest : public PerformanceTest
{
protected:
    VPianoWindow &open()
    {
        EXPECT_TRUE(command("OptionsVPiano"));
        VPianoWindow &w = VPiano();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&w));
        vyx->clearReceived();
        return w;
    }
    void click(GrandPiano_Class &keys, QPoint at)
    {
        PointerEvents::Press(keys, at);
        PointerEvents::Release(keys, at);
    }
};

TEST_F(VPianoTest, OpensFromTheMenuWithItsLabelsAndLayout)
{
    Key_Piano_Module::MIDI_CH = 0;
    VPianoWindow &w = open();
    EXPECT_TRUE(w.isVisible());
    EXPECT_EQ(w.windowTitle(), "Piano");
    EXPECT_EQ(w.size(), QSize(841, 120));
    EXPECT_EQ(w.minimumWidth(), 200);
    EXPECT_EQ(w.maximumWidth(), 1480);
    EXPECT_EQ(w.MIDIbox()->text(), "Chn. 1");
    EXPECT_EQ(w.LabVol()->text(), "Vel.100");
    EXPECT_EQ(w.LabOct()->text(), " Oct + 3");
    EXPECT_EQ(w.LabChord()->Caption(), "NONE");
    EXPECT_EQ(w.GrandP()->geometry(), QRect(70, 8, 639, 108));
    EXPECT_EQ(w.GrandP()->cursor().shape(), Qt::PointingHandCursor);
    EXPECT_TRUE(w.CTrans()->isVisible());
    EXPECT_FALSE(w.Slid()->isVisible());
    EXPECT_EQ(w.SlidMd()->Value, 0);
    EXPECT_EQ(w.SlidWh()->Value, 64);
    EXPECT_TRUE(WindowOpen<VPianoWindow>());
    screenshot(w, "VPiano");

    w.resize(200, 120);
    EXPECT_EQ(w.GrandP()->width(), 54);
    EXPECT_EQ(w.MIDIbox()->x(), 130);
    EXPECT_EQ(w.CTrans()->x(), 174);
    w.resize(841, 120);
    EXPECT_EQ(w.GrandP()->width(), 695);
    EXPECT_EQ(w.SusBut()->x(), 771);
    EXPECT_EQ(w.Slid()->x(), 819);

    // Escape hides; showing again keeps what the window had.
    w.Slid_ValueChanged(0);
    w.OpenValueSlider(3);
    w.Slid()->setValue(5);
    QTest::keyClick(&w, Qt::Key_Escape);
    EXPECT_FALSE(w.isVisible());
    EXPECT_FALSE(WindowOpen<VPianoWindow>());
    EXPECT_TRUE(command("OptionsVPiano"));
    EXPECT_EQ(&VPiano(), &w);
    EXPECT_EQ(w.Transp, 60);
    EXPECT_EQ(w.LabOct()->text(), " Oct + 5");
}

TEST_F(VPianoTest, KeysPlayOnThePianoChannelAndShowTheirNote)
{
    VPianoWindow &w = open();
    GrandPiano_Class &keys = *w.GrandP();
    click(keys, white(24));
    EXPECT_EQ(sent(), (QStringList { "90 3C 64", "80 3C 00" }));
    EXPECT_EQ(keys.Status(), "Play Chn: 1 Key: C4 Vel: 100");

    // The black band finds C sharp at offset 10 and D at offset 25.
    PointerEvents::Press(keys, { 252 + 10, 30 });
    PointerEvents::DragTo(keys, { 252 + 25, 30 });
    PointerEvents::Release(keys, { 252 + 25, 30 });
    EXPECT_EQ(sent(), (QStringList { "90 3D 64", "90 3E 64", "80 3D 00", "80 3E 00" }));

    // At octave 6 a note above 127 sends nothing, but the band still names it.
    w.OpenValueSlider(3);
    w.Slid()->setValue(6);
    click(keys, white(60));
    EXPECT_TRUE(sent().isEmpty());
    EXPECT_EQ(keys.Status(), "Play Chn: 1 Key: C10 Vel: 100");
}

// Every press but the contextual one plays; a gesture belongs to the button that started it, and
// only that button's release ends its notes.
TEST_F(VPianoTest, AnyButtonButTheContextualOnePlaysAndOnlyItsReleaseEndsTheNotes)
{
    VPianoWindow &w = open();
    GrandPiano_Class &keys = *w.GrandP();
    const auto send = [&](QEvent::Type type, QPoint at, Qt::MouseButton b, Qt::MouseButtons held) {
        PointerEvents::Send(keys, type, at, b, held);
    };
    PointerEvents::Press(keys, white(24), Qt::MiddleButton);
    PointerEvents::DragTo(keys, white(26), Qt::MiddleButton);
    EXPECT_EQ(sent(), (QStringList { "90 3C 64", "90 3E 64" }));
    PointerEvents::Release(keys, white(26), Qt::MiddleButton);
    EXPECT_EQ(sent(), (QStringList { "80 3C 00", "80 3E 00" }));

    PointerEvents::Press(keys, white(24), Qt::RightButton);
    PointerEvents::DragTo(keys, white(26), Qt::RightButton);
    PointerEvents::Release(keys, white(26), Qt::RightButton);
    EXPECT_TRUE(sent().isEmpty());

    // Chords: a second button during a left gesture neither plays nor ends it.
    const Qt::MouseButtons both = Qt::LeftButton | Qt::MiddleButton;
    PointerEvents::Press(keys, white(24));
    send(QEvent::MouseButtonPress, white(26), Qt::MiddleButton, both);
    send(QEvent::MouseButtonRelease, white(26), Qt::MiddleButton, Qt::LeftButton);
    send(QEvent::MouseButtonPress, white(26), Qt::RightButton, Qt::LeftButton | Qt::RightButton);
    send(QEvent::MouseButtonRelease, white(26), Qt::RightButton, Qt::LeftButton);
    EXPECT_EQ(sent(), QStringList { "90 3C 64" });
    PointerEvents::DragTo(keys, white(28));
    EXPECT_EQ(sent(), QStringList { "90 40 64" });
    PointerEvents::Release(keys, white(28));
    EXPECT_EQ(sent(), (QStringList { "80 3C 00", "80 40 00" }));
}

// A note-off repeats what its note-on sent, whatever changed while the key was held.
TEST_F(VPianoTest, ChordsAndChangesWhileAKeyIsHeldLeaveNothingHanging)
{
    VPianoWindow &w = open();
    MenuPicker picker;
    picker.picks = { pick("Minor(2)"), nullptr };
    w.LabChord_Click();
    EXPECT_EQ(picker.shown.front().join(','),
        "NONE,Basic,Major,Minor,Major(2),Minor(2),Major 7,Minor 7,Major 7 (2),Minor 7 (2)");
    EXPECT_EQ(w.LabChord()->Caption(), "Minor(2)");
    w.LabChord_Click();  // dismissed: nothing changes
    EXPECT_EQ(chord.ChordNo, 5);

    GrandPiano_Class &keys = *w.GrandP();
    PointerEvents::Press(keys, white(24));
    EXPECT_EQ(sent(), (QStringList { "90 3C 64", "90 43 64", "90 48 64", "90 4B 64", "90 4F 64" }));
    w.OpenValueSlider(1);
    w.Slid()->setValue(4);
    w.OpenValueSlider(3);
    w.Slid()->setValue(1);
    chord.Choose(0);
    EXPECT_EQ(Key_Piano_Module::MIDI_CH, 4);  // the octave slider did not touch the channel
    PointerEvents::Release(keys, white(24));
    EXPECT_EQ(sent(), (QStringList { "80 3C 64", "80 43 64", "80 48 64", "80 4B 64", "80 4F 64" }));
    click(keys, white(24));
    EXPECT_EQ(sent(), (QStringList { "94 24 64", "84 24 00" }));
    EXPECT_EQ(w.MIDIbox()->text(), "Chn. 5");
}

// Incoming notes light keys without sending. A lit key is the last one played, so a click on the
// note that came in last strikes nothing; the mouse-up lets go of every key shown pressed, the lit
// ones too, and ends what the mouse played.
TEST_F(VPianoTest, IncomingNotesLightKeysAndTheMouseUpLetsThemGo)
{
    VPianoWindow &w = open();
    GrandPiano_Class &keys = *w.GrandP();
    emit NOTIFY().virtualPianoKey(60, true);
    emit NOTIFY().virtualPianoKey(62, true);
    EXPECT_TRUE(keys.KON(24));
    EXPECT_TRUE(keys.KON(26));
    EXPECT_TRUE(sent().isEmpty());
    screenshot(w, "VPiano_lit");
    click(keys, white(24));  // 62 came in last: key 24 still plays
    EXPECT_EQ(sent(), (QStringList { "90 3C 64", "80 3C 00" }));
    EXPECT_FALSE(keys.KON(24));
    EXPECT_FALSE(keys.KON(26));

    emit NOTIFY().virtualPianoKey(60, true);
    click(keys, white(24));  // the key the last incoming note lit
    EXPECT_TRUE(sent().isEmpty());
    EXPECT_FALSE(keys.KON(24));
    click(keys, white(24));  // let go, it plays again
    EXPECT_EQ(sent(), (QStringList { "90 3C 64", "80 3C 00" }));
    emit NOTIFY().virtualPianoKey(200, true);  // outside the keyboard: ignored
    EXPECT_TRUE(sent().isEmpty());
}

TEST_F(VPianoTest, StripsSendModulationAndPitchAndFollowIncomingValues)
{
    VPianoWindow &w = open();
    ParameterP &mod = *w.SlidMd();
    PointerEvents::Press(mod, { 8, 0 });
    PointerEvents::DragTo(mod, { 8, 0 });
    PointerEvents::Release(mod, { 8, 0 });
    EXPECT_EQ(sent(), QStringList { "B0 01 7F" });
    EXPECT_EQ(w.GrandP()->Status(), "Modulation: 127");

    ParameterP &pitch = *w.SlidWh();
    Key_Piano_Module::MIDI_CH = 2;
    PointerEvents::Press(pitch, { 8, 48 });
    PointerEvents::DragTo(pitch, { 8, 500 });
    PointerEvents::Release(pitch, { 8, 500 });
    EXPECT_EQ(sent(), (QStringList { "E2 00 00", "E2 00 40" }));
    EXPECT_EQ(pitch.Value, 64);
    EXPECT_EQ(w.GrandP()->Status(), "Pitch: 0");

    PointerEvents::Wheel(mod, { 8, 40 }, -120);  // one step down the wheel raises the value
    EXPECT_TRUE(sent().isEmpty());  // at 127 already
    PointerEvents::Wheel(mod, { 8, 40 }, 120);
    EXPECT_EQ(sent(), QStringList { "B2 01 7E" });

    emit NOTIFY().virtualPianoWheel(0, 33);
    emit NOTIFY().virtualPianoWheel(1, 90);
    EXPECT_EQ(mod.Value, 33);
    EXPECT_EQ(pitch.Value, 90);
    EXPECT_TRUE(sent().isEmpty());
}

TEST_F(VPianoTest, ValueLabelsWheelSustainAndTypedKeys)
{
    VPianoWindow &w = open();
    PointerEvents::Press(*w.MIDIbox(), { 2, 2 });
    PointerEvents::Release(*w.MIDIbox(), { 2, 2 });
    EXPECT_TRUE(w.Slid()->isVisible());
    EXPECT_EQ(w.Slid()->maximum(), 15);
    w.Slid()->setValue(15);
    EXPECT_EQ(w.MIDIbox()->text(), "Chn. 16");
    w.MIDIbox_MouseWheel(1);  // past channel 16: nothing changes
    EXPECT_EQ(Key_Piano_Module::MIDI_CH, 15);
    Win_Manage_Module::Pref_Control[0] = -1;
    w.MIDIbox_MouseWheel(-1);
    EXPECT_EQ(Key_Piano_Module::MIDI_CH, 15);
    w.MIDIbox_MouseWheel(1);
    EXPECT_EQ(w.MIDIbox()->text(), "Chn. 15");

    PointerEvents::Press(*w.LabVol(), { 2, 2 });
    PointerEvents::Release(*w.LabVol(), { 2, 2 });
    EXPECT_EQ(w.Slid()->maximum(), 127);
    EXPECT_EQ(w.Slid()->value(), 100);
    EXPECT_EQ(Key_Piano_Module::MIDI_CH, 14);
    w.Slid()->setValue(90);
    EXPECT_EQ(w.LabVol()->text(), "Vel.90");

    QTest::mouseClick(w.SusBut(), Qt::LeftButton);
    QTest::mouseClick(w.SusBut(), Qt::LeftButton);
    EXPECT_EQ(sent(), (QStringList { "BE 40 7F", "BE 40 00" }));
    EXPECT_FALSE(w.SusBut()->mValue);
    QTest::keyClick(&w, Qt::Key_Apostrophe);  // the computer keyboard's sustain shows on the button
    EXPECT_TRUE(w.SusBut()->mValue);
    EXPECT_EQ(sent(), QStringList { "BE 40 7F" });
    QTest::keyClick(&w, Qt::Key_Tab);  // a control character does nothing
    EXPECT_TRUE(sent().isEmpty());
}

// Minimised, the piano stays open: incoming notes light its keys and the computer keyboard's
// sustain shows on its button. Hidden by the editor it is closed.
TEST_F(VPianoTest, AMinimisedPianoStaysOpen)
{
    VPianoWindow &w = open();
    QHideEvent minimised;
    QSpontaneKeyEvent::setSpontaneous(&minimised);
    QApplication::instance()->notify(&w, &minimised);
    EXPECT_TRUE(WindowOpen<VPianoWindow>());
    EXPECT_TRUE(VIEWS().IsOpen(OpenViews::VPiano));
    Key_Piano_Module::PlayNoteON("'");
    EXPECT_TRUE(w.SusBut()->mValue);
    EXPECT_EQ(sent(), QStringList { "B0 40 7F" });

    QTest::keyClick(&w, Qt::Key_Escape);
    EXPECT_FALSE(WindowOpen<VPianoWindow>());
    EXPECT_FALSE(VIEWS().IsOpen(OpenViews::VPiano));
}

TEST_F(VPianoTest, TheSpotSetsTheWindowsTransparencyAndRemembersIt)
{
    VPianoWindow &w = open();
    PointerEvents::Press(*w.CTrans(), { 3, 3 });
    TransWin &pop = TransWin::Instance();
    EXPECT_TRUE(pop.isVisible());
    EXPECT_EQ(pop.size(), QSize(160, 35));
    EXPECT_EQ(pop.StaticT()->text(), "100 %");
    EXPECT_DOUBLE_EQ(w.windowOpacity(), 1.0);  // nothing changes until the slider moves
    pop.Slider1()->setValue(5);  // the slider stops at 10
    EXPECT_EQ(pop.StaticT()->text(), "10 %");
    pop.Slider1()->setValue(50);
    EXPECT_NEAR(w.windowOpacity(), 0.5, 0.01);
    EXPECT_EQ(GuiState::TransPar[9], 50);
    pop.hide();
    pop.Slider1()->setValue(100);
    GuiState::TransPar[9] = 50;
    w.CTrans_MouseDown();
    EXPECT_EQ(pop.StaticT()->text(), "50 %");

    MacModule::MACX = false;
    SingleWindows::Reset();
    VPianoWindow &other = VPiano();
    other.show();
    EXPECT_FALSE(other.CTrans()->isVisible());
}

// Keys the host marks pressed: the last one marked takes no Key_ON from a press, and the mouse-up
// raises Key_OFF, in ascending order, for every key marked pressed, whoever marked it.
TEST(PianoControls, KeysTheHostMarksAreLetGoByTheMouseUp)
{
    const auto at = [](int k) { return QPoint { PianoKeyGeometry::KeyLeft(k) + 5, 70 }; };
    struct Case
    {
        const char *what;
        QList<int> marked;    // Paint_KeyDN in this order before the press
        QList<int> unmarked;  // then Paint_KeyUP
        int pressed;
        QList<int> on, off;
    };
    const Case cases[] = {
        { "the key just marked", { 24 }, {}, 24, {}, { 24 } },
        { "another key", { 30, 5 }, {}, 0, { 0 }, { 0, 5, 30 } },
        { "a key marked before the last", { 24, 26 }, {}, 24, { 24 }, { 24, 26 } },
        { "a key marked and released", { 24 }, { 24 }, 24, { 24 }, { 24 } },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        PlayedKeyboard played;
        GrandPiano_Class &keys = played.keys;
        for (int n : c.marked)
            keys.Paint_KeyDN(n);
        for (int n : c.unmarked)
            keys.Paint_KeyUP(n);
        PointerEvents::Press(keys, at(c.pressed));
        PointerEvents::Release(keys, at(c.pressed));
        EXPECT_EQ(played.on, c.on);
        EXPECT_EQ(played.off, c.off);
        for (int n = 0; n < 128; ++n)
            EXPECT_FALSE(keys.KON(n)) << n;
    }
}

// While the mouse holds a key, an incoming note that begins or ends elsewhere does not make the
// next small move strike the held key again, and the held key's own release still comes.
TEST(PianoControls, IncomingNotesDuringAGestureDoNotStrikeTheHeldKeyAgain)
{
    PlayedKeyboard played;
    GrandPiano_Class &keys = played.keys;
    PointerEvents::Press(keys, { 5, 70 });
    keys.Paint_KeyDN(30);
    PointerEvents::DragTo(keys, { 6, 70 });
    keys.Paint_KeyUP(30);
    PointerEvents::DragTo(keys, { 7, 70 });
    keys.Paint_KeyUP(0);  // the incoming note on the held key ends
    EXPECT_TRUE(keys.KON(0));
    PointerEvents::DragTo(keys, { 8, 70 });
    PointerEvents::Release(keys, { 8, 70 });
    EXPECT_EQ(played.on, QList<int> { 0 });
    EXPECT_EQ(played.off, QList<int> { 0 });
}

// The drawn controls alone: what the keyboard and the strips take and what they refuse.
TEST(PianoControls, KeyboardAndStripsRefuseWhatLiesOutside)
{
    GrandPiano_Class keys;
    keys.resize(639, 108);
    QList<int> on, off;
    QObject::connect(&keys, &GrandPiano_Class::Key_ON, [&](int n) { on << n; });
    QObject::connect(&keys, &GrandPiano_Class::Key_OFF, [&](int n) { off << n; });
    PointerEvents::Press(keys, { 10, 96 });  // the status band takes no press
    PointerEvents::Press(keys, { 639, 10 });  // nor the control's width
    PointerEvents::Press(keys, { 10, 10 }, Qt::RightButton);
    EXPECT_TRUE(on.isEmpty());
    PointerEvents::Press(keys, { 5, 70 });  // the first press after opening plays key 0
    PointerEvents::DragTo(keys, { 30, 70 });  // DragMe is off: a drag plays nothing
    PointerEvents::Release(keys, { 30, 70 });
    EXPECT_EQ(on, QList<int> { 0 });
    EXPECT_EQ(off, QList<int> { 0 });

    keys.DragMe = true;
    PointerEvents::Press(keys, { 5, 70 });
    PointerEvents::DragTo(keys, { 5, 20 });  // a purely vertical move is not evaluated
    PointerEvents::DragTo(keys, { 25, 70 });
    PointerEvents::DragTo(keys, { 6, 70 });  // back onto a key of this gesture plays it again
    PointerEvents::Release(keys, { 6, 70 });
    EXPECT_EQ(on, (QList<int> { 0, 0, 2, 0 }));
    EXPECT_EQ(off, (QList<int> { 0, 0, 2 }));
    keys.Paint_KeyDN(128);
    keys.Paint_KeyUP(-1);
    EXPECT_FALSE(keys.KON(127));

    ParameterP pitch(ParameterP::kPitch, 0, 127);
    EXPECT_EQ(pitch.size(), QSize(18, 90));
    int changes = 0;
    QObject::connect(&pitch, &ParameterP::ValueChanged, [&] { ++changes; });
    EXPECT_EQ(pitch.Value, 64);
    QTest::keyClick(&pitch, Qt::Key_Up);
    QTest::keyClick(&pitch, Qt::Key_Down);
    QTest::keyClick(&pitch, Qt::Key_Down);
    EXPECT_EQ(pitch.Value, 63);
    EXPECT_EQ(changes, 3);
    PointerEvents::Press(pitch, { 8, 40 });  // a click alone changes nothing
    EXPECT_EQ(changes, 3);
    pitch.SetValue(0);
    QTest::keyClick(&pitch, Qt::Key_Down);  // past the bottom: dropped
    EXPECT_EQ(pitch.Value, 0);
    EXPECT_EQ(changes, 3);
}

// A note key held on the piano is one press and one release, however the platform repeats it
// while it is held: repeats it marks, release-and-press pairs of one instant it leaves unmarked,
// and presses with no release between. A key let go and struck again is struck again. A held key
// that is no note key acts at every press the window passes on.
TEST_F(VPianoTest, AHeldComputerKeyIsOnePressAndOneRelease)
{
    VPianoWindow &w = open();
    struct Stroke
    {
        QEvent::Type type;
        quint64 at;
        bool marked;
    };
    constexpr auto P = QEvent::KeyPress;
    constexpr auto R = QEvent::KeyRelease;
    struct Case
    {
        const char *name;
        QList<Stroke> strokes;
        QStringList sent;
    };
    const QStringList once { "90 3C 64", "80 3C 64" };
    const Case cases[] = {
        { "repeats marked as such",
            { { P, 1000, false }, { R, 1660, true }, { P, 1660, true }, { R, 1700, true }, { P, 1700, true },
                { R, 1740, true }, { P, 1740, true }, { R, 2500, false } },
            once },
        { "release-and-press pairs of one instant, unmarked",
            { { P, 1000, false }, { R, 1660, false }, { P, 1660, false }, { R, 1700, false }, { P, 1700, false },
                { R, 2030, false }, { P, 2030, false }, { R, 2500, false } },
            once },
        { "presses with no release between", { { P, 1000, false }, { P, 1660, false }, { P, 1700, false },
                                                   { P, 1740, false }, { R, 2500, false } },
            once },
        { "a short stroke", { { P, 1000, false }, { R, 1080, false } }, once },
        { "let go and struck again", { { P, 1000, false }, { R, 2000, false }, { P, 2004, false }, { R, 2600, false } },
            once + once },
    };
    quint64 base = 0;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        base += 100000;  // each case at an instant of its own
        for (const Stroke &s : c.strokes) {
            QKeyEvent key(s.type, Qt::Key_Z, Qt::NoModifier, 52, 0, 0, QStringLiteral("z"), s.marked);
            key.setTimestamp(base + s.at);
            QApplication::sendEvent(&w, &key);
        }
        QStringList got;
        PumpEvents::until([&] {
            got += sent();
            return got.size() >= c.sent.size();
        }, 2000);
        QTest::qWait(100);  // a release left waiting would have ended by now
        got += sent();
        EXPECT_EQ(got, c.sent);
    }

    // The octave key held steps the octave at each of its three presses, and says so each time.
    struct Strip : Key_Piano_Module::StatusView
    {
        void ShowStatus(const QString &text) override { lines << text; }
        ~Strip() override { ViewRegistry::Withdraw<Key_Piano_Module::StatusView>(*this); }
        QStringList lines;
    } strip;
    ViewRegistry::Register<Key_Piano_Module::StatusView>(strip);
    Declaration_Module::Octave = 60;
    for (const Stroke &s : { Stroke { P, 1000, false }, Stroke { R, 1660, true }, Stroke { P, 1660, true },
             Stroke { R, 1700, false }, Stroke { P, 1700, false }, Stroke { R, 2500, false } }) {
        QKeyEvent key(s.type, Qt::Key_P, Qt::NoModifier, 33, 0, 0, QStringLiteral("p"), s.marked);
        key.setTimestamp(base + 100000 + s.at);
        QApplication::sendEvent(&w, &key);
    }
    EXPECT_EQ(Declaration_Module::Octave, 96);
    EXPECT_EQ(strip.lines, (QStringList { "Octave 4", "Octave 5", "Octave 6" }));
}
