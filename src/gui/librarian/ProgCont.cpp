/*
 * Shows one program as a list of the objects it uses and lets the user reload, tick, redirect,
 * save, load and send them. The program comes either from the instrument and its store
 * (Internal_Load_Prg_Arr) or from an arrangement file (External_Load_Prg_Arr), and ImpType records
 * which, since clicks and reloads act differently for the two. Both paths set up SA, fill the
 * channel's program slot and the display, then build and show the list. SA and the list view share
 * rows_ by pointer, so the view needs a refresh after SA changes the rows.
 */
#include "ProgCont.h"

#include <QApplication>
#include <QMenu>
#include <QMouseEvent>
#include <QResizeEvent>

#include "DependencyListView.h"
#include "ObjSelectWindow.h"
#include "ProgramLoader.h"
#include "app/Declaration_Module.h"
#include "app/UserInterface.h"
#include "controls/Button_Class.h"
#include "controls/LCDClass.h"
#include "controls/OpeningResize.h"
#include "controls/WidgetPlacement.h"
#include "dialogs/WritePRG.h"
#include "files/Orf_FileM_Module.h"
#include "files/ROM_Obj_Module.h"
#include "files/SetupArrangementFile.h"
#include "model/Loader_declar.h"
#include "model/Program_Banks_Module.h"
#include "model/VyxClass.h"
#include "model/Vyx_Program_Setup_Module.h"
#include "objects/CommandModule.h"
#include "protocol/DumpReq_Module.h"
#include "protocol/M_REC_SM.h"

namespace {

// The file kind given to the dialog and to the direct write; saving and loading must pass the same
// one.
constexpr int kArrangementFile = 9;

// These codes travel as the menu actions' data. None may be 0, because OptionMenu takes 0 for a
// separator.
enum OptionCode : qint64 { kClearNew = 1, kAssignEmpty = 3, kSelectAll = 4, kDeselectAll = 5 };

// clang-format off
// Where the program panel puts its view and display.
struct ProgramPanelPlaces
{
    WidgetPlace view, lcd;
};
constexpr ProgramPanelPlaces kPlaces{
    .view = {.left = 354, .top = 1, .width = 536, .height = 326},
    .lcd =  {.left = 36, .top = 0, .width = 293, .height = 38},
};
// clang-format on

}  // namespace

ProgCont::ProgCont(QWidget *parent)
    : QWidget(parent)
{
    resize(900, 340);
    view_ = new DependencyListView(this);
    Place(*view_, kPlaces.view);
    view_->setList(&rows_);
    view_->hide();
    lcd_ = new LCDClass(this);
    Place(*lcd_, kPlaces.lcd);
    AddProgramLines(*lcd_);
    view_->viewport()->installEventFilter(this);
    connect(view_, &DependencyListView::checkToggled, this, &ProgCont::DepList_CellAction);
    // The factory set the rows are compared with.
    ROM_Obj_Module::Initialize_ROM_Obj();
}

void ProgCont::AddProgramLines(LCDClass &lcd)
{
    lcd.Add_Label(0, 0, 280, 20, false, 14, true, QColor(0x00, 0x00, 0x00));
    lcd.Add_Label(3, 21, 87, 15, false, 11, false, QColor(0x4A, 0x4A, 0x4A));
    lcd.Add_Label(93, 21, 107, 15, false, 11, false, QColor(0x4A, 0x4A, 0x4A));
    lcd.Add_Label(206, 21, 81, 15, false, 11, false, QColor(0x4A, 0x4A, 0x4A));
}

ProgCont::~ProgCont()
{
    // The engine must not write into a list that is gone.
    SA.DepList = nullptr;
}

// Null unless there is an arrangement, the channel is a valid slot and its program is usable. The
// pointer leads into SA, so it must not be kept across a load, which replaces that slot.
const ObjProgramClass *ProgCont::Program() const
{
    if (!HasArrangement() || SA.mCHAN < 0 || SA.mCHAN >= SetupArrangeClass::kSlots)
        return nullptr;
    const ObjProgramClass &p = SA.ObjPrg[size_t(SA.mCHAN)];
    return p.OK() ? &p : nullptr;
}

bool ProgCont::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == view_->viewport() && event->type() == QEvent::MouseButtonPress) {
        const auto *press = static_cast<QMouseEvent *>(event);
        if (press->button() == Qt::LeftButton) {
            // Taken before the list's own handling, which then goes on as usual.
            const QModelIndex cell = view_->indexAt(press->position().toPoint());
            // The cell is passed on as plain numbers because the click may rebuild the rows, after
            // which the index could no longer be relied on.
            if (cell.isValid())
                DepList_CellClick(cell.row(), cell.column());
        }
    }
    return QWidget::eventFilter(watched, event);
}

