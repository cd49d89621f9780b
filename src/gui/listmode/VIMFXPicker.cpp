#include "VIMFXPicker.h"

#include "VIMS.h"
#include "VIMSListClass.h"
#include "app/Declaration_Module.h"
#include "controls/SingleWindows.h"
#include "app/ViewRegistry.h"
#include "controls/SingleWindows.h"
#include "fx/FXWin.h"
#include "fx/RecFX_Module.h"
#include "listmode/VIMFXHandlers.h"
#include "listmode/VIMS_Module.h"
#include "model/New_FXModule.h"
#include "model/ObjectModuleState.h"
#include "objects/EditorCommands.h"
#include "params/ParamDomain.h"
#include "params/ProgramControlTables.h"
#include "protocol/DumpReq_Module.h"

namespace VIMFXPicker {

namespace {

const QString kChainList = QStringLiteral("FXChainMap");

VIMFXClass *picker()
{
    return VIMS_Module::VIMC ? VIMS_Module::VIMC->VFX.get() : nullptr;
}

std::optional<VIMFXHandlers::ActiveControl> active()
{
    QmSVirPRGCont *control = New_ProgramModule::QMSACT;
    if (!control)
        return std::nullopt;
    VIMFXHandlers::ActiveControl found;
    for (int number : { 84, 96, 108 }) {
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

void askBox(int box)
{
    // The open editor asks for the boxes of each chain it lays out; a running box transfer asks
    // for its boxes itself.
    if (FXWinIfOpen() || (New_FXModule::RecFX_ON && RecFX_Module::FlagX >= 110))
        return;
    DumpReq_Module::ASK_FX_CHAINBOX(0, Declaration_Module::CUR_CHANNEL, box, ObjectModule::Cur_Chain);
}

}  // namespace

VIMSListClass &ChainList(VIMS &window)
{
    if (auto *list = window.findChild<VIMSListClass *>(kChainList))
        return *list;
    auto *list = new VIMSListClass(&window);
    list->setObjectName(kChainList);
    list->setGeometry(window.ParDSPL()->geometry());
    list->hide();
    window.ListenForSteps(*list);
    // Walking elsewhere in the tree leaves the chain behind.
    for (int i = 0; i < VimClass::kLevels; ++i)
        QObject::connect(window.XList(i), &VIMSListClass::Changed, list, [list] { list->ResetMe(); });
    QObject::connect(list, &QObject::destroyed, [list] {
        if (VIMFXClass *fx = picker(); fx && fx->VChainMapBox == static_cast<ListBox *>(list))
            fx->VChainMapBox = nullptr;
    });
    return *list;
}

void Follow(VIMS &window)
{
    VimClass *vim = VIMS_Module::VIMC.get();
    if (!vim)
        return;
    VIMSListClass &list = ChainList(window);
    if (!vim->EDIT_FXCHAIN()) {
        list.ResetMe();
        return;
    }
    list.ResetMe();
    list.setAccessibleName(vim->VFX->FXSelectTitle);
    list.setToolTip(vim->VFX->FXSelectTitle);
    vim->VFX->VChainMapBox = &list;
    vim->VFX->Edit_FXChain();
}

namespace {

class Picker : public VIMFXHandlers::PickerView
{
public:
    std::optional<VIMFXHandlers::ActiveControl> Active() override { return active(); }
    void EditFXChain(qint64 context, qint64 layer) override
    {
        CommandModule::Edit_FXChain(context, layer, false);
    }
    void AskBox(int box) override { askBox(box); }
};

Picker pickerView;

}  // namespace

void Install()
{
    ViewRegistry::Register<VIMFXHandlers::PickerView>(pickerView);
    SingleWindows::AddUndo([] { ViewRegistry::Withdraw<VIMFXHandlers::PickerView>(pickerView); });
}

}  // namespace VIMFXPicker
