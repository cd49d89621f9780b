/*
 * Drives the program arrangement window with mouse events and direct calls, and checks what it
 * lists, asks for and stores. stage() writes a two-layer program and its dependents into the
 * store; ShowMeX or a loaded file then turns them into the rows of the ProgCont container, whose
 * SA carries the send flags and new IDs. Questions run as dialogs that hold up their caller, so a
 * test registers its answer with WhenShown before the call that opens one. ProgramLoader() gives
 * the same window until it is closed or deleted, and the fixture deletes what is left after each
 * test.
 */
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include "FactoryChain.h"
#include "PumpEvents.h"
#include "RecordingWindowRequests.h"
#include "UserResize.h"
#include "WhenShown.h"
#include "app/Declaration_Module.h"
#include "app/MacModule.h"
#include "controls/Button_Class.h"
#include "controls/LCDClass.h"
#include "controls/MenuBars.h"
#include "core/model/ObjProgramTestImages.h"
#include "dialogs/WritePRG.h"
#include "files/Orf_FileM_Module.h"
#include "files/ROM_Obj_Module.h"
#include "gui/dialogs/DialogSimFixture.h"
#include "librarian/DependencyListView.h"
#include "librarian/ObjSelectWindow.h"
#include "librarian/ProgCont.h"
#include "librarian/ProgramLoader.h"
#include "librarian/SelectLoad.h"
#include "model/Loader_declar.h"
#include "model/Model_Module.h"
#include "model/Program_Banks_Module.h"
#include "model/Vyx_Program_Setup_Module.h"

namespace {

// Offset from the start of a layer's block in a program's DATA. stage() adds it to OF_Layer(n) to
// set this field to 1 for layer 0 and 0 for layer 1.
constexpr int kFXMode = 280;

// The program arrangement window on the editor's own store: program 1100 uses insert chain 300,
// aux 1 chain 301, layer 1's own chain 302 and the user algorithm 2000.
class ProgramLoaderTest : public DialogSimFixture
{
protected:
    void SetUp() override
    {
        DialogSimFixture::SetUp();
        Vyx_Program_Setup_Module::CategoryPrgMLoad();
        // The channel and the current-program table are static and outlive a test. The send test
        // leaves a program number in slot 0, so both start from zero here whatever ran before.
        Declaration_Module::CUR_CHANNEL = 0;
        Declaration_Module::CUR_Prg.fill(0);
        ProgramLoaderWindow::Install();
    }
    void TearDown() override
    {
        // Open() gives null when no window stands, and deleting null does nothing, so a test may
        // close its window or leave it open. The window goes before the base fixture whose store
        // it lists.
        delete ProgramLoaderWindow::Open();
        ObjSelectPicker::install(nullptr);
        DialogSimFixture::TearDown();
    }
    void stage()
    {
        // CopyFrom has to come first: it puts a whole image in place, and links written before it
        // would be lost. The links take layer indexes from 0 while the list counts from 1, so
        // Change_LayInsert(0, 302) shows as "Lr INS 1" and Change_LayAlg(1, 2000) as "Lr ALG 2".
        ObjProgramClass &p = store().Program(1100);
        p.CopyFrom(ObjProgramTestImages::unlinked(2, "Alpha"));
        p.DATA[ObjProgramClass::OF_Layer(0) + kFXMode] = 1;
        p.DATA[ObjProgramClass::OF_Layer(1) + kFXMode] = 0;
        p.Change_Insert(300);
        p.Change_AUX1(301);
        p.Change_LayInsert(0, 302);
        p.Change_LayAlg(1, 2000);
        chain(300, "Big");
        chain(301, "Aux");
        chain(302, "Layer");
        store().Alg(2000).CopyFrom(QByteArray(ObjAlgClass::kImageSize, '\x09'));
        // The program does not refer to algorithm 12. It gives the picker test a filled ID next to
        // an empty one: model row 11 reads "Alg 12" and row 12 is blank.
        store().Alg(12).CopyFrom(QByteArray(ObjAlgClass::kImageSize, '\x02'));
    }
    void chain(int id, const QByteArray &name)
    {
        // The image is 140 bytes: the name filled up to 20 with zeros, then 120 bytes of content.
        // leftJustified does not cut a longer name, so one over 20 bytes would shift the content.
        store().FXXChain(id).CopyFrom(name.leftJustified(20, '\0') + QByteArray(120, '\x05'));
    }
    // Joins a row into tick, kind, current ID, new ID, object and data state. In "x|INSRT|0300||
    // - Big|USER" the empty field between the two bars is a new ID not yet given.
    static QStringList rows(ProgCont &c)
    {
        QStringList r;
        for (const auto &row : c.Rows().rows)
            r << QStringList { row.checked ? "x" : "-", row.cells[1], row.cells[2], row.cells[3],
                row.cells[4], row.cells[5] }
                     .join('|');
        return r;
    }
    static QString cell(DependencyListView *v, int row, int column) { return v->item(row, column)->text(); }

