/*
 * Checks the key-map categories at three levels: the fixed ID lists, the two categories computed
 * from whatever the store names, and the rows a selector shows. The store is replaced by two
 * callables, one giving the name of an ID and one telling whether its data is held, so each test
 * decides what exists. Category and Rows take these callables as arguments, while Fixed and Known
 * work without them.
 */
#include <gtest/gtest.h>

#include <QSet>

#include "controls/KeyMapLists.h"

namespace {

// A store that names exactly the given IDs.
KeyMapLists::NameOf namesOnly(QSet<qint64> ids)
{
    // The set is captured by copy, so the returned callable stays valid after the parameter is
    // gone. An ID outside the set gives a null string, which stands for "no name".
    return [ids](qint64 id) { return ids.contains(id) ? QStringLiteral("Map %1").arg(id) : QString(); };
}

}  // namespace

TEST(KeyMapLists, FixedListsInTheirOwnOrder)
{
    using L = QList<qint64>;
    EXPECT_EQ(KeyMapLists::Fixed(QStringLiteral("Clavier")), (L { 64, 65, 66, 67, 830, 833, 834, 68, 69 }));
    const L percussion = KeyMapLists::Fixed(QStringLiteral("Percussion"));
    ASSERT_EQ(percussion.size(), 54);
    // The order is part of the contract: 369 stands between 278 and 279, so sorting the list by ID
    // would break it.
    EXPECT_EQ(percussion.mid(13, 10), (L { 274, 275, 280, 276, 277, 278, 369, 279, 273, 359 }));
    EXPECT_TRUE(KeyMapLists::Fixed(QStringLiteral("Brass")).contains(311));
    EXPECT_TRUE(KeyMapLists::Fixed(QStringLiteral("Synth Waveforms")).contains(324));
    EXPECT_TRUE(KeyMapLists::Fixed(QStringLiteral("Classic Key Misc")).contains(825));
    EXPECT_TRUE(KeyMapLists::Fixed(QStringLiteral("Synth Waveforms")).contains(825));
    EXPECT_TRUE(KeyMapLists::Fixed(QStringLiteral("Silence")).isEmpty());
    // Names match by case: "Piano" has a list, "piano" gives an empty one.
    EXPECT_TRUE(KeyMapLists::Fixed(QStringLiteral("piano")).isEmpty());

    // 26 fixed lists of 481 entries, 416 distinct IDs 1-899, none twice in a list.
    const QList<QString> names = KeyMapLists::CategoryNames();
    ASSERT_EQ(names.size(), 28);
    EXPECT_EQ(names[21], QStringLiteral("String Sections - Full, Single Inst."));
    qsizetype entries = 0;
    QSet<qint64> distinct;
    // The last two of the 28 categories are left out, as the totals below cover the fixed lists
    // alone.
    for (qsizetype i = 0; i < 26; ++i) {
        const L ids = KeyMapLists::Fixed(names[i]);
        EXPECT_EQ(QSet<qint64>(ids.begin(), ids.end()).size(), ids.size()) << names[i].toStdString();
        entries += ids.size();
        distinct.unite(QSet<qint64>(ids.begin(), ids.end()));
    }
    // The 65 entries beyond the distinct IDs are repeats across lists, such as 825, which stands
    // in two of them.
    EXPECT_EQ(entries, 481);
    EXPECT_EQ(distinct.size(), 416);
    for (qint64 id : distinct)
        EXPECT_TRUE(id >= 1 && id <= 899 && KeyMapLists::Known(id)) << id;
    EXPECT_FALSE(KeyMapLists::Known(0));
    EXPECT_FALSE(KeyMapLists::Known(41));
}

TEST(KeyMapLists, UserAndOtherComeFromTheStore)
{
    using L = QList<qint64>;
    // The IDs sit on the edges: 0 and 40 are named but belong to neither category, and 2560 and
    // 2561 lie on either side of the border between User and Other.
    const auto names = namesOnly({ 0, 40, 41, 999, 2560, 2561, 5120 });
    EXPECT_EQ(KeyMapLists::Category(QStringLiteral("User"), names), (L { 41, 999, 2560 }));
    EXPECT_EQ(KeyMapLists::Category(QStringLiteral("Other..."), names), (L { 2561, 5120 }));
    const auto none = namesOnly({});
    EXPECT_TRUE(KeyMapLists::F_User(none).isEmpty());
    EXPECT_TRUE(KeyMapLists::F_Other(none).isEmpty());
    EXPECT_EQ(KeyMapLists::Category(QStringLiteral("Piano"), none).size(), 40);  // fixed, whatever is stored
}

TEST(KeyMapLists, RowsOfTheSelector)
{
    const auto names = namesOnly({ 1, 3, 66, 830, 4000 });
    const auto held
        = [](qint64 id) { return id == 1 || id == 3 || id == 66 || id == 830 || id == 4000 || id == 7; };
    const auto ids = [&](const char *category) {
        QList<qint64> r;
        for (const auto &row : KeyMapLists::Rows(QString::fromLatin1(category), names, held))
            r << row.id;
        return r;
    };
    using L = QList<qint64>;
    // Of the nine Clavier IDs just these two are named and held here.
    EXPECT_EQ(ids("Clavier"), (L { 66, 830 }));
    EXPECT_EQ(ids("Found"), (L { 1, 3, 7, 66, 830, 4000 }));  // data, named or not
    // 999 is neither named nor held here, so this row and its name do not depend on the store.
    EXPECT_EQ(ids("Silence"), L { 999 });
    EXPECT_EQ(
        KeyMapLists::Rows(QStringLiteral("Silence"), names, held).value(0).name, QStringLiteral("Silence"));
    EXPECT_TRUE(ids("Nothing").isEmpty());
    const auto all = KeyMapLists::Rows(QStringLiteral("All"), names, held);
    // All has one row for each ID from 1, so row i holds ID i + 1, and an ID without a name keeps
    // its row with an empty text.
    ASSERT_EQ(all.size(), 5120);
    EXPECT_EQ(all.first().id, 1);
    EXPECT_EQ(all.last().id, 5120);
    EXPECT_EQ(all[1].name, QString());
    EXPECT_EQ(all[2].name, QStringLiteral("Map 3"));
}
