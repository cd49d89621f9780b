/*
 * Carries out selections and fills the chooser grids. The Select and Request functions pass
 * changes and dump requests to the protocol modules, and Select_Program also loads the stored
 * image into the current channel. The FillList functions gather IDs from a bank range, a category
 * scan or a SortList and hand them to GridModel::ChangeMode, with a leading 0 that the count
 * leaves out. For object lists, the kKinds table supplies the scan limit, the test for a stored
 * object and the name.
 */
#include "CommandModule.h"

#include "app/Declaration_Module.h"
#include "app/Diagnostics.h"
#include "controls/GridModel.h"
#include "controls/SortList.h"
#include "model/Model_Module.h"
#include "model/Program_Banks_Module.h"
#include "model/VyxClass.h"
#include "model/Vyx_Program_Setup_Module.h"
#include "objects/Select_Prg_Channel.h"
#include "protocol/DataReq_Module.h"
#include "protocol/DumpReq_Module.h"
#include "protocol/Master_Module.h"

namespace CommandModule {

namespace {

using Declaration_Module::CUR_CHANNEL;

bool inStore(qint64 id)
{
    return Vyx_Program_Setup_Module::VyxOBJ() && id >= 0 && id < VyxClass::kStoreEntries;
}

// Every object kind a chooser lists: the IDs scanned, whether an ID holds an object, its name.
struct KindRow
{
    // Number by which callers ask for this object type; kindRow searches for it.
    qint64 kind;
    // Highest ID scanned, itself included; scans start at 1.
    int last;
    bool (*stored)(VyxClass &, int);
    QByteArray (*name)(VyxClass &, int);
};

// The getter is a template argument, so the lambdas capture nothing and convert to the plain
// function pointers KindRow holds.
template <typename Image, Image &(VyxClass::*Get)(int)> constexpr KindRow row(qint64 kind, int last)
{
    return { kind, last, [](VyxClass &s, int id) { return (s.*Get)(id).OK(); },
        [](VyxClass &s, int id) { return QByteArray((s.*Get)(id).Name()); } };
}

// Songs have a row written out by hand because their test differs: a song counts as stored when
// OKN() is empty, where the other kinds ask OK().
const KindRow kKinds[] = {
    row<ObjPatIntClass, &VyxClass::Patt_Int>(103, 2560),
    { 112, 5120, [](VyxClass &s, int id) { return s.Song(id).OKN().isEmpty(); },
        [](VyxClass &s, int id) { return QByteArray(s.Song(id).Name()); } },
    row<ObjKeyMapClass, &VyxClass::KeyMap>(133, 5120),
    row<ObjProgramClass, &VyxClass::Program>(138, 5120),
    row<ObjFXPresetClass, &VyxClass::FXpreset>(151, 2560),
    row<ObjSetupClass, &VyxClass::Setup>(155, 5120),
    row<ObjFXChainClass, &VyxClass::FXXChain>(156, 5120),
    row<ObjSampleClass, &VyxClass::Sample>(158, 5120),
    row<ObjPatShiftClass, &VyxClass::Patt_Shift>(163, 5120),
    row<ObjPatVelClass, &VyxClass::Patt_Vel>(164, 2560),
};

// Null for a kind not in the table; callers must test for it.
const KindRow *kindRow(qint64 kind)
{
    for (const KindRow &r : kKinds)
        if (r.kind == kind)
            return &r;
    return nullptr;
}

void fillFromList(GridModel &grid, const SortList &list, const QString &heading)
{
    // Three list rows give four IDs, the first being 0, and a count of 3.
    QList<qint64> ids { 0 };
    for (int i = 0; i < list.ListCount(); ++i)
        ids.append(list.IdAt(i));
    grid.ChangeMode(1, ids, list.ListCount(), heading);
}

}  // namespace

void Select_ProgramChannel(qint64 channel)
{
    if (channel < 0 || channel > 15)
        return;
    Vyx_Program_Setup_Module::Select_Prg_Channel(channel);
    // Off line the request is handed to the local responder first; the instrument is asked all the same.
    if (Model_Module::OFF_LINE)
        DataReq_Module::GDT_PROGRAM_COMM(0, channel);
    DumpReq_Module::ASK_PROGRAM_COMM(0, channel);
}

void Select_Program(qint64 channel, qint64 id, bool askOrgan)
{
    // The program change goes out even for an ID the store cannot hold; only loading the image
    // depends on the store. The channel argument serves this call alone, and the steps below use
    // CUR_CHANNEL.
    Master_Module::COM_ChangeProgram(channel, id);
    if (inStore(id))
        Vyx_Program_Setup_Module::VyxOBJ()->Program(int(id)).Bring_Program_Obj(CUR_CHANNEL, id);
    // The organ request takes the place of the summary request, so one call never sends both.
    if (askOrgan)
        DumpReq_Module::ASK_PROGRAM_Qrn(0, CUR_CHANNEL);
    else
        DumpReq_Module::ASK_SUMMARY_PROGRAM(id, 0);
}

void Select_Setup(qint64 id)
{
    Master_Module::COM_ChangeSetup(id);
    DumpReq_Module::ASK_SETUP_BASE(id);
    DumpReq_Module::ASK_SUMMARY_SETUP(id);
}

// The argument is ignored: both requests pass ID 0 and the current channel, so they concern the
// channel's program and not a stored one.
void Request_PRG_COM(qint64)
{
    DumpReq_Module::ASK_PROGRAM_COMM(0, CUR_CHANNEL);
    DumpReq_Module::ASK_SUMMARY_PROGRAM(0, CUR_CHANNEL);
}

void FillList_Bank(qint64 bank, GridModel &grid)
{
    // A range of 129-256 gives 129 IDs with the leading 0, and a count of 128.
    const Program_Banks_Module::IdRange range = Program_Banks_Module::BrowserBank(bank);
    QList<qint64> ids { 0 };
    ids.reserve(range.count() + 1);
    for (qint64 id = range.first; id <= range.last; ++id)
        ids.append(id);
    grid.ChangeMode(1, ids, range.count(), Program_Banks_Module::BrowserBankHeading(bank));
}

// Returns matching IDs in ascending order, from 1 to 2560 only; the list is empty when there is no
// store or no match.
QList<qint64> CategoryPrograms(qint64 category)
{
    QList<qint64> ids;
    if (VyxClass *store = Vyx_Program_Setup_Module::VyxOBJ()) {
        for (int id = 1; id <= 2560; ++id) {
            const ObjProgramClass &p = store->Program(id);
            if (p.OK() && p.CatM() == category)
                ids.append(id);
        }
    }
    return ids;
}

void FillList_Category(qint64 category, GridModel &grid)
{
    // A category the table has no entry for is the caller's mistake: the grid keeps what it shows.
    if (category < 0 || category >= Program_Banks_Module::kCategoryNames) {
        Diagnostics::log(QStringLiteral("category list of category %1 refused: no such category").arg(category));
        return;
    }
    // With no match the list is just the leading 0 and the count becomes 0, which leaves the grid
    // without objects.
    const QList<qint64> ids = QList<qint64> { 0 } + CategoryPrograms(category);
    grid.ChangeMode(1, ids, ids.size() - 1, Program_Banks_Module::CategoryMainName(category));
}

void FillList_Selected(GridModel &grid, const SortList &list)
{
    fillFromList(grid, list, QString());
}

// The 0 for an unknown kind makes a scan from ID 1 run no steps.
int ObjectListLast(qint64 kind)
{
    const KindRow *r = kindRow(kind);
    return r ? r->last : 0;
}

void FillList_Object(qint64 kind, GridModel &grid, SortList &list, const QString &heading, bool sorted)
{
    // Cleared before the kind is looked up, so an unknown kind or a missing store shows an empty
    // grid and not the rows of an earlier call.
    list.DeleteAllRows();
    const KindRow *r = kindRow(kind);
    if (r && Vyx_Program_Setup_Module::VyxOBJ()) {
        VyxClass &store = *Vyx_Program_Setup_Module::VyxOBJ();
        for (int id = 1; id <= r->last; ++id)
            if (r->stored(store, id))
                list.AddRow(QString::number(id), QString::fromLatin1(r->name(store, id)));
    }
    // Sorting has to come before the grid is filled, because the grid takes its IDs in the list's
    // row order. Unsorted, they stay in ascending ID order.
    if (sorted)
        list.SortOnName();
    fillFromList(grid, list, heading);
}

}  // namespace CommandModule
