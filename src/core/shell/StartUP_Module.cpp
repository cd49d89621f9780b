#include "StartUP_Module.h"

#include "EditorValueTexts.h"
#include "ModelHookInstall.h"
#include "Win_Manage_Module.h"
#include "algorithm/AlgorithmAreaHandlers.h"
#include "algorithm/ControlSourceNames.h"
#include "app/Declaration_Module.h"
#include "app/Notify.h"
#include "app/OpenViews.h"
#include "files/ROM_Obj_Module.h"
#include "fx/FXAreaHandlers.h"
#include "librarian/LibrarianAreaHandlers.h"
#include "librarian/SetupArrangeClass.h"
#include "listmode/Speech_Module.h"
#include "listmode/VIMS_Module.h"
#include "listmode/VimHandlers.h"
#include "master/MasterAreaHandlers.h"
#include "master/New_MasterModule.h"
#include "midi/MidiListeners.h"
#include "mixer/MixerAreaHandlers.h"
#include "model/Select_Prg_Program.h"
#include "model/VyxClass.h"
#include "objects/CommandModule.h"
#include "objects/InstrumentSender.h"
#include "objects/ObjectsAreaHandlers.h"
#include "objects/Paste_Module_Zone.h"
#include "params/ParamsAreaHandlers.h"
#include "performance/Key_Piano_Module.h"
#include "program/OrganValues.h"
#include "program/ProgramAreaHandlers.h"
#include "protocol/DumpReq_Module.h"
#include "protocol/NRPN_Module.h"
#include "protocol/Vyx_MIDI_Declarations_Module.h"
#include "setup/SetupAreaHandlers.h"
#include "setup/SetupZoneHandlers.h"

namespace StartUP_Module {

namespace {

void receiveSysex(const QByteArray &message)
{
    if (!Vyx_MIDI_Declarations_Module::FIFO)
        Vyx_MIDI_Declarations_Module::Reset_FIFO();
    Vyx_MIDI_Declarations_Module::FIFO->Receive(message);
}

// A drawbar controller into the current channel's organ values, in the scale of its drawbar mode.
void organDrawbar(int parameter, int value)
{
    const int ch = Declaration_Module::CUR_CHANNEL;
    if (ch < 0 || ch > 15 || parameter < 0 || parameter >= New_ProgramModule::kOrganParameters)
        return;
    auto &organ = New_ProgramModule::PRG_Qrn[ch];
    if (organ[8] == 1)
        organ[parameter] = New_ProgramModule::Drawbar_8_Value_Get(value);
    else if (organ[8] == 0)
        organ[parameter] = value;
    emit NOTIFY().organDrawbarChanged(parameter);
}

// The spoken list mode switches the editor's mode and asks for the content it lists.
void installListMode()
{
    VimHandlers::ChangeMode = Win_Manage_Module::Change_Mode;
    VimHandlers::SelectChannel = [](int channel) { CommandModule::Select_ProgramChannel(channel); };
    VimHandlers::ProgramEdit = [] {
        // In setup mode the program to edit is the one the current zone plays, on its own channel.
        if (Declaration_Module::Vyx_Mode == 1) {
            const qint64 channel = Paste_Module_Zone::ZoneChannel(Declaration_Module::CUR_Zone);
            if (channel >= 1 && channel <= 16)
                CommandModule::Select_ProgramChannel(channel - 1);
        }
        DumpReq_Module::ASK_SUMMARY_PROGRAM(0, Declaration_Module::CUR_CHANNEL);
    };
    VimHandlers::SetupEdit = [] {
        NRPN_Module::NRPN_1 = 0;
        DumpReq_Module::ASK_SETUP_BASE(0);
        DumpReq_Module::ASK_SUMMARY_SETUP(0);
    };
    VIMS_Module::ListenToSummaries();
}

// The interfaces lower floors of the core declare and higher ones implement, installed once as
// the handlers the registry keeps for the whole run.
void installFloorHandlers()
{
    SetupZoneHandlers::Install();
    ControlSourceNames::Install();
    EditorValueTexts::Install();
}

}  // namespace

void InstallCoreHandlers()
{
    installFloorHandlers();
    // The model reaches the instrument through the objects' sender and the pages through its hooks.
    InstrumentSender::Install();
    ModelHookInstall::InstallModelHooks();
    // Each feature area installs what the floors below it call: reply handlers, domains, texts.
    LibrarianAreaHandlers::Install();
    MixerAreaHandlers::Install();
    ParamsAreaHandlers::Install();
    ObjectsAreaHandlers::Install();
    FXAreaHandlers::Install();
    MasterAreaHandlers::Install();
    SetupAreaHandlers::Install();
    ProgramAreaHandlers::Install();
    AlgorithmAreaHandlers::Install();
    // The arrangements compare with the factory set, built on their first need.
    SetupArrangeClass::FactorySet = [] {
        ROM_Obj_Module::Initialize_ROM_Obj();
        return ROM_Obj_Module::rom_OBJECT.get();
    };
    installListMode();
    MidiListeners::Sysex = receiveSysex;
    MidiListeners::ProgramChangesIgnored
        = [] { return New_MasterModule::MST_PAR[New_MasterModule::kGeneralMidi] == 1; };
    MidiListeners::SelectProgram
        = [](int channel, qint64 program) { Vyx_Program_Setup_Module::Select_Prg_Program(channel, program); };
    MidiListeners::PianoListensTo = [](int channel) {
        return VIEWS().IsOpen(OpenViews::VPiano) && channel == Key_Piano_Module::MIDI_CH;
    };
    MidiListeners::OrganDrawbar = organDrawbar;
    MidiListeners::ThruController = NRPN_Module::Thru_Controller;
    MidiListeners::Speak = [] { Speech_Module::SpeakNow(Speech_Module::SpeakText); };
    MidiListeners::InterfaceFound = DumpReq_Module::ASK_MASTER_MIDI;
    New_MasterModule::ChangeMode = Win_Manage_Module::Change_Mode;
}

}  // namespace StartUP_Module
