/*
 * Checks the link between protocol code and the handlers that other areas register by type in
 * ViewRegistry. One test takes a handler out, feeds the receiver a reply that needs it and expects
 * exactly one report of a missing handler and no outgoing message. The other changes nothing and
 * looks up the handlers that start-up must have installed. The registry is shared by the whole
 * test program, so a handler that was taken out has to be back before other code runs.
 */
#include <functional>
#include <gtest/gtest.h>

#include "ProtocolFixture.h"
#include "app/Diagnostics.h"
#include "app/Notify.h"
#include "app/ViewRegistry.h"
#include "files/BankFiles.h"
#include "librarian/SetupArrangeClass.h"
#include "listmode/VimHandlers.h"
#include "master/New_MasterModule.h"
#include "midi/MidiListeners.h"
#include "model/ModelHooks.h"
#include "objects/Copy_Module.h"
#include "objects/Paste_Module_Zone.h"
#include "params/ParamDomain.h"
#include "params/ValueListBuilders.h"
#include "program/LayerHandlers.h"
#include "protocol/FIFOClass.h"
#include "protocol/M_BAR_PN_Module.h"
#include "protocol/M_REC_SM_Module.h"
#include "protocol/NRPN_Module.h"
#include "protocol/Opcode_Module.h"
#include "protocol/ReplyHandlers.h"
#include "shell/Win_Manage_Module.h"

namespace {

// Withdraws the handler start-up installed for the life of the object and registers it again
// after.
template <class Handler>
class WithoutInstalled
{
public:
    // The pointer is kept so that the same handler can go back. It is null when none was
    // registered, and then neither the constructor nor the destructor changes the registry.
    WithoutInstalled()
        : handler_(ViewRegistry::Find<Handler>())
    {
        if (handler_)
            ViewRegistry::Withdraw<Handler>(*handler_);
    }
    ~WithoutInstalled()
    {
        if (handler_)
            ViewRegistry::Register<Handler>(*handler_);
    }

private:
    Handler *handler_;
};

using MissingHandlers = WiredProtocolFixture;

template <class Handler>
bool installed()
{
    return ViewRegistry::Find<Handler>() != nullptr;
}

}  // namespace

// A reply whose next step belongs to an area that installed no handler is a fault, not a quiet
// skip: the call is reported missing (the test programs fail the test that made it), nothing is
// sent and nothing crashes.
TEST_F(MissingHandlers, AReplyHandlerNobodyInstalledIsReportedMissing)
{
    // The handler text is more than a label: it is the end of the expected report, so it must
    // match the description registered with the handler type.
    struct Case
    {
        const char *handler;
        std::function<void()> run;
    };
    const Case cases[] = {
        { "an acknowledgement",
            [&] {
                // The guard lives inside the lambda, so the handler is back before the loop checks
                // the result and before the next case runs.
                WithoutInstalled<ReplyHandlers::FXBoxSteps> without;
                fifo().Receive(editMessage(13, 0, 0, 0, 0, 0x00));
            } },
        { "the channel the instrument names",
            [&] {
                WithoutInstalled<ReplyHandlers::ChannelFollower> without;
                fifo().Receive(editMessage(0x33, 0, 5, 0, 0, 0x00));
            } },
        { "a program common",
            [&] {
                WithoutInstalled<ReplyHandlers::ProgramCommons> without;
                // 172 bytes of payload are the length of a program common, 184 with the framing.
                fifo().Receive(editMessage(2, 0, 3, 0, 0, 0x01, 172));
            } },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.handler);
        // Empties the list first, so that the comparison below sees the report of this case alone.
        ViewRegistry::TakeMissing();
        c.run();
        // Taking the list also removes the report, so the fault provoked on purpose does not count
        // against this test.
        EXPECT_EQ(ViewRegistry::TakeMissing(),
            QStringList { QStringLiteral("no view or handler registered for ") + c.handler });
        EXPECT_EQ(sent(), QStringList());
    }
}

// Every handler a lower floor declares has an area that installs it, the same in the editor and in
// the windowless test programs (the test program installed them before this runs).
TEST(CoreHandlers, EveryHandlerTheLowerFloorsDeclareIsInstalled)
{
    struct Case
    {
        const char *handler;
        bool installed;
    };
    // The lookups run while this array is built, so each flag shows the registry as it was at that
    // moment. The last row asks NOTIFY() instead, because that link is a signal and not a
    // registered handler.
    const Case cases[] = {
        { "ReplyHandlers::ProgramCommons", installed<ReplyHandlers::ProgramCommons>() },
        { "ReplyHandlers::Algorithms", installed<ReplyHandlers::Algorithms>() },
        { "ReplyHandlers::MasterBlocks", installed<ReplyHandlers::MasterBlocks>() },
        { "ReplyHandlers::FXBoxSteps", installed<ReplyHandlers::FXBoxSteps>() },
        { "ReplyHandlers::ChannelFollower", installed<ReplyHandlers::ChannelFollower>() },
        { "MidiListeners::SysexReceiver", installed<MidiListeners::SysexReceiver>() },
        { "MidiListeners::EditorListener", installed<MidiListeners::EditorListener>() },
        { "ModelHooks::ProgramPages", installed<ModelHooks::ProgramPages>() },
        { "ModelHooks::ParameterTables", installed<ModelHooks::ParameterTables>() },
        { "ModelHooks::SetupPages", installed<ModelHooks::SetupPages>() },
        { "ModelHooks::CommonEcho", installed<ModelHooks::CommonEcho>() },
        { "ModelHooks::SpokenTexts", installed<ModelHooks::SpokenTexts>() },
        { "ModelHooks::DiagramSource", installed<ModelHooks::DiagramSource>() },
        { "Win_Manage_Module::ModelCalls", installed<Win_Manage_Module::ModelCalls>() },
        { "M_REC_SM_Module::LMixAction", installed<M_REC_SM_Module::LMixAction>() },
        { "M_REC_SM_Module::RemLayAction", installed<M_REC_SM_Module::RemLayAction>() },
        { "M_REC_SM_Module::AddLibAction", installed<M_REC_SM_Module::AddLibAction>() },
        { "M_REC_SM_Module::SaveAsAction", installed<M_REC_SM_Module::SaveAsAction>() },
        { "M_BAR_PN_Module::ProgressActions", installed<M_BAR_PN_Module::ProgressActions>() },
        { "Copy_Module::FXBoxClipboard", installed<Copy_Module::FXBoxClipboard>() },
        { "New_MasterModule::SetupTempo", installed<New_MasterModule::SetupTempo>() },
        { "New_MasterModule::ModeSwitch", installed<New_MasterModule::ModeSwitch>() },
        { "SetupArrangeClass::FactorySource", installed<SetupArrangeClass::FactorySource>() },
        { "VimHandlers::Editor", installed<VimHandlers::Editor>() },
        { "BankFiles", installed<BankFiles>() },
        { "Notify::layerBlockControlEdited", NOTIFY().BlockControlsTaken() },
    };
    // EXPECT goes on after a failure, so a single run names each handler that is missing.
    for (const Case &c : cases)
        EXPECT_TRUE(c.installed) << c.handler;
    // Parameter domains have a registry of their own and are found by code, so they are checked
    // apart from the table.
    for (int code : { 701, 703, 705, 707, 709, 711, 713 })
        EXPECT_NE(ParamDomain::Find(code), nullptr) << "domain " << code;
}
