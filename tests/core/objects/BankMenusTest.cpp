/*
 * Checks the bank menus and the emptying of whole banks on a store with a few known objects. The
 * fixture stores these and resets the program and setup clipboards, shared state on which the
 * paste entries depend. lines() flattens a menu to text, so one comparison covers the order,
 * wording, code and enabled state of its entries. The other test puts objects on both sides of the
 * bank edges, empties the banks and watches which store signals are sent.
 */
#include <QSignalSpy>

#include "ProgramImages.h"
#include "app/Notify.h"
#include "core/model/ModelFixture.h"
#include "model/Vyx_Program_Setup_Module.h"
#include "objects/BankInitialize.h"
#include "objects/BankMenuEntries.h"
#include "objects/Copy_Module.h"

using namespace Menu_Module;

namespace {

// One line per entry: "text=code", a disabled entry marked with "!".
QStringList lines(const MenuEntries &entries)
{
    QStringList out;
    // The code is kept for disabled entries too, so a paste entry that is disabled with code 0
    // differs from an enabled one in both mark and number.
    for (const MenuEntry &e : entries)
        out << (e.isSeparator() ? QStringLiteral("-")
                                : e.text + (e.enabled ? QStringLiteral("=") : QStringLiteral("!="))
                    + QString::number(e.code));
    return out;
}

class BankMenus : public ModelFixture
{
protected:
    void SetUp() override
    {
        ModelFixture::SetUp();
        // The clipboards outlive a single test. A copy left in them would enable the paste entries
        // that the table expects as disabled, so slot 0 starts out empty.
        Copy_Module::Copy_Program = { QByteArray() };
        Copy_Module::Copy_Setup = { QByteArray() };
        StoreProgram(1, "First", 1);
        StoreProgram(300, "Strings", 9);
        StoreProgram(4100, "GM Piano", 1);
        Vyx_Program_Setup_Module::VyxOBJ()->Setup(12).CopyFrom(NameField("Split", 20) + QByteArray(40, '\0'));
    }
    void TearDown() override
    {
        // Emptied again, because the menu test leaves a copied program behind.
        Copy_Module::Copy_Program = { QByteArray() };
        Copy_Module::Copy_Setup = { QByteArray() };
    }
};

}  // namespace

TEST_F(BankMenus, EntriesAsTheMenusShowThem)
{
    struct Case
    {
        const char *menu;
        MenuEntries entries;
        QStringList expected;
    };
    // The menus are built together with this table, while the clipboards are still empty, so paste
    // is disabled with code 0. Program 1 has no paste, rename, load or save entry, and 4100 in the
    // GM bank offers just copying and the library. An empty program such as 4095 still gets the
    // full menu, with a blank where its name would be. The GM bank's File menu has no initialize
    // entry.
    const Case cases[] = {
        { "program File, bank 8", PrgFileEntries(8),
            { "Load Bank To Bank User A=500", "Save Program Bank User A=600", "-",
                "Program Object Loader =900", "-", "Initialize Bank=700" } },
        { "program File, GM bank", PrgFileEntries(32),
            { "Load Bank To Bank GM Bank=500", "Save Program Bank GM Bank=600", "-",
                "Program Object Loader =900" } },
        { "program File, unnamed bank", PrgFileEntries(22),
            { "Load Bank To Bank =500", "Save Program Bank =600", "-", "Program Object Loader =900", "-",
                "Initialize Bank=700" } },
        { "program MIDI", PrgMIDIEntries(32), { "Receive Bank GM Bank=200", "Send Bank GM Bank=300" } },
        { "setup File", SetupFileEntries(),
            { "Load/Write Setup Arrangement from File=4", "Save Setup Arrangement As...=3", "-",
                "Load Setup Bank Data=5", "Save Setup Bank Data=6", "-", "Initialize Setup Bank Data=7" } },
        { "setup MIDI", SetupMIDIEntries(), { "Receive Setup All  Data=2", "-", "Send Setup All Data =3" } },
        { "program 1", PrgInBankEntries(1),
            { "Copy (1)  First=1", "Add to Program Library=10", "-", "Delete (1)  First=5", "-",
                "Info Page(1)  First=9", "Program Properties=11" } },
        { "program 300", PrgInBankEntries(300),
            { "Copy (300)  Strings=1", "Paste/Write Program!=0", "Rename (300)  Strings=6", "-",
                "Load/Write Program from File=4", "Save (300)  Strings As...=3", "Add to Program Library=10",
                "-", "Delete (300)  Strings=5", "-", "Info Page(300)  Strings=9", "Program Properties=11" } },
        { "program 4095, empty", PrgInBankEntries(4095),
            { "Copy (4095)  =1", "Paste/Write Program!=0", "Rename (4095)  =6", "-",
                "Load/Write Program from File=4", "Save (4095)   As...=3", "Add to Program Library=10", "-",
                "Delete (4095)  =5", "-", "Info Page(4095)  =9", "Program Properties=11" } },
        { "program 4100", PrgInBankEntries(4100),
            { "Copy (4100)  GM Piano=1", "Add to Program Library=10" } },
        { "setup 12", SetupInBankEntries(12),
            { "Copy (12)  Split=1", "Paste/Write Setup!=0", "Rename (12)  Split=6", "-",
                "Load/Write Setup from File=4", "Save (12)  Split As...=3", "-", "Delete (12)  Split=5" } },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.menu);
        EXPECT_EQ(lines(c.entries).join(QLatin1Char('|')).toStdString(),
            c.expected.join(QLatin1Char('|')).toStdString());
    }

    // After a copy the paste entry names the copied object's 20-byte name field.
    Copy_Module::Copy_Program = { QByteArray("Copied              ") + "D_a_t_a-->xx<--D_a_t_a" };
    // The menu has to be built anew, as the entries in the table date from before the copy. Paste
    // is at index 1, and its code changes from 0 to kPaste.
    EXPECT_EQ(PrgInBankEntries(300).at(1).text, QStringLiteral("Paste/Write: Copied              "));
    EXPECT_EQ(PrgInBankEntries(300).at(1).code, kPaste);
}

