// What the whole-instrument data window does with the objects it lists: their arrangements and
// dependency lists, "Send Selected", the options of the list and the window's menu commands.
#include <QCoreApplication>
#include <QItemSelectionModel>
#include <QLabel>
#include <QTreeWidget>
#include <algorithm>

#include "DisListModel.h"
#include "ObjListModel.h"
#include "Vyx_Loader.h"
#include "algorithm/WriteAlg.h"
#include "app/Declaration_Module.h"
#include "controls/Button_Class.h"
#include "controls/LCDClass.h"
#include "dialogs/WriteFX.h"
#include "dialogs/WritePRG.h"
#include "dialogs/WriteSTP.h"
#include "files/Vyx_File_Module.h"
#include "model/Loader_declar.h"
#include "model/ModelSender.h"
#include "model/Program_Banks_Module.h"
#include "model/Vyx_Program_Setup_Module.h"
#include "objects/CommandModule.h"
#include "objects/LoadedSetSend.h"
#include "objects/Write_Module.h"

namespace {

// The rows read in bands as the dependency table's do. A cell's own background is drawn under the
// selection, which still shows.
void band(QTreeWidgetItem *item, int row)
{
    const QBrush brush = DisListModel::Band(row);
    for (int c = 0; c < item->treeWidget()->columnCount(); ++c)
        item->setBackground(c, brush);
}

}  // namespace

void Vyx_LoaderWin::Internal_Load_SETUP()
{
    VyxLoadCont &c = VyxPrgC();
    if (!c.VyxmOBJ)
        return;
    c.SAX = {};
    c.SAX.DepList = &c.DepRows;
    c.SAX.Reset();
    hideDependencies();
    c.SAX.SetID = c.mSetID;
    const ObjSetupClass &source = c.VyxmOBJ->Setup(int(c.mSetID));
    c.SAX.ObjSet.CopyFrom(source.DATA);
    // A setup without data leaves the display as the last choice left it.
    if (c.SAX.ObjSet.OK()) {
        lcdS_->SetCaption(0, QString::fromLatin1(source.Name()));
        const qint64 zones = qMin<qint64>(c.SAX.ObjSet.FUN_Zone_Count() - 1, SetupArrangeClass::kSlots - 1);
        for (qint64 z = 0; z <= zones; ++z) {
            c.SAX.Ad__Zone(*c.VyxmOBJ, z, c.SAX.ObjSet.FUN_Zone_Program(z));
            QCoreApplication::processEvents();
        }
        c.SAX.EditSelectAll(true);
    }
    showDependencies(c.SAX.ObjSet.OK());
}

void Vyx_LoaderWin::Internal_Load_PROGRAM()
{
    VyxLoadCont &c = VyxPrgC();
    if (!c.VyxmOBJ)
        return;
    c.SAX = {};
    c.SAX.SetNo = c.SAX.PrgId = c.mPrgID;
    c.SAX.mCHAN = std::clamp<qint64>(Declaration_Module::CUR_CHANNEL, 0, SetupArrangeClass::kSlots - 1);
    c.SAX.DepList = &c.DepRows;
    c.SAX.Reset();
    hideDependencies();
    ObjProgramClass &copy = c.SAX.ObjPrg[size_t(c.SAX.mCHAN)];
    const ObjProgramClass &source = c.VyxmOBJ->Program(int(c.mPrgID));
    copy.CopyFrom(source.DATA);
    copy.ROM = source.ROM;
    // A program without data leaves the display as the last choice left it.
    if (copy.OK()) {
        const qint64 cat = copy.CatM();
        lcdP_->SetCaptions({ QString::fromLatin1(copy.Name()),
            cat >= 0 && cat < Program_Banks_Module::kCategoryNames
                ? Program_Banks_Module::CategoryPrg_M[size_t(cat)]
                : QString(),
            QString(),
            copy.Qrnon() ? QStringLiteral("Qrn") : QStringLiteral("Layers:%1").arg(copy.FUN_Layer_Count()) });
        c.SAX.Ad__ProgramEdit(*c.VyxmOBJ, c.SAX.mCHAN);
        c.SAX.EditSelectAll(true);
    }
    showDependencies(copy.OK());
}

// While a choice is listed, its list and "Options" stay hidden: the zones of a setup are listed
// between yields to the event loop, and a click on the old rows or on "Options" then would act
// on an arrangement only half built.
void Vyx_LoaderWin::hideDependencies()
{
    disList_->hide();
    filling_ = true;
    dependList_->hide();
    dependList_->clear();
    filling_ = false;
    buttonO_->hide();
}

