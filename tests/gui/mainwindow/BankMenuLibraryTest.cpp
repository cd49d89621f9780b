#include <QTemporaryDir>

#include "MainWindowFixture.h"
#include "PumpEvents.h"
#include "app/MacModule.h"
#include "core/objects/ProgramImages.h"
#include "gui/params/MenuPicker.h"
#include "librarian/Lib_Prg_Module.h"
#include "mainwindow/Menu_Module.h"
#include "mainwindow/ProgBankCon.h"
#include "protocol/IOClass.h"
#include "protocol/ObjectModule.h"
#include "sim/SimInstrument.h"
#include "sim/SimObjectReads.h"

namespace {

constexpr int kProgramKind = 138;

// "Add to Program Library" of the program bank's menu, on the main window's bank grid, with the
// real transfer window asking the simulated instrument for the stored program.
class BankMenuLibrary : public MainWindowFixture
{
protected:
    void SetUp() override
    {
        MainWindowFixture::SetUp();
        ASSERT_TRUE(prefs.isValid());
        oldPrefs = MacModule::app_pref_path;
        MacModule::app_pref_path = prefs.path() + QLatin1Char('/');
        Lib_Prg_Module::Reset();
        ObjectModule::I_O_I = std::make_unique<IOClass>();
        ObjectModule::Chunk_Size_IN = 2048;
        sim = std::make_unique<SimInstrument>(*vyx);
        reads = std::make_unique<SimObjectReads>(*sim);
        ProgBankCon::Install();
    }
    void TearDown() override
    {
        reads.reset();
        sim.reset();
        ObjectModule::I_O_I.reset();
        Lib_Prg_Module::Reset();
        MacModule::app_pref_path = oldPrefs;
        MainWindowFixture::TearDown();
    }

    // A right click on the bank grid's row of a program, choosing "Add to Program Library".
    void addToLibrary(QmsGridControl &grid, int id)
    {
        MenuPicker picker;
        picker.picks = { [](QMenu &m) { return MenuPicker::byData(m, int(Menu_Module::kAddToLibrary)); } };
        QTest::mouseClick(
            &grid, Qt::RightButton, {}, QPoint(100, int(grid.HeadHeight + grid.RowHeight * (id - 1) + 10)));
        ASSERT_EQ(picker.shown.size(), 1u);
        EXPECT_TRUE(picker.shown[0].contains(QStringLiteral("Add to Program Library")));
    }

    QTemporaryDir prefs;
    QString oldPrefs;
    std::unique_ptr<SimInstrument> sim;
    std::unique_ptr<SimObjectReads> reads;
};

}  // namespace

// The library takes the program as the instrument sends it, not the older copy the editor held,
// filed under the main category byte of what arrived; each choice adds one more entry.
TEST_F(BankMenuLibrary, TheReceivedProgramGoesIntoTheLibraryUnderItsOwnCategory)
{
    StoreProgram(2, "Rhodes", 2);
    QByteArray body(180, '\0');
    for (int i = 0; i < body.size(); ++i)
        body[i] = char(i % 97);
    body[10] = 7;  // byte 30 of the whole image: the main category
    reads->objects[{ kProgramKind, 2 }] = { "Rhodes Mk2", body };
    HMAINWindow &main = openMain();
    QmsGridControl &grid = *main.BANKSPRG->PRGGrid;
    grid.ChangeMode(0, {}, 2560, QString());

    addToLibrary(grid, 2);
    ASSERT_TRUE(PumpEvents::until([] { return Lib_Prg_Module::LIB_PRG_SIZE[7] == 1; }));
    EXPECT_EQ(reads->opens, (QList<SimObjectReads::Key> { { kProgramKind, 2 } }));
    const ObjProgramClass added = Lib_Prg_Module::LIB_PRG[7][0];  // a copy: the row grows below
    EXPECT_EQ(added.DATA.mid(20), body);
    EXPECT_EQ(added.Name().trimmed(), "Rhodes Mk2");
    EXPECT_EQ(added.CatM(), 7);
    EXPECT_EQ(Lib_Prg_Module::LIB_PRG_SIZE[2], 0);
    EXPECT_TRUE(Lib_Prg_Module::LIB_PRG_On);

    addToLibrary(grid, 2);
    EXPECT_TRUE(PumpEvents::until([] { return Lib_Prg_Module::LIB_PRG_SIZE[7] == 2; }));
    EXPECT_EQ(Lib_Prg_Module::LIB_PRG[7][1].DATA, added.DATA);
    EXPECT_EQ(Diagnostics::lines().filter(QStringLiteral("action 403")), QStringList());
}

// An ID the instrument holds nothing under adds nothing, not even the copy the editor still had.
TEST_F(BankMenuLibrary, AnEmptyProgramAddsNothing)
{
    StoreProgram(3, "Stale", 4);
    HMAINWindow &main = openMain();
    QmsGridControl &grid = *main.BANKSPRG->PRGGrid;
    grid.ChangeMode(0, {}, 2560, QString());

    addToLibrary(grid, 3);
    PumpEvents::settle();
    EXPECT_EQ(reads->opens, (QList<SimObjectReads::Key> { { kProgramKind, 3 } }));
    for (int c = 0; c < Lib_Prg_Module::kRows; ++c)
        EXPECT_EQ(Lib_Prg_Module::LIB_PRG_SIZE[size_t(c)], 0) << c;
}