void ProgCont::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    if (LaysOutOnResize(*event))
        ResizeMe();
}

void ProgCont::ResizeMe()
{
    // Only the height follows the panel, less a margin of 5 below: a panel 340 high with the view
    // at 1 gives 340 - 1 - 5 = 334.
    view_->resize(view_->width(), height() - view_->y() - 5);
}

// The option button belongs to the loader window, so nothing happens while that window is not
// open.
void ProgCont::setOptionsShown(bool shown)
{
    if (ProgramLoaderWindow *w = ProgramLoaderWindow::Open())
        w->ButtonO()->setVisible(shown);
}

void ProgCont::newArrangement()
{
    // The assignment replaces every field of SA, so the numbers, the channel and the list pointer
    // have to be given again, and before Reset. With mPrgID 0, SetNo starts at 0 and send()
    // chooses a destination later.
    SA = SetupArrangeClass();
    SA.SetNo = SA.PrgId = mPrgID;
    SA.mCHAN = mCHAN;
    SA.DepList = &rows_;
    SA.Reset();
    view_->refresh();
}

void ProgCont::showLCD(const ObjProgramClass &program)
{
    // Entries 2 and 4 stay empty, and so does entry 1 when the category lies outside the name
    // table.
    QStringList captions(5);
    captions[0] = QString::fromLatin1(program.Name());
    const qint64 category = program.CatM();
    if (category >= 0 && category < Program_Banks_Module::kCategoryNames)
        captions[1] = Program_Banks_Module::CategoryPrg_M[size_t(category)];
    captions[3] = program.Qrnon() ? QStringLiteral("Qrn")
                                  : QStringLiteral("Layers:") + QString::number(program.FUN_Layer_Count());
    lcd_->SetCaptions(captions);
}

void ProgCont::showList(bool fromStore)
{
    SA.EditSelectAll(true);
    // The order matters, as later calls override the left alignment given to all six columns
    // first: 2, 3 and 5 end up centred, 0 is right-aligned for a store load, and 1 and 4 stay
    // left.
    for (int c = 0; c < 6; ++c)
        view_->setColumnAlignment(c, Qt::AlignLeft);
    // After a file load column 0 keeps the list's default alignment.
    if (fromStore)
        view_->setColumnAlignment(0, Qt::AlignRight);
    for (int c : { 2, 3, 5 })
        view_->setColumnAlignment(c, Qt::AlignHCenter);
    setOptionsShown(true);
    rows_.visible = true;
    view_->refresh();
}

// Builds the arrangement from the store for a program number above 0, otherwise from the channel's
// edit buffer. With request true the instrument is asked for the data first; with false the build
// uses what is already held, which is enough after single objects have been reloaded.
void ProgCont::Internal_Load_Prg_Arr(bool request)
{
    if (mCHAN < 0 || mCHAN >= SetupArrangeClass::kSlots)
        return;
    if (request) {
        if (mPrgID > 0)
            DumpReq_Module::ASK_ROM_PROGRAM(mPrgID);
        else
            // The receive fills the edit buffer of the channel the build then reads.
            M_REC_SM().ShowMeModal(QStringLiteral("LoadToPrgLoader"), 205, mCHAN, 0, 0, 0, 0);
    }
    newArrangement();
    setOptionsShown(false);
    ObjProgramClass &program = SA.ObjPrg[size_t(mCHAN)];
    VyxClass *store = Vyx_Program_Setup_Module::VyxOBJ();
    if (mPrgID > 0) {
        // A number beyond the store leaves the slot's program as newArrangement made it.
        if (store && mPrgID < VyxClass::kStoreEntries)
            program.CopyFrom(store->Program(int(mPrgID)).DATA);
    } else {
        program.Convert(Program_Banks_Module::EditBuffer(int(mCHAN)));
    }
    // Without a usable program or a store the build ends here, with the new arrangement in place
    // and the option button still hidden.
    if (!program.OK() || !store)
        return;
    ImpType = false;
    showLCD(program);
    SA.Ad__ProgramEdit(*store, mCHAN);
    showList(true);
}

