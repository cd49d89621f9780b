#include "FXSelect.h"

#include "app/Diagnostics.h"
#include "app/SingleWindows.h"
#include "fx/FX_Module.h"

namespace FXSelect {

void Install()
{
    SingleWindows::AddUndo([] {
        ShowMe = nullptr;
        FX_Module::ShowChainInSelector = nullptr;
    });
    FX_Module::ShowChainInSelector = [](qint64 id) { Cur_Obj = id; };
    ShowMe = [](qint64 context, qint64 channel, qint64 layer, qint64 chain) {
        Diagnostics::log(QStringLiteral(
            "FX chain selector is not available yet: context %1, channel %2, layer %3, chain %4")
                             .arg(context)
                             .arg(channel)
                             .arg(layer)
                             .arg(chain));
    };
}

}  // namespace FXSelect
