#include "VimCommands.h"

#include "VIMmenu.h"
#include "app/Declaration_Module.h"
#include "app/Notify.h"
#include "app/UserInterface.h"
#include "app/ViewRegistry.h"
#include "controls/ButtonLayerClass.h"
#include "controls/SingleWindows.h"
#include "listmode/LayerInfoLines.h"
#include "listmode/VIMS_Module.h"
#include "listmode/VimHandlers.h"
#include "model/ModelHooks.h"
#include "model/Program_Banks_Module.h"
#include "objects/EditorCommands.h"
#include "performance/Key_Piano_Module.h"
#include "program/LayerSumCon.h"
#include "program/PrgCOMM.h"
#include "protocol/DumpReq_Module.h"
#include "shell/Win_Manage_Module.h"

namespace VIMS_Module {

namespace {

void writeMaster()
{
    if (UI().yesNoCancel(QStringLiteral("Write Master Settings?")) == 1)
        DumpReq_Module::WRITE_MASTER();
}

}  // namespace

void CMD_PRG_WriteProgram()
{
    Win_Manage_Module::Write_Program();
}

void CMD_STP_WriteSetup()
{
    Win_Manage_Module::Editor_ROM_Functions(
        Win_Manage_Module::kTypeSetup, Win_Manage_Module::kRomWrite, Declaration_Module::CUR_SetNo);
}

void CMD_MST_WriteMasterTable()
{
    writeMaster();
}

void CMD_MST_WriteMasterMIDI()
{
    writeMaster();
}

void CMD_PRG_ProgramMenu()
{
    const int channel = Declaration_Module::CUR_CHANNEL;
    if (channel >= 0 && channel < 16)
        VIMmenuWindow().ShowMenu(
            QStringLiteral("Program Menu"), Declaration_Module::CUR_Prg[size_t(channel)]);
}

void CMD_STP_SetupMenu()
{
    VIMmenuWindow().ShowMenu(QStringLiteral("Setup Menu"), Declaration_Module::CUR_SetNo);
}

void CMD_LAY_LayerMenu(int layer)
{
    VIMmenuWindow().ShowMenu(QStringLiteral("Layer Menu"), layer);
}

void CMD_ZON_ZoneMenu(int zone)
{
    VIMmenuWindow().ShowMenu(QStringLiteral("Zone Menu"), zone);
}

void CMD_PRG_Info()
{
    Win_Manage_Module::Program_Info();
}

std::optional<QStringList> CMD_LAY_LayerInfo(int layer)
{
    const int channel = Declaration_Module::CUR_CHANNEL;
    if (channel < 0 || channel > 15)
        return std::nullopt;
    if (Declaration_Module::Qrn_MODE[size_t(channel)])
        return LayerInfoLines::Lines(layer, {}, true);
    // The strip follows the edit buffer from when the program window is made: one made only now
    // has shown no layer yet, and its button is brought up to the buffer's layer first, by the
    // notice the buffer gives when a layer arrives.
    const bool madeNow = PrgCOMMOpen() == nullptr;
    const ButtonLayerClass *button = PrgCOMM().LSUM()->LYR(layer);
    if (!button)
        return std::nullopt;
    const auto &buffer = Program_Banks_Module::VyxEDIT[size_t(channel)];
    if (madeNow && buffer && layer < buffer->UsedLayers())
        emit NOTIFY().layerSummaryChanged(channel, layer);
    return LayerInfoLines::Lines(layer,
        { button->CapName, button->CapKeyMap[0], button->CapKeyMap[1],
            Key_Piano_Module::KEYLIST(button->KeyL), Key_Piano_Module::KEYLIST(button->KeyR) },
        false);
}

}  // namespace VIMS_Module

namespace VimCommands {

namespace {

// A removed zone has the setup read again, as after the zone actions of the action list. Its
// base and zone bring no zone rows, so while the list mode shows them the summary is asked for
// too: a removed zone's row would otherwise still be offered.
class SetupRefresh final : public ModelHooks::SetupZoneRemovedView
{
public:
    void SetupZoneRemoved() override
    {
        CommandModule::Edit_Setup(false);
        if (VIMS_Module::VIMC && VIMS_Module::VIMC->ShowsContent(QStringLiteral("Edit Setup")))
            DumpReq_Module::ASK_SUMMARY_SETUP(0);
    }
};

SetupRefresh setupRefresh;

}  // namespace

void Run(const QString &command, int index)
{
    using namespace VIMS_Module;
    static const std::pair<const char *, void (*)()> kPlain[] = {
        { "Write Program", CMD_PRG_WriteProgram },
        { "Write Setup", CMD_STP_WriteSetup },
        { "Write Master Table", CMD_MST_WriteMasterTable },
        { "Write Master MIDI", CMD_MST_WriteMasterMIDI },
        { "Program Menu", CMD_PRG_ProgramMenu },
        { "Setup Menu", CMD_STP_SetupMenu },
        { "Program Info", CMD_PRG_Info },
    };
    for (const auto &[text, run] : kPlain)
        if (command.compare(QLatin1String(text), Qt::CaseInsensitive) == 0)
            return run();
    if (command.compare(QLatin1String("Layer Menu"), Qt::CaseInsensitive) == 0)
        CMD_LAY_LayerMenu(index);
    else if (command.compare(QLatin1String("Zone Menu"), Qt::CaseInsensitive) == 0)
        CMD_ZON_ZoneMenu(index);
}

namespace {

class Commands : public VimHandlers::CommandView
{
public:
    void Command(const QString &command, int index) override { Run(command, index); }
    std::optional<QStringList> LayerInfo(int layer) override { return VIMS_Module::CMD_LAY_LayerInfo(layer); }
    // Opening a program's editing: after the summary the core asks for, the program itself comes,
    // as when its editor opens, only without the window.
    void EditProgram() override { CommandModule::Edit_Program(Declaration_Module::CUR_CHANNEL, false); }
};

}  // namespace

void Install()
{
    static Commands commands;
    ViewRegistry::Register<VimHandlers::CommandView>(commands);
    ViewRegistry::Register<ModelHooks::SetupZoneRemovedView>(setupRefresh);
    SingleWindows::AddUndo([] {
        ViewRegistry::Withdraw<VimHandlers::CommandView>(commands);
        ViewRegistry::Withdraw<ModelHooks::SetupZoneRemovedView>(setupRefresh);
    });
}

}  // namespace VimCommands
