#include "FXAreaHandlers.h"

#include "FXBoxReplies.h"
#include "FXDomains.h"
#include "FXModDomain.h"
#include "FX_Fun_Module.h"
#include "FX_Module.h"
#include "FX_menu_Module.h"
#include "New_FXModuleSlots.h"
#include "app/Declaration_Module.h"
#include "app/Notify.h"
#include "app/ViewRegistry.h"
#include "model/FXChainClass.h"
#include "model/New_FXModule.h"
#include "objects/Copy_Module.h"
#include "params/ValueListBuilders.h"
#include "protocol/ObjectModule.h"
#include "protocol/ReplyHandlers.h"

namespace FXAreaHandlers {

namespace {

class BoxOperationSteps final : public ReplyHandlers::FXBoxSteps
{
public:
    void FXChainArrived(const FXChainClass &chain) override { FXBoxReplies::Receive_Edit_FX_Chain(chain); }
    void FXChainBoxArrived(const FXChainClass &chain, int box) override
    {
        FXBoxReplies::Receive_Edit_FX_ChainBox(chain, box);
    }
    void Acknowledged(const QByteArray &reply) override { FXBoxReplies::Handle_FX_Step(reply); }
    void Refused(const QByteArray &reply) override { FXBoxReplies::Handle_FX_Refusal(reply); }
};

class BoxClipboard : public Copy_Module::FXBoxClipboard
{
public:
    void CopyFXBox(qint64 box) override { FX_menu_Module::Copy_FXBox_Fun(0, box); }
};

}  // namespace

void Install()
{
    static BoxOperationSteps steps;
    ViewRegistry::Install<ReplyHandlers::FXBoxSteps>(steps);
    static BoxClipboard boxClipboard;
    ViewRegistry::Install<Copy_Module::FXBoxClipboard>(boxClipboard);
    static FXPageDomain pages;
    static FXRackDomain rack;
    static FXModDomain mods;
    ParamDomain::Install(&pages);
    ParamDomain::Install(&rack);
    ParamDomain::Install(&mods);
    New_FXModule::ResetModPage();
    // Every chain that arrives for the chain being edited fills the modulation page.
    static QMetaObject::Connection chainArrived;
    QObject::disconnect(chainArrived);
    chainArrived = QObject::connect(&NOTIFY(), &Notify::fxChainBaseChanged, [](int context, int) {
        if (context != ObjectModule::Cur_Chain || context < 0 || context >= Declaration_Module::kChainBuffers)
            return;
        if (const FXChainClass *chain = Declaration_Module::VyxChain[size_t(context)])
            New_FXModule::APL_FXMOD(chain->DAT_C);
    });
}

}  // namespace FXAreaHandlers
