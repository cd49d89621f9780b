#include <QFile>

#include "MainWindowFixture.h"
#include "PaintSpy.h"
#include "app/Notify.h"
#include "app/ViewRegistry.h"
#include "controls/Button_Class.h"
#include "controls/LCDClass.h"
#include "core/model/ObjSetupTestImages.h"
#include "core/objects/ProgramImages.h"
#include "files/BankFiles.h"
#include "files/Vyx_File_Module.h"
#include "gui/dialogs/RangeDialogWatch.h"
#include "gui/params/MenuPicker.h"
#include "mainwindow/BankControl.h"
#include "mainwindow/CategoryControl.h"
#include "mainwindow/FrameViewPrgControl.h"
#include "mainwindow/FrameViewStpControl.h"
#include "mainwindow/FunctionPrgBarControl.h"
#include "mainwindow/Menu_Module.h"
#include "mainwindow/ProgBankCon.h"
#include "mainwindow/SetupBankCon.h"
#include "objects/BankMenuEntries.h"
#include "shell/Win_Manage_Module.h"

namespace {

void click(QWidget *w)
{
    QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(5, 5));
}

// The IDs a grid lists, row by row.
QList<qint64> listed(const QmsGridControl &grid)
{
    QList<qint64> ids;
    for (qint64 r = 0; r < grid.getRows(); ++r)
        ids << grid.RowValue(r);
    return ids;
}

// The same, in ascending ID order (the name views sort by name).
QList<qint64> inIdOrder(const QmsGridControl &grid)
{
    QList<qint64> ids = listed(grid);
    std::sort(ids.begin(), ids.end());
    return ids;
}

QByteArray setupImage(const QByteArray &name)
{
    using namespace ObjSetupTestImages;
    return setup({ zone({ {}, 0, 1, 0 }) }, name);
}

using BankRewriteBrowser = MainWindowFixture;

// Answers the editor's questions as the recording stand-in does, and notes the moment each is put.
struct QuestionMoment : RecordingUserInterface
{
    std::function<void()> atQuestion;
    qint64 threeWay(const QString &text, bool withNo) override
    {
        if (atQuestion)
            atQuestion();
        return RecordingUserInterface::threeWay(text, withNo);
    }
};

}  // namespace

// "Load Bank To Bank User A" from the browser's file menu over the bank the channel's program lies
// in: the grid draws the loaded programs before the question whether to transmit; the display
// still names the program the channel plays, whatever the answer, and nothing reaches the
// instrument but through the transmit dialog that "Yes" opens for the user programs 1024-2047.
TEST_F(BankRewriteBrowser, AProgramBankFileLoadRedrawsTheGridButNotTheChannelsProgramOnTheDisplay)
{
    const QString path = QDir(qEnvironmentVariable("VYX_HOME")).absoluteFilePath(QStringLiteral("p.vpb"));
    // Saved from bank 5 (641-768), loaded into bank 8 "User A" (1025-1152), position by position.
    StoreProgram(641, "Loaded Piano", 1);
    StoreProgram(646, "Loaded Pad", 6);
    ASSERT_TRUE(Vyx_File_Module::Save_Bank_Program(5, false, path));
    DataBankFiles bankFiles;
    ViewRegistry::Register<BankFiles>(bankFiles);

    ProgBankCon &browser = *openMain().BANKSPRG;
    QmsGridControl &grid = *browser.PRGGrid;
    click(browser.FrameBanks->BBank[8]);
    clickRow(grid, 5);
    takeSent();
    struct Case
    {
        const char *answer;
        qint64 choice;  // 0 Cancel, 1 Yes, 2 No
        const char *dialog;  // what the answer opens
    };
    const Case cases[] = { { "No", 2, "" }, { "Cancel", 0, "" }, { "Yes", 1, "M_TRN" } };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.answer);
        StoreProgram(1025, "Piano A", 1);
        StoreProgram(1030, "Pad B", 6, 0, 2);
        CommandModule::Select_Program(0, 1030, false);  // the display names it as it is stored now
        takeSent();
        ASSERT_EQ(Declaration_Module::CUR_Prg[0], 1030);
        const auto display = browser.LCD->Caption;
        ASSERT_EQ(display[0], QStringLiteral("U-A: 006   Pad B"));
        const QList<qint64> before = listed(grid);

        QuestionMoment ui;
        ui.fileAnswer = path;
        ui.choices = { c.choice };
        int refreshesAtQuestion = -1;
        ui.atQuestion = [&] { refreshesAtQuestion = browser.StoreRefreshes; };
        const int refreshes = browser.StoreRefreshes;
        MenuPicker picker;
        picker.picks = { [](QMenu &m) { return MenuPicker::byData(m, 500); } };
        RangeDialogSeen seen;
        closeRangeDialogSoon(seen);
        click(browser.FunctionBar->ButFun[2]);
        QApplication::processEvents();

        ASSERT_EQ(picker.shown.size(), 1u);
        EXPECT_EQ(picker.shown[0].value(0), QStringLiteral("Load Bank To Bank User A"));
        EXPECT_EQ(ui.questions,
            QStringList {
                "Transmit Program Data to User A\nThis will replace existing programs in User A." });
        EXPECT_EQ(refreshesAtQuestion, refreshes + 1);
        EXPECT_EQ(listed(grid), before);
        EXPECT_EQ(grid.GetCaption(1025, 1), QStringLiteral("Loaded Piano"));
        EXPECT_EQ(grid.GetCaption(1030, 1), QStringLiteral("Loaded Pad"));
        EXPECT_EQ(browser.LCD->Caption, display);
        EXPECT_EQ(browser.LCD->nameCap, QStringLiteral("Pad B"));
        EXPECT_EQ(Declaration_Module::CUR_Prg[0], 1030);
        EXPECT_EQ(seen.dialog, QLatin1String(c.dialog));
        if (!seen.dialog.isEmpty()) {
            EXPECT_EQ(seen.caption, QStringLiteral("Transmit USER Programs:"));
            EXPECT_EQ(seen.from, QStringLiteral("1024"));
            EXPECT_EQ(seen.to, QStringLiteral("2047"));
        }
        EXPECT_TRUE(takeSent().isEmpty());
    }
    ViewRegistry::Withdraw<BankFiles>(bankFiles);
    QFile::remove(path);
}

