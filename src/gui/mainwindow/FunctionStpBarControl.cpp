#include "FunctionStpBarControl.h"

#include "BarButtons.h"
#include "HMAIN.h"
#include "Menu_Module.h"
#include "SetupBankCon.h"
#include "app/Declaration_Module.h"
#include "app/Win_Manage_Module.h"
#include "controls/Button_Class.h"
#include "controls/QmsGridControl.h"
#include "listmode/VIMSearchCombo.h"
#include "objects/EditorCommands.h"

namespace {

struct Row
{
    int index;
    const char *caption;
    qint64 function;
    bool bold;
    const char *tip;
};
// Left to right, 65 pixels apart.
constexpr Row kButtons[] = {
    {0, "EDIT", 1, true, "Edit Current Setup"},
    {1, "File", 2, false, ""},
    {3, "Write", 4, false, ""},
    {2, "MIDI", 3, false, ""},
};

}  // namespace

FunctionStpBarControl::FunctionStpBarControl(QWidget *parent) : QWidget(parent)
{
    resize(282, 18);
    int left = 0;
    for (const Row &r : kButtons) {
        Button_Class *b = BarButtons::Make(
            this, {QLatin1String(r.caption), QRect(left, 0, 65, 18), 1, 10, false, r.bold, QLatin1String(r.tip)});
        b->FunctionType = r.function;
        ButFun[size_t(r.index)] = b;
        connect(b, &Button_Class::Click, this, [this, b] { ButFun_Click(*b); });
        left += 65;
    }
}

void FunctionStpBarControl::ButFun_Click(Button_Class &button)
{
    const QPoint at = BarButtons::Anchor(button);
    SetupBankCon &browser = *HMAIN().SetupBank;
    if (browser.SearchBox->isVisible())
        browser.SearchBox->hide();
    switch (button.FunctionType) {
    case 1:
        CommandModule::Edit_Setup(true);
        break;
    case 2:
        Menu_Module::PopUpSetupFile(at.x(), at.y());
        break;
    case 3:
        Menu_Module::PopUpSetupMIDI(at.x(), at.y());
        break;
    case 4:
        Win_Manage_Module::Editor_ROM_Functions(Win_Manage_Module::kTypeSetup, Win_Manage_Module::kRomWrite,
                                                Declaration_Module::CUR_SetNo);
        break;
    default:
        break;
    }
}
