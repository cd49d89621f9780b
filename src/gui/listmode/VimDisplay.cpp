#include "VimDisplay.h"

#include "app/Declaration_Module.h"
#include "app/ViewRegistry.h"
#include "controls/SingleWindows.h"
#include "listmode/ListBox.h"
#include "listmode/VIMS_Module.h"
#include "listmode/VimHandlers.h"
#include "objects/EditorCommands.h"
#include "params/MasterControlTables.h"
#include "params/ProgramControlTables.h"
#include "setup/SetupControlTables.h"
#include "shell/Win_Manage_Module.h"

namespace VimDisplay {

namespace {

template <typename Table> QmSVirPRGCont *at(const Table &table, qint64 number)
{
    return number >= 0 && number < qint64(table.size()) ? table[size_t(number)].get() : nullptr;
}

}  // namespace

QmSVirPRGCont *Control(const QString &mode, qint64 number)
{
    for (const char *code : { "MT", "MM", "MX", "MEQ", "MCP" })
        if (mode == QLatin1String(code))
            return at(New_MasterModule::MSTPAR, number);
    if (mode == QLatin1String("SX") || mode == QLatin1String("ZON") || mode == QLatin1String("STP"))
        return at(New_SetupModule::STPPAR, number);
    if (mode == QLatin1String("PRG"))
        return at(New_ProgramModule::QMSCOM, number);
    if (mode == QLatin1String("LAY"))
        return at(New_ProgramModule::QMSLAY, number);
    if (mode == QLatin1String("Qrn"))
        return at(New_ProgramModule::QMSQrn, number);
    return nullptr;
}

QString Display(const QString &mode, qint64 number, qint64 channel, qint64 layer)
{
    // A parameter whose control was never built keeps the active control it had: binding nothing
    // would leave the keyboard acting on a null control.
    QmSVirPRGCont *control = Control(mode, number);
    if (!control)
        return {};
    New_ProgramModule::QMSACT = control;
    New_ProgramModule::ACT_READY = true;
    // The control reads its value from the edit buffer first, so the chooser opens on it.
    const QString own = QString::fromLatin1(control->ValueText(channel, layer));
    control->CEXE_VIM(channel, layer);
    // What is spoken is the value the chooser in use shows; without the window, the control's own.
    const VimClass *vim = VIMS_Module::VIMC.get();
    const ValueBox *chooser = !vim                ? nullptr
        : Win_Manage_Module::Pref_Control[3] != 0 ? vim->ValueBoxC
                                                  : vim->ValueBoxL;
    return chooser ? chooser->Text() : own;
}

namespace {

class Pages : public VimHandlers::PageView
{
public:
    void InitializeSetupControls() override { New_SetupModule::Initialize_QMSSTP_IF(); }
    // A layer or zone row makes that layer or zone the edited one without opening its window.
    void ChangeLayer(int layer) override
    {
        CommandModule::Edit_Layer(Declaration_Module::CUR_CHANNEL, layer, false);
    }
    void ChangeZone(int zone) override { CommandModule::Edit_Zone(zone); }
    QString Display(const QString &mode, qint64 number, qint64 channel, qint64 layer) override
    {
        return VimDisplay::Display(mode, number, channel, layer);
    }
};

}  // namespace

void Install()
{
    static Pages pages;
    ViewRegistry::Register<VimHandlers::PageView>(pages);
    SingleWindows::AddUndo([] { ViewRegistry::Withdraw<VimHandlers::PageView>(pages); });
}

}  // namespace VimDisplay