    // Collects requests as strings that end in a space and the object's ID. ShowMeX adds requests
    // of its own, so a test clears calls before the action it measures.
    RecordingWindowRequests windows;
};

}  // namespace

TEST_F(ProgramLoaderTest, TheWindowIsLaidOutAndItsContainerFollowsTheHeight)
{
    ProgramLoaderWindow &w = ProgramLoader();
    EXPECT_FALSE(w.isVisible());
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Program Loader"));
    EXPECT_EQ(w.width(), 903);
    const struct
    {
        int index;
        const char *caption;
        int left;
    } buttons[] = { { 0, "Import", 9 }, { 1, "Load", 74 }, { 2, "Save", 139 }, { 3, "Send", 215 },
        { 4, "Audition", 280 } };
    for (const auto &b : buttons) {
        SCOPED_TRACE(b.caption);
        EXPECT_EQ(w.ButtF(b.index)->Caption, QString::fromLatin1(b.caption));
        EXPECT_EQ(w.ButtF(b.index)->geometry(), QRect(b.left, 4, 65, 18));
    }
    EXPECT_EQ(w.ArrPrgC()->pos(), QPoint(7, 28));
    EXPECT_TRUE(w.ButtonO()->isHidden());
    EXPECT_EQ(w.ArrPrgC()->size(), QSize(890, 351));
    // Shown, the container keeps its design height down to the window's bottom edge: the first
    // showing is no resize.
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    EXPECT_EQ(w.Content()->height(), 379);
    EXPECT_EQ(w.ArrPrgC()->size(), QSize(890, 351));
    EXPECT_EQ(w.ArrPrgC()->DepList()->height(), 345);
    // Resized, it ends 20 pixels above the bottom.
    w.Content()->resize(903, 500);
    // 500 less the 28 above the container and the 20 below it leaves 452, and the list is 6 less
    // at 446. Content() is resized directly, so the menu bar does not enter the sum.
    EXPECT_EQ(w.ArrPrgC()->height(), 452);
    EXPECT_EQ(w.ArrPrgC()->DepList()->height(), 446);
    // The limits are those of the content under the menu bar: 64 x 64 to 32000 x 32000.
    w.resize(10, 10);
    QApplication::processEvents();
    EXPECT_EQ(w.Content()->size(), QSize(64, 64));
    // Both limits of the window include the menu bar, so the difference cancels its height and the
    // check holds whatever height the platform gives the bar.
    EXPECT_EQ(w.maximumSize() - w.minimumSize(), QSize(32000 - 64, 32000 - 64));

    const struct
    {
        const char *name, *shortcut;
        const char *text;
    } items[] = { { "EditImportCurrentSetup", "Ctrl+I", "Import Current Program" },
        { "FileLoadSetup", "Ctrl+L", "Load Program Arrangement" },
        { "FileSaveSetup", "Ctrl+S", "Save Program Arrangement" }, { "FileQuit", "", "Close" },
        { "MIDIReloadAllSetupObjects", "Ctrl+O", "Reload All Program Objects" } };
    for (const auto &i : items) {
        SCOPED_TRACE(i.name);
        QAction *a = MenuBars::Find(w.menuBar(), QLatin1String(i.name));
        ASSERT_NE(a, nullptr);
        EXPECT_EQ(a->text(), QLatin1String(i.text));
        EXPECT_EQ(a->shortcut().toString(), QLatin1String(i.shortcut));
    }

    // Closing and opening again gives a fresh window with the same bar.
    QMenuBar *bar = w.menuBar();
    w.MenuHandler(QStringLiteral("FileQuit"));
    // The closed window is removed by a posted event, which has to be delivered by hand before the
    // next ProgramLoader() call. From here on w serves as an address to compare and nothing more.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ProgramLoaderWindow &again = ProgramLoader();
    EXPECT_NE(&again, &w);
    EXPECT_EQ(again.menuBar(), bar);
}