// Fetches the program, then each object marked USER or "!" in column 5, and finally rebuilds from
// the store without another request, so that the rows reflect the reloaded objects. An arrangement
// from a file is left alone, since its objects did not come from the instrument.
void ProgCont::ReloadAll()
{
    if (ImpType)
        return;
    Internal_Load_Prg_Arr(true);
    for (int r = 0; r < rows_.count(); ++r) {
        // A copy, and the count is read again on each turn, because processEvents below can run
        // handlers that rebuild rows_.
        const DependencyList::Row row = rows_.rows[r];
        const QString &mark = row.cells[5];
        if (mark == QLatin1String("USER") || mark == QLatin1String("!"))
            SA.ReloadObj(
                SetupArrangeClass::Det_Type(row.cells[1]), ObjSelectDialog::LeadingNumber(row.cells[2]));
        QApplication::processEvents();
    }
    Internal_Load_Prg_Arr(false);
}

void ProgCont::ReceivePrgEdit(VyxProgClass &)
{
    // The receive has written the channel's edit buffer, which the build converts; nothing is kept here.
}

void ProgCont::ButtFunctions(qint64 function)
{
    switch (function) {
    case 0:
        Internal_Load_Prg_Arr(true);
        break;
    case 1:
        Load_Program_Arrangement(true, QString());
        break;
    case 2:
        // The program's own name is the suggested file name, so without a usable program there is
        // nothing to save.
        if (const ObjProgramClass *program = Program())
            Save_Program_Arrangement(true, QString::fromLatin1(program->Name()));
        break;
    case 3:
        send();
        break;
    case 4:
        if (HasArrangement())
            SA.SendProgramAudit();
        break;
    default:
        break;
    }
}

void ProgCont::send()
{
    const ObjProgramClass *program = Program();
    if (!program)
        return;
    // Cleared before the dialog, so that a confirmation left from an earlier send cannot count for
    // this one.
    SA.WriteON = false;
    // An arrangement built from the edit buffer has no number yet. The channel's current program
    // is suggested, or 1 if that is 0 too: a current program of 37 gives 37.
    if (SA.SetNo == 0)
        SA.SetNo = Declaration_Module::CUR_Prg[size_t(mCHAN)];
    if (SA.SetNo == 0)
        SA.SetNo = 1;
    WritePRG().ShowMe(SA.SetNo, 987, program->Name(), program->CatM());
    // SetNo is checked again because the dialog may have changed it; only 1 to OBJrange_Prg goes
    // on.
    if (!SA.WriteON || SA.SetNo == 0 || SA.SetNo > Loader_declar::OBJrange_Prg)
        return;
    if (!SetupArrangeClass::ProgramDestinationOk(SA.SetNo))
        return;
    // A refused check (a ticked object without data) writes nothing, so no program change follows.
    if (!SA.Verify_Me())
        return;
    // The program goes out before it is selected; the other way round, the instrument would be
    // told to select the number while it still held the old contents.
    SA.SendProgramArr(false);
    CommandModule::Select_Program(Declaration_Module::CUR_CHANNEL, SA.SetNo, false);
}

void ProgCont::OptionMenu(qint64 x, qint64 y)
{
    QMenu menu;
    struct Entry
    {
        const char *text;
        qint64 code;
    };
    const Entry entries[]
        = { { "Clear All New Destination IDs", kClearNew }, { "Assign IDs to Empty Locations", kAssignEmpty },
              { "-", 0 }, { "Select All", kSelectAll }, { "Deselect All", kDeselectAll } };
    for (const Entry &e : entries) {
        if (e.code == 0) {
            menu.addSeparator();
            continue;
        }
        menu.addAction(QString::fromLatin1(e.text))->setData(e.code);
    }
    // The point is in screen coordinates. A menu closed without a choice returns null, and nothing
    // is done.
    if (QAction *chosen = menu.exec(QPoint(int(x), int(y))))
        OptionChosen(chosen->data().toLongLong());
}

void ProgCont::OptionChosen(qint64 code)
{
    if (!HasArrangement())
        return;
    switch (code) {
    case kClearNew:
        SA.ClearAllnewdest();
        break;
    case kAssignEmpty:
        if (VyxClass *store = Vyx_Program_Setup_Module::VyxOBJ())
            SA.AssignEmptyLocations(*store);
        break;
    case kSelectAll:
        SA.EditSelectAll(true);
        break;
    case kDeselectAll:
        SA.EditSelectAll(false);
        break;
    default:
        // An unknown code changes nothing, so the refresh below is skipped.
        return;
    }
    view_->refresh();
}

