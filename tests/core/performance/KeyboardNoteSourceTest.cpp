#include "app/ViewRegistry.h"
#include "core/midi/MidiTestFixture.h"
#include "performance/ChordClass.h"

// The computer keyboard against the simulated instrument, which records every message it gets.
class KeyboardNoteSource : public MidiTest
{
protected:
    void SetUp() override
    {
        MidiTest::SetUp();
        Key_Piano_Module::Reset();
        Declaration_Module::Octave = 60;
        Declaration_Module::MIDIVolume = 100;
        chord = ChordClass();
        ViewRegistry::Register<Key_Piano_Module::StatusView>(windows);
        ViewRegistry::Register<Key_Piano_Module::SustainButtonView>(windows);
    }
    void TearDown() override
    {
        Key_Piano_Module::ReleaseAll();
        ViewRegistry::Reset();
        chord = ChordClass();
        MidiTest::TearDown();
    }
    void type(const char *keys)
    {
        for (const char *c = keys; *c; ++c)
            Key_Piano_Module::PlayNoteON(QByteArray(1, *c));
    }
    QStringList sent() { return hexList(vyx->takeReceived()); }

    ChordClass &chord = ChordClass::Player();
    // The status strip and the piano's sustain button: what they were told.
    struct Windows : Key_Piano_Module::StatusView, Key_Piano_Module::SustainButtonView
    {
        void ShowStatus(const QString &text) override { shown << text; }
        void SetSustainButton(bool on) override { button << on; }
        QStringList shown;
        QList<bool> button;
    } windows;
    QStringList &shown = windows.shown;
    QList<bool> &button = windows.button;
};

TEST_F(KeyboardNoteSource, AHeldKeyPlaysOnceAndItsReleaseEndsIt)
{
    Key_Piano_Module::MIDI_CH = 3;
    type("zzzz");  // auto-repeat
    EXPECT_EQ(sent(), QStringList { "93 3C 64" });
    Key_Piano_Module::ReleaseNoteKey("z");
    Key_Piano_Module::ReleaseNoteKey("z");
    EXPECT_EQ(sent(), QStringList { "83 3C 64" });
    type("z");
    EXPECT_EQ(sent(), QStringList { "93 3C 64" });
    EXPECT_TRUE(shown.isEmpty());
}

TEST_F(KeyboardNoteSource, ControlKeysStepOctaveVelocityAndSustain)
{
    type("ppppp");
    EXPECT_EQ(Declaration_Module::Octave, 120);
    EXPECT_EQ(shown.last(), "Octave 8");
    type("zbhm");  // 120, 127; 128 and 131 are not sent
    EXPECT_EQ(sent(), (QStringList { "90 78 64", "90 7F 64" }));
    Key_Piano_Module::ReleaseAll();
    EXPECT_EQ(sent(), (QStringList { "80 78 64", "80 7F 64" }));

    type("i");
    EXPECT_EQ(shown.last(), "Note Velocity: 105");
    type("Z?");  // upper case and unlisted keys do nothing
    EXPECT_EQ(shown.size(), 6);
    EXPECT_TRUE(sent().isEmpty());

    type("'");
    EXPECT_EQ(shown.last(), "Sustain ON");
    EXPECT_EQ(sent(), QStringList { "B0 40 7F" });
    EXPECT_EQ(hexList({ Key_Piano_Module::SustainMessage(0, true) }), QStringList { "B0 40 7F" });
    TestViews().Set(OpenViews::VPiano, true);
    type("'");
    EXPECT_EQ(sent(), QStringList { "B0 40 00" });
    EXPECT_EQ(button, QList<bool> { false });  // the open piano's button shows it instead
    EXPECT_EQ(shown.last(), "Sustain ON");
}

TEST_F(KeyboardNoteSource, SpaceSilencesEveryChannelAndKeepsHeldKeys)
{
    type("z ");
    QStringList expected { "90 3C 64" };
    for (int ch = 0; ch < 16; ++ch)
        expected << QStringLiteral("B%1 7B 00").arg(ch, 1, 16).toUpper();
    EXPECT_EQ(sent(), expected);
    Key_Piano_Module::ReleaseNoteKey("z");
    EXPECT_EQ(sent(), QStringList { "80 3C 64" });
}

// Whatever changes while a key is held, its note-off ends the notes its note-on started; its
// velocity is the one set at release: "z" at 100, then "i", then the release sends 80 3C 69.
TEST_F(KeyboardNoteSource, TheNoteOffRepeatsTheNoteOnItEnds)
{
    type("z");
    type("pi");
    Key_Piano_Module::MIDI_CH = 5;
    chord.Choose(3);
    Key_Piano_Module::ReleaseNoteKey("z");
    EXPECT_EQ(sent(), (QStringList { "90 3C 64", "80 3C 69" }));

    type("x");  // now at 72, a minor chord on channel 6, velocity 105
    EXPECT_EQ(sent(), (QStringList { "95 4A 69", "95 4D 69", "95 51 69" }));
    chord.Choose(0);
    Key_Piano_Module::MIDI_CH = 0;
    type("uu");  // velocity 95 at release
    sent();
    Key_Piano_Module::ReleaseNoteKey("x");
    EXPECT_EQ(sent(), (QStringList { "85 4A 5F", "85 4D 5F", "85 51 5F" }));
}

TEST_F(KeyboardNoteSource, ChordPlayerSendsOnlyNotesUpTo127)
{
    Key_Piano_Module::MIDI_CH = 2;
    chord.Choose(5);
    chord.PlayChord(60);
    const QStringList played { "92 3C 64", "92 43 64", "92 48 64", "92 4B 64", "92 4F 64" };
    EXPECT_EQ(sent(), played);
    EXPECT_EQ(hexList(chord.ChordMessages(60, true, 2, 100)), played);  // what goes out is the built value
    chord.Choose(8);
    chord.EndChord(115);
    const QStringList ends { "82 73 64", "82 7A 64", "82 7D 64", "82 7F 64" };
    EXPECT_EQ(sent(), ends);
    EXPECT_EQ(hexList(chord.ChordMessages(115, false, 2, 100)), ends);
    Key_Piano_Module::FirePiano(128, 100);
    Key_Piano_Module::FirePiano(127, 100);
    EXPECT_EQ(sent(), QStringList { "92 7F 64" });
}
