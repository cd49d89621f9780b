// The arrangement files (.vstp, .vprg): the text of a file as the arrangement windows read it. The
// first byte chooses a setup (even) or a program (odd) arrangement, the rest is the text. What was
// read is then listed, checked, numbered and written again as the windows would.
#include <memory>

#include "FuzzModel.h"
#include "FuzzTargets.h"
#include "app/Declaration_Module.h"
#include "librarian/DependencyList.h"
#include "librarian/SetupArrangeClass.h"
#include "model/Loader_declar.h"
#include "model/VyxClass.h"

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

}  // namespace

void ArrangementText(const QByteArray &input)
{
    if (input.isEmpty())
        return;
    ensureModel();
    const bool program = uchar(input[0]) & 1;
    DependencyList list;
    SetupArrangeClass sa;
    sa.ArrData = input.mid(1);
    sa.DepList = &list;
    sa.Reset();
    if (program) {
        sa.mCHAN = uchar(input[0]) / 2 % SetupArrangeClass::kSlots;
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
    idsInRange(sa);
    for (const auto &row : list.rows)
        FUZZ_CHECK(row.slot >= 0 && row.slot < SetupArrangeClass::kSlots && row.layer >= 0
                && row.layer < SetupArrangeClass::kLayers,
            "row tags beyond the arrays");

    if (Declaration_Module::VyxOBJ) {
        for (const QString &space :
            { SetupArrangeClass::kProg, SetupArrangeClass::kIns, SetupArrangeClass::kLrAlg })
            sa.AssignUnused(*Declaration_Module::VyxOBJ, space);
    }
    if (!list.rows.isEmpty())
        sa.MakeItSequential(list.rows.first().kind, list.rows.first().slot, list.rows.first().layer, 1);
    const QByteArray again = program ? sa.RenderPRG(1) : sa.RenderSTP(1);
    FUZZ_CHECK(list.rows.isEmpty() || !again.isEmpty(),
        "a shown arrangement without selected missing rows wrote nothing");
}

}  // namespace FuzzTargets
