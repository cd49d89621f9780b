/*
 * Fills the setup arrangement panel and carries out its commands. A fill takes a setup from the
 * store, from the edit buffer or from file text, shows a strip for each zone up to sixteen, and
 * lets SA gather the objects the zone programs use into rows_. The list widget is a view of those
 * rows, so a change to SA or rows_ shows only after showRows. Transfers and long fills let events
 * run in between, and busy_ keeps list clicks from starting another reload meanwhile.
 */
#include "SetProgCont.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QMenu>
#include <QRegularExpression>
#include <algorithm>

#include "app/Declaration_Module.h"
#include "app/UserInterface.h"
#include "controls/LCDClass.h"
#include "controls/OpeningResize.h"
#include "controls/WidgetPlacement.h"
#include "controls/ZoneSumClass.h"
#include "dialogs/WriteDialog.h"
#include "dialogs/WriteSTP.h"
#include "files/Orf_FileM_Module.h"
#include "files/ROM_Obj_Module.h"
#include "files/SetupArrangementFile.h"
#include "librarian/SetupDepList.h"
#include "model/Loader_declar.h"
#include "model/Program_Banks_Module.h"
#include "model/VyxClass.h"
#include "model/VyxSetupClass.h"
#include "model/Vyx_Program_Setup_Module.h"
#include "protocol/DumpReq_Module.h"

