/*
 * Runs the BrowserLists functions against a small store that SetUp refills before each test, and
 * compares the rows they produce with IDs worked out by hand. The view functions write their
 * result into the shared grid, and some also use the shared list; the search, bank and text
 * functions return plain values. Grid and list keep their state between calls within a test, so
 * the order of calls there is part of what is checked.
 */
#include "mainwindow/BrowserLists.h"
#include "controls/GridModel.h"
#include "controls/SortList.h"
#include "core/model/ModelFixture.h"
#include "core/model/ObjSetupTestImages.h"
#include "core/objects/ProgramImages.h"
#include "model/Vyx_Program_Setup_Module.h"

// The browsers' list views over a small store: a few programs and setups, the rest empty.
class BrowserLists_ : public ModelFixture
{
protected:
    void SetUp() override
    {
        // This override hides the base SetUp, so it has to be called explicitly.
        ModelFixture::SetUp();
        // The last argument is the category. The IDs sit on range edges: 2047 is inside the user
        // range and 2048 just past it, while 3700 and 5120 lie beyond the 2560 where the searches
        // stop.
        StoreProgram(5, "Zither", 1);
        StoreProgram(7, "Accordion", 4);
        StoreProgram(1030, "Bells", 18);
        StoreProgram(2047, "Mellow", 6);
        StoreProgram(2048, "Past User", 6);
        StoreProgram(3700, "Grand", 1);
        StoreProgram(5120, "Last", 1);
        for (const auto &[id, name] : QList<QPair<int, QByteArray>> {
                 { 3, "Stage" }, { 1500, "Arena" }, { 3210, "Velk Split" }, { 2561, "Beyond" } })
            Vyx_Program_Setup_Module::VyxOBJ()->Setup(id).CopyFrom(ObjSetupTestImages::setup({}, name));
        grid.ChangeMode(0, {}, 2560, QString());
    }

    // Only the first Rows entries of UAU count as shown; with Rows at 0 the result is empty.
    QList<qint64> rows() const { return grid.UAU.mid(0, grid.Rows); }

    GridModel grid;
    SortList list;
};

TEST_F(BrowserLists_, ProgramViews)
{
    // The step in before prepares the grid, byName goes to ProgramFound, and ids are the expected
    // rows in order.
    struct Case
    {
        const char *what;
        std::function<void(GridModel &)> before;
        bool byName;
        QList<qint64> ids;
    };
    // Bank 8 starts at 8 * 128 + 1 = 1025. The ID list carries a leading 0, so it has 129 entries
    // while the row count passed is 128.
    const auto bank8 = [](GridModel &g) {
        QList<qint64> ids { 0 };
        for (int id = 1025; id <= 1152; ++id)
            ids.append(id);
        g.ChangeMode(1, ids, 128, QStringLiteral("User A"));
    };
    // Name order runs Accordion 7, Bells 1030, Grand 3700, Last 5120, Mellow 2047, Past User 2048,
    // Zither 5.
    const Case cases[] = {
        { "at opening: every existing program in ID order", [](GridModel &) {}, false,
            { 5, 7, 1030, 2047, 2048, 3700, 5120 } },
        { "A...Z over the plain grid", [](GridModel &) {}, true, { 7, 1030, 3700, 5120, 2047, 2048, 5 } },
        { "Found over a bank sorts its existing programs by name", bank8, false, { 1030 } },
        { "after A...Z, Found keeps the name order",
            [this](GridModel &g) { BrowserLists::ProgramFound(g, list, true); }, false,
            { 7, 1030, 3700, 5120, 2047, 2048, 5 } },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // An earlier A...Z changes what a later call gives, as the last case shows, so each case
        // has to start from the plain grid.
        grid.ChangeMode(0, {}, 5120, QString());
        c.before(grid);
        BrowserLists::ProgramFound(grid, list, c.byName);
        EXPECT_EQ(grid.ModeX, 1);
        EXPECT_EQ(grid.Heading, QString());
        EXPECT_EQ(rows(), c.ids);
        // Sorting must move ID and name together: the name in column 1 has to belong to the ID of
        // the same row.
        for (int r = 0; r < list.ListCount(); ++r)
            EXPECT_EQ(list.Cell(r, 1), BrowserLists::ProgramName(list.IdAt(r)));
    }
}

