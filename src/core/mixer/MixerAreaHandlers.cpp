/*
 * Connects arriving program commons to the mixer read by registering a handler that forwards the
 * channel number.
 */
#include "MixerAreaHandlers.h"

#include "Mix_Module.h"
#include "app/ViewRegistry.h"
#include "protocol/ReplyHandlers.h"

namespace MixerAreaHandlers {

namespace {

class MixerWalk final : public ReplyHandlers::ProgramCommons
{
public:
    void ProgramCommonArrived(int channel) override { Mix_Module::ProgramCommonArrived(channel); }
};

}  // namespace

void Install()
{
    // Static, so the registered object outlives this call.
    static MixerWalk walk;
    ViewRegistry::Install<ReplyHandlers::ProgramCommons>(walk);
}

}  // namespace MixerAreaHandlers
