/*
 * Fills the program face of the bank browser and connects its grid, display and bars to the
 * commands that choose, edit, rename and list programs. Clicks go out through CommandModule, and
 * the display is filled when a notification comes back, not by the click itself. The grid reads
 * names and categories from the store by ID, while the display keeps the last program reported,
 * with its ID in Shown. Rename uses that ID to decide whether the display's name or the stored one
 * is the starting text.
 */
#include "ProgBankCon.h"

#include "BankControl.h"
#include "BrowserPanel.h"
#include "CategoryControl.h"
#include "ChannelCon.h"
#include "FrameViewPrgControl.h"
#include "FunctionPrgBarControl.h"
#include "HMAIN.h"
#include "Menu_Module.h"
#include "app/Declaration_Module.h"
#include "app/Diagnostics.h"
#include "app/Notify.h"
#include "app/OpenViews.h"
#include "controls/LCDClass.h"
#include "controls/Program_Banks_Menus.h"
#include "controls/QmsGridControl.h"
#include "controls/SingleWindows.h"
#include "controls/WidgetPlacement.h"
#include "mainwindow/BankBrowserPlaces.h"
#include "mainwindow/BrowserLists.h"
#include "mainwindow/VIMSearchCombo.h"
#include "model/Program_Banks_Module.h"
#include "model/VyxClass.h"
#include "model/Vyx_Program_Setup_Module.h"
#include "objects/CommandModule.h"
#include "objects/EditorCommands.h"
#include "objects/Write_Module.h"
#include "shell/Win_Manage_Module.h"

namespace {

using namespace Declaration_Module;

constexpr int kProgramKind = 138;

// Read anew at each use, since both the current channel and its program can change between two
// clicks.
qint64 currentProgram()
{
    return CUR_Prg[size_t(CUR_CHANNEL)];
}

// Without a store, or for an ID outside it, the cell shows the name of category 0.
QString categoryCell(qint64 id)
{
    VyxClass *store = Vyx_Program_Setup_Module::VyxOBJ();
    const qint64 category
        = store && id >= 0 && id < VyxClass::kStoreEntries ? store->Program(int(id)).CatM() : 0;
    return Program_Banks_Module::CategoryMainName(category);
}

}  // namespace

ProgBankCon::ProgBankCon(QWidget *parent)
    : BankBrowserCon(kProgramKind, QSize(1009, 577), parent)
{
    BrowserPanel *panel = buildPanel(width());

    const QColor grey(0x4A, 0x4A, 0x4A);
    LCD = panel->AddDisplay(
        { { 3, 87, grey }, { 93, 107, grey }, { 206, 81, grey } }, [this] { RenameProgramHere(); });

    FunctionBar = new FunctionPrgBarControl(BarCan5);
    Place(*FunctionBar, BankBrowserPlaces::kProgramBanks.functionBar);

    PRGGrid = new QmsGridControl(this);
    Place(*PRGGrid, BankBrowserPlaces::kProgramBanks.grid);
    BrowserPanels::SetUpGrid(*PRGGrid, 160, 3);
    // The captions are looked up by ID at each call and not kept in the grid, so a change in the
    // store needs no copying here.
    PRGGrid->GetCaption = [](qint64 id, qint64 column) -> QString {
        switch (column) {
        case 0:
            return QString::number(id);
        case 1:
            return BrowserLists::ProgramName(id);
        case 2:
            return categoryCell(id);
        default:
            return {};
        }
    };
    takeGrid(PRGGrid);
    connect(PRGGrid, &QmsGridControl::ValueChanged, this,
        [this](qint64 id, qint64) { PRGGrid_ValueChanged(id); });
    connect(
        PRGGrid, &QmsGridControl::Double_Click, this, [] { CommandModule::Edit_Program(CUR_CHANNEL, true); });
    connect(PRGGrid, &QmsGridControl::Pop, this, [this](qint64 id, qint64 column, qint64 x, qint64 y) {
        // The grid reports the point in its own coordinates, while the menus open at a screen
        // point.
        const QPoint at = PRGGrid->mapToGlobal(QPoint(int(x), int(y)));
        PRGGridPop(id, column, at.x(), at.y());
    });
    // The selector is looked up at the click and not while this constructor runs, so the browser
    // does not depend on the order in which the main window makes its parts.
    connect(PRGGrid, &QmsGridControl::PopHeader, this, [] { HMAIN().SETCH->ShowMe(); });

    buildSearchBox(RectOf(BankBrowserPlaces::kProgramBanks.searchBox));

    FrameCats = new CategoryControl(this);
    Place(*FrameCats, BankBrowserPlaces::kProgramBanks.categories);
    FrameBanks = new BankControl(this);
    Place(*FrameBanks, BankBrowserPlaces::kProgramBanks.banks);
    FrameBanks->OpenMe = [] { return qint64(0); };
    FrameView = new FrameViewPrgControl(this);
    Place(*FrameView, BankBrowserPlaces::kProgramBanks.view);

    // Opens with the "Found" list. BOrgClick hides SearchBox, so this has to come after the search
    // box and the grid are made.
    BOrgClick(2);

    Notify &n = NOTIFY();
    connect(&n, &Notify::channelProgramShown, this,
        [this](int, int id, const QString &nameCap, const QStringList &lines, const QString &) {
            showProgram(id, nameCap, lines);
            PRGGrid->SetValue(id, false);
        });
    // A stored program reported with a negative channel refreshes only the grid; from channel 0 up
    // it is also what a channel plays, so the display takes it too.
    connect(&n, &Notify::storedProgramShown, this,
        [this](int id, int channel, const QString &nameCap, const QStringList &lines, const QString &) {
            storeChanged(kProgramKind);
            if (channel >= 0)
                showProgram(id, nameCap, lines);
        });
    connect(&n, &Notify::channelSelected, this, [this](int, int, const QString &heading) {
        PRGGrid->Heading = heading;
        PRGGrid->PaintMe();
    });
    // A received bank, a sent program or a renamed one changes the store, which only the grid
    // follows: the display names what the channel plays until a program is chosen or the
    // instrument answers for the edit buffer.
}