void Vyx_LoaderWin::showDependencies(bool shown)
{
    DependencyList &rows = VyxPrgC().DepRows;
    // The engine sends only a list that is shown.
    rows.visible = shown;
    filling_ = true;
    dependList_->clear();
    for (const DependencyList::Row &row : rows.rows) {
        auto *item = new QTreeWidgetItem(QStringList(row.cells.begin(), row.cells.end()));
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(0, row.checked ? Qt::Checked : Qt::Unchecked);
        if (row.bold) {
            QFont bold = item->font(4);
            bold.setBold(true);
            item->setFont(4, bold);
        }
        item->setTextAlignment(0, Qt::AlignRight | Qt::AlignVCenter);
        for (int column : { 2, 3, 5 })
            item->setTextAlignment(column, Qt::AlignCenter);
        dependList_->addTopLevelItem(item);
        band(item, dependList_->topLevelItemCount() - 1);
    }
    filling_ = false;
    // Shown for an object with data, also when it depends on nothing: the list then stands empty.
    dependList_->setVisible(shown);
    buttonO_->setVisible(shown);
}

void Vyx_LoaderWin::dependencyChanged(int index)
{
    VyxLoadCont &c = VyxPrgC();
    if (index < 0 || index >= c.DepRows.count())
        return;
    DependencyList::Row &row = c.DepRows.rows[index];
    row.checked = dependList_->topLevelItem(index)->checkState(0) == Qt::Checked;
    c.SAX.ObjEnable(row.kind, row.slot, row.layer, row.checked);
}

void Vyx_LoaderWin::OptionCommand(int tag)
{
    SetupArrangeClass &sax = VyxPrgC().SAX;
    switch (tag) {
    case 1:
        sax.ClearAllnewdest();
        break;
    case 3:
        // Empty where the objects go: in the editor's picture of the instrument, not in the file.
        if (VyxClass *store = Vyx_Program_Setup_Module::VyxOBJ())
            sax.AssignEmptyLocations(*store);
        break;
    case 4:
        sax.EditSelectAll(true);
        break;
    case 5:
        sax.EditSelectAll(false);
        break;
    default:
        return;
    }
    showDependencies(VyxPrgC().DepRows.visible);
}

void Vyx_LoaderWin::SendSelected()
{
    VyxLoadCont &c = VyxPrgC();
    if (!c.VyxmOBJ)
        return;
    VyxClass &set = *c.VyxmOBJ;
    QItemSelectionModel *selection = listObj_->selectionModel();
    if (selection->selectedRows().size() > 1) {
        SENDER().NewSpool();
        for (int r = 0; r < objModel_->rowCount(); ++r) {
            if (!selection->isRowSelected(r))
                continue;
            const int id = objModel_->IdAt(r);
            if (id < 1)
                continue;
            switch (ModeP) {
            case 0:
                if (!set.Setup(id).ROM)
                    set.Setup(id).Spool_Object(id, true);
                break;
            case 1:
                if (!set.Program(id).ROM)
                    set.Program(id).Spool_Object(id, false, false);
                break;
            case 2:
                if (id <= Loader_declar::OBJrange_Fxc && !set.FXXChain(id).ROM)
                    set.FXXChain(id).Spool_Object(id, false);
                break;
            case 3:
                if (id <= Loader_declar::OBJrange_alg && !set.Alg(id).ROM)
                    set.Alg(id).Spool_Object(id, true);
                break;
            default:
                return;
            }
            QCoreApplication::processEvents();
        }
        SENDER().StartSpool();
        return;
    }
    SetupArrangeClass &sax = c.SAX;
    switch (ModeP) {
    case 0: {
        if (!sax.ObjSet.OK())
            return;
        sax.WriteON = false;
        WriteSTP().ShowMe(sax.SetNo, 988, sax.ObjSet.Name(), 0);
        if (!sax.WriteON || sax.SetNo < 1 || sax.SetNo > Loader_declar::OBJrange_Stp)
            return;
        // A refused arrangement ("Missing object data") sends nothing, so nothing is selected.
        if (!sax.Verify_Me())
            return;
        const qint64 target = sax.SetNo;
        sax.SendSetupArr(false);
        CommandModule::Select_Setup(target);
        Internal_Load_SETUP();
        return;
    }
    case 1: {
        if (sax.mCHAN < 0 || sax.mCHAN >= SetupArrangeClass::kSlots)
            return;
        const ObjProgramClass &program = sax.ObjPrg[size_t(sax.mCHAN)];
        if (!program.OK())
            return;
        sax.WriteON = false;
        // With no destination yet the dialog proposes the channel's current program, else 1.
        if (sax.SetNo == 0)
            sax.SetNo = Declaration_Module::CUR_Prg[size_t(sax.mCHAN)];
        if (sax.SetNo == 0)
            sax.SetNo = 1;
        WritePRG().ShowMe(sax.SetNo, 988, program.Name(), program.CatM());
        if (!sax.WriteON || sax.SetNo < 1 || sax.SetNo > Loader_declar::OBJrange_Prg)
            return;
        if (!SetupArrangeClass::ProgramDestinationOk(sax.SetNo) || !sax.Verify_Me())
            return;
        const qint64 target = sax.SetNo;
        sax.SendProgramArr(false);
        CommandModule::Select_Program(Declaration_Module::CUR_CHANNEL, target, false);
        Internal_Load_PROGRAM();
        return;
    }
    case 2: {
        if (mFXcID < 1 || mFXcID > Loader_declar::OBJrange_Fxc || !set.FXXChain(int(mFXcID)).OK())
            return;
        c.FXcID_DST = -1;
        WriteFX().ShowMe(mFXcID, WriteFXDialog::kPickForDataFile, 0,
            QString::fromLatin1(set.FXXChain(int(mFXcID)).Name()));
        if (c.FXcID_DST < 1)
            return;
        // The user asked for this chain at this ID: it goes even when the editor's store holds
        // the same bytes there.
        SENDER().NewSpool();
        set.FXXChain(int(mFXcID)).Spool_Object(int(c.FXcID_DST), false);
        SENDER().StartSpool();
        return;
    }
    case 3: {
        if (c.mAlgID < 1 || c.mAlgID > Loader_declar::OBJrange_alg || !set.Alg(int(c.mAlgID)).OK())
            return;
        c.algcID_DST = -1;
        WriteAlg().ShowMe(c.mAlgID, WriteAlgDialog::kPickForDataFile);
        if (c.algcID_DST < 1)
            return;
        SENDER().NewSpool();
        set.Alg(int(c.mAlgID)).Spool_Object(int(c.algcID_DST), true);
        SENDER().StartSpool();
        return;
    }
    default:
        return;
    }
}

