/*
 * Answers requests for value texts by handing each one, arguments unchanged, to the label function
 * of the area that owns the vocabulary. ModulationSlotCell instead joins two tables of the FX
 * model: the shape of a modulation control and the algorithm of the slot it belongs to. Install
 * registers a single object under both interfaces.
 */
#include "EditorValueTexts.h"

#include "algorithm/ALg_DSPModule.h"
#include "app/ViewRegistry.h"
#include "fx/FX_Fun_Module.h"
#include "fx/FX_Module.h"
#include "fx/FXModDefinitions.h"
#include "fx/New_FXModuleSlots.h"
#include "master/Vyx_MIDI_MODE_Module.h"
#include "model/New_FXModule.h"
#include "organ/Qrn_Module.h"
#include "program/Layer_Module.h"
#include "setup/Setup_Module.h"

QString EditorValueTexts::layerText(qint64 chan, qint64 layer, qint64 param, qint64 v) const
{
    return Layer_Module::Let_Layer_Label(chan, layer, param, v);
}

QString EditorValueTexts::dspText(qint64 block, qint64 control, qint64 v) const
{
    return ALg_DSPModule::Let_AlgMod_Label(block, control, v);
}

QString EditorValueTexts::setupText(qint64 kind, qint64 v) const
{
    return Setup_Module::Let_Setup_Label(kind, v);
}

QString EditorValueTexts::midiText(qint64 kind, qint64 v) const
{
    return Vyx_MIDI_MODE_Module::Let_MIDI_Label(kind, v);
}

QString EditorValueTexts::fxValueText(qint64 display, qint64 unit, qint64 v) const
{
    return FX_Module::Let_FX_VALUELAB(display, unit, v);
}

QString EditorValueTexts::fxModText(qint64 alg, qint64 kind, qint64 display, qint64 unit, qint64 v) const
{
    return FX_Fun_Module::Let_FXMOD_VALUELAB(alg, kind, display, unit, v);
}

QString EditorValueTexts::fxComText(qint64 kind, qint64 v) const
{
    return FX_Fun_Module::Let_FXCOM_VALUELAB(kind, v);
}

QString EditorValueTexts::prgCommonText(qint64 chan, qint64 param, qint64 v) const
{
    return Layer_Module::Let_PrgCommon_Label(chan, param, v);
}

QString EditorValueTexts::organText(qint64 chan, qint64 kind, qint64 v) const
{
    return Qrn_Module::Let_Qrn_Label(chan, kind, v);
}

std::optional<ValueListBuilders::ModulationCell> EditorValueTexts::ModulationSlotCell(qint64 number) const
{
    const int slot = New_FXModule::ModSlot(int(number));
    // Both numbers become array indexes below, number for the shape and slot for the algorithm. A
    // negative one cast to size_t would turn into a huge index, so it gives no cell instead.
    if (number < 0 || number >= qint64(New_FXModule::QMSFXM_Shape.size()) || slot < 0)
        return std::nullopt;
    // Range, display and unit belong to the control number, but the algorithm belongs to the slot,
    // so controls of one slot share it.
    const New_FXModule::ModControlShape &shape = New_FXModule::QMSFXM_Shape[size_t(number)];
    return ValueListBuilders::ModulationCell { .algorithm = New_FXModule::MOD_BoxFXID[size_t(slot)],
        .min = shape.min,
        .max = shape.max,
        .display = shape.display,
        .unit = shape.unit };
}

void EditorValueTexts::Install()
{
    // Static because the registry uses the object for the whole run; a local one would be gone
    // after this call.
    static EditorValueTexts texts;
    ViewRegistry::Install<ValueTextSource>(texts);
    ViewRegistry::Install<ValueListBuilders::ModulationSlots>(texts);
}
