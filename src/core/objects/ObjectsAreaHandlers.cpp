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

}  // namespace

void Install()
{
    static CurrentChannel channel;
    ViewRegistry::Install<ReplyHandlers::ChannelFollower>(channel);
    M_BAR_PN_Module::ProgressAction = &Copy_Module::ProgressAction;
    M_REC_SM_Module::RemLay = [](const M_REC_SM_Module::Request &request) {
        if (request.ChanX >= 0 && request.ChanX <= 15 && Program_Banks_Module::VyxEDIT[size_t(request.ChanX)])
            Paste_Module_Layer::DeleteLayer(
                *Program_Banks_Module::VyxEDIT[size_t(request.ChanX)], request.ChanX, request.LayerX);
    };
}

}  // namespace ObjectsAreaHandlers