bool Vyx_LoaderWin::MenuCommand(const QString &name)
{
    VyxLoadCont &c = VyxPrgC();
    if (name == QLatin1String("FileQuit")) {
        close();
        return true;
    }
    if (name == QLatin1String("FileLoadVyxData")) {
        FileLoadVyxData();
        return true;
    }
    if (name == QLatin1String("FileSaveVyxData")) {
        Vyx_File_Module::Save_All_As(true, QStringLiteral("Untitled"));
        return true;
    }
    if (name == QLatin1String("DisplaySetupDependencies")
        || name == QLatin1String("DisplayProgramsDependencies")) {
        DisplayDependencies(name == QLatin1String("DisplaySetupDependencies"));
        return true;
    }
    const std::optional<LoadedSetSend::Command> command = LoadedSetSend::CommandOf(name);
    if (!command || !c.VyxmOBJ)
        return false;
    LoadedSetSend::Send(*c.VyxmOBJ, *command, bar_);
    return true;
}

void Vyx_LoaderWin::DisplayDependencies(bool setups)
{
    VyxLoadCont &c = VyxPrgC();
    if (!c.VyxmOBJ)
        return;
    // The scan of every ID takes a moment; the pointer says so and comes back afterwards.
    setCursor(Qt::WaitCursor);
    // Gone before the scan, which gives way to the event loop: no click reaches the list or
    // "Send Selected" while the listing is made.
    for (QWidget *w : std::initializer_list<QWidget *> { dependList_, lcdP_, lcdS_, buttonC_, buttonO_ })
        w->hide();
    QList<Write_Module::Listed> listed = setups ? Write_Module::ListSetup_ALL_obj(*c.VyxmOBJ, bar_)
                                                : Write_Module::ListProgram_ALL_obj(*c.VyxmOBJ, bar_);
    // The table makes a row's line as it draws the row.
    disModel_->setListing(
        { QStringLiteral("No."), QStringLiteral("ID"), QStringLiteral("Setups"), QStringLiteral("ID"),
            QStringLiteral("Programs"), QStringLiteral("ID"), QStringLiteral("FX Chains"),
            QStringLiteral("ID"), QStringLiteral("Algs"), QStringLiteral("ID"), QStringLiteral("Keymaps"),
            QStringLiteral("ID"), QStringLiteral("Samples") },
        std::move(listed));
    const QList<int> widths = setups ? QList<int> { 35, 35, 120, 35, 120, 40, 120, 35, 40, 35, 120, 35, 120 }
                                     : QList<int> { 35, 0, 0, 35, 120, 60, 120, 35, 40, 35, 120, 35, 120 };
    for (int col = 0; col < widths.size(); ++col) {
        disList_->setColumnHidden(col, widths[col] == 0);
        disList_->setColumnWidth(col, widths[col]);
    }
    disList_->show();
    unsetCursor();
}
