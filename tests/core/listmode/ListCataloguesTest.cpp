#include <gtest/gtest.h>

#include <QSet>

#include "listmode/ListCatalogues.h"
#include "listmode/ParameterDispatch.h"

namespace {

using namespace ListCatalogues;
using ParameterDispatch::Dispatch;

struct Family
{
    const char *what;
    std::span<const Group> groups;
};

// Every row a group lists reaches a number through its own title, and within one group no number
// stands twice; a family that shares one map has no number twice across its groups.
TEST(ListCatalogues, EveryListedNameDispatchesUnderItsOwnTitle)
{
    const Family families[] = {
        { "program common", ProgramCommonGroups() },
        { "layer", LayerGroups() },
        { "setup common", SetupCommonGroups() },
        { "zone", ZoneGroups() },
        { "program switches", ProgramSwitchGroups() },
        { "zone controls", ZoneControlGroups() },
        { "sliders", ZoneSliderGroups() },
        { "switches", ZoneSwitchGroups() },
        { "master EQ", EQBands(false) },
        { "master compressor", CompressorGroups(false) },
        { "setup EQ", EQBands(true) },
        { "setup compressor", CompressorGroups(true) },
    };
    for (const Family &f : families) {
        QSet<QString> titles;
        for (const Group &g : f.groups) {
            const QString title = QLatin1String(g.title);
            EXPECT_FALSE(titles.contains(title)) << f.what << ": " << g.title;
            titles.insert(title);
            QSet<qint64> seen;
            for (const Name &n : g.names) {
                const auto r = Dispatch(title, QLatin1String(n.text));
                EXPECT_GE(r.number, 0) << f.what << ": " << g.title << " / " << n.text;
                EXPECT_FALSE(r.mode.isEmpty()) << g.title << " / " << n.text;
                EXPECT_FALSE(seen.contains(r.number)) << g.title << " / " << n.text;
                seen.insert(r.number);
            }
        }
    }
    for (const OrganGroup &g : OrganGroups()) {
        QSet<QPair<QString, qint64>> seen;
        for (const PagedName &n : g.names) {
            const auto r = Dispatch(QLatin1String(g.title), QLatin1String(n.text));
            EXPECT_EQ(r.number, n.number) << g.title << " / " << n.text;
            EXPECT_EQ(r.mode, PageMode(n.page)) << g.title << " / " << n.text;
            EXPECT_FALSE(seen.contains({ r.mode, r.number })) << g.title << " / " << n.text;
            seen.insert({ r.mode, r.number });
            const qint64 limit = n.page == Page::Organ ? 100 : n.page == Page::Layer ? 340 : 300;
            EXPECT_LE(n.number, limit) << n.text;
        }
    }
}

TEST(ListCatalogues, ListSizesAndRowsAreThoseTheTreeOffers)
{
    struct Case
    {
        const char *what;
        qsizetype rows;
        qsizetype expected;
    };
    auto names = [](std::span<const Group> groups) {
        qsizetype n = 0;
        for (const Group &g : groups)
            n += g.names.size();
        return n;
    };
    const Case cases[] = {
        { "program common groups", ProgramCommonGroups().size(), 3 },
        { "program common names", names(ProgramCommonGroups()), 39 },
        { "layer groups", LayerGroups().size(), 19 },
        { "layer names", names(LayerGroups()), 167 },
        { "zone controls", ZoneControlGroups().size(), 5 },
        { "sliders", ZoneSliderGroups().size(), 9 },
        { "switches", ZoneSwitchGroups().size(), 5 },
        { "program switches", ProgramSwitchGroups().size(), 8 },
        { "organ groups", OrganGroups().size(), 18 },
        { "channel / program", ZoneGroups()[0].names.size(), 22 },
        { "arp", ZoneGroups()[1].names.size(), 13 },
    };
    for (const Case &c : cases)
        EXPECT_EQ(c.rows, c.expected) << c.what;
    EXPECT_EQ(Names(FindGroup(ProgramCommonGroups(), QStringLiteral("Program FX"))->names).size(), 14);
    EXPECT_EQ(QLatin1String(FindGroup(ProgramCommonGroups(), QStringLiteral("Program FX"))->title),
        "Program FX Parameter");
    EXPECT_EQ(Names(OrganGroups()[1].names), QStringList({ "Out Gain", "Out Pan", "OutPan Mode" }));
    EXPECT_EQ(QLatin1String(OrganGroups()[5].row), "Percussion ");
}

TEST(ParameterDispatch, NamesOfTheProgramSetupZoneAndOrganCatalogues)
{
    struct Case
    {
        const char *title;
        const char *name;
        qint64 number;
        const char *mode;
    };
    const Case cases[] = {
        // program common: the blank is part of the name
        { "Program Common Parameter", "Portamento ", 104, "PRG" },
        { "Program Common Parameter", "Portamento", -1, "" },
        { "Program Common Parameter", "Program Globals", -1, "" },
        { "Program Controls Parameter", "Out Gain", 55, "PRG" },
        { "Program Common Parameter", "Pan 1", -1, "" },
        // layer: the closing carriage return counts, except for PITCH
        { "KEYMAP parameter\r", "Key Map 1", 0, "LAY" },
        { "KEYMAP parameter\r", "Envelope Control Decay Adjust", -1, "" },
        { "ENV CONTROLS parameter\r", "Envelope Control  Decay Adjust", 125, "LAY" },
        { "AMP parameter\r", "Level", 76, "LAY" },
        { "AMP parameter\r", "Level Key Track", 210, "LAY" },
        { "OUTPUT parameter", "Pan 1", -1, "" },
        { "PITCH parameter", "Pitch Hz", 228, "LAY" },
        { "PITCH parameter\r", "Pitch Hz", -1, "" },
        { "ASR 1 parameter\r", "ASR 1 Trigger", 86, "LAY" },
        // setup common
        { "Ribbon Configuration Parameter", "Section 2 Spring ", 1008, "STP" },
        { "Ribbon Configuration Parameter", "Section 2 Spring", -1, "" },
        { "Ribbon Configuration Parameter", "Mutes", -1, "" },
        { "Setup Tempo Parameter", "Tempo", 1025, "STP" },
        { "Common Set Parameter", "Tempo", -1, "" },
        { "Common Set Parameter", "Arp Sync", 1021, "STP" },
        { "EQ and Compressor Mode parameter", "Master or Setup", 2284, "STP" },
        { "EQ and Compressor Mode Parameter", "Master or Setup", -1, "" },
        // zones: the same name, another group
        { "Channel / Program parameter", "Key Zone Low", 17, "ZON" },
        { "Arp Zone", "Key Zone Low", 1032, "ZON" },
        { "Channel / Program parameter", "Transpose", 21, "ZON" },
        { "Zone Riff Parameter", "Transpose ", 264, "ZON" },
        { "Zone Riff Parameter", "Transpose", -1, "" },
        { "Zone Riff Parameter", "Tick Offset", 291, "ZON" },
        { "Program Switch 1 parameter", "SW 2 Type", -1, "" },
        { "Program Switch 2 parameter", "SW 2 Type", 796, "ZON" },
        { "Program Switch 8 parameter", "SW 8 Exit State", 855, "ZON" },
        // controllers, sliders, switches
        { "Wheel parameter", "Pitch Wheel Up Scale", 402, "ZON" },
        { "Bend parameter", "AUX Bend Rang ", 9, "ZON" },
        { "Bend parameter", "AUX Bend Rang", -1, "" },
        { "Slider A parameter", "Slider A Exit", 445, "ZON" },
        { "Slider A parameter\r", "Slider A Exit", -1, "" },
        { "Slider B parameter", "Slider B Exit", -1, "" },
        { "Slider B parameter\r", "Slider A Exit", -1, "" },
        { "Slider C parameter\r", "Slider C Exit", 465, "ZON" },
        { "Slider D parameter\r", "Slider D Exit", 475, "ZON" },
        { "Slider E parameter\r", "Slider E Exit", 545, "ZON" },
        { "Slider F parameter\r", "Slider F Exit", 555, "ZON" },
        { "Slider G parameter\r", "Slider G Exit", 565, "ZON" },
        { "Slider H parameter\r", "Slider H Exit", 575, "ZON" },
        { "Slider I parameter\r", "Slider I Exit", 585, "ZON" },
        { "Foot Switch 2 parameter", "FS 1 Type", -1, "" },
        { "Arp Switch parameter", "Arp SW Type", 736, "ZON" },
        // organ: the title decides, the page travels with the number
        { "Percussion parameter", "Volume", 46, "Qrn" },
        { "Key Click parameter", "Volume", 41, "Qrn" },
        { "Key Click parameter", "Pitch", 40, "Qrn" },
        { "Pitch parameter", "Pitch", 218, "LAY" },
        { "Percussion parameter", "Percussion", -1, "" },
        { "Percussion parameter", "Soft + SlowDecay Time", 59, "Qrn" },
        { "Percussion parameter", "Soft + Slow Decay Time", -1, "" },
        { "Tone Wheel parameter", "Upper Tonewheel Keymap", 0, "LAY" },
        { "Tone Wheel parameter", "Globals", 100, "PRG" },
        { "Tone Wheel parameter", "Upper Volume", 25, "Qrn" },
        { "Miscellaneous parameter", "Sos Pedal", 23, "LAY" },
        { "Program FX parameter", "AUX 1", 96, "PRG" },
        { "Program FX Parameter", "AUX 1 Assign", 96, "PRG" },
        { "Program FX Parameter", "AUX 1", -1, "" },
        { "ASR 1 parameter", "ASR 1 Trigger", 86, "LAY" },
        { "Function 3 parameter", "Fun. 3 Input b", 118, "LAY" },
    };
    for (const Case &c : cases) {
        const auto r = Dispatch(QString::fromLatin1(c.title), QString::fromLatin1(c.name));
        EXPECT_EQ(r.number, c.number) << c.title << " / " << c.name;
        EXPECT_EQ(r.mode, QLatin1String(c.mode)) << c.title << " / " << c.name;
    }
}

}  // namespace
