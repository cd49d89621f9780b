/*
 * Checks the stateless helpers behind the pianos, drum pads, wheel strips and note monitor against
 * tables of worked values, without a simulated instrument. Inputs are chosen on both sides of the
 * limits, so that a change in rounding, clipping or dropping shows up. The chord tests build a
 * ChordClass of their own instead of using the shared player, so a chord chosen here does not
 * carry over to another test. MIDI messages are compared as hex text, as built and before any
 * sending.
 */
#include <gtest/gtest.h>

#include "HexBytes.h"

#include "performance/ChordClass.h"
#include "performance/DrumPadVelocity.h"
#include "performance/Key_Piano_Module.h"
#include "performance/NoteMonitorMarks.h"
#include "performance/PianoKeyGeometry.h"
#include "performance/WheelStripMath.h"

TEST(PerformanceTables, KeyNamesCountOctavesFromMinusOne)
{
    // The octave in the name is key / 12 - 1: 61 is 5 * 12 + 1, so C# in octave 4. Below zero, -12
    // still gets a name, while -1 and -13 give an empty text.
    const std::pair<qint64, const char *> cases[] = {
        { 0, "C-1" },
        { 59, "B3" },
        { 60, "C4" },
        { 61, "C#4" },
        { 127, "G9" },
        { -12, "C-2" },
        { -1, "" },
        { -13, "" },
    };
    for (const auto &[key, name] : cases)
        EXPECT_EQ(Key_Piano_Module::KEYLIST(key), QString::fromLatin1(name)) << key;
}

TEST(PerformanceTables, NoteKeysMapToKeyCodesAndBack)
{
    using namespace Key_Piano_Module;
    // The position in this string is the semitone above C, and codes uses the same positions: "c"
    // stands at 3, so it is D sharp's neighbour E only at index 4, "c" itself.
    const char letters[] = "zsxdcvgbhnjm";
    const qint64 codes[] = { 6, 1, 7, 2, 8, 9, 5, 11, 4, 45, 38, 46 };
    for (qint64 offset = 0; offset < 12; ++offset) {
        EXPECT_EQ(NoteOffset(letters[offset]), offset);
        EXPECT_EQ(getKeyCode(offset), codes[offset]);
        EXPECT_EQ(getKeyNumb(codes[offset]), offset);
    }
    // 100 means "no match" in both directions of the key code lookup, while NoteOffset answers -1,
    // since 0 is the valid offset of "z".
    EXPECT_EQ(getKeyCode(12), 100);
    EXPECT_EQ(getKeyCode(-1), 100);
    EXPECT_EQ(getKeyNumb(3), 100);
    EXPECT_EQ(NoteOffset('Z'), -1);
}

TEST(PerformanceTables, OctaveAndVelocityStepStopAtTheirBounds)
{
    using namespace Key_Piano_Module;
    // One step is 12 semitones, so five steps lead from 60 to 120 and the sixth has no effect. The
    // text shows octave / 12 - 2, which makes 60 "Octave 3" although KEYLIST calls the same key
    // C4.
    qint64 octave = 60;
    QStringList shown;
    for (int i = 0; i < 6; ++i)
        shown << OctaveText(octave = OctaveStep(octave, +1));
    EXPECT_EQ(octave, 120);
    EXPECT_EQ(shown.join(','), "Octave 4,Octave 5,Octave 6,Octave 7,Octave 8,Octave 8");
    // Ten steps reach 0 from 120; the two extra ones test the lower bound.
    for (int i = 0; i < 12; ++i)
        octave = OctaveStep(octave, -1);
    EXPECT_EQ(octave, 0);
    EXPECT_EQ(OctaveText(octave), "Octave -2");
    EXPECT_EQ(OctaveText(60), "Octave 3");

    // A velocity step is 5 and is dropped whole instead of being cut to the limit: 121 goes to
    // 126, but 122 stays, as 127 is not accepted as a result. Downwards 5 may reach 0, while 4
    // stays 4.
    const std::tuple<qint64, int, qint64> velocities[] = {
        { 100, +1, 105 },
        { 121, +1, 126 },
        { 122, +1, 122 },
        { 125, +1, 125 },
        { 100, -1, 95 },
        { 5, -1, 0 },
        { 4, -1, 4 },
        { 0, -1, 0 },
    };
    for (const auto &[from, direction, to] : velocities)
        EXPECT_EQ(VelocityStep(from, direction), to) << from << " " << direction;
    EXPECT_EQ(VelocityText(125), "Note Velocity: 125");
}

