#include "FXSelect.h"

#include "FXSelectWindow.h"
#include "RecFX.h"
#include "controls/SingleWindows.h"
#include "controls/WindowFlags.h"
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
        FXSelectW().ShowMe(context, channel, layer, chain);
    };
    RecFX::Install();
}

QWidget *Window()
{
    if (WindowFlags::FXSelect_Win <= 0)
        return nullptr;
    return &FXSelectW();
}

}  // namespace FXSelect
