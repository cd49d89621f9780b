/*
 * Routes what the instrument reports and what the transfer window asks for to the object commands.
 * Install registers three handlers under the interfaces their callers know and subscribes to the
 * editor state signal. The handlers hold no data of their own and pass each call on to the module
 * that does the work.
 */
#include "ObjectsAreaHandlers.h"

#include "CommandModule.h"
#include "Copy_Module.h"
#include "Paste_Module_Layer.h"
#include "app/Declaration_Module.h"
#include "app/Diagnostics.h"
#include "app/Notify.h"
#include "app/ViewRegistry.h"
#include "model/MasterClass.h"
#include "model/Program_Banks_Module.h"
#include "model/VyxProgClass.h"
#include "model/Vyx_Program_Setup_Module.h"
#include "protocol/M_BAR_PN_Module.h"
#include "protocol/M_REC_SM_Module.h"
#include "protocol/ReplyHandlers.h"

namespace ObjectsAreaHandlers {

namespace {

class CurrentChannel final : public ReplyHandlers::ChannelFollower
{
public:
    void ChannelReported(int channel) override { CommandModule::Select_ProgramChannel(channel); }
};

class CopyActions : public M_BAR_PN_Module::ProgressActions
{
public:
    bool ProgressAction(const M_BAR_PN_Module::Request &request) override
    {
        return Copy_Module::ProgressAction(request);
    }
};

class RemoveLayer : public M_REC_SM_Module::RemLayAction
{
public:
    void Run(const M_REC_SM_Module::Request &request) override
    {
        // The channel is checked before the cast, which would turn a negative one into a huge
        // index, and its edit buffer may be absent. The layer goes on unchecked because
        // DeleteLayer itself refuses one the program lacks.
        if (request.ChanX >= 0 && request.ChanX <= 15 && Program_Banks_Module::VyxEDIT[size_t(request.ChanX)])
            Paste_Module_Layer::DeleteLayer(
                *Program_Banks_Module::VyxEDIT[size_t(request.ChanX)], request.ChanX, request.LayerX);
    }
};

// The instrument's editor state names the setup edited last: in setup mode the editor goes back
// to it, whatever number the field holds (the instrument answers a setup it lacks itself).
void followEditorState()
{
    // Keeps a repeated Install from connecting again, which would select the setup twice for each
    // signal.
    static bool connected = false;
    if (connected)
        return;
    connected = true;
    QObject::connect(&NOTIFY(), &Notify::masterEditStateChanged, &NOTIFY(), [] {
        const MasterClass *master = Vyx_Program_Setup_Module::VyxMASTER();
        // The mode is read when the signal arrives, not when it is connected, so outside mode 1
        // the selection stays put.
        if (Declaration_Module::Vyx_Mode != 1 || !master)
            return;
        const std::optional<qint64> setup = master->get_Ed_last_setup();
        if (!setup) {
            Diagnostics::log(QStringLiteral("editor state of %1 bytes names no setup: nothing selected")
                                 .arg(master->DAT_E.size()));
            return;
        }
        CommandModule::Select_Setup(*setup);
    });
}

}  // namespace

void Install()
{
    followEditorState();
    // The handlers are static so that they outlive this call; a repeated call installs the same
    // objects again.
    static CurrentChannel channel;
    ViewRegistry::Install<ReplyHandlers::ChannelFollower>(channel);
    static CopyActions copies;
    ViewRegistry::Install<M_BAR_PN_Module::ProgressActions>(copies);
    static RemoveLayer removeLayer;
    ViewRegistry::Install<M_REC_SM_Module::RemLayAction>(removeLayer);
}

}  // namespace ObjectsAreaHandlers