TEST_F(ProgramLoaderTest, TheLoadCaptionNamesTheFilesProgramID)
{
    // The ID comes from the digits behind the program record's "Dat*>" and loses its leading
    // zeros: 0138 gives 138. A text without such a record gives 0 in plain brackets.
    EXPECT_EQ(ProgramLoaderWindow::LoadCaption("xxProg*Dat*>0138Prog*Comm>", "Lead"),
        QStringLiteral("Lead     ( Org ID 138 )"));
    EXPECT_EQ(ProgramLoaderWindow::LoadCaption("no program here", "Lead"), QStringLiteral("Lead     (0)"));
}

// While the user drags the window's edge the container and its list stay; when the drag ends the
// container ends 20 pixels above the bottom and the list 5 above the container's.
TEST_F(ProgramLoaderTest, WhileTheUserDragsTheContainerWaitsForTheEndOfTheDrag)
{
    ProgramLoaderWindow &w = ProgramLoader();
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    UserResize::StepArea(w, *w.Content(), { 903, 450 });
    UserResize::StepArea(w, *w.Content(), { 903, 500 });
    // Shows that the content has really grown during the drag, so the unchanged 351 below comes
    // from the waiting and not from a resize that did not happen.
    ASSERT_EQ(w.Content()->height(), 500);
    EXPECT_EQ(w.ArrPrgC()->height(), 351);
    UserResize::End(w);
    EXPECT_EQ(w.ArrPrgC()->height(), 452);
    EXPECT_EQ(w.ArrPrgC()->DepList()->height(), 446);
    w.close();
    PumpEvents::settle();
}

// The container lays its list out as it opens only on macOS; elsewhere the list keeps its design
// height until the first resize. (On macOS the opening ends it 5 pixels above the bottom.)
TEST_F(ProgramLoaderTest, TheListFollowsTheContainerFromTheOpeningOnlyOnMacOS)
{
    const bool macx = MacModule::MACX;
    for (const bool mac : { true, false }) {
        SCOPED_TRACE(mac ? "macOS" : "elsewhere");
        // The flag has to be set before ProgramLoader() creates the window, since it decides the
        // layout at the opening. Closing and settling at the end of the pass make the next one
        // start with a new window.
        MacModule::MACX = mac;
        ProgramLoaderWindow &w = ProgramLoader();
        w.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
        EXPECT_EQ(w.ArrPrgC()->DepList()->height(), mac ? 345 : 326);
        w.Content()->resize(903, 500);
        EXPECT_EQ(w.ArrPrgC()->DepList()->height(), 446);
        // The limits are those of the content under the menu bar: 64 x 64 to 32000 x 32000.
        w.resize(10, 10);
        QApplication::processEvents();
        EXPECT_EQ(w.Content()->size(), QSize(64, 64));
        EXPECT_EQ(w.maximumSize() - w.minimumSize(), QSize(32000 - 64, 32000 - 64));
        w.close();
        PumpEvents::settle();
    }
    MacModule::MACX = macx;
}