namespace {

// The leading number of a cell: "0456" is 456, a blank cell 0.
qint64 leadingNumber(const QString &text)
{
    // Leading blanks are skipped and reading stops at the first other character: " 12 A" gives 12,
    // while "A12" has no leading digits and gives 0. A number too long for 64 bits also gives 0,
    // as toLongLong does on overflow.
    static const QRegularExpression digits(QStringLiteral("^\\s*(\\d+)"));
    const QRegularExpressionMatch m = digits.match(text);
    return m.hasMatch() ? m.captured(1).toLongLong() : 0;
}

// Lets the window repaint and the transfer replies arrive while a long fill runs; the user's own
// input waits until the fill is done.
void yieldOnce()
{
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

// clang-format off
// Where the setup panel puts its program list and display.
struct SetupPanelPlaces
{
    WidgetPlace list, lcd;
};
constexpr SetupPanelPlaces kPlaces{
    .list = {.left = 353, .top = 1, .width = 538, .height = 329},  // one pixel past the right edge
    .lcd =  {.left = 63, .top = 0, .width = 220, .height = 20},
};
// clang-format on

}  // namespace

SetProgCont::SetProgCont(QWidget *parent)
    : QWidget(parent)
{
    setAttribute(Qt::WA_TranslucentBackground);
    // A hidden widget gets its resize event only when it is about to be shown, so resizeEvent does
    // not run before list_ is made below.
    resize(900, 340);
    // The arrangement tells factory objects from user objects by this set.
    ROM_Obj_Module::Initialize_ROM_Obj();
    // Strip i stands at ZTop + 40 * i: strip 0 at 26, strip 1 at 66. The strips stay hidden until
    // showSetup has a zone for them.
    for (int i = 0; i < int(strips_.size()); ++i) {
        auto *strip = new ZoneSumClass(this);
        strip->setGeometry(
            5, int(ZTop) + kStripPitch * i, ZoneSumClass::kSize.width(), ZoneSumClass::kSize.height());
        strip->hide();
        strips_[size_t(i)] = strip;
    }
    list_ = new SetupDepList(this);
    Place(*list_, kPlaces.list);  // to the panel's right edge
    list_->hide();
    connect(list_, &SetupDepList::CellAction, this, &SetProgCont::DepList_CellAction);
    connect(list_, &SetupDepList::CellClick, this, &SetProgCont::DepList_CellClick);
    lcd_ = new LCDClass(this);
    Place(*lcd_, kPlaces.lcd);
    lcd_->Add_Label(0, 0, 220, 20, false, 13, true, Qt::black);
}

void SetProgCont::resizeEvent(QResizeEvent *event)
{
    if (LaysOutOnResize(*event))
        ResizeMe();
}

// Keeps 5 pixels free below the list. At a height of 351, with the list at y 1, it becomes 345
// high; a very low panel gives 0 instead of a negative height.
void SetProgCont::ResizeMe()
{
    list_->resize(list_->width(), qMax(0, height() - list_->y() - 5));
}

void SetProgCont::showRows()
{
    list_->Show(rows_);
}

// Builds the arrangement from what the instrument's objects hold here: mSetID picks a stored
// setup, 0 the edit buffer. With ask the setup is requested first, so that the copy below can take
// what arrived; ReloadAll passes false to rebuild from the store alone.
void SetProgCont::Internal_Load_Set_Arr(bool ask)
{
    if (ask)
        DumpReq_Module::ASK_ROM_SETUP(mSetID);
    SA = SetupArrangeClass {};
    HasSA = true;
    // Assigning a new SA dropped the old link to rows_, so it is set again before the zones are
    // added.
    SA.DepList = &rows_;
    SA.Reset();
    showRows();
    if (ShowOptions)
        ShowOptions(false);
    SA.SetID = mSetID;
    if (mSetID != 0) {
        VyxClass *store = Vyx_Program_Setup_Module::VyxOBJ();
        // An ID below 0 or past the store's entries copies nothing and leaves the decision to the
        // OK test below. Entry 0 is excluded too, because 0 means the edit buffer here.
        if (store && mSetID > 0 && mSetID < VyxClass::kStoreEntries)
            SA.ObjSet.CopyFrom(store->Setup(int(mSetID)).DATA);
    } else if (Program_Banks_Module::VyxSET) {
        SA.ObjSet.Convert(*Program_Banks_Module::VyxSET);
    }
    // Ending here leaves the options button hidden. HasSA is already true, which is why saving and
    // sending ask HasSetup, which tests the setup as well.
    if (!SA.ObjSet.OK())
        return;
    ImpType = false;
    VyxClass *store = Vyx_Program_Setup_Module::VyxOBJ();
    // Without a store the strips and the name still appear, but no zone adds its objects to the
    // list.
    showSetup([this, store](qint64 zone, qint64 program) {
        if (store)
            SA.Ad__Zone(*store, zone, program);
    });
    prepareList(true);
}

// Expects the file's text in SA.ArrData. The setup is parsed into a local first, so unreadable
// text returns before SA is reset or a strip changed.
void SetProgCont::External_Load_Set_Arr()
{
    ObjSetupClass setup;
    setup.U_Format_STP(SA.ArrData);
    if (!setup.OK())
        return;
    SA.DepList = &rows_;
    SA.Reset();
    if (ShowOptions)
        ShowOptions(false);
    SA.ObjSet.CopyFrom(setup.DATA);
    ImpType = true;
    showSetup([this](qint64 zone, qint64 program) { SA.Im__Zone(zone, program); });
    prepareList(false);
}

// The part both fills share. They differ only in perZone, which gets the zone index and its
// program number and adds that program's objects from the store or from the file.
void SetProgCont::showSetup(const std::function<void(qint64, qint64)> &perZone)
{
    const QString name = QString::fromLatin1(SA.ObjSet.Name());
    lcd_->SetCaption(-1, name);
    lcd_->SetCaption(0, name);
    lcd_->show();
    // Zones past the number of strips are neither shown nor passed to perZone, so a count of 20
    // would be handled as 16.
    const qint64 zones = qMin<qint64>(SA.ObjSet.FUN_Zone_Count(), qint64(strips_.size()));
    for (qint64 z = 0; z < zones; ++z) {
        ZoneSumClass *strip = strips_[size_t(z)];
        strip->SetZone(SA.ObjSet.ZoneSumValues(z));
        strip->show();
        perZone(z, SA.ObjSet.FUN_Zone_Program(z));
        yieldOnce();
    }
}

// Ends a fill. The alignments are set before showRows because Show gives each new cell the
// alignment stored for its column.
void SetProgCont::prepareList(bool rightAlignSend)
{
    SA.EditSelectAll(true);
    if (rightAlignSend)
        list_->AlignColumn(0, Qt::AlignRight);
    for (int column : { 2, 3, 5 })
        list_->AlignColumn(column, Qt::AlignHCenter);
    if (ShowOptions)
        ShowOptions(true);
    // Show copies this flag to the widget, so it has to be set before the redraw for the list to
    // appear.
    rows_.visible = true;
    showRows();
}

// Replaces the arrangement only after the file has been read and found whole. True means that the
// text was taken over, not that it holds a usable setup; LoadSetup asks HasSetup for that
// afterwards.
bool SetProgCont::Load_Setup_Arrangement(bool ask, const QString &fileName)
{
    QByteArray text;
    QString name;
    if (!Orf_FileM_Module::ReadChosen(SetupArrangementFile::kKind, ask, fileName, text, name)
        || text.isEmpty())
        return false;
    // A file that does not read whole is not shown: the arrangement shown stays as it was.
    if (const QString why = SetupArrangementFile::Damage(text); !why.isEmpty()) {
        UI().message(QStringLiteral("The setup arrangement file \"%1\" was not loaded: %2.")
                         .arg(QFileInfo(name).fileName(), why));
        return false;
    }
    // Kept outside SA as well, because the window's LoadSetup reads the setup's original ID from
    // this text after the load.
    Orf_FileM_Module::FILEMANData = text;
    SA = SetupArrangeClass {};
    HasSA = true;
    SA.ArrData = text;
    External_Load_Set_Arr();
    return true;
}

// Gives false without opening anything when no fill has made SA yet. SaveSetup relies on this
// result to decide whether to close the window.
bool SetProgCont::Save_Setup_Arrangement(bool ask, const QString &fileName)
{
    return HasSA && SetupArrangementFile::Save(SA, mSetID, ask, fileName);
}

// Asks the instrument for the setup and then for the objects it depends on, pass by pass, until a
// rebuilt list names nothing new. An arrangement from a file is left alone, as a rebuild would
// replace it with the store's objects.
void SetProgCont::ReloadAll()
{
    if (ImpType || busy_)
        return;
    // Every request waits in a modal transfer window; clicks on the list meanwhile do nothing.
    busy_ = true;
    Internal_Load_Set_Arr(true);
    const auto objectOf = [](const DependencyList::Row &row) {
        return QPair<qint64, qint64> { SetupArrangeClass::Det_Type(row.cells[1]),
            leadingNumber(row.cells[2]) };
    };
    // A zone program the store did not hold shows what it uses only once it has arrived: the
    // rebuilt list is gone through again for the objects it names first now, each object asked
    // for once. Without it a saved arrangement would leave out those programs' chains and
    // algorithms.
    QSet<QPair<qint64, qint64>> met;
    for (;;) {
        // The pass walks its own copy, so rows_ may change while a transfer lets events run.
        const QList<DependencyList::Row> rows = rows_.rows;
        for (const DependencyList::Row &row : rows) {
            const QPair<qint64, qint64> object = objectOf(row);
            // Only rows marked USER or "!" are requested, but every row counts as met. Otherwise a
            // row that needs no request would look new after each rebuild and the loop would not
            // end.
            if (!met.contains(object)
                && (row.cells[5] == QLatin1String("USER") || row.cells[5] == QLatin1String("!")))
                SA.ReloadObj(object.first, object.second);
            met.insert(object);
        }
        Internal_Load_Set_Arr(false);
        // Say the first pass asks for program 300 and its arrival adds chain 40 to the list: chain
        // 40 is unmet, so a second pass asks for it and skips program 300. Each further pass adds
        // at least one object to met.
        const auto unmet = std::find_if(rows_.rows.cbegin(), rows_.rows.cend(),
            [&](const DependencyList::Row &row) { return !met.contains(objectOf(row)); });
        if (unmet == rows_.rows.cend())
            break;
    }
    busy_ = false;
}

// The index is that of the window's buttons: 0 Import, 1 Load, 2 Save, 3 Send. LoadSetup and
// SendToUnused also call it with 3, after putting a proposed ID into SA.SetNo.
void SetProgCont::ButtFunction(qint64 index)
{
    switch (index) {
    case 0:
        Internal_Load_Set_Arr(true);
        break;
    case 1:
        Load_Setup_Arrangement(true, QString());
        break;
    case 2:
        if (HasSetup())
            Save_Setup_Arrangement(true, QString::fromLatin1(SA.ObjSet.Name()));
        break;
    case 3: {
        if (!HasSetup())
            return;
        // Cleared first, so that true after the dialog stands for this send and not for an earlier
        // one.
        SA.WriteON = false;
        WriteSTP().ShowMe(SA.SetNo, WriteDialog::kForArrangement, SA.ObjSet.Name(), 0);
        // The write dialog offers setup IDs past the store's last; those are not a place to store.
        if (!SA.WriteON || SA.SetNo < 1 || SA.SetNo > Loader_declar::OBJrange_Stp)
            return;
        SA.SendSetupArr(false);
        // The zone programs may now be stored under new names.
        for (qint64 z = 0; z < qMin<qint64>(SA.ObjSet.FUN_Zone_Count(), qint64(strips_.size())); ++z)
            strips_[size_t(z)]->SetZone(SA.ObjSet.ZoneSumValues(z));
        break;
    }
    default:
        break;
    }
}

// The objects get their destinations before the setup ID is looked for, and the send itself goes
// through the same dialog as the Send button.
void SetProgCont::SendToUnused()
{
    if (!HasSetup())
        return;
    RunOption(kAssignEmpty);
    // Stays 0 when there is no store or every setup ID is taken; the send then goes ahead only if
    // a valid ID comes out of the dialog. With setups 1 to 4 filled and 5 empty, 5 is proposed.
    SA.SetNo = 0;
    if (VyxClass *store = Vyx_Program_Setup_Module::VyxOBJ()) {
        // The first empty setup ID of all is only proposed: the write dialog lets the user pick another.
        for (int id = 1; id <= Loader_declar::OBJrange_Stp; ++id) {
            if (!store->Setup(id).OK()) {
                SA.SetNo = id;
                break;
            }
            yieldOnce();
        }
    }
    ButtFunction(3);
}

// The position is in screen coordinates, as QMenu::exec expects. Each entry carries its option tag
// as data, and a menu closed without a choice returns null and changes nothing.
void SetProgCont::OptionsMenu(int x, int y)
{
    QMenu menu;
    const auto item
        = [&menu](const char *text, int tag) { menu.addAction(QString::fromLatin1(text))->setData(tag); };
    item("Clear All New Destination IDs", kClearNewIDs);
    item("Assign IDs to Empty Locations", kAssignEmpty);
    menu.addSeparator();
    item("Select All", kSelectAll);
    item("Deselect All", kDeselectAll);
    if (QAction *chosen = menu.exec(QPoint(x, y)))
        RunOption(chosen->data().toInt());
}

// Used by the popup menu, the window's menu bar and SendToUnused. A known tag ends in a redraw,
// since the commands change SA and its rows but not the widget; an unknown one returns before it.
void SetProgCont::RunOption(int tag)
{
    if (!HasSA)
        return;
    switch (tag) {
    case kClearNewIDs:
        SA.ClearAllnewdest();
        break;
    case kAssignEmpty:
        if (VyxClass *store = Vyx_Program_Setup_Module::VyxOBJ())
            SA.AssignEmptyLocations(*store);
        break;
    case kSelectAll:
    case kDeselectAll:
        SA.EditSelectAll(tag == kSelectAll);
        break;
    default:
        return;
    }
    showRows();
}

// Records the new state in the row, for later redraws, and in SA. No redraw is needed, because the
// check box on view already has this state.
void SetProgCont::DepList_CellAction(int row, bool on)
{
    if (!HasSA || row < 0 || row >= rows_.count())
        return;
    DependencyList::Row &r = rows_.rows[row];
    r.checked = on;
    SA.ObjEnable(r.kind, r.slot, r.layer, on);
}

// Column 3 (New ID) reacts only for an arrangement from a file, column 5 (Data - Reload) only for
// one from the instrument.
void SetProgCont::DepList_CellClick(int row, int column)
{
    if (busy_ || !HasSA || row < 0 || row >= rows_.count())
        return;
    if (column == 3 && ImpType) {
        DestinationChoice(row);
    } else if (column == 5 && !ImpType) {
        // A copy, because the rebuild after the request replaces the rows it came from.
        const DependencyList::Row r = rows_.rows[row];
        busy_ = true;
        SA.ReloadObj(SetupArrangeClass::Det_Type(r.cells[1]), leadingNumber(r.cells[2]));
        Internal_Load_Set_Arr(false);
        busy_ = false;
    }
}

void SetProgCont::DestinationChoice(int row)
{
    VyxClass *store = Vyx_Program_Setup_Module::VyxOBJ();
    if (!HasSA || !store || row < 0 || row >= rows_.count())
        return;
    const DependencyList::Row r = rows_.rows[row];
    // The choice starts from the new ID if the row has one, else from the current ID: "0456" under
    // New ID gives 456, a blank there with "0012" under Curr ID gives 12.
    const qint64 id = r.cells[3].trimmed().isEmpty() ? leadingNumber(r.cells[2]) : leadingNumber(r.cells[3]);
    SA.DestObj(*store, r.kind, id, r.slot, r.layer, row, r.cells[4]);
    showRows();
}

void SetProgCont::SelectDestination()
{
    if (!HasSA || rows_.count() == 0)
        return;
    // Qt can keep a current row when nothing is selected, so the selection is tested first and the
    // current row used only if there is one.
    const int row = list_->selectionModel()->selectedRows().isEmpty() ? -1 : list_->currentRow();
    if (row < 0) {
        UI().message(QStringLiteral("Select an object from the list!"));
        return;
    }
    DestinationChoice(row);
}
