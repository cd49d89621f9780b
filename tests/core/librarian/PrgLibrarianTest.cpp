#include <gtest/gtest.h>

#include "librarian/Lib_Prg_Module.h"
#include "librarian/PrgLibrarian.h"
#include "model/Program_Banks_Module.h"
#include "model/VyxClass.h"

namespace {

using namespace PrgLibrarian;

ObjProgramClass program(const QByteArray &name, int category, char fill = '\x11')
{
    ObjProgramClass p;
    QByteArray image = name.leftJustified(20, '\0') + QByteArray(100, fill);
    image[30] = char(category);
    p.CopyFrom(image);
    return p;
}

QList<QByteArray> names(int category)
{
    QList<QByteArray> out;
    for (int k = 0; k < Lib_Prg_Module::LIB_PRG_SIZE[size_t(category)]; ++k)
        out.append(Lib_Prg_Module::LIB_PRG[size_t(category)][size_t(k)].Name());
    return out;
}

QStringList texts(const Menu &menu)
{
    QStringList out;
    for (const MenuItem &item : menu)
        out.append(item.text);
    return out;
}

class PrgLibrarianTest : public ::testing::Test
{
protected:
    void SetUp() override { Lib_Prg_Module::Reset(); }
    void TearDown() override { Lib_Prg_Module::Reset(); }
    VyxClass store;
};

}  // namespace

TEST_F(PrgLibrarianTest, BankRowsAndWriteRangesStayInsideTheBank)
{
    EXPECT_EQ(IdOfRow(3, 5), 390);
    EXPECT_EQ(UpperLimit(19), 2560);
    struct Case
    {
        qint64 start, count, upper, last;
    };
    // Five programs at 1149 of "User A" (last ID 1152) write four; five at 126 of bank 0 write three.
    const Case cases[]
        = { { 1149, 5, 1152, 1152 }, { 126, 5, 128, 128 }, { 10, 3, 128, 12 }, { 10, 1, 128, 10 } };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.start);
        EXPECT_EQ(LastTarget(c.start, c.count, c.upper), c.last);
    }
}

TEST_F(PrgLibrarianTest, QuestionsNameTheFirstAndLastReplacedPrograms)
{
    EXPECT_EQ(PasteQuestion(" Grand ", "Pad", "Lead ", 1),
        QStringLiteral("Write/Replace Program: Grand with Lead?"));
    EXPECT_EQ(PasteQuestion("P1149", "P1152", "X", 5),
        QStringLiteral("Write/Replace Programs: P1149...P1152 in the Bank?"));
    EXPECT_EQ(MoveQuestion(" Grand", "", 1), QStringLiteral("Write/Replace Program:  Grand  in the Bank?"));
    EXPECT_EQ(MoveQuestion("A", "C ", 3), QStringLiteral("Write/Replace Programs:  A...C  in the Bank?"));
}

TEST_F(PrgLibrarianTest, BankChoicesOfferEveryNamedBank)
{
    const Menu all = BankChoices(kLastBank);
    ASSERT_EQ(all.size(), 27);
    EXPECT_EQ(all.front().text, QStringLiteral("Base 1"));
    EXPECT_EQ(all.front().code, 1);
    EXPECT_EQ(texts(all).count(QStringLiteral("VELK 64")), 3);
    EXPECT_EQ(texts(all).count(QStringLiteral("Grand P")), 2);
    EXPECT_EQ(all.back().text, QStringLiteral("GM Bank"));
    EXPECT_EQ(all.back().code, 33);
    const Menu heading = BankChoices(13);
    ASSERT_EQ(heading.size(), 14);
    EXPECT_EQ(heading.back().text, QStringLiteral("User F"));
}