TEST_F(BankMenus, InitializingEmptiesTheBanksOwn128Ids)
{
    // Bank n is IDs n * 128 + 1 to n * 128 + 128 also for the board indices: 25 empties 3201-3328,
    // 28 empties 3585-3712, whatever the browser lists under those banks.
    for (int id : { 3200, 3201, 3328, 3329, 3584, 3585, 3712, 3713, 3739 })
        StoreProgram(id, "P", 1);
    // Emptied in the editor alone: the lists keep the IDs they show and draw them anew.
    QSignalSpy batch(&NOTIFY(), &Notify::storeBankRewritten);
    QSignalSpy relist(&NOTIFY(), &Notify::storeObjectsChanged);
    QSignalSpy single(&NOTIFY(), &Notify::storeObjectChanged);
    // Bank 28 starts at 28 * 128 + 1 = 3585 and ends at 3712. The programs right beside it, 3584
    // and 3713, must survive, and so must 3739 further up.
    InitializeProgramBank(28);
    auto ok = [](int id) { return Vyx_Program_Setup_Module::VyxOBJ()->Program(id).OK(); };
    EXPECT_TRUE(ok(3584) && ok(3713) && ok(3739));
    EXPECT_FALSE(ok(3585) || ok(3712));
    InitializeProgramBank(25);
    EXPECT_TRUE(ok(3200) && ok(3329));
    EXPECT_FALSE(ok(3201) || ok(3328));
    InitializeProgramBank(2);
    // Bank 2 covers 257 to 384, so program 300 goes and program 1 stays.
    EXPECT_TRUE(ok(1) && Vyx_Program_Setup_Module::VyxOBJ()->Program(300).OK() == false);
    ASSERT_EQ(batch.count(), 3);
    // Arguments 1 and 2 of the signal are the first and last ID emptied.
    EXPECT_EQ(batch.at(0).at(1).toInt(), 3585);
    EXPECT_EQ(batch.at(0).at(2).toInt(), 3712);
    EXPECT_EQ(single.count(), 0);  // one signal per batch, never one per program

    for (int id : { 0, 1, 2560, 2561 })
        Vyx_Program_Setup_Module::VyxOBJ()->Setup(id).CopyFrom(NameField("S", 20));
    // Setups 1 to 2560 are emptied in one call. IDs 0 and 2561 lie just outside and have to keep
    // their data.
    InitializeSetupBank();
    EXPECT_TRUE(Vyx_Program_Setup_Module::VyxOBJ()->Setup(0).OK());
    EXPECT_TRUE(Vyx_Program_Setup_Module::VyxOBJ()->Setup(2561).OK());
    EXPECT_FALSE(Vyx_Program_Setup_Module::VyxOBJ()->Setup(1).OK()
        || Vyx_Program_Setup_Module::VyxOBJ()->Setup(2560).OK());
    // The spy still holds the three program signals, so the one for the setups is the fourth, at
    // index 3. Its argument 0 is 155 here.
    EXPECT_EQ(batch.count(), 4);
    EXPECT_EQ(batch.at(3).at(0).toInt(), 155);
    EXPECT_EQ(batch.at(3).at(2).toInt(), 2560);
    EXPECT_EQ(relist.count(), 0);
}
