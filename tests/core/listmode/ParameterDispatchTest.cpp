/*
 * Pins how a window title and a row name together become a parameter number and a mode, and how
 * the effect routing names are built and numbered. Dispatch uses the title to choose the
 * catalogue, then looks for the name in it, so the same name can give different numbers or none.
 * For the effect groups, a prefix leads to the rows, each row to a group with title and names, and
 * each name to its number.
 */
#include <gtest/gtest.h>

#include <QSet>

#include "listmode/ListCatalogues.h"
#include "listmode/ParameterDispatch.h"

namespace {

using ParameterDispatch::Dispatch;

TEST(ParameterDispatch, TheTitleDecidesCatalogueAndPage)
{
    struct Case
    {
        // Matched to the letter, including the case of "parameter" and a closing carriage return.
        // The Bass title of the master EQ needs the return and the Treble title must not have it.
        const char *title;
        // Blanks inside and at the end count: under the compressor's output title "In  / Out" with
        // two blanks gives 231, while "In / Out" with one gives -1.
        const char *name;
        // -1 stands for a title or name that isn't found, and the mode is then empty.
        qint64 number;
        // The number alone does not identify a parameter: send level 3 of AUX 1 is 3302 for master
        // and setup alike, and only "MX" or "SX" tells them apart.
        const char *mode;
    };
    // Most names come in pairs that differ in one detail, a hit beside a miss or beside another
    // number. "Velocity Map" gives 8, 55 or 45 depending on the title. The setup's EQ and
    // compressor numbers lie 2000 above the master's, as with 193 and 2193 or 279 and 2279. Effect
    // names are more lenient about case: "Master Aux 1 Send Level 3" and "Master AUX 1 SEND LEVEL
    // 3" both give 3302. Odd spellings such as "Back Select" and "AUX Bend Rang " are the keys
    // themselves, so correcting one here breaks the lookup.
    const Case cases[] = {
        {"Master EQ Bass Parameter\r", "Bass Frequency", 193, "MEQ"},
        {"Master EQ Bass Parameter", "Bass Frequency", -1, ""},
        {"Master EQ Treble Parameter", "Treble Frequency", 197, "MEQ"},
        {"Master EQ Treble Parameter\r", "Treble Frequency", -1, ""},
        {"Edit Master Table Parameter", "Velocity Map", 8, "MT"},
        {"Edit MIDI Receive Parameter", "Velocity Map", 55, "MM"},
        {"Edit MIDI Transmit Parameter", "Velocity Map", 45, "MM"},
        {"Edit MIDI Transmit Parameter", "transpose", 62, "MM"},
        {"Edit MIDI Receive Parameter", "Transpose", -1, ""},
        {"Edit MIDI Receive Parameter", "Bank Select", -1, ""},
        {"Edit MIDI Receive Parameter", "Back Select", 59, "MM"},
        {"Master Compressor Output parameter", "Out Gain", 237, "MCP"},
        {"Master EQ Output Parameter\r", "Out Gain", 191, "MEQ"},
        {"Master EQ Output Parameter\r", "In / Out", 189, "MEQ"},
        {"Master Compressor Output parameter", "In / Out", -1, ""},
        {"Master Compressor Output parameter", "In  / Out", 231, "MCP"},
        {"Master High Band parameter", "High Make Up", 279, "MCP"},
        {"Setup High Band parameter", "High Make Up", 2279, "STP"},
        {"Setup EQ Bass Parameter\r", "Bass Frequency", 2193, "STP"},
        {"Master AUX 1 Send Level Parameter", "Master Aux 1 Send Level 3", 3302, "MX"},
        {"Master AUX 1 Send Level Parameter", "Master AUX 1 SEND LEVEL 3", 3302, "MX"},
        {"Master AUX 1 Send Level Parameter", "Setup Aux 1 Send Level 3", -1, ""},
        {"Setup AUX 1 Send Level Parameter", "Setup Aux 1 Send Level 3", 3302, "SX"},
        {"Edit Master Table Parameter", "", -1, ""},
        {"No Such Title", "Tune", -1, ""},
        // program common: the blank is part of the name
        {"Program Common Parameter", "Portamento ", 104, "PRG"},
        {"Program Common Parameter", "Portamento", -1, ""},
        {"Program Common Parameter", "Program Globals", -1, ""},
        {"Program Controls Parameter", "Out Gain", 55, "PRG"},
        {"Program Common Parameter", "Pan 1", -1, ""},
        // layer: the closing carriage return counts, except for PITCH
        {"KEYMAP parameter\r", "Key Map 1", 0, "LAY"},
        {"KEYMAP parameter\r", "Envelope Control Decay Adjust", -1, ""},
        {"ENV CONTROLS parameter\r", "Envelope Control  Decay Adjust", 125, "LAY"},
        {"AMP parameter\r", "Level", 76, "LAY"},
        {"AMP parameter\r", "Level Key Track", 210, "LAY"},
        {"OUTPUT parameter", "Pan 1", -1, ""},
        {"PITCH parameter", "Pitch Hz", 228, "LAY"},
        {"PITCH parameter\r", "Pitch Hz", -1, ""},
        {"ASR 1 parameter\r", "ASR 1 Trigger", 86, "LAY"},
        // setup common
        {"Ribbon Configuration Parameter", "Section 2 Spring ", 1008, "STP"},
        {"Ribbon Configuration Parameter", "Section 2 Spring", -1, ""},
        {"Ribbon Configuration Parameter", "Mutes", -1, ""},
        {"Setup Tempo Parameter", "Tempo", 1025, "STP"},
        {"Common Set Parameter", "Tempo", -1, ""},
        {"Common Set Parameter", "Arp Sync", 1021, "STP"},
        {"EQ and Compressor Mode parameter", "Master or Setup", 2284, "STP"},
        {"EQ and Compressor Mode Parameter", "Master or Setup", -1, ""},
        // zones: the same name, another group
        {"Channel / Program parameter", "Key Zone Low", 17, "ZON"},
        {"Arp Zone", "Key Zone Low", 1032, "ZON"},
        {"Channel / Program parameter", "Transpose", 21, "ZON"},
        {"Zone Riff Parameter", "Transpose ", 264, "ZON"},
        {"Zone Riff Parameter", "Transpose", -1, ""},
        {"Zone Riff Parameter", "Tick Offset", 291, "ZON"},
        {"Program Switch 1 parameter", "SW 2 Type", -1, ""},
        {"Program Switch 2 parameter", "SW 2 Type", 796, "ZON"},
        {"Program Switch 8 parameter", "SW 8 Exit State", 855, "ZON"},
        // controllers, sliders, switches
        {"Wheel parameter", "Pitch Wheel Up Scale", 402, "ZON"},
        {"Bend parameter", "AUX Bend Rang ", 9, "ZON"},
        {"Bend parameter", "AUX Bend Rang", -1, ""},
        {"Slider A parameter", "Slider A Exit", 445, "ZON"},
        {"Slider A parameter\r", "Slider A Exit", -1, ""},
        {"Slider B parameter", "Slider B Exit", -1, ""},
        {"Slider B parameter\r", "Slider A Exit", -1, ""},
        {"Slider C parameter\r", "Slider C Exit", 465, "ZON"},
        {"Slider D parameter\r", "Slider D Exit", 475, "ZON"},
        {"Slider E parameter\r", "Slider E Exit", 545, "ZON"},
        {"Slider F parameter\r", "Slider F Exit", 555, "ZON"},
        {"Slider G parameter\r", "Slider G Exit", 565, "ZON"},
        {"Slider H parameter\r", "Slider H Exit", 575, "ZON"},
        {"Slider I parameter\r", "Slider I Exit", 585, "ZON"},
        {"Foot Switch 2 parameter", "FS 1 Type", -1, ""},
        {"Arp Switch parameter", "Arp SW Type", 736, "ZON"},
        // organ: the title decides, the page travels with the number
        {"Percussion parameter", "Volume", 46, "Qrn"},
        {"Key Click parameter", "Volume", 41, "Qrn"},
        {"Key Click parameter", "Pitch", 40, "Qrn"},
        {"Pitch parameter", "Pitch", 218, "LAY"},
        {"Percussion parameter", "Percussion", -1, ""},
        {"Percussion parameter", "Soft + SlowDecay Time", 59, "Qrn"},
        {"Percussion parameter", "Soft + Slow Decay Time", -1, ""},
        {"Tone Wheel parameter", "Upper Tonewheel Keymap", 0, "LAY"},
        {"Tone Wheel parameter", "Globals", 100, "PRG"},
        {"Tone Wheel parameter", "Upper Volume", 25, "Qrn"},
        {"Miscellaneous parameter", "Sos Pedal", 23, "LAY"},
        {"Program FX parameter", "AUX 1", 96, "PRG"},
        {"Program FX Parameter", "AUX 1 Assign", 96, "PRG"},
        {"Program FX Parameter", "AUX 1", -1, ""},
        {"ASR 1 parameter", "ASR 1 Trigger", 86, "LAY"},
        {"Function 3 parameter", "Fun. 3 Input b", 118, "LAY"},
    };
    for (const Case &c : cases) {
        const auto r = Dispatch(QString::fromLatin1(c.title), QString::fromLatin1(c.name));
        EXPECT_EQ(r.number, c.number) << c.title << " / " << c.name;
        EXPECT_EQ(r.mode, QLatin1String(c.mode)) << c.title << " / " << c.name;
    }
    // The status text puts the name on a second line, with two blanks before the number.
    EXPECT_EQ(ParameterDispatch::StatusLine(QStringLiteral("Tune"), 4), "Parameter: \nTune  4");
}

// Covers the effect names below the level of Dispatch, by asking EffectNumber with the prefix
// instead of a title.
TEST(ListCatalogues, EffectGroupsAreBuiltFromStemsAndChannels)
{
    using namespace ListCatalogues;
    const QString master = QStringLiteral("Master ");
    EXPECT_EQ(EffectGroupRows(master).size(), 7);
    struct Case
    {
        const char *name;
        // Empty when the name has no number, where Dispatch would answer -1.
        std::optional<qint64> number;
    };
    // Channels count from 1 and numbers from the group's base, so channel 1 gives 3000 and channel
    // 16 gives 3000 + 15 = 3015. Channel 17 is out of range, and "01" is refused because the
    // channel must be written without a leading zero. "Override Chain" with and without a closing
    // blank are two different parameters, 3167 and 3162.
    const Case cases[] = {
        {"Master Allocate FX Per Channel 1", 3000},  {"Master Allocate FX Per Channel 16", 3015},
        {"Master Allocate FX Per Channel 17", {}},   {"Master Allocate FX Per Channel 01", {}},
        {"Master Aux 1 Send Output 3", 3102},        {"Master AUX 1 Override Chain", 3162},
        {"Master AUX 1 Override Chain ", 3167},      {"Master AUX 2 Override Modulation", 3175},
        {"Master AUX 1 Send Levels", {}},
    };
    for (const Case &c : cases)
        EXPECT_EQ(EffectNumber(master, QString::fromLatin1(c.name)), c.number) << c.name;

    // Every row of every group maps to its own number.
    QSet<qint64> seen;
    // The set is shared by all seven groups, so a number may not come back under another row
    // either.
    for (const QString &row : EffectGroupRows(master)) {
        const auto group = EffectGroup(master, row);
        ASSERT_TRUE(group) << row.toStdString();
        for (const QString &name : group->rows) {
            const auto n = EffectNumber(master, name);
            // Stops the test before an empty result is dereferenced.
            ASSERT_TRUE(n) << name.toStdString();
            EXPECT_FALSE(seen.contains(*n)) << name.toStdString();
            seen.insert(*n);
        }
    }
    // Repeated numbers would collapse in the set, so 88 confirms both the total of the names and
    // that they are distinct.
    EXPECT_EQ(seen.size(), 88);
    // Index 4 is the fifth name, hence output 5. The row is spelled "AUX" but the names built from
    // it "Aux". If the list were shorter, value() would give an empty string and the comparison
    // would fail without a crash.
    EXPECT_EQ(EffectGroup(master, QStringLiteral("Master AUX 2 Send Outputs"))->rows.value(4),
              "Master Aux 2 Send Output 5");
    // The group's title is the row text with " Parameter" added, and the prefix passed in must be
    // the one the row starts with.
    EXPECT_EQ(EffectGroup(QStringLiteral("Setup "), QStringLiteral("Setup AUX 1 Override"))->title,
              "Setup AUX 1 Override Parameter");
}

}  // namespace