TEST(PerformanceTables, ChordTypesHaveTheirNamesAndIntervals)
{
    ChordClass chord;
    EXPECT_EQ(ChordClass::ChordName(0), "NONE");
    EXPECT_EQ(ChordClass::ChordName(1), "Basic");
    EXPECT_EQ(ChordClass::ChordName(8), "Major 7 (2)");
    EXPECT_EQ(ChordClass::ChordName(10), "");
    EXPECT_EQ(ChordClass::ChordName(-1), "");

    chord.Choose(8);
    chord.Choose(1);  // a shorter chord leaves nothing of the longer one
    EXPECT_EQ(chord.NT, (QList<qint64> { 0, 7 }));
    chord.Choose(6);
    EXPECT_EQ(chord.NT, (QList<qint64> { 0, 4, 7, 10 }));
    chord.Choose(0);
    EXPECT_EQ(chord.ChordNo, 0);
    EXPECT_EQ(chord.NT, (QList<qint64> { 0, 4, 7, 10 }));  // single notes keep the last list
    chord.Choose(999);  // a dismissed menu changes nothing
    EXPECT_EQ(chord.ChordNo, 0);

    // Notes adds the chord's intervals to the key. Chord 8 on 115 would end with 131 and 134; both
    // are left out, not wrapped or clipped to 127.
    chord.Choose(5);
    EXPECT_EQ(chord.Notes(60), (QList<int> { 60, 67, 72, 75, 79 }));
    chord.Choose(8);
    EXPECT_EQ(chord.Notes(115), (QList<int> { 115, 122, 125, 127 }));
}