TEST_F(ProgramLoaderTest, ShowMeXListsTheProgramsDependentsFromTheStore)
{
    stage();
    // The rows come in the order insert, aux 1, layer insert, layer algorithm. Layer 2 has no
    // insert row: its mode field is 0 and stage() sets no chain for it.
    ProgramLoader().ShowMeX(0, 1100);
    ProgCont &c = *ProgramLoader().ArrPrgC();
    EXPECT_TRUE(ProgramLoader().isVisible());
    EXPECT_FALSE(c.ImpType);
    EXPECT_EQ(rows(c),
        (QStringList { "x|INSRT|0300||      - Big|USER", "x|AUX1|0301||      - Aux|USER",
            "x|Lr INS 1|0302||      - Layer|USER", "x|Lr ALG 2|2000||      - Layer 2 Alg|USER" }));
    DependencyListView *v = c.DepList();
    EXPECT_TRUE(v->isVisibleTo(&ProgramLoader()));
    EXPECT_FALSE(ProgramLoader().ButtonO()->isHidden());
    for (int col = 0; col < 6; ++col) {
        EXPECT_EQ(v->horizontalHeaderItem(col)->text(), DependencyListView::kHeadings[col]);
        EXPECT_EQ(v->columnWidth(col), DependencyListView::kWidths[size_t(col)]);
    }
    EXPECT_EQ(v->item(0, 3)->background().color(), QColor(0xF1, 0xF6, 0xFE));
    EXPECT_EQ(v->item(1, 3)->background().color(), QColor(Qt::white));
    EXPECT_EQ(c.LCD()->Caption[0], QStringLiteral("Alpha"));
    EXPECT_EQ(c.LCD()->Caption[3], QStringLiteral("Layers:2"));
    shot(ProgramLoader(), "ProgramLoader");
    // The reload asked for the program, then each user object, in list order.
    EXPECT_EQ(windows.calls.size(), 5);

    // A heading click keeps the order.
    QTest::mouseClick(v->horizontalHeader()->viewport(), Qt::LeftButton, {},
        QPoint(v->horizontalHeader()->sectionPosition(1) + 5, 5));
    // The heading clicked is "Kind". Sorting by it in ascending order would bring "AUX1" to the
    // top, so "INSRT" in row 0 shows that the rows did not move.
    EXPECT_EQ(cell(v, 0, 1), QStringLiteral("INSRT"));

    // Unticking the aux 1 row clears its send flag.
    v->item(1, 0)->setCheckState(Qt::Unchecked);
    EXPECT_FALSE(c.SA.okIDP_Aux1[0]);
    EXPECT_TRUE(c.SA.okIDP_Ins[0]);

    // A "Data - Reload" click asks for that chain and lists the store again, as the mouse goes
    // down in the cell.
    windows.calls.clear();
    const QRect reload = v->visualRect(v->model()->index(0, 5));
    QTest::mousePress(v->viewport(), Qt::LeftButton, {}, reload.center());
    // One request after the press alone shows that the reload hangs on the button going down; the
    // release must not add a second.
    ASSERT_EQ(windows.calls.size(), 1);
    QTest::mouseRelease(v->viewport(), Qt::LeftButton, {}, reload.center());
    EXPECT_EQ(windows.calls.size(), 1);
    EXPECT_TRUE(windows.calls.first().endsWith(QStringLiteral(" 300")));
    // The aux 1 row was unticked above. Listing the store again sets its flag again, so a tick
    // taken away does not outlive a reload.
    EXPECT_TRUE(c.SA.okIDP_Aux1[0]);
    // In instrument mode a "New ID" click opens nothing.
    c.DepList_CellClick(0, 3);
    EXPECT_EQ(cell(v, 0, 3), QString());

    ProgramLoader().ShowMeX(0, -1);
    EXPECT_EQ(c.mPrgID, 1);
}