TEST_F(BrowserLists_, UserBanksListTheUserRangeOnlyInIdOrder)
{
    BrowserLists::UserPrograms(grid, list);
    EXPECT_EQ(rows(), (QList<qint64> { 1030, 2047 }));
    BrowserLists::UserSetups(grid, list);
    EXPECT_EQ(rows(), (QList<qint64> { 1500 }));
    // Copying an empty setup over 1500 removes the only one in the user range, so the next call
    // must leave no rows instead of the old one.
    Vyx_Program_Setup_Module::VyxOBJ()->Setup(1500).CopyFrom({});
    BrowserLists::UserSetups(grid, list);
    EXPECT_EQ(grid.Rows, 0);
}

TEST_F(BrowserLists_, SetupViews)
{
    BrowserLists::SetupFound(grid, list, true);
    EXPECT_EQ(rows(), (QList<qint64> { 1500, 2561, 3, 3210 }));
    // Unlike ProgramFound, a call without byName returns to ID order even right after a
    // name-sorted one.
    BrowserLists::SetupFound(grid, list, false);
    EXPECT_EQ(rows(), (QList<qint64> { 3, 1500, 2561, 3210 }));
    BrowserLists::SetupBoard(grid, BrowserLists::kVelkSetupFirst, BrowserLists::kVelkSetupLast);
    EXPECT_EQ(rows(), (QList<qint64> { 3210 }));
    EXPECT_EQ(grid.Heading, QString());
    // The searches go back to the plain rows from a list, and leave a plain grid as it was.
    BrowserLists::PlainForSearch(grid);
    EXPECT_EQ(grid.ModeX, 0);
    EXPECT_EQ(grid.Rows, 2560);
    // With 5120 rows and row 40 selected, a needless rebuild would show up as 2560 rows or a moved
    // selection.
    grid.ChangeMode(0, {}, 5120, QString());
    grid.setRow(40);
    BrowserLists::PlainForSearch(grid);
    EXPECT_EQ(grid.Rows, 5120);
    EXPECT_EQ(grid.Row, 40);
}

TEST_F(BrowserLists_, SearchItemsOfferTheExistingObjectsOneTo2560)
{
    struct Case
    {
        const char *mode;
        QStringList texts;
    };
    // Name searches also come in ID order, so Zither (5) precedes Accordion (7). An unknown mode
    // yields no items.
    const Case cases[] = {
        { "By Program Name Search", { "Zither", "Accordion", "Bells", "Mellow", "Past User" } },
        { "By Program Number", { "5 Zither", "7 Accordion", "1030 Bells", "2047 Mellow", "2048 Past User" } },
        { "By Setup Name Search", { "Stage", "Arena" } },
        { "By Setup Number", { "3 Stage", "1500 Arena" } },
        { "By Nothing", {} },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.mode);
        QStringList texts;
        for (const auto &item : BrowserLists::SearchItems(QLatin1String(c.mode)))
            texts << item.text;
        EXPECT_EQ(texts, c.texts);
    }
}

// A bank lists every slot, an empty one as its ID and a blank; a category its existing programs
// up to 2560, in ID order.
TEST_F(BrowserLists_, BankAndCategorySearchItems)
{
    // Returns the texts and the IDs as parallel lists; index is the bank or the category,
    // depending on the mode.
    auto texts = [](const char *mode, qint64 index) {
        QStringList t;
        QList<qint64> ids;
        for (const auto &item : BrowserLists::SearchItems(QLatin1String(mode), index)) {
            t << item.text;
            ids << item.id;
        }
        return std::pair { t, ids };
    };
    // Bank 0 holds IDs 1 to 128, so position 4 is ID 5.
    const auto [bank0, ids0] = texts("By Program Bank", 0);
    ASSERT_EQ(bank0.size(), 128);
    EXPECT_EQ(bank0.at(0), QStringLiteral("1 "));
    EXPECT_EQ(bank0.at(4), QStringLiteral("5 Zither"));
    EXPECT_EQ(bank0.at(6), QStringLiteral("7 Accordion"));
    EXPECT_EQ(ids0.first(), 1);
    EXPECT_EQ(ids0.last(), 128);
    // Bank 15 runs from 15 * 128 + 1 = 1921 to 2048, which puts 2047 and 2048 at positions 126 and
    // 127.
    const auto [bank15, ids15] = texts("By Program Bank", 15);
    ASSERT_EQ(bank15.size(), 128);
    EXPECT_EQ(bank15.mid(126), (QStringList { "2047 Mellow", "2048 Past User" }));
    // Grand and Last share category 1 but have IDs above 2560.
    EXPECT_EQ(texts("By Category", 1).first, QStringList { "5 Zither" });
    EXPECT_EQ(texts("By Category", 6).first, (QStringList { "2047 Mellow", "2048 Past User" }));
    EXPECT_TRUE(texts("By Category", 2).first.isEmpty());
}