// "Initialize Bank" while the program browser shows its found programs: the grid keeps its list
// of IDs and draws the emptied slots anew, as empty; they leave the list only when the view is
// chosen again. The display keeps the program the channel plays.
TEST_F(BankRewriteBrowser, AnInitializedProgramBankStaysListedAsEmptyUntilTheViewIsChosenAgain)
{
    StoreProgram(1025, "Piano A", 1);
    StoreProgram(1030, "Pad B", 6);
    StoreProgram(2000, "Other", 7);
    ProgBankCon &browser = *openMain().BANKSPRG;
    click(browser.FrameView->BOrg[2]);
    QmsGridControl &grid = *browser.PRGGrid;
    CommandModule::Select_Program(0, 1030, false);
    const auto display = browser.LCD->Caption;
    ASSERT_TRUE(display[0].endsWith(QStringLiteral("Pad B")));
    const QList<qint64> before = listed(grid);
    ASSERT_TRUE(before.contains(1025) && before.contains(1030) && before.contains(2000));
    const QString emptyName = grid.GetCaption(1100, 1);  // an ID that never held a program
    PaintSpy paints(grid);

    ui.answers = { true };
    Menu_Module::HandlerPopUpBank(8, Menu_Module::kInitializeBank);
    QApplication::processEvents();
    EXPECT_FALSE(Vyx_Program_Setup_Module::VyxOBJ()->Program(1025).OK());
    EXPECT_EQ(listed(grid), before);
    EXPECT_EQ(grid.GetCaption(1025, 1), emptyName);
    EXPECT_EQ(grid.GetCaption(1030, 1), emptyName);
    EXPECT_EQ(grid.GetCaption(2000, 1), QStringLiteral("Other"));
    EXPECT_GE(paints.paints, 1);
    // The channel still plays program 1030, so the display still names it.
    EXPECT_EQ(browser.LCD->Caption, display);
    EXPECT_EQ(browser.LCD->nameCap, QStringLiteral("Pad B"));

    click(browser.FrameView->BOrg[2]);
    const QList<qint64> again = listed(grid);
    EXPECT_FALSE(again.contains(1025) || again.contains(1030));
    EXPECT_TRUE(again.contains(2000));
}

// "Initialize Setup Bank Data" and "Load Setup Bank Data" while the setup browser shows its found
// setups: the grid keeps its IDs and draws them anew; setups emptied or loaded since show in the
// list only when it is chosen again.
TEST_F(BankRewriteBrowser, ARewrittenSetupStoreKeepsTheFoundListUntilItIsChosenAgain)
{
    VyxClass &store = *Vyx_Program_Setup_Module::VyxOBJ();
    const QString path = QDir(qEnvironmentVariable("VYX_HOME")).absoluteFilePath(QStringLiteral("s.vsb"));
    store.Setup(12).CopyFrom(setupImage("Split"));
    store.Setup(40).CopyFrom(setupImage("Layered"));
    ASSERT_TRUE(Vyx_File_Module::Save_Bank_Obj(15, false, path));
    store.Setup(40) = ObjSetupClass();
    store.Setup(12).CopyFrom(setupImage("Old Split"));
    store.Setup(300).CopyFrom(setupImage("Trio"));

    struct Case
    {
        const char *name;
        std::function<void()> run;
        QString twelve;  // what the kept row of setup 12 shows afterwards; empty: an empty slot
        QList<qint64> chosenAgain;
    };
    const Case cases[] = {
        { "setup bank file read",
            [&] {
                ui.answers = { false };  // no transmit
                ASSERT_TRUE(Vyx_File_Module::LoadTo_Bank_Setup(false, path, true));
            },
            QStringLiteral("Split"), { 12, 40, 300 } },
        { "setup store emptied",
            [&] {
                ui.answers = { true };
                Menu_Module::HandlerPopUpSetupBank(Menu_Module::kInitializeSetups);
            },
            QString(), {} },
    };
    HMAINWindow &main = openMain();
    Win_Manage_Module::Change_Mode(1);
    SetupBankCon &browser = *main.SetupBank;
    QApplication::processEvents();
    QmsGridControl &grid = *browser.SpGrid;
    const QString emptyName = grid.GetCaption(1, 1);  // an ID that never held a setup
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        click(browser.FrameView->BOrg[2]);
        const QList<qint64> before = listed(grid);
        PaintSpy paints(grid);
        c.run();
        QApplication::processEvents();
        EXPECT_EQ(listed(grid), before);
        EXPECT_EQ(grid.GetCaption(12, 1), c.twelve.isEmpty() ? emptyName : c.twelve);
        EXPECT_GE(paints.paints, 1);
        click(browser.FrameView->BOrg[2]);
        EXPECT_EQ(listed(grid), c.chosenAgain);
    }
    QFile::remove(path);
}

