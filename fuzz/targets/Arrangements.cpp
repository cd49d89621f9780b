// The arrangement files (.vstp, .vprg): the text of a file as the arrangement windows read it. The
// first byte chooses a setup (even) or a program (odd) arrangement, the rest is the text. What was
// read is then listed, checked, numbered and written again as the windows would.
#include <memory>

#include "FuzzModel.h"
#include "FuzzTargets.h"
#include "app/Declaration_Module.h"
#include "files/SetupArrangementFile.h"
#include "librarian/DependencyList.h"
#include "librarian/SetupArrangeClass.h"
#include "model/Loader_declar.h"
#include "model/VyxClass.h"
#include "model/Vyx_Program_Setup_Module.h"

namespace FuzzTargets {

namespace {

// Every ID the arrangement took from the text lies inside the arrays it indexes.
void idsInRange(const SetupArrangeClass &sa)
{
    for (int s = 0; s < SetupArrangeClass::kSlots; ++s) {
        FUZZ_CHECK(sa.IDP_PNLAYS[size_t(s)] < SetupArrangeClass::kLayers, "layer count beyond the arrays");
        for (qint64 id : { sa.IDP_Ins[size_t(s)], sa.IDP_Aux1[size_t(s)], sa.IDP_Aux2[size_t(s)] })
            FUZZ_CHECK(id >= 0 && id <= Loader_declar::OBJrange_Fxc, "chain beyond the chains");
        for (int l = 0; l < SetupArrangeClass::kLayers; ++l) {
            FUZZ_CHECK(sa.IDL_Ins[size_t(s)][size_t(l)] <= Loader_declar::OBJrange_Fxc,
                "layer chain beyond the chains");
            FUZZ_CHECK(sa.IDL_Alg[size_t(s)][size_t(l)] <= Loader_declar::OBJrange_alg,
                "algorithm beyond the algorithms");
        }
    }
}

// Reads the text into the arrangement as the window does.
void import(SetupArrangeClass &sa, DependencyList &list, const QByteArray &text, bool program, int slot)
{
    sa.ArrData = text;
    sa.DepList = &list;
    sa.Reset();
    if (program) {
        sa.mCHAN = slot;
        sa.ObjPrg[size_t(sa.mCHAN)].U_Format_PRG(sa.ArrData);
        sa.Im__ProgramEdit(sa.mCHAN);
    } else {
        ObjSetupClass setup;
        setup.U_Format_STP(sa.ArrData);
        sa.ObjSet.CopyFrom(setup.DATA);
        for (int z = 0; z < qMin<qint64>(setup.FUN_Zone_Count(), SetupArrangeClass::kSlots); ++z)
            sa.Im__Zone(z, setup.FUN_Zone_Program(z));
    }
    sa.EditSelectAll(true);
    list.visible = true;
}

QStringList rowsOf(const DependencyList &list)
{
    QStringList rows;
    for (const auto &row : list.rows)
        rows << QStringList { row.cells[1], row.cells[2], row.cells[4], row.cells[5] }.join(QLatin1Char('|'));
    return rows;
}

}  // namespace

void ArrangementText(const QByteArray &input)
{
    if (input.isEmpty())
        return;
    ensureModel();
    const bool program = uchar(input[0]) & 1;
    const int slot = uchar(input[0]) / 2 % SetupArrangeClass::kSlots;
    // The windows read only a file that reads whole; the import itself must hold against any text.
    const bool whole = SetupArrangementFile::Damage(input.mid(1), program).isEmpty();
    DependencyList list;
    SetupArrangeClass sa;
    import(sa, list, input.mid(1), program, slot);
    // What was read writes a file that reads back to the same rows.
    if (!program && whole) {
        for (auto &row : list.rows)
            row.checked = false;
        const QByteArray written = sa.RenderSTP(1);
        if (SetupArrangementFile::Damage(written).isEmpty()) {
            DependencyList again;
            SetupArrangeClass back;
            import(back, again, written, false, 0);
            FUZZ_CHECK(rowsOf(again) == rowsOf(list), "a setup arrangement reads back with other objects");
        }
        sa.EditSelectAll(true);
    }
    idsInRange(sa);
    for (const auto &row : list.rows)
        FUZZ_CHECK(row.slot >= 0 && row.slot < SetupArrangeClass::kSlots && row.layer >= 0
                && row.layer < SetupArrangeClass::kLayers,
            "row tags beyond the arrays");

    if (Vyx_Program_Setup_Module::VyxOBJ()) {
        for (const QString &space :
            { SetupArrangeClass::kProg, SetupArrangeClass::kIns, SetupArrangeClass::kLrAlg })
            sa.AssignUnused(*Vyx_Program_Setup_Module::VyxOBJ(), space);
    }
    if (!list.rows.isEmpty())
        sa.MakeItSequential(list.rows.first().kind, list.rows.first().slot, list.rows.first().layer, 1);
    const QByteArray again = program ? sa.RenderPRG(1) : sa.RenderSTP(1);
    FUZZ_CHECK(list.rows.isEmpty() || !again.isEmpty(),
        "a shown arrangement without selected missing rows wrote nothing");
}

}  // namespace FuzzTargets
