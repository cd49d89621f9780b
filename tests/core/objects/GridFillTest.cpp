/*
 * Checks how the CommandModule fill functions turn a bank, a category, a list of chosen rows or an
 * object kind into the program numbers and heading of a grid. SetUp stores a few programs on both
 * sides of the search limits and gives the grid old contents. The tests then reuse that one grid
 * for several fills, so each fill has to replace what the previous one left, and the order of the
 * calls matters.
 */
#include "ProgramImages.h"
#include "controls/GridModel.h"
#include "controls/SortList.h"
#include "core/model/ModelFixture.h"
#include "model/Vyx_Program_Setup_Module.h"
#include "objects/CommandModule.h"

// Filling a grid over a small store: a few programs and setups, the rest empty.
class GridFill : public ModelFixture
{
protected:
    void SetUp() override
    {
        ModelFixture::SetUp();
        StoreProgram(5, "Zither", 1);
        StoreProgram(7, "Accordion", 1);
        StoreProgram(9, "Bells", 18);
        StoreProgram(951, "Kit", 15);
        StoreProgram(2561, "Late", 1);  // beyond the category search
        StoreProgram(4100, "GM Piano", 1);
        // An old heading and a current row of 3 make it visible when a fill fails to reset them.
        grid.ChangeMode(0, {}, 2560, QStringLiteral("old"));
        grid.setRow(3);
    }

    // Only the first Rows entries of UAU count as shown, so the comparison stops there.
    QList<qint64> rows() const { return grid.UAU.mid(0, grid.Rows); }

    GridModel grid;
    SortList list;
};

TEST_F(GridFill, Banks)
{
    struct Case
    {
        qint64 bank;
        qint64 count, first, last;
        const char *heading;
    };
    // Ordinary banks start at bank * 128 + 1: bank 19 gives 2433 and ends at 2433 + 127 = 2560.
    // Others have their own start and length, such as bank 25 with 3200 + 391 - 1 = 3590, and bank
    // 32 starts at 4096 itself. Bank 21 follows the ordinary rule but has no heading. Rows appear
    // whether or not a program is stored at the number.
    const Case cases[] = {
        { 0, 128, 1, 128, "Base 1" },
        { 19, 128, 2433, 2560, "User L" },
        { 25, 391, 3200, 3590, "VELK 64" },
        { 28, 40, 3700, 3739, "OSTREL D GRAND" },
        { 32, 128, 4096, 4223, "GM Bank" },
        { 33, 8, 951, 958, "GM Drum Kits" },
        { 21, 128, 2689, 2816, "" },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.bank);
        CommandModule::FillList_Bank(c.bank, grid);
        EXPECT_EQ(grid.ModeX, 1);
        EXPECT_EQ(grid.Rows, c.count);
        EXPECT_EQ(grid.UAU.front(), c.first);
        EXPECT_EQ(grid.UAU.back(), c.last);
        EXPECT_EQ(grid.Heading, QLatin1String(c.heading));
        EXPECT_EQ(grid.Row, -1);
        EXPECT_EQ(grid.IndexTop, 0);
    }
}

TEST_F(GridFill, CategoriesSearchTheStandardBanksOnly)
{
    // Programs 2561 and 4100 are stored with the same category as 5 and 7, yet lie past the
    // searched range.
    CommandModule::FillList_Category(1, grid);
    EXPECT_EQ(rows(), (QList<qint64> { 5, 7 }));
    EXPECT_EQ(grid.Heading, QStringLiteral("Piano"));
    CommandModule::FillList_Category(15, grid);
    EXPECT_EQ(rows(), QList<qint64> { 951 });
    // A valid category without programs still empties the grid and sets its heading, unlike an
    // invalid one.
    CommandModule::FillList_Category(3, grid);
    EXPECT_EQ(grid.Rows, 0);
    EXPECT_EQ(grid.Heading, QStringLiteral("Clavier"));
    // No such category: the caller's mistake leaves the grid with what it showed.
    CommandModule::FillList_Category(1, grid);
    for (qint64 outside : { 257, 400, -1 }) {
        CommandModule::FillList_Category(outside, grid);
        EXPECT_EQ(rows(), (QList<qint64> { 5, 7 })) << outside;
        EXPECT_EQ(grid.Heading, QStringLiteral("Piano")) << outside;
    }
}

TEST_F(GridFill, SelectedRowsReadTheirLeadingNumber)
{
    // The fraction is dropped, text without a number reads as 0, and a repeated number keeps both
    // its rows.
    list.AddRow(QStringLiteral("12.9"), QStringLiteral("a"));
    list.AddRow(QStringLiteral("abc"), QStringLiteral("b"));
    list.AddRow(QStringLiteral("300"), QStringLiteral("c"));
    list.AddRow(QStringLiteral("300"), QStringLiteral("d"));
    CommandModule::FillList_Selected(grid, list);
    EXPECT_EQ(rows(), (QList<qint64> { 12, 0, 300, 300 }));
    EXPECT_EQ(grid.Heading, QString());
    CommandModule::FillList_Selected(grid, SortList());
    EXPECT_EQ(grid.Rows, 0);
}

TEST_F(GridFill, ObjectsOfAKindInIdOrNameOrder)
{
    // Unlike the category search, this one does reach 2561 and 4100.
    CommandModule::FillList_Object(138, grid, list, QStringLiteral("Found:"), false);
    EXPECT_EQ(rows(), (QList<qint64> { 5, 7, 9, 951, 2561, 4100 }));
    EXPECT_EQ(grid.Heading, QStringLiteral("Found:"));
    // By name the order is Accordion, Bells, GM Piano, Kit, Late, Zither, which puts ID 5 last.
    // The list is filled along with the grid, with the ID in column 0 and the name in column 1.
    CommandModule::FillList_Object(138, grid, list, QStringLiteral("Sorted A...Z:"), true);
    EXPECT_EQ(rows(), (QList<qint64> { 7, 9, 4100, 951, 2561, 5 }));
    ASSERT_EQ(list.ListCount(), 6);
    EXPECT_EQ(list.Cell(0, 1), QStringLiteral("Accordion"));
    EXPECT_EQ(list.Cell(5, 0), QStringLiteral("5"));

    // For this kind the search ends before 2561, so just the object at 12 is found.
    Vyx_Program_Setup_Module::VyxOBJ()->Patt_Vel(2561).CopyFrom(QByteArray(30, 'v'));
    Vyx_Program_Setup_Module::VyxOBJ()->Patt_Vel(12).CopyFrom(QByteArray(30, 'v'));
    CommandModule::FillList_Object(164, grid, list, QString(), false);
    EXPECT_EQ(rows(), QList<qint64> { 12 });

    // Algorithms have no row: the list empties and the grid shows nothing.
    CommandModule::FillList_Object(149, grid, list, QStringLiteral("Algs"), true);
    EXPECT_EQ(list.ListCount(), 0);
    EXPECT_EQ(grid.Rows, 0);
    EXPECT_EQ(grid.Heading, QStringLiteral("Algs"));
}
