#include "FunctionStpBarControl.h"

#include "BarButtons.h"
#include "HMAIN.h"
#include "Menu_Module.h"
#include "SetupBankCon.h"
#include "app/Declaration_Module.h"
#include "controls/Button_Class.h"
#include "controls/QmsGridControl.h"
#include "mainwindow/VIMSearchCombo.h"
#include "objects/EditorCommands.h"
#include "shell/Win_Manage_Module.h"

FunctionStpBarControl::FunctionStpBarControl(QWidget *parent)
    : QWidget(parent)
{
    resize(282, 18);
    // Left to right; each acts by its function code, which is not its index.
    const QList<Button_Class *> row = BarButtons::FunctionRow(this,
        {
            { 0, "EDIT", 1, true, "Edit Current Setup", false },
            { 1, "File", 2, false, "", false },
            { 3, "Write", 4, false, "", false },
            { 2, "MIDI", 3, false, "", false },
        });
    for (int i = 0; i < int(ButFun.size()); ++i) {
        Button_Class *b = ButFun[size_t(i)] = row.at(i);
        connect(b, &Button_Class::Click, this, [this, b] { ButFun_Click(*b); });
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
        Win_Manage_Module::Editor_ROM_Functions(
            Win_Manage_Module::kTypeSetup, Win_Manage_Module::kRomWrite, Declaration_Module::CUR_SetNo);
        break;
    default:
        break;
    }
}
