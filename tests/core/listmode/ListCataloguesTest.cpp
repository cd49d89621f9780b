/*
 * Walks the parameter lists and looks up each listed name under its group's title, so that a row
 * offered to the user cannot lead nowhere. The catalogues supply titles and names, and Dispatch
 * turns a pair of them into a number and a mode. A second test pins the list sizes and a few rows,
 * which catches a name that was dropped or added by accident.
 */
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
    // A span only points at its groups, so the local arrays below must outlive the families built
    // from them.
    std::span<const Group> groups;
};

// Every row a group lists reaches a number through its own title, and within one group no number
// stands twice; a family that shares one map has no number twice across its groups.
TEST(ListCatalogues, EveryListedNameDispatchesUnderItsOwnTitle)
{
    // The master table and the two MIDI lists are parameter lists of their own, each one group.
    const Group master[] = {
        { "Master Config", "Edit Master Table Parameter", MasterTable },
    };
    const Group midi[] = {
        { "MIDI Receive", "Edit MIDI Receive Parameter", MidiReceive },
        { "MIDI Transmit", "Edit MIDI Transmit Parameter", MidiTransmit },
    };
    const Family families[] = {
        { "master table", master },
        { "MIDI", midi },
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
        // Dispatch gets nothing but the title to tell groups apart, so two groups of one family
        // must not share one.
        QSet<QString> titles;
        for (const Group &g : f.groups) {
            const QString title = QLatin1String(g.title);
            EXPECT_FALSE(titles.contains(title)) << f.what << ": " << g.title;
            titles.insert(title);
            // Starts empty for each group, so a repeat is looked for among the rows of one title.
            QSet<qint64> seen;
            for (const Name &n : g.names) {
                // Title and name are passed on untouched, because closing blanks and carriage
                // returns count in the match.
                const auto r = Dispatch(title, QLatin1String(n.text));
                // Dispatch answers -1 for a pair it doesn't know, while 0 is a real number, as for
                // "Key Map 1".
                EXPECT_GE(r.number, 0) << f.what << ": " << g.title << " / " << n.text;
                EXPECT_FALSE(r.mode.isEmpty()) << g.title << " / " << n.text;
                EXPECT_FALSE(seen.contains(r.number)) << g.title << " / " << n.text;
                seen.insert(r.number);
            }
        }
    }
    // The effect routing groups are built from stems; each row dispatches under its group's title.
    for (const char *prefix : { "Master ", "Setup " }) {
        for (const QString &row : EffectGroupRows(QLatin1String(prefix))) {
            const auto g = EffectGroup(QLatin1String(prefix), row);
            // Must stop the test here, since the group is dereferenced on the next lines.
            ASSERT_TRUE(g) << prefix << row.toStdString();
            QSet<qint64> seen;
            for (const QString &name : g->rows) {
                const auto r = Dispatch(g->title, name);
                EXPECT_GE(r.number, 0) << g->title.toStdString() << " / " << name.toStdString();
                EXPECT_FALSE(seen.contains(r.number))
                    << g->title.toStdString() << " / " << name.toStdString();
                seen.insert(r.number);
            }
        }
    }
    for (const OrganGroup &g : OrganGroups()) {
        // Organ rows of one group can lie on different pages, so a number may stand twice as long
        // as the mode differs; the pair is what must be unique.
        QSet<QPair<QString, qint64>> seen;
        for (const PagedName &n : g.names) {
            const auto r = Dispatch(QLatin1String(g.title), QLatin1String(n.text));
            EXPECT_EQ(r.number, n.number) << g.title << " / " << n.text;
            EXPECT_EQ(r.mode, PageMode(n.page)) << g.title << " / " << n.text;
            EXPECT_FALSE(seen.contains({ r.mode, r.number })) << g.title << " / " << n.text;
            seen.insert({ r.mode, r.number });
            // Highest number accepted on each page, itself included: 100 for organ, 340 for layer
            // and 300 for the remaining page.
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
        std::size_t rows;
        std::size_t expected;
    };
    // Adds up the names over all groups of a family, so moving a name between two groups leaves
    // the sum as it was.
    auto names = [](std::span<const Group> groups) {
        std::size_t n = 0;
        for (const Group &g : groups)
            n += g.names.size();
        return n;
    };
    // A deliberate change to a catalogue has to be followed by its count here. The last two cases
    // pick zone groups by index, so the order of ZoneGroups matters as well.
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
    // The group is looked up by its row text "Program FX", which is not its title "Program FX
    // Parameter".
    EXPECT_EQ(Names(FindGroup(ProgramCommonGroups(), QStringLiteral("Program FX"))->names).size(), 14);
    EXPECT_EQ(QLatin1String(FindGroup(ProgramCommonGroups(), QStringLiteral("Program FX"))->title),
        "Program FX Parameter");
    EXPECT_EQ(Names(OrganGroups()[1].names), QStringList({ "Out Gain", "Out Pan", "OutPan Mode" }));
    // The closing blank belongs to the row text.
    EXPECT_EQ(QLatin1String(OrganGroups()[5].row), "Percussion ");
}

}  // namespace
