/*
 * Matches the control now active against three chain parameters. On a match the picker records the
 * chain's place, the current channel and the control's value.
 */
#include "VimClass.h"

#include "VIMFXHandlers.h"
#include "app/Declaration_Module.h"
#include "app/ViewRegistry.h"

namespace {

// The program-common chain parameters and the places they name.
struct ChainControl
{
    qint64 common;
    qint64 context;
};
constexpr ChainControl kChainControls[] = { { 84, 503 }, { 96, 501 }, { 108, 502 } };

}  // namespace

bool VimClass::EDIT_FXCHAIN()
{
    auto *view = ViewRegistry::Require<VIMFXHandlers::PickerView>("list mode: the active control");
    const std::optional<VIMFXHandlers::ActiveControl> active = view ? view->Active() : std::nullopt;
    if (!active)
        return false;
    // Reached for whichever control is active, before the match, so VFX can be set even when the
    // result is false.
    if (!VFX)
        VFX = std::make_unique<VIMFXClass>();
    for (const ChainControl &c : kChainControls) {
        if (c.common != active->common)
            continue;
        VFX->ShowFXSelect(c.context, Declaration_Module::CUR_CHANNEL, 0, active->value);
        return true;
    }
    return false;
}
