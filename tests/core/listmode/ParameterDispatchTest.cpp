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
        const char *title;
        const char *name;
        qint64 number;
        const char *mode;
    };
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
    };
    for (const Case &c : cases) {
        const auto r = Dispatch(QString::fromLatin1(c.title), QString::fromLatin1(c.name));
        EXPECT_EQ(r.number, c.number) << c.title << " / " << c.name;
        EXPECT_EQ(r.mode, QLatin1String(c.mode)) << c.title << " / " << c.name;
    }
    EXPECT_EQ(ParameterDispatch::StatusLine(QStringLiteral("Tune"), 4), "Parameter: \nTune  4");
}

TEST(ListCatalogues, EffectGroupsAreBuiltFromStemsAndChannels)
{
    using namespace ListCatalogues;
    const QString master = QStringLiteral("Master ");
    EXPECT_EQ(EffectGroupRows(master).size(), 7);
    struct Case
    {
        const char *name;
        std::optional<qint64> number;
    };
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
    for (const QString &row : EffectGroupRows(master)) {
        const auto group = EffectGroup(master, row);
        ASSERT_TRUE(group) << row.toStdString();
        for (const QString &name : group->rows) {
            const auto n = EffectNumber(master, name);
            ASSERT_TRUE(n) << name.toStdString();
            EXPECT_FALSE(seen.contains(*n)) << name.toStdString();
            seen.insert(*n);
        }
    }
    EXPECT_EQ(seen.size(), 88);
    EXPECT_EQ(EffectGroup(master, QStringLiteral("Master AUX 2 Send Outputs"))->rows.value(4),
              "Master Aux 2 Send Output 5");
    EXPECT_EQ(EffectGroup(QStringLiteral("Setup "), QStringLiteral("Setup AUX 1 Override"))->title,
              "Setup AUX 1 Override Parameter");
}

}  // namespace
