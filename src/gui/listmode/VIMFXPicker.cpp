/*
 * Answers the FX chain picker's questions and carries out its orders on the FX chain editor
 * window. Install registers one stateless adapter, through which the picker reads the active
 * control and reaches the racks. Rack calls look the window up afresh and do nothing while it is
 * closed, so TakeChainEditor has to come before them.
 */
#include "VIMFXPicker.h"

#include "app/Declaration_Module.h"
#include "app/ViewRegistry.h"
#include "controls/SingleWindows.h"
#include "fx/FXBContainer.h"
#include "fx/FXChainPanel.h"
#include "fx/FXRackCon.h"
#include "fx/FXWin.h"
#include "listmode/VIMFXHandlers.h"
#include "objects/EditorCommands.h"
#include "params/ParamDomain.h"
#include "params/ProgramControlTables.h"

namespace VIMFXPicker {

namespace {

std::optional<VIMFXHandlers::ActiveControl> active()
{
    QmSVirPRGCont *control = New_ProgramModule::QMSACT;
    if (!control)
        return std::nullopt;
    // An active control outside the three slots still yields a result, with its fields at their
    // defaults; only having no active control yields nullopt.
    VIMFXHandlers::ActiveControl found;
    for (int number : { 84, 96, 108 }) {
        // The size test comes first, so a short table is never read past its end: with 90 entries
        // only slot 84 is compared.
        if (number >= int(New_ProgramModule::QMSCOM.size())
            || New_ProgramModule::QMSCOM[size_t(number)].get() != control)
            continue;
        found.common = number;
        if (const ParamDomain *common = ParamDomain::Find(701))
            found.value
                = common->Value({ .channel = int(Declaration_Module::CUR_CHANNEL) }, number).value_or(0);
    }
    return found;
}

FXRackCon *rack(int i)
{
    FXWinWindow *w = FXWinIfOpen();
    return w && i >= 0 && i < int(w->FXRack.size()) ? w->FXRack[size_t(i)] : nullptr;
}

class Picker : public VIMFXHandlers::PickerView
{
public:
    std::optional<VIMFXHandlers::ActiveControl> Active() override { return active(); }
    void EditFXChain(qint64 context, qint64 layer) override
    {
        CommandModule::Edit_FXChain(context, layer, false);
    }
    void TakeChainEditor(int boxes) override
    {
        // Read before FXWin() is called, since afterwards an open window could no longer be told
        // from a new one; a window already open is not shown again.
        const bool existed = FXWinIfOpen() != nullptr;
        FXWinWindow &w = FXWin();
        if (!existed)
            w.ShowAlone();
        w.ChainMap()->setChain(boxes);
    }
    bool RackExists(int i) override { return rack(i) && rack(i)->exists; }
    void SetRackExists(int i, bool exists) override
    {
        if (FXRackCon *r = rack(i))
            r->exists = exists;
    }
    void SelectRackBox(int i, qint64 preset) override
    {
        if (FXRackCon *r = rack(i)) {
            r->InitializeR();
            r->Select_FXPR(preset);
        }
    }
    void HideRack(int i) override
    {
        if (FXRackCon *r = rack(i))
            r->hide();
    }
    void PlaceRack(int i, bool shown, int top) override
    {
        // A rack found here means the window is open, so the FXWinIfOpen() below can be
        // dereferenced.
        FXRackCon *r = rack(i);
        if (!r)
            return;
        // The racks stand in the window's rack area: a top counted from the window's top is the
        // area's own top less the area's place (68, so the first rack stands at the area's top).
        r->move(0, top - FXWinIfOpen()->FXBC()->y());
        r->setVisible(shown);
    }
};

Picker pickerView;

}  // namespace

void Install()
{
    // The registry gets a reference to the file's static object, and the undo withdraws that same
    // object.
    ViewRegistry::Register<VIMFXHandlers::PickerView>(pickerView);
    SingleWindows::AddUndo([] { ViewRegistry::Withdraw<VIMFXHandlers::PickerView>(pickerView); });
}

}  // namespace VIMFXPicker