TEST_F(BrowserLists_, SearchModesAreNamedWhateverTheirCase)
{
    EXPECT_EQ(
        BrowserLists::SearchModeOf(QStringLiteral("by program bank")), QStringLiteral("By Program Bank"));
    EXPECT_EQ(
        BrowserLists::SearchModeOf(QStringLiteral("BY SETUP NUMBER")), QStringLiteral("By Setup Number"));
    // Letter case is ignored, but the whole name must match: a mere beginning gives an empty
    // string.
    EXPECT_EQ(BrowserLists::SearchModeOf(QStringLiteral("By Program")), QString());
    EXPECT_EQ(BrowserLists::SearchModeOf(QString()), QString());
}

TEST_F(BrowserLists_, BanksOfTheBankButtonsAndTheFunctionBar)
{
    struct Case
    {
        qint64 bank, first;
    };
    // Banks 0 to 19 start at bank * 128 + 1, so 9 gives 1153. Banks such as 28 and 33 have starts
    // outside that formula, and a bank without a start gives -1.
    const Case first[] = { { 0, 1 }, { 9, 1153 }, { 19, 2433 }, { 25, 3200 }, { 28, 3700 }, { 32, 4096 },
        { 33, 951 }, { 20, -1 }, { 26, -1 } };
    for (const Case &c : first)
        EXPECT_EQ(BrowserLists::BankFirstProgram(c.bank), c.first) << c.bank;
    // The menus open on the bank of the program's ID div 128, so 128 opens bank 1 although bank 0's
    // list shows it; a bank whose slots pass the store's last (5120) on none.
    struct Held
    {
        qint64 id, bank;
    };
    // 4223 / 128 gives 32 and 4224 / 128 gives 33. ID -1 needs its own answer, since integer
    // division would turn it into bank 0. The numbering differs from BankFirstProgram: bank 33
    // starts at 951 there, yet 951 belongs to bank 7 here.
    const Held held[] = { { 1, 0 }, { 127, 0 }, { 128, 1 }, { 129, 1 }, { 2560, 20 }, { 951, 7 }, { 0, 0 },
        { -1, -1 }, { 3200, 25 }, { 3700, 28 }, { 4096, 32 }, { 4223, 32 }, { 4224, 33 }, { 4992, 39 },
        { 5120, -1 } };
    for (const Held &h : held)
        EXPECT_EQ(BrowserLists::FunctionBarBank(h.id), h.bank) << h.id;
}

TEST_F(BrowserLists_, DisplayTexts)
{
    // The marker is cut only from the end, along with the outer blanks; at the start it stays part
    // of the name.
    EXPECT_EQ(BrowserLists::RenameStartText(QStringLiteral(" Drawbars -Qrn-")), QStringLiteral("Drawbars"));
    EXPECT_EQ(BrowserLists::RenameStartText(QStringLiteral("-Qrn- Lead ")), QStringLiteral("-Qrn- Lead"));
    Program_Banks_Module::CategorySet[4] = QStringLiteral("Split");
    EXPECT_EQ(BrowserLists::SetupDisplayLines(7, QStringLiteral("Stage"), 4, 3),
        (QStringList { "0007   Stage", "Split", "Zones: 3" }));
    // A category of 999 leaves its line empty but in place, so the zone count does not move up.
    EXPECT_EQ(BrowserLists::SetupDisplayLines(7, QString(), 999, 0).at(1), QString());
}