void ProgBankCon::showProgram(int id, const QString &nameCap, const QStringList &lines)
{
    // The ID and the name are set together: RenameProgramHere takes the display's name only on the
    // strength of this ID.
    Shown = id;
    LCD->nameCap = nameCap;
    LCD->SetCaptions(lines);
}

void ProgBankCon::PRGGrid_ValueChanged(qint64 id)
{
    // Zero and negative IDs name no program to choose and are dropped.
    if (id <= 0)
        return;
    CommandModule::Select_Program(CUR_CHANNEL, id, false);
    // An open info page is brought to the new program after the selection, as it would otherwise
    // stay on the previous one.
    if (VIEWS().IsOpen(OpenViews::VinfoP))
        Win_Manage_Module::Program_Info();
}

void ProgBankCon::PRGGridPop(qint64 id, qint64 column, qint64 x, qint64 y)
{
    if (id <= 0)
        return;
    // The ID and name columns open the program's menu, the columns from 2 on the category menu. A
    // negative answer means no choice, while category 0 is a valid one and is written.
    if (column == 0 || column == 1) {
        Menu_Module::PopUpPrgInBank(id, x, y);
    } else if (column >= 2 && column <= 4) {
        const qint64 category = Program_Banks_Module::PopProgramCatMain(x, y);
        if (category >= 0)
            Write_Module::Change_ProgCatMRom(id, category);
    }
}

void ProgBankCon::BBankClick(qint64 bank)
{
    SearchBox->hide();
    // The list is filled before SetValue, so that the row to mark is there. A bank without a first
    // program leaves its list on show and the channel's program as it was, except that a current
    // program of 0 has become 1.
    CommandModule::FillList_Bank(bank, *PRGGrid);
    if (currentProgram() == 0)
        CUR_Prg[size_t(CUR_CHANNEL)] = 1;
    const qint64 id = BrowserLists::BankFirstProgram(bank);
    if (id < 0)
        return;
    PRGGrid->SetValue(id, false);
    CommandModule::Select_Program(CUR_CHANNEL, id, false);
}

void ProgBankCon::BOrgClick(qint64 view)
{
    SearchBox->hide();
    // Rows left by an earlier sort are removed before the view is built.
    SortList.DeleteAllRows();
    showListView(view, BrowserLists::ProgramFound, QStringLiteral("By Program Name Search"),
        QStringLiteral("By Program Number"));
}

void ProgBankCon::BarButPClick(qint64 function, qint64 x, qint64 y)
{
    // The menus work on the bank the browser lists the current program in.
    const qint64 bank = BrowserLists::FunctionBarBank(currentProgram());
    // Only the two menus need a bank. The editor, the info page and the channel selector still
    // work when the current program lies in no bank of the browser.
    switch (function) {
    case 1:
    case 2:
        if (bank < 0) {
            Diagnostics::log(
                QStringLiteral("program %1 lies in no bank of the browser").arg(currentProgram()));
            return;
        }
        if (function == 1)
            Menu_Module::PopUpPrgFile(bank, x, y);
        else
            Menu_Module::PopUpPrgMIDI(bank, x, y);
        break;
    case 3:
        CommandModule::Edit_Program(CUR_CHANNEL, true);
        break;
    case 4:
        Win_Manage_Module::Program_Info();
        break;
    case 5:
        HMAIN().SETCH->ShowMe();
        break;
    default:
        break;
    }
}

void ProgBankCon::Install()
{
    // The undo step empties the callback again, after which a rename falls back to the current
    // program only. The callback itself finds the browser through HMAIN() at each call and holds
    // no pointer, so it reaches the new browser when the main window has been made anew.
    SingleWindows::AddUndo([] { Menu_Module::RenameProgramAt = nullptr; });
    Menu_Module::RenameProgramAt = [](qint64 id) { HMAIN().BANKSPRG->RenameProgramAt(id); };
}

void ProgBankCon::RenameProgramAt(qint64 id)
{
    // The current program takes the other path because the display may hold a newer name for it
    // than the store.
    if (id == currentProgram()) {
        RenameProgramHere();
        return;
    }
    // The display shows the current program only; the field over it starts from the stored name.
    BrowserPanels::RenameOver(
        *LCD, QStringLiteral("ProgComRom"), id, BrowserLists::RenameStartText(BrowserLists::ProgramName(id)));
}

void ProgBankCon::RenameProgramHere()
{
    // The field starts from the name it will change: the display's when it shows the current
    // program, else the stored one.
    const qint64 id = currentProgram();
    // With Shown and the current program both 12, the field starts from the display. If the
    // channel has moved to 40 and no report has come yet, it starts from the stored name of 40.
    // The initial -1 matches no program.
    const QString name = Shown == id ? LCD->nameCap : BrowserLists::ProgramName(id);
    BrowserPanels::RenameOver(*LCD, QStringLiteral("ProgComRom"), id, BrowserLists::RenameStartText(name));
}
