#include "FunctionPrgBarControl.h"

#include "BarButtons.h"
#include "ChannelCon.h"
#include "HMAIN.h"
#include "ProgBankCon.h"
#include "app/Declaration_Module.h"
#include "controls/Button_Class.h"
#include "controls/QmsGridControl.h"
#include "mainwindow/VIMSearchCombo.h"
#include "objects/EditorCommands.h"

FunctionPrgBarControl::FunctionPrgBarControl(QWidget *parent)
    : QWidget(parent)
{
    resize(406, 18);
    // Left to right; each acts by its function code.
    const QList<Button_Class *> row = BarButtons::FunctionRow(this,
        {
            { 1, "EDIT", 1, true, "Edit Current Program", true },
            { 0, "Channel", 0, false, "Select Program Channel", true },
            { 2, "File", 2, false, "", true },
            { 3, "MIDI", 3, false, "", true },
            { 4, "Write", 4, false, "Save/Write Current Program", false },
            { 5, "INFO", 5, false, "Show Program Info Page", true },
        });
    for (int i = 0; i < int(ButFun.size()); ++i) {
        Button_Class *b = ButFun[size_t(i)] = row.at(i);
        connect(b, &Button_Class::Click, this, [this, b] { ButFun_Click(*b); });
    }
    setTabOrder(ButFun[0], ButFun[1]);
    setTabOrder(ButFun[1], ButFun[2]);
    setTabOrder(ButFun[2], ButFun[3]);
    setTabOrder(ButFun[3], ButFun[5]);
}

void FunctionPrgBarControl::ButFun_Click(Button_Class &button)
{
    const QPoint at = BarButtons::Anchor(button);
    ProgBankCon &browser = *HMAIN().BANKSPRG;
    if (browser.SearchBox->isVisible())
        browser.SearchBox->hide();
    switch (button.FunctionType) {
    case 0:
        browser.BarButPClick(5, at.x(), at.y());
        break;
    case 1:
        CommandModule::Edit_Program(Declaration_Module::CUR_CHANNEL, true);
        break;
    case 2:
        browser.BarButPClick(1, at.x(), at.y());
        break;
    case 3:
        browser.BarButPClick(2, at.x(), at.y());
        break;
    case 4:
        HMAIN().SETCH->BarButClick(3);
        break;
    case 5:
        browser.BarButPClick(4, at.x(), at.y());
        break;
    default:
        break;
    }
}

void FunctionPrgBarControl::SetEnable(bool enabled)
{
    BarButtons::SetEnable(*this, QList<Button_Class *>(ButFun.begin(), ButFun.end()), enabled);
}
