#include "core/midi/MidiTestFixture.h"
#include "model/Program_Banks_Module.h"
#include "model/Vyx_Program_Setup_Module.h"
#include "performance/ChordClass.h"
#include "performance/VPianoNotes.h"

// The virtual piano's keys against the simulated instrument, which records every message it gets.
class VirtualPianoNotes : public MidiTest
{
protected:
    void SetUp() override
    {
        MidiTest::SetUp();
        VPianoNotes::Reset();
        Declaration_Module::MIDIVolume = 100;
        chord = ChordClass();
    }
    void TearDown() override
    {
        VPianoNotes::Reset();
        chord = ChordClass();
        MidiTest::TearDown();
    }
    QStringList sent() { return hexList(vyx->takeReceived()); }

    ChordClass &chord = ChordClass::Player();
};

TEST_F(VirtualPianoNotes, ASingleNoteEndsWithReleaseVelocityZero)
{
    Key_Piano_Module::MIDI_CH = 3;
    VPianoNotes::Press(24, 60);
    EXPECT_TRUE(VPianoNotes::Held(24));
    EXPECT_EQ(sent(), QStringList { "93 3C 64" });
    VPianoNotes::Release(24);
    VPianoNotes::Release(24);  // a second release finds nothing held
    EXPECT_EQ(sent(), QStringList { "83 3C 00" });
    EXPECT_FALSE(VPianoNotes::Held(24));
}

// Whatever changes while a key is held, its release ends the notes its press started; a chord's
// note-offs carry the velocity set at release (20 = 14h).
TEST_F(VirtualPianoNotes, TheReleaseRepeatsWhatThePressSent)
{
    chord.Choose(8);  // "Major 7 (2)"
    VPianoNotes::Press(79, 115);
    EXPECT_EQ(sent(), (QStringList { "90 73 64", "90 7A 64", "90 7D 64", "90 7F 64" }));
    Key_Piano_Module::MIDI_CH = 7;
    Declaration_Module::MIDIVolume = 20;
    chord.Choose(0);
    VPianoNotes::Release(79);
    EXPECT_EQ(sent(), (QStringList { "80 73 14", "80 7A 14", "80 7D 14", "80 7F 14" }));

    VPianoNotes::Press(70, 142);  // above 127: nothing on, nothing off
    VPianoNotes::Release(70);
    EXPECT_TRUE(sent().isEmpty());
    VPianoNotes::Press(128, 60);
    VPianoNotes::Release(-1);
    EXPECT_TRUE(sent().isEmpty());
}

TEST_F(VirtualPianoNotes, AKeyPlayedTwiceInOneGestureEndsBothNotes)
{
    VPianoNotes::Press(0, 36);
    Key_Piano_Module::MIDI_CH = 1;
    VPianoNotes::Press(0, 36);
    EXPECT_EQ(sent(), (QStringList { "90 24 64", "91 24 64" }));
    VPianoNotes::Release(0);
    EXPECT_EQ(sent(), (QStringList { "80 24 00", "81 24 00" }));
}