// Two columns react, each for one source: column 5 reloads the object of a program from the
// instrument, column 3 picks a new destination for an object from a file. Other cells do nothing
// here.
void ProgCont::DepList_CellClick(int row, int column)
{
    if (row < 0 || row >= rows_.count() || !HasArrangement())
        return;
    // A copy, since the rebuild below refills rows_ while these cells may still be needed.
    const DependencyList::Row cells = rows_.rows[row];
    if (column == 5 && !ImpType) {
        SA.ReloadObj(
            SetupArrangeClass::Det_Type(cells.cells[1]), ObjSelectDialog::LeadingNumber(cells.cells[2]));
        Internal_Load_Prg_Arr(false);
    } else if (column == 3 && ImpType) {
        // The choice starts from the destination already given, or from the original number if
        // there is none: with column 3 empty and column 2 reading 12, it starts at 12; with 40 in
        // column 3, at 40.
        const QString &shown = cells.cells[3].isEmpty() ? cells.cells[2] : cells.cells[3];
        if (VyxClass *store = Vyx_Program_Setup_Module::VyxOBJ())
            SA.DestObj(*store, cells.kind, ObjSelectDialog::LeadingNumber(shown), cells.slot, cells.layer,
                row, cells.cells[4]);
        view_->refresh();
    }
}

void ProgCont::DepList_CellAction(int row, bool on)
{
    if (row < 0 || row >= rows_.count() || !HasArrangement())
        return;
    const DependencyList::Row &r = rows_.rows[row];
    // Kind, slot and layer together identify the object, so the tick reaches SA without relying on
    // the row's position.
    SA.ObjEnable(r.kind, r.slot, r.layer, on);
}

// Asks for a file when told to or when the name is empty, otherwise writes straight to the name.
// False means that there was no program, the text was empty or damaged, or the dialog or write
// reported failure.
bool ProgCont::Save_Program_Arrangement(bool ask, const QString &name)
{
    if (!Program())
        return false;
    const QByteArray text = SA.RenderPRG(mPrgID);
    if (text.isEmpty())
        return false;
    // Written, a record that does not read back would lose or invent an object at the next load.
    if (const QString why = SetupArrangementFile::Damage(text, true); !why.isEmpty()) {
        UI().message(
            QStringLiteral("The program arrangement was not saved, as it would not read back: %1.").arg(why));
        return false;
    }
    if (ask || name.isEmpty()) {
        // The dialog takes the text from this shared buffer, so it must be filled before the call.
        // Mode 2 saves here; the load below uses mode 1.
        Orf_FileM_Module::FILEMANData = text;
        return Orf_FileM_Module::SetFileDial(kArrangementFile, 2, name);
    }
    return Orf_FileM_Module::WriteChosen(kArrangementFile, false, name, text);
}

// Both ways of choosing a file leave its text in FILEMANData. The text is checked and parsed into
// a local program first, so each failure returns before SA is touched.
bool ProgCont::Load_Program_Arrangement(bool ask, const QString &path)
{
    if (ask || path.isEmpty()) {
        if (!Orf_FileM_Module::SetFileDial(kArrangementFile, 1, path))
            return false;
    } else {
        Orf_FileM_Module::FILEMANData = Orf_FileM_Module::Load_File(path);
    }
    const QByteArray text = Orf_FileM_Module::FILEMANData;
    if (text.isEmpty())
        return false;
    if (const QString why = SetupArrangementFile::Damage(text, true); !why.isEmpty()) {
        UI().message(QStringLiteral("The program arrangement file was not loaded: %1.").arg(why));
        return false;
    }
    // A file without a program leaves the arrangement shown as it was, and says so.
    ObjProgramClass program;
    program.U_Format_PRG(text);
    if (!program.OK()) {
        UI().message(QStringLiteral("The file holds no valid program arrangement."));
        return false;
    }
    SA = SetupArrangeClass();
    // Set after SA is replaced, which would drop it, and before the build. External_Load_Prg_Arr
    // keeps the SA it finds for this reason, where newArrangement would start a fresh one.
    SA.ArrData = text;
    External_Load_Prg_Arr(program);
    return true;
}

void ProgCont::External_Load_Prg_Arr(const ObjProgramClass &program)
{
    if (mCHAN < 0 || mCHAN >= SetupArrangeClass::kSlots)
        return;
    SA.PrgId = SA.SetNo = mPrgID;
    SA.mCHAN = mCHAN;
    // The slot is emptied before the copy, so the program passed in must not be this slot itself,
    // such as the one Program() returns.
    SA.ObjPrg[size_t(mCHAN)] = ObjProgramClass();
    SA.DepList = &rows_;
    SA.Reset();
    setOptionsShown(false);
    SA.ObjPrg[size_t(mCHAN)].CopyFrom(program.DATA);
    // From here on, column 3 accepts clicks and reloading from the instrument is off, until a
    // program is built from the store again.
    ImpType = true;
    showLCD(program);
    SA.Im__ProgramEdit(mCHAN);
    showList(false);
}