// Each view of both browsers lists the store as it is when the view is chosen: objects stored or
// emptied since show in the grid's list only once the view is chosen again; meanwhile the kept
// IDs are drawn as the store holds them.
TEST_F(BankRewriteBrowser, EveryViewListsTheStoreAgainOnlyWhenChosenAgain)
{
    const auto store = [] { return Vyx_Program_Setup_Module::VyxOBJ(); };
    constexpr int kProgramKind = 138, kSetupKind = 155;
    HMAINWindow &main = openMain();
    ProgBankCon &programs = *main.BANKSPRG;
    SetupBankCon &setups = *main.SetupBank;
    struct Case
    {
        const char *view;
        QmsGridControl *grid;
        std::function<void()> choose;
        int kind, kept, added, emptied;  // the IDs of the case's objects
        std::function<void(int id, const QByteArray &name)> put;
    };
    const auto allPrograms = [&](int view) {
        click(programs.FrameView->BBank3);
        click(programs.FrameView->BOrg[size_t(view)]);
    };
    const auto putProgram = [](int id, const QByteArray &name) { StoreProgram(id, name, 6); };
    const auto putSetup
        = [store](int id, const QByteArray &name) { store()->Setup(id).CopyFrom(setupImage(name)); };
    const Case cases[] = {
        // The program views list what the grid shows: "All Programs" first gives them every ID.
        { "programs A...Z", programs.PRGGrid, [&] { allPrograms(1); }, kProgramKind, 10, 20, 30, putProgram },
        { "programs Found", programs.PRGGrid, [&] { allPrograms(2); }, kProgramKind, 10, 20, 30, putProgram },
        { "a category", programs.PRGGrid, [&] { click(programs.FrameCats->BCat[6]); }, kProgramKind, 10, 20,
            30, putProgram },
        { "the user programs", programs.PRGGrid, [&] { main.Org_User_Prg(); }, kProgramKind, 1030, 1040, 1050,
            putProgram },
        { "setups A...Z", setups.SpGrid, [&] { setups.BOrgClick(1); }, kSetupKind, 10, 20, 30, putSetup },
        { "setups Found", setups.SpGrid, [&] { setups.BOrgClick(2); }, kSetupKind, 10, 20, 30, putSetup },
        { "the Velk 64 board", setups.SpGrid, [&] { setups.ButVelkDis(); }, kSetupKind, 3201, 3210, 3220,
            putSetup },
        { "the user setups", setups.SpGrid, [&] { main.Org_User_Mlt(); }, kSetupKind, 1030, 1040, 1050,
            putSetup },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.view);
        Vyx_Program_Setup_Module::InitializeVyxClass();
        c.put(c.kept, "Kept");
        c.put(c.emptied, "Emptied");
        c.choose();
        QmsGridControl &grid = *c.grid;
        ASSERT_EQ(inIdOrder(grid), QList<qint64>({ c.kept, c.emptied }));
        const QString emptyName = grid.GetCaption(c.added, 1);

        c.put(c.added, "Added");
        emit NOTIFY().storeObjectChanged(c.kind, c.added);
        c.put(c.kept, "Renamed");
        emit NOTIFY().storeObjectChanged(c.kind, c.kept);
        if (c.kind == kProgramKind)
            store()->Program(c.emptied) = ObjProgramClass();
        else
            store()->Setup(c.emptied) = ObjSetupClass();
        emit NOTIFY().storeObjectsChanged(c.kind, c.emptied, c.emptied);
        emit NOTIFY().storeKindReloaded(c.kind);
        EXPECT_EQ(inIdOrder(grid), QList<qint64>({ c.kept, c.emptied }));
        EXPECT_EQ(grid.GetCaption(c.kept, 1), QStringLiteral("Renamed"));
        EXPECT_EQ(grid.GetCaption(c.emptied, 1), emptyName);

        c.choose();
        EXPECT_EQ(inIdOrder(grid), QList<qint64>({ c.kept, c.added }));
    }
}