// "Assign IDs to Empty Locations" shows a new ID only where the send stores the object: the
// factory aux chain, which the send leaves where it is, keeps none; the user chains and the
// algorithm get one each.
TEST_F(ProgramLoaderTest, AssignedIdsLeaveTheFactoryChainWithoutANewId)
{
    const int factoryId = FirstFactoryChain();
    ASSERT_GT(factoryId, 0);
    stage();
    store().FXXChain(factoryId).CopyFrom(FactoryChainImage(factoryId));
    store().Program(1100).Change_AUX1(factoryId);
    ProgramLoader().ShowMeX(0, 1100);
    ProgCont &c = *ProgramLoader().ArrPrgC();
    ASSERT_EQ(c.Rows().count(), 4);
    c.OptionChosen(3);
    for (const auto &row : c.Rows().rows) {
        SCOPED_TRACE(row.cells[1].toStdString());
        EXPECT_EQ(row.cells[5], row.cells[1] == QLatin1String("AUX1") ? "ROM" : "USER");
        // Comparing two truth values checks both directions: the aux 1 row must have no new ID,
        // and the other three must have one.
        EXPECT_EQ(row.cells[3].isEmpty(), row.cells[1] == QLatin1String("AUX1"));
    }
}

TEST_F(ProgramLoaderTest, ReloadAllAsksOnlyForUserAndMissingObjects)
{
    stage();
    store().FXXChain(301).CopyFrom(QByteArray());  // now missing
    ProgramLoader().ShowMeX(0, 1100);
    ProgCont &c = *ProgramLoader().ArrPrgC();
    EXPECT_EQ(rows(c)[1], QStringLiteral("-|AUX1|0301|||!"));
    windows.calls.clear();
    ProgramLoader().MenuHandler(QStringLiteral("MIDIReloadAllSetupObjects"));
    QStringList ids;
    for (const QString &call : windows.calls)
        ids << call.section(' ', -1);
    // The program comes first, then the rows in list order. Chain 301 is asked for although its
    // row is unticked: the reload goes by the data state, here "!", and not by the tick.
    EXPECT_EQ(ids, (QStringList { "1100", "300", "301", "302", "2000" }));
}

TEST_F(ProgramLoaderTest, AFileSavedLoadedAndSavedAgainIsTheSame)
{
    stage();
    ProgramLoader().ShowMeX(0, 1100);
    ProgCont &c = *ProgramLoader().ArrPrgC();
    QTemporaryDir dir;
    const QString first = dir.filePath(QStringLiteral("a.vprg"));
    const QString second = dir.filePath(QStringLiteral("b.vprg"));
    ASSERT_TRUE(c.Save_Program_Arrangement(false, first));
    ASSERT_TRUE(c.Load_Program_Arrangement(false, first));
    // ImpType tells an arrangement from a file from one read out of the store. The same click on
    // "New ID" opens nothing for the store's and opens the picker for the file's.
    EXPECT_TRUE(c.ImpType);
    EXPECT_EQ(rows(c).size(), 4);
    ASSERT_TRUE(c.Save_Program_Arrangement(false, second));
    EXPECT_EQ(Orf_FileM_Module::Load_File(first), Orf_FileM_Module::Load_File(second));

    // In file mode a "New ID" click opens the picker on the row's ID and takes the choice.
    QString preset;
    // Registered before the press because the picker runs while the press is handled: mousePress
    // returns after the choice, and the lines below can read the result.
    WhenShown<ObjSelectDialog>(&ObjSelect_Window, [&](ObjSelectDialog &d) {
        preset = d.EFT()->text();
        d.EFT()->setText(QStringLiteral("12"));
        QTest::mouseClick(d.SelP(), Qt::LeftButton);
    });
    const QRect newId = c.DepList()->visualRect(c.DepList()->model()->index(0, 3));
    QTest::mousePress(c.DepList()->viewport(), Qt::LeftButton, {}, newId.center());
    // The picker starts with the plain number 300 where the list has "0300". The choice goes back
    // to two places, as "0012" in the cell and as 12 in SA.
    EXPECT_EQ(preset, QStringLiteral("300"));
    EXPECT_EQ(cell(c.DepList(), 0, 3), QStringLiteral("0012"));
    EXPECT_EQ(c.SA.nIDP_Ins[0], 12);

    // A file without a program is refused, and the arrangement shown stays.
    const QString bad = dir.filePath(QStringLiteral("bad.vprg"));
    QFile f(bad);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("nothing of a program");
    f.close();
    ui.messages.clear();
    EXPECT_FALSE(c.Load_Program_Arrangement(false, bad));
    EXPECT_EQ(ui.messages.size(), 1);
    EXPECT_EQ(c.SA.nIDP_Ins[0], 12);
    EXPECT_EQ(c.LCD()->Caption[0], QStringLiteral("Alpha"));
}

