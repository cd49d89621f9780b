#include "StartUP_Module.h"

#include "EditorMidiListener.h"
#include "EditorValueTexts.h"
#include "ModelHookInstall.h"
#include "Win_Manage_Module.h"
#include "algorithm/AlgorithmAreaHandlers.h"
#include "algorithm/ControlSourceNames.h"
#include "app/Declaration_Module.h"
#include "app/Notify.h"
#include "app/OpenViews.h"
#include "app/ViewRegistry.h"
#include "files/BankFiles.h"
#include "files/ROM_Obj_Module.h"
#include "files/Vyx_File_Module.h"
#include "fx/FXAreaHandlers.h"
#include "librarian/LibrarianAreaHandlers.h"
#include "librarian/SetupArrangeClass.h"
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
#include "program/ProgramAreaHandlers.h"
#include "protocol/DumpReq_Module.h"
#include "protocol/M_REC_SM_Module.h"
#include "protocol/NRPN_Module.h"
#include "protocol/ReceiveDispatch.h"
#include "setup/SetupAreaHandlers.h"
#include "setup/SetupZoneHandlers.h"

namespace StartUP_Module {

namespace {

// The spoken list mode switches the editor's mode and asks for the content it lists.
class ListModeEditor : public VimHandlers::Editor
{
public:
    void ChangeMode(qint64 mode) override { Win_Manage_Module::Change_Mode(mode); }
    void SelectChannel(int channel) override { CommandModule::Select_ProgramChannel(channel); }
    void ProgramEdit() override
    {
        // In setup mode the program to edit is the one the current zone plays, on its own channel.
        if (Declaration_Module::Vyx_Mode == 1) {
            const qint64 channel = Paste_Module_Zone::ZoneChannel(Declaration_Module::CUR_Zone);
            if (channel >= 1 && channel <= 16)
                CommandModule::Select_ProgramChannel(channel - 1);
        }
        DumpReq_Module::ASK_SUMMARY_PROGRAM(0, Declaration_Module::CUR_CHANNEL);
    }
    void SetupEdit() override
    {
        NRPN_Module::NRPN_1 = 0;
        DumpReq_Module::ASK_SETUP_BASE(0);
        DumpReq_Module::ASK_SUMMARY_SETUP(0);
    }
};

void installListMode()
{
    VIMS_Module::ListenToSummaries();
}

// The handlers the lower floors find in the registry, installed for the program's life.
class UpwardHandlers : public SetupArrangeClass::FactorySource,
                       public New_MasterModule::ModeSwitch,
                       public M_REC_SM_Module::SaveAsAction
{
public:
    // The arrangements compare with the factory set, built on their first need.
    VyxClass *FactorySet() override
    {
        ROM_Obj_Module::Initialize_ROM_Obj();
        return ROM_Obj_Module::rom_OBJECT.get();
    }
    void ChangeMode(qint64 mode) override { Win_Manage_Module::Change_Mode(mode); }
    // The deferred "saveas" ends in the file dialogs.
    void Run(const M_REC_SM_Module::Request &request) override
    {
        Vyx_File_Module::Save_Received(request.RecType, request.ChanX, request.PrNo);
    }
};

void installUpwardHandlers()
{
    static UpwardHandlers handlers;
    static DataBankFiles bankFiles;
    ViewRegistry::Install<BankFiles>(bankFiles);
    ViewRegistry::Install<SetupArrangeClass::FactorySource>(handlers);
    ViewRegistry::Install<New_MasterModule::ModeSwitch>(handlers);
    ViewRegistry::Install<M_REC_SM_Module::SaveAsAction>(handlers);
    static ListModeEditor listMode;
    ViewRegistry::Install<VimHandlers::Editor>(listMode);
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
    // The model reaches the instrument through the objects' sender and the pages through the
    // interfaces of its hooks.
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
    installListMode();
    // The MIDI layer hands complete SysEx messages to the receive dispatcher, and the rest of
    // what arrives to the editor's listener.
    ViewRegistry::Install<MidiListeners::SysexReceiver>(ReceiveDispatch::Instance());
    ViewRegistry::Install<MidiListeners::EditorListener>(EditorMidiListener::Instance());
    // The Edit menu and the bank actions reach the model through its calls.
    ViewRegistry::Install<Win_Manage_Module::ModelCalls>(Win_Manage_Module::EditorModelCalls::Instance());
    installUpwardHandlers();
}

}  // namespace StartUP_Module
