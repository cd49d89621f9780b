#include "FXSelect.h"

#include "app/OpenViews.h"
#include "FXSelectWindow.h"
#include "RecFX.h"
#include "controls/SingleWindows.h"
#include "app/ViewRegistry.h"
#include "controls/SingleWindows.h"
#include "fx/FX_Module.h"

namespace FXSelect {

namespace {

class SelectorView : public FX_Module::ChainSelectorView
{
public:
    void ShowChainInSelector(qint64 id) override { Cur_Obj = id; }
    void ListChainsAgain() override
    {
        FXSelectWindow &w = FXSelectW();
        w.GridShowType(w.GridMode);
    }
};

SelectorView selectorView;

}  // namespace

void Install()
{
    SingleWindows::AddUndo([] {
        ShowMe = nullptr;
        ViewRegistry::Withdraw<FX_Module::ChainSelectorView>(selectorView);
    });
    ViewRegistry::Register<FX_Module::ChainSelectorView>(selectorView);
    ShowMe = [](qint64 context, qint64 channel, qint64 layer, qint64 chain) {
        FXSelectW().ShowMe(context, channel, layer, chain);
    };
    RecFX::Install();
}

QWidget *Window()
{
    if (!VIEWS().IsOpen(OpenViews::FXSelect))
        return nullptr;
    return &FXSelectW();
}

}  // namespace FXSelect