TEST_F(ProgramLoaderTest, ThePickerListsTheKindsIDsAndAnswers)
{
    stage();
    SetupArrangeClass a;
    // Insert chain 300 is given no new ID and so counts at its own place, while aux chain 301 is
    // bound for 5. The picker's destination texts therefore name "Big" at row 299 and "Aux" at row
    // 4, a row being the ID less 1.
    a.IDP_Ins[0] = 300;
    a.nIDP_Aux1[0] = 5;
    a.IDP_Aux1[0] = 301;
    const struct
    {
        const char *kind;
        int rows;
    } kinds[] = { { "PROG_", 2048 }, { "AUX2", 7000 }, { "Lr INS ", 7000 }, { "Lr ALG ", 2560 } };
    for (const auto &k : kinds) {
        SCOPED_TRACE(k.kind);
        ObjSelectDialog d;
        d.Prepare(a, QLatin1String(k.kind), 3, QStringLiteral("Big"));
        EXPECT_EQ(d.Model()->rowCount(), k.rows);
    }
    {
        ObjSelectDialog d;
        d.Prepare(a, QStringLiteral("Lr ALG "), 3, QStringLiteral("x"));
        EXPECT_EQ(d.Model()->objectText(11), QStringLiteral("Alg 12"));
        EXPECT_EQ(d.Model()->objectText(12), QString());
    }
    ObjSelectDialog d;
    d.Prepare(a, QStringLiteral("INSRT"), 300, QStringLiteral("Big"));
    EXPECT_EQ(d.CurD()->text(), QStringLiteral("0300    Big"));
    EXPECT_EQ(d.EFT()->text(), QStringLiteral("300"));
    EXPECT_EQ(d.NewDest, 300);
    EXPECT_EQ(d.Model()->destinationText(299), QStringLiteral("Big"));
    EXPECT_EQ(d.Model()->destinationText(4), QStringLiteral("Aux"));
    shot(d, "ObjSelect");
    for (const char *typed : { "12", "012", "12.9" }) {
        SCOPED_TRACE(typed);
        // Going back to 300 makes sure that the 12 comes from this pass and not from the one
        // before. The leading digits count, so "012" and "12.9" both select 12.
        d.EFT()->setText(QStringLiteral("300"));
        d.EFT()->setText(QLatin1String(typed));
        EXPECT_EQ(d.NewDest, 12);
        EXPECT_EQ(d.EFT()->text(), QLatin1String(typed));
    }
    // A text that does not begin with an ID from 1 to 7000 leaves the last valid choice, 12, in
    // force.
    for (const char *ignored : { "0", "-4", "7001", "abc" }) {
        d.EFT()->setText(QLatin1String(ignored));
        EXPECT_EQ(d.NewDest, 12);
    }
    // The field takes a text of any length and selects the ID it begins with.
    const QString longText = QStringLiteral("13") + QString(40000, QLatin1Char(' '));
    d.EFT()->setText(longText);
    EXPECT_EQ(d.EFT()->text(), longText);
    EXPECT_EQ(d.NewDest, 13);
    d.EFT()->setText(QStringLiteral("12"));

    // -1 means that nothing was chosen. "Select" returns the typed ID, the sequential answer adds
    // 10000 to it, so 12 gives 10012, and 777777 is returned in place of an ID.
    const struct
    {
        const char *button;
        qint64 result;
    } answers[] = { { "Cancel", -1 }, { "Select", 12 }, { "Select and make it sequential", 10012 },
        { "Assign IDs to Empty Locations", 777777 } };
    for (const auto &ans : answers) {
        SCOPED_TRACE(ans.button);
        qint64 got = 0;
        WhenShown<ObjSelectDialog>(&ObjSelect_Window, [&](ObjSelectDialog &w) {
            w.EFT()->setText(QStringLiteral("12"));
            for (QPushButton *b : w.findChildren<QPushButton *>())
                if (b->text() == QLatin1String(ans.button))
                    QTest::mouseClick(b, Qt::LeftButton);
        });
        got = ObjSelect().ShowMe(a, QStringLiteral("INSRT"), 300, QStringLiteral("Big"));
        EXPECT_EQ(got, ans.result);
    }
}