TEST_F(PrgLibrarianTest, ContextMenusNameTheSelectionAndTheClipboard)
{
    for (const char *n : { "x1", "x2", "A", "B", "C" })
        Lib_Prg_Module::Append(4, program(n, 4));
    const Menu range = LibPopMenu(4, { 3, 4, 5 }, {});
    EXPECT_EQ(texts(range), (QStringList { "Copy: 3 A ... 5 C", "Cut 3 A ... 5 C", "-", "Select All", "-" }));

    const std::vector<ObjProgramClass> one { program("Lead", 1) };
    EXPECT_EQ(texts(LibPopMenu(4, { 4 }, one)),
        (QStringList { "Copy: 4 B", "Paste Lead", "Cut 4 B", "-", "Select All", "-", "Rename 4 B",
            "Delete 4 B", "-", "Program Property" }));

    // The bank menu skips empty slots and separates a ranged paste.
    store.Program(1027).CopyFrom(program("First", 1).DATA);
    store.Program(1030).CopyFrom(program("Last", 1).DATA);
    const std::vector<ObjProgramClass> two { program("P", 1), program("Q", 1) };
    const Menu bank = BankPopMenu(store, { 1027, 1028, 1029, 1030, 1031 }, two);
    EXPECT_EQ(texts(bank),
        (QStringList { "Copy: 1027 First ... 1030 Last", "Paste P ... Q", "-", "Select All", "-" }));
    EXPECT_EQ(bank.front().code, 1);
    EXPECT_EQ(bank[1].code, 7);
}

TEST_F(PrgLibrarianTest, DeletingAndMovingRowsKeepTheOthersInOrder)
{
    for (const char *n : { "1", "2", "3", "4", "5", "6" })
        Lib_Prg_Module::Append(2, program(n, 2, n[0]));
    DeleteRows(2, { 1, 2, 3 });
    EXPECT_EQ(names(2), (QList<QByteArray> { "1", "5", "6" }));
    EXPECT_EQ(CountText(Lib_Prg_Module::LIB_PRG_SIZE[2]), QStringLiteral("(3)"));
    EXPECT_EQ(CountText(0), QStringLiteral("-"));

    Lib_Prg_Module::LIB_PRG_On = false;
    EXPECT_FALSE(LibToCat(2, 2, { 0 }));
    ASSERT_TRUE(LibToCat(2, 9, { 0, 2 }));
    EXPECT_EQ(names(2), (QList<QByteArray> { "5" }));
    EXPECT_EQ(names(9), (QList<QByteArray> { "1", "6" }));
    EXPECT_EQ(Lib_Prg_Module::LIB_PRG[9][0].CatM(), 9);
    EXPECT_TRUE(Lib_Prg_Module::LIB_PRG_On);
}

TEST_F(PrgLibrarianTest, BankProgramsAreFiledByTheirCategoryAndNeverPastTheShownOnes)
{
    store.Program(1).CopyFrom(program("Keys", 1).DATA);
    store.Program(2).CopyFrom(program("Odd", 25).DATA);
    store.Program(3).CopyFrom(program("Keys", 1).DATA);  // the same program twice adds one entry
    BankToLib(store, { 1, 2, 3, 4 }, -1);
    EXPECT_EQ(names(1), (QList<QByteArray> { "Keys" }));
    EXPECT_EQ(names(0), (QList<QByteArray> { "Odd" }));
    EXPECT_EQ(Lib_Prg_Module::LIB_PRG[0][0].CatM(), 0);
    EXPECT_EQ(store.Program(2).CatM(), 25);
    EXPECT_TRUE(Lib_Prg_Module::LIB_PRG_On);

    BankToLib(store, { 1 }, 7);
    EXPECT_EQ(Lib_Prg_Module::LIB_PRG[7][0].CatM(), 7);
    EXPECT_EQ(store.Program(1).CatM(), 1);

    Lib_Prg_Module::Reset();
    LoadFromBank(store, 1, 128, false, 5);
    EXPECT_EQ(names(5), (QList<QByteArray> { "Keys", "Odd" }));
    EXPECT_TRUE(Lib_Prg_Module::LIB_PRG_On);
    EXPECT_TRUE(HasEntries());
    ClearCategory(5);
    EXPECT_FALSE(HasEntries());
    NewLibrary();
    EXPECT_FALSE(Lib_Prg_Module::LIB_PRG_On);
}

TEST_F(PrgLibrarianTest, ARenameStoresTheFirstTwentyBytes)
{
    ObjProgramClass p = program("Old", 1);
    p.ReName(StoredName(QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXY")));
    EXPECT_EQ(p.DATA.left(20), QByteArray("ABCDEFGHIJKLMNOPQRST"));
    EXPECT_EQ(p.DATA.at(20), '\x11');
    p.ReName(StoredName(QStringLiteral("Pad!")));
    EXPECT_EQ(p.DATA.left(20), QByteArray("Pad!").leftJustified(20, '\0'));
}
