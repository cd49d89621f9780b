#include "ObjectsAreaHandlers.h"

#include "CommandModule.h"
#include "Copy_Module.h"
#include "Paste_Module_Layer.h"
#include "app/ViewRegistry.h"
#include "model/Program_Banks_Module.h"
#include "model/VyxProgClass.h"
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
        if (request.ChanX >= 0 && request.ChanX <= 15 && Program_Banks_Module::VyxEDIT[size_t(request.ChanX)])
            Paste_Module_Layer::DeleteLayer(
                *Program_Banks_Module::VyxEDIT[size_t(request.ChanX)], request.ChanX, request.LayerX);
    }
};

}  // namespace

void Install()
{
    static CurrentChannel channel;
    ViewRegistry::Install<ReplyHandlers::ChannelFollower>(channel);
    static CopyActions copies;
    ViewRegistry::Install<M_BAR_PN_Module::ProgressActions>(copies);
    static RemoveLayer removeLayer;
    ViewRegistry::Install<M_REC_SM_Module::RemLayAction>(removeLayer);
}

}  // namespace ObjectsAreaHandlers