TEST_F(ProgramLoaderTest, TheLoadingQuestionAnswersByButton)
{
    const struct
    {
        qint64 mode;
        int button;  // -1: Return
        qint64 answer;
    } cases[] = { { 0, 3, 3 }, { 0, 1, 1 }, { 0, 0, 0 }, { 0, -1, 1 } };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.button);
        WhenShown<SelectLoadDialog>(&SelectLoad, [&](SelectLoadDialog &d) {
            EXPECT_EQ(d.StatO()->text(), QStringLiteral("Lead     (0)"));
            if (c.button < 0)
                QTest::keyClick(&d, Qt::Key_Return);
            else
                QTest::mouseClick(d.PushB(c.button), Qt::LeftButton);
        });
        EXPECT_EQ(SelectLoad().SelectMode(c.mode, QStringLiteral("Lead     (0)")), c.answer);
    }
    SelectLoadDialog shown;
    shown.Prepare(0, QStringLiteral("Lead     ( Org ID 1100 )"));
    shot(shown, "SelectLoad");
    SelectLoadDialog d;
    // With 2 as the first argument button 2 is hidden, while button 1 stays a shown widget placed
    // above the dialog's top edge.
    d.Prepare(2, QString());
    EXPECT_TRUE(d.PushB(2)->isHidden());
    EXPECT_LT(d.PushB(1)->y(), 0);
    EXPECT_EQ(d.size(), QSize(294, 193));
}

TEST_F(ProgramLoaderTest, SendStoresTheArrangementInTheUserBankOnly)
{
    using Key = QPair<int, int>;
    const struct
    {
        qint64 destination;
        bool stored;
    } cases[] = { { 1500, true }, { 1000, false } };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.destination);
        stage();
        writes->saves.clear();
        ui.messages.clear();
        // 7 is a mark unlike both destinations: a refused send must leave it in the slot, and a
        // stored one must replace it with 1500.
        Declaration_Module::CUR_Prg[0] = 7;
        ProgramLoader().ShowMeX(0, 1100);
        ProgCont &pc = *ProgramLoader().ArrPrgC();
        pc.SA.SetNo = c.destination;
        WhenShown<WritePRGDialog>(
            &WritePRG, [](WritePRGDialog &d) { QTest::mouseClick(d.WriteB(), Qt::LeftButton); });
        pc.ButtFunctions(3);
        QTest::qWait(50);
        // Saves are recorded by kind and ID. For destination 1000 chain 300 and algorithm 2000
        // must be missing too: the refusal covers the dependents and not just the program.
        EXPECT_EQ(writes->saves.contains(Key(138, int(c.destination))), c.stored);
        EXPECT_EQ(writes->saves.contains(Key(156, 300)), c.stored);
        EXPECT_EQ(writes->saves.contains(Key(149, 2000)), c.stored);
        EXPECT_EQ(ui.messages.size(), c.stored ? 0 : 1);
        // The destination is selected on the current channel only when it was written.
        EXPECT_EQ(Declaration_Module::CUR_Prg[0], c.stored ? c.destination : 7);
        delete ProgramLoaderWindow::Open();
    }
}

TEST_F(ProgramLoaderTest, ImportingTheCurrentProgramConvertsTheChannelsEditBuffer)
{
    stage();
    // The window takes no part here. The program goes into channel 3's edit buffer and Convert
    // builds an object back from it, so name, layer count and links must come through both steps.
    store().Program(1100).Bring_Program_Obj(3, 1100);
    ObjProgramClass converted;
    converted.Convert(Program_Banks_Module::EditBuffer(3));
    ASSERT_TRUE(converted.OK());
    EXPECT_EQ(converted.Name(), QByteArray("Alpha"));
    EXPECT_EQ(converted.FUN_Layer_Count(), 2);
    EXPECT_EQ(converted.PAR_GET_Common(84), 300);
    EXPECT_EQ(converted.FUN_Alg_Layer_ID(1), 2000);
}

