#include "FX_menu_Module.h"

#include "RecFX_Module.h"
#include "app/Declaration_Module.h"
#include "model/FXChainClass.h"
#include "protocol/ObjectModule.h"

namespace FX_menu_Module {

void ReceiveFX(qint64 action, qint64 a, qint64 b) { RecFX_Module::ShowMe(action, a, b); }

void CALL_FXBox_Copy(qint64 mode, qint64, qint64 box)
{
    if (mode == 0)
        RecFX_Module::ShowMe(110, box, 0);
}

void Copy_FXBox_Fun(qint64 mode, qint64 box)
{
    if (mode != 0)
        return;
    const qint64 context = ObjectModule::Cur_Chain;
    if (context < 0 || context >= qint64(Declaration_Module::VyxChain.size())
        || !Declaration_Module::VyxChain[size_t(context)] || box < 0 || box >= FXChainClass::kBoxes)
        return;
    const FXChainClass &chain = *Declaration_Module::VyxChain[size_t(context)];
    auto copy = std::make_shared<FXBoxObjClass>();
    copy->TakeBox(chain, 0, int(box));
    Copy_FXBox = copy;
}

}  // namespace FX_menu_Module
