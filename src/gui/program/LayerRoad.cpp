/*
 * Reads and writes layer values for windows that address a layer by row and a parameter by number.
 * The channel isn't passed in: each call takes the current one at that moment, and reads go
 * through one lookup that may find no program. Writes go through the parameter's own control in a
 * shared table, which is also where a menu choice ends.
 */
#include "LayerRoad.h"

#include "algorithm/AlgBank.h"
#include "app/Declaration_Module.h"
#include "fx/FXSelect.h"
#include "model/Program_Banks_Module.h"
#include "params/GEN_StrLayer_Module.h"
#include "params/ParameterLAY.h"
#include "params/Layer_Module_Menus.h"
#include "params/ProgramControlTables.h"
#include "params/QmSVirPRGCont.h"
#include "program/LayerMatrixRules.h"
#include "program/LayerMixerRules.h"
#include "program/LayerValueMenus.h"

namespace LayerRoad {

namespace {

constexpr qint64 kKeyMap1 = 0, kKeyMap2 = 1;

const VyxProgClass *currentProgram()
{
    const qint64 ch = Declaration_Module::CUR_CHANNEL;
    // A channel out of range and an empty slot both give null, so callers need only one test.
    if (ch < 0 || ch >= qint64(Program_Banks_Module::VyxEDIT.size()))
        return nullptr;
    return Program_Banks_Module::VyxEDIT[size_t(ch)].get();
}

}  // namespace

void PutLayerValue(int row, qint64 param, qint64 value)
{
    if (param < 0 || param >= qint64(New_ProgramModule::QMSLAY.size()))
        return;
    // A table slot may be empty; the value is then dropped silently.
    if (QmSVirPRGCont *control = New_ProgramModule::QMSLAY[size_t(param)].get())
        control->PutValue(Declaration_Module::CUR_CHANNEL, row, value);
}

qint64 StoredValue(int row, qint64 param)
{
    const VyxProgClass *p = currentProgram();
    if (!p || row < 0 || row >= VyxProgClass::kLayerSlots || param < 0 || param >= LayerIntClass::kParameters)
        return 0;
    return p->LAY_X[size_t(row)].Value(int(param));
}

void SetValues(ParameterLAY &control, int row, qint64 param)
{
    const VyxProgClass *p = currentProgram();
    if (!p || row < 0 || row >= LayerMatrixRules::kRows)
        return;
    const LayerMatrixRules::ValuesPlan plan = LayerMatrixRules::SetValues(p->LAY_X[size_t(row)], param);
    // Range and value are independent: a plan with neither leaves only the repaint.
    if (plan.setsRange)
        control.SetMinMax(plan.min, plan.max);
    if (plan.load)
        control.SetValue(plan.value);
    control.update();
}

bool GlobalsOn()
{
    const VyxProgClass *p = currentProgram();
    // Without a program the globals count as off.
    return p && p->GlobalsON;
}

void Showpopup(qint64 param, int row, qint64 x, qint64 y, qint64 value)
{
    // This parameter and the algorithm return before the range check below, so that check doesn't
    // limit their numbers.
    if (param == LayerMixerRules::kInsertChain) {
        if (FXSelect::ShowMe)
            FXSelect::ShowMe(504, Declaration_Module::CUR_CHANNEL, row, value);
        return;
    }
    if (param == LayerMixerRules::kAlgId) {
        if (AlgBank::ShowMe)
            AlgBank::ShowMe(row);
        return;
    }
    if (param < 0 || param >= GEN_StrLayer_Module::kLayerParams)
        return;
    // The menu lists the values of the row's own layer, also for ASR 2 and LFO 2. A key map's
    // menu ends at key map 999, which is then a key map like any other, not a dismissed menu.
    const bool keyMap = param == kKeyMap1 || param == kKeyMap2;
    const qint64 min = GEN_StrLayer_Module::LR_Min[size_t(param)];
    const qint64 max = GEN_StrLayer_Module::LR_Max[size_t(param)];
    const qint64 chosen = Layer_Module::PopMenuLayerPar(row, param, min, max, x, y);
    if (chosen == Layer_Module::kNoChoice || (!keyMap && chosen == 999))
        return;
    // Tested after the menu returns: it still opens while globals are on, but the choice is
    // discarded.
    if (LayerMixerRules::IsAsr2OrLfo2(param) && GlobalsOn())
        return;
    PutLayerValue(row, param, chosen);
}

}  // namespace LayerRoad
