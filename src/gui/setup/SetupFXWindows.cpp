#include "SetupFXWindows.h"

#include "controls/SingleWindows.h"
#include "setup/SetupEQCOMP.h"
#include "setup/Setup_AFX.h"

namespace SetupFXWindows {

namespace {

void bringUp(QWidget &window)
{
    window.show();
    window.raise();
    window.activateWindow();
}

}  // namespace

void Install()
{
    ShowEQComp = [] { bringUp(SetupEQCOMP()); };
    ShowAFX = [] { bringUp(Setup_AFX()); };
    SingleWindows::AddUndo([] {
        ShowEQComp = nullptr;
        ShowAFX = nullptr;
    });
}

}  // namespace SetupFXWindows
