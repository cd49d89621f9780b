/*
 * Checks the number and text helpers behind the write dialog, then the list rows built from the
 * store. The first four tests are tables of cases that need no store, with a SCOPED_TRACE naming
 * the input of a failing row. The last one fills the store behind VyxOBJ() and reads it back
 * through the row functions, so it runs on ModelFixture.
 */
#include <gtest/gtest.h>

#include "HexBytes.h"
#include "core/model/ModelFixture.h"
#include "dialogs/WriteDialog.h"
#include "model/VyxClass.h"
#include "model/Vyx_Program_Setup_Module.h"

using namespace WriteDialog;

// Banks hold 128 programs and IDs start at 1, so the split works on id - 1: for 1029, 1028 / 128
// gives bank 8, and the remainder 4 plus 1 gives number 5. ID 128 therefore still ends bank 0.
TEST(WriteDialog, ProgramIdsSplitIntoTheListsBanksAndRows)
{
    struct Case
    {
        qint64 id;
        qint64 bank;
        qint64 number;
        const char *label;
    };
    const Case cases[] = {
        { 1, 0, 1, "BS1: 001   As ID# 1" },
        { 5, 0, 5, "BS1: 005   As ID# 5" },
        { 128, 0, 128, "BS1: 128   As ID# 128" },
        { 129, 1, 1, "BS2: 001   As ID# 129" },
        { 1029, 8, 5, "U-A: 005   As ID# 1029" },
        { 2048, 15, 128, "U-H: 128   As ID# 2048" },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.id);
        const BankSlot slot = Split(c.id);
        EXPECT_EQ(slot.bank, c.bank);
        EXPECT_EQ(slot.number, c.number);
        // Target has to undo Split: 8 * 128 + 5 is 1029 again.
        EXPECT_EQ(Target(slot.bank, slot.number), c.id);
        EXPECT_EQ(ProgramDestination(c.id), QString::fromLatin1(c.label));
    }
    EXPECT_EQ(Destination(12), QStringLiteral("As ID# 12"));
    EXPECT_EQ(kProgramBanks, 16);
}

// Leading digits count and the rest is dropped, so "12.9" gives 12. The highest ID is itself
// accepted.
TEST(WriteDialog, TypedIdsOutsideTheListChangeNothing)
{
    struct Case
    {
        const char *text;
        qint64 highest;
        qint64 id;  // 0: ignored
    };
    const Case cases[] = {
        { "1029", 2048, 1029 },
        { "2048", 2048, 2048 },
        { "2049", 2048, 0 },
        { "0", 2048, 0 },
        { "-3", 2048, 0 },
        { "abc", 2048, 0 },
        { "", 2048, 0 },
        { "7x", 2560, 7 },
        { "12.9", 2560, 12 },
        { "2561", 2560, 0 },
        { "2560", 2560, 2560 },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.text);
        const auto id = TypedId(QString::fromLatin1(c.text), c.highest);
        // No value reads as 0, which is free for this use because valid IDs start at 1.
        EXPECT_EQ(id.value_or(0), c.id);
    }
}

// Short names are filled up with zero bytes; of the 25 letters typed in the last case, only A to T
// are sent.
TEST(WriteDialog, TheWrittenNameIsAlwaysTwentyBytes)
{
    struct Case
    {
        const char *typed;
        const char *sent;
    };
    const Case cases[] = {
        { "", "00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00" },
        { "ABC", "41 42 43 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00" },
        { "ABCDEFGHIJKLMNOPQRSTUVWXY", "41 42 43 44 45 46 47 48 49 4A 4B 4C 4D 4E 4F 50 51 52 53 54" },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.typed);
        EXPECT_EQ(hex(WriteName(QString::fromLatin1(c.typed))), c.sent);
    }
}

// A kind without a title name, here 138, leaves its place empty, hence the two spaces.
TEST(WriteDialog, ObjectKindsNameTheTitle)
{
    struct Case
    {
        qint64 kind;
        const char *title;
    };
    const Case cases[] = {
        { 112, "Save Song to the Vyx" },
        { 133, "Save Keymap to the Vyx" },
        { 158, "Save Sample data to the Vyx" },
        { 163, "Save Shift Pattern to the Vyx" },
        { 164, "Save Velocity Pattern to the Vyx" },
        { 103, "Save Intonation Table to the Vyx" },
        { 138, "Save  to the Vyx" },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.kind);
        EXPECT_EQ(ObjectTitle(c.kind), QString::fromLatin1(c.title));
    }
}

namespace {

class WriteDialogRows : public ModelFixture
{
};

}  // namespace

TEST_F(WriteDialogRows, ListRowsShowWhatTheStoreHolds)
{
    VyxClass &store = *Vyx_Program_Setup_Module::VyxOBJ();
    QByteArray program = QByteArray("Grand").leftJustified(40, '\0');
    program[30] = 1;  // Piano
    program[31] = 0;
    store.Program(1029).CopyFrom(program);
    store.Setup(2560).CopyFrom(QByteArray("Split").leftJustified(60, '\0'));
    store.Patt_Shift(12).CopyFrom(QByteArray("Arp Up").leftJustified(40, '\0'));

    const QStringList filled = ProgramRow(store, 1029);
    // Stops the test here on a short row, as the indexing below would run past its end.
    ASSERT_EQ(filled.size(), 4);
    EXPECT_EQ(filled[0], QStringLiteral("U-A: 005"));
    EXPECT_EQ(filled[1], QStringLiteral("Grand"));
    EXPECT_EQ(filled[2], QStringLiteral("Piano"));
    EXPECT_EQ(ProgramRow(store, 128), (QStringList { "BS1: 128", "", "-----------", "---" }));
    EXPECT_EQ(SetupRow(store, 2560), (QStringList { "2560", "Split" }));
    EXPECT_EQ(SetupRow(store, 7), (QStringList { "7", "" }));
    // The highest valid index is kStoreEntries - 1, so this ID lies just outside the store and
    // must still give a row with an empty name.
    EXPECT_EQ(SetupRow(store, VyxClass::kStoreEntries),
        (QStringList { QString::number(VyxClass::kStoreEntries), "" }));
    EXPECT_EQ(StoredName(store, 163, 12), QByteArray("Arp Up"));
    EXPECT_EQ(StoredName(store, 138, 12), QByteArray());
    EXPECT_EQ(MainCategories().size(), 21);
    EXPECT_EQ(MainCategories().last(), QStringLiteral("Sound FX"));
}