// The note, sustain and chord messages of the pianos are values before they are sent.
TEST(PerformanceTables, PerformanceMessagesAreBuiltAsValues)
{
    using namespace Key_Piano_Module;
    struct Case { const char *what; QByteArray built; const char *bytes; };
    // The first byte is the message kind plus the channel from 0 to 15, so a note-off on channel
    // 15 starts with 8F. Sustain is controller 64 (40h) with 7F for on and 00 for off.
    const Case cases[] = {
        {"note-on at the start octave", NoteOnMessage(0, 60, 100), "90 3C 64"},
        {"note-on of the top note", NoteOnMessage(3, 127, 100), "93 7F 64"},
        {"note-off", NoteOffMessage(0, 60, 100), "80 3C 64"},
        {"note-off at velocity 0", NoteOffMessage(15, 72, 0), "8F 48 00"},
        {"sustain on", SustainMessage(0, true), "B0 40 7F"},
        {"sustain off", SustainMessage(5, false), "B5 40 00"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(hex(c.built), c.bytes);
    }

    const auto joined = [](const QList<QByteArray> &messages) {
        QStringList out;
        for (const QByteArray &m : messages)
            out << QString::fromStdString(hex(m));
        return out;
    };
    ChordClass chord;
    chord.Choose(1);  // "Basic": 0, 7
    EXPECT_EQ(joined(chord.ChordMessages(60, true, 2, 100)), (QStringList { "92 3C 64", "92 43 64" }));
    EXPECT_EQ(joined(chord.ChordMessages(60, false, 2, 100)), (QStringList { "82 3C 64", "82 43 64" }));
    chord.Choose(8);  // "Major 7 (2)": 0, 7, 10, 12, 16, 19; the notes above 127 are left out
    EXPECT_EQ(joined(chord.ChordMessages(115, true, 0, 100)),
              (QStringList { "90 73 64", "90 7A 64", "90 7D 64", "90 7F 64" }));
}

TEST(PerformanceTables, PianoKeysSitOnTheirOctaveGrid)
{
    using namespace PianoKeyGeometry;
    // Left edges within one octave. An octave is 126 pixels wide, so key 24 + j lies 252 further
    // right and key 60 at 5 * 126 = 630.
    const int lefts[] = { 0, 11, 18, 32, 36, 54, 65, 72, 84, 90, 104, 108 };
    for (int j = 0; j < 12; ++j) {
        EXPECT_EQ(KeyLeft(j), lefts[j]);
        EXPECT_EQ(KeyLeft(24 + j), 252 + lefts[j]);
    }
    EXPECT_EQ(KeyLeft(60), 630);
}

TEST(PerformanceTables, PianoZoneFindsBlackKeysInTheirBandFirst)
{
    struct Case
    {
        int x, y, key;
    };
    // The black band ends at y 62: at x 32 that row still gives key 3, the next one key 2. Keys
    // are counted on past 127: 1350 is 10 * 126 + 90, which is key 120 + 9.
    const Case cases[] = {
        { 10, 10, 1 },  // C sharp's zone starts a pixel left of its picture
        { 10, 70, 0 },  // below the black band the white key below answers
        { 25, 10, 2 },  // between C sharp and D sharp
        { 9, 10, 0 },
        { 21, 10, 1 },
        { 22, 10, 2 },
        { 32, 62, 3 },
        { 32, 63, 2 },
        { 125, 50, 11 },
        { 126, 50, 12 },
        { 126 + 104, 0, 22 },
        { 1350, 70, 129 },
        { -1, 10, -1 },
    };
    for (const Case &c : cases)
        EXPECT_EQ(PianoKeyGeometry::PianoZone(c.x, c.y), c.key) << c.x << "," << c.y;
}

TEST(PerformanceTables, WheelStripsMapPixelsToValues)
{
    using namespace WheelStripMath;
    // The value range is spread over 90 - 14 = 76 pixels of travel. Values fall as y grows, and
    // positions beyond either end give the limit instead of running past it.
    const float range = Range(0, 127, 90, 14);  // 127 / 76
    EXPECT_FLOAT_EQ(range, float(127.0 / 76.0));
    EXPECT_EQ(DragValue(0, 0, 127, range), 127);
    EXPECT_EQ(DragValue(10, 0, 127, range), 127);
    EXPECT_EQ(DragValue(500, 0, 127, range), 0);
    EXPECT_EQ(DragValue(48, 0, 127, range), 127 - 63);
    EXPECT_EQ(ThumbTop(127, 127, range), 0);
    EXPECT_EQ(ThumbTop(0, 127, range), 76);
    EXPECT_EQ(Step(127, 1, 0, 127), 127);  // a step past a limit is dropped
    EXPECT_EQ(Step(0, -1, 0, 127), 0);
    EXPECT_EQ(Step(64, -1, 0, 127), 63);
}

TEST(PerformanceTables, MonitorMarksAndLitLayers)
{
    using namespace NoteMonitorMarks;
    // An octave takes 25 pixels: 127 is 10 * 12 + 7, so its mark is at 250 + 15 = 265.
    const int offsets[] = { 0, 3, 5, 8, 9, 10, 13, 15, 19, 21, 22, 25 };
    for (int k = 0; k < 128; ++k)
        EXPECT_EQ(MarkX(k), 25 * (k / 12) + offsets[k % 12]) << k;
    EXPECT_EQ(MarkX(127), 265);
    EXPECT_EQ(MarkX(71), MarkX(72));  // B shares its x with the C above
    // Both ends of the layer's key range count as inside.
    EXPECT_TRUE(LayerLit(36, 60, 36));
    EXPECT_TRUE(LayerLit(36, 60, 60));
    EXPECT_FALSE(LayerLit(36, 60, 61));
    EXPECT_FALSE(LayerLit(36, 60, 35));
}

TEST(PerformanceTables, PadVelocityFallsWithTheClickHeightButNeverReachesZero)
{
    // The floor of 1 matters because MIDI treats a note-on with velocity 0 as a note-off, so a
    // click at the bottom of the pad would be silent.
    const std::pair<int, int> cases[] = {
        { 0, 127 },
        { 1, 126 },
        { 10, 113 },
        { 20, 99 },
        { 45, 63 },
        { 70, 28 },
        { 88, 2 },
        { 89, 1 },
        { 90, 1 },
        { 99, 1 },
    };
    for (const auto &[y, velocity] : cases)
        EXPECT_EQ(DrumPadVelocity::Velocity(y, 100), velocity) << y;
    // The pads do not simply count up from 36: pad 7 would then be 43, not 71.
    EXPECT_EQ(DrumPadVelocity::kNotes[0], 36);
    EXPECT_EQ(DrumPadVelocity::kNotes[7], 71);
}