TEST_F(ProgramLoaderTest, LoadingAFileAsksHowToGoOn)
{
    using Key = QPair<int, int>;
    stage();
    QTemporaryDir dir;
    const struct
    {
        qint64 fileId;
        int button;
        bool shown;
        bool stored;
        int messages;
    } cases[] = {
        { 1100, 1, true, false, 0 },  // Custom: the window shows the file, the menu's ID proposed
        { 1100, 3, false, true, 0 },  // sent at once to the ID it came from
        // Outside the user bank the write dialog still proposes the file's ID; the send refuses it.
        { 1000, 3, false, false, 1 },
        { 1100, 0, false, false, 0 },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(QStringLiteral("%1 %2").arg(c.fileId).arg(c.button).toStdString());
        const QString path = dir.filePath(QStringLiteral("%1.vprg").arg(c.fileId));
        ProgramLoader().ShowMeX(0, 1100);
        // mPrgID is the ID that the save writes into the file, so the program staged at 1100 can
        // also make a file that names 1000.
        ProgramLoader().ArrPrgC()->mPrgID = c.fileId;
        ASSERT_TRUE(ProgramLoader().ArrPrgC()->Save_Program_Arrangement(false, path));
        delete ProgramLoaderWindow::Open();
        writes->saves.clear();
        ui.messages.clear();
        ui.fileAnswer = path;
        QString caption;
        qint64 proposed = 0;
        // The write dialog follows the answer to this question, and for button 3 alone. Its own
        // answer is therefore registered inside, where the other cases leave none waiting.
        WhenShown<SelectLoadDialog>(&SelectLoad, [&](SelectLoadDialog &d) {
            caption = d.StatO()->text();
            if (c.button == 3)
                WhenShown<WritePRGDialog>(&WritePRG, [&](WritePRGDialog &w) {
                    proposed = w.Target();
                    QTest::mouseClick(w.WriteB(), Qt::LeftButton);
                });
            QTest::mouseClick(d.PushB(c.button), Qt::LeftButton);
        });
        // The menu's 5 differs from both file IDs, so the checks can tell which one was taken: 5
        // ends in SA.SetNo for a custom load, the file's ID in the write dialog for button 3.
        ProgramLoader().LoadProgram(5, 0);
        QTest::qWait(50);
        EXPECT_EQ(caption, QStringLiteral("Alpha     ( Org ID %1 )").arg(c.fileId));
        // Sending to the original location proposes the file's own ID, not the menu's 5.
        EXPECT_EQ(proposed, c.button == 3 ? c.fileId : 0);
        ProgramLoaderWindow *w = ProgramLoaderWindow::Open();
        EXPECT_EQ(w != nullptr && w->isVisible(), c.shown);
        if (c.shown) {
            EXPECT_TRUE(w->ArrPrgC()->ImpType);
            EXPECT_EQ(w->ArrPrgC()->SA.SetNo, 5);
        }
        EXPECT_EQ(writes->saves.contains(Key(138, int(c.fileId))), c.stored);
        EXPECT_EQ(ui.messages.size(), c.messages);
        delete ProgramLoaderWindow::Open();
    }
}

TEST_F(ProgramLoaderTest, AuditionPlaysTheProgramWithoutStoringAnything)
{
    stage();
    ProgramLoader().ShowMeX(0, 1100);
    Declaration_Module::CUR_CHANNEL = 3;
    sim->received.clear();
    writes->saves.clear();
    // Button 4 is Audition. Data has to reach the instrument and channel 3's edit buffer has to
    // hold the program, while no save is recorded.
    ProgramLoader().ArrPrgC()->ButtFunctions(4);
    QTest::qWait(50);
    Declaration_Module::CUR_CHANNEL = 0;
    EXPECT_FALSE(sim->received.isEmpty());
    EXPECT_TRUE(writes->saves.isEmpty());
    EXPECT_EQ(Program_Banks_Module::EditBuffer(3).ProgramName(), QByteArray("Alpha"));
}
