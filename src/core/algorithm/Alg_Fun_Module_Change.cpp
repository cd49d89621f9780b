// Changing a layer's DSP blocks: a control value or a block's function, stored, sent and shown;
// and the function menu of a block.
#include "Alg_Fun_Module.h"

#include "AlgControl.h"
#include "DspControlPage.h"
#include "app/Declaration_Module.h"
#include "app/Diagnostics.h"
#include "app/HeldEdits.h"
#include "app/Notify.h"
#include "app/OpenViews.h"
#include "app/ViewRegistry.h"
#include "model/ModToVP_module.h"
#include "protocol/DumpReq_Module.h"
#include "protocol/NRPN_Module.h"

namespace Alg_Fun_Module {

namespace {

constexpr qint64 kControlBase[4] = { 164, 186, 230, 252 };  // controls 0-10 of each block
constexpr qint64 kLastControl[4] = { 177, 199, 243, 265 };  // control 13
constexpr qint64 kFunction[4] = { 334, 354, 374, 394 };  // the block's function

// Ids the lists also hold under another id; each function is offered once, under its first id.
constexpr qint64 kSecondIds[] = { 5, 7, 9, 11, 22, 23, 34 };
constexpr qint64 kNoFunction = 60;

bool isSecondId(qint64 id)
{
    for (qint64 s : kSecondIds)
        if (s == id)
            return true;
    return false;
}

}  // namespace

qint64 ControlNumber(qint64 b, qint64 c)
{
    if (b < 0 || b > 3)
        return -1;
    if (c >= 0 && c <= 10)
        return kControlBase[b] + c;
    if (c == 13)
        return kLastControl[b];
    if (c == 14)
        return kFunction[b];
    return -1;
}

void ConfigureLayer(qint64 layer)
{
    if (layer < 0 || layer >= ModToVP_module::kLayers)
        return;
    const auto function = [layer](int b) {
        return ModToVP_module::BlockBox(b)[size_t(layer)][ModToVP_module::kFunctionColumn];
    };
    AlgCnt().ALGTYPECONFIG(function(0), function(1), function(2), function(3));
}

void LAY_Mod_Parameter(qint64 b, qint64 c, qint64 channel, qint64 layer, qint64 value)
{
    const qint64 number = ControlNumber(b, c);
    if (number < 0 || layer < 0 || layer >= ModToVP_module::kLayers) {
        Diagnostics::log(QStringLiteral("DSP block %1 control %2 of layer %3 not changed: no such control")
                             .arg(b)
                             .arg(c)
                             .arg(layer));
        return;
    }
    ModToVP_module::BlockBox(int(b))[size_t(layer)][size_t(c)] = value;
    // While the MIDI window sets its lists the message waits for it, rather than being lost.
    const bool send = !Declaration_Module::GONOT;
    if (!send)
        HeldEdits::Hold(QStringLiteral("layer %1 %2 %3").arg(channel).arg(layer).arg(number),
            [=] { NRPN_Module::Send_NRPN_Layer(channel, layer, number, value); });
    if (c == ModToVP_module::kFunctionColumn && send)
        NRPN_Module::Send_NRPN_Layer(channel, layer, number, value);
    if (layer == Declaration_Module::CUR_LAYER) {
        if (c == ModToVP_module::kFunctionColumn) {
            ConfigureLayer(layer);
            emit NOTIFY().algorithmFunctionsChanged(int(channel), int(layer));
        } else if (DspControlPage *page = ViewRegistry::Find<DspControlPage>();
                   page && VIEWS().IsOpen(OpenViews::LAYR)) {
            page->SetValue(channel, layer, 400 + 100 * b + c, value);
        }
    }
    if (c != ModToVP_module::kFunctionColumn && send)
        NRPN_Module::Send_NRPN_Layer(channel, layer, number, value);
}

FunctionMenu BuildFunctionMenu(qint64 b)
{
    FunctionMenu menu;
    const QString none = QStringLiteral("NONE");
    for (qint64 id = 1; id < 128; ++id) {
        const QString name = ALGTSETCAPTION(b, id);
        if (name.isEmpty() || name == none || isSecondId(id))
            continue;
        if (menu.items.isEmpty())
            menu.items = { { none, kNoFunction, false }, { QString(), 0, true } };
        menu.items.append({ name, id, false });
        menu.ids[size_t(id)] = id;
    }
    return menu;
}

void ApplyFunctionChoice(qint64 b, qint64 id)
{
    const qint64 channel = Declaration_Module::CUR_CHANNEL;
    const qint64 layer = Declaration_Module::CUR_LAYER;
    LAY_Mod_Parameter(b, ModToVP_module::kFunctionColumn, channel, layer, id);
    // The layer page's DSP page shows the new function's controls only while the layer window is
    // open; a closed window is left closed. Its display pass sets the ranges and flags first.
    if (VIEWS().IsOpen(OpenViews::LAYR)) {
        SetControlRanges();
        ShowBlockValues(channel, layer);
    }
    DumpReq_Module::ASK_PROGRAM_LAYER(0, channel, layer);
    DumpReq_Module::ASK_ALG(0, channel, layer);
}

}  // namespace Alg_Fun_Module
