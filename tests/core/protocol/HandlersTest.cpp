#include <functional>
#include <gtest/gtest.h>

#include "ProtocolFixture.h"
#include "app/Diagnostics.h"
#include "master/New_MasterModule.h"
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

namespace {

// Takes a handler away for the life of the object and puts it back after.
template <typename Handler>
class Without
{
public:
    explicit Without(Handler &handler)
        : handler_(handler)
        , saved_(handler)
    {
        handler_ = {};
    }
    ~Without() { handler_ = saved_; }

private:
    Handler &handler_;
    Handler saved_;
};

using MissingHandlers = WiredProtocolFixture;

}  // namespace

// A reply or a send whose handler no area installed goes no further than the store: one line in
// the diagnostics log, nothing sent, no crash.
TEST_F(MissingHandlers, AreLoggedOnceAndGoNoFurther)
{
    struct Case
    {
        const char *handler;
        std::function<void()> run;
    };
    const Case cases[] = {
        { "an acknowledgement",
            [&] {
                Without without(ReplyHandlers::Acknowledged);
                fifo().Receive(editMessage(13, 0, 0, 0, 0, 0x00));
            } },
        { "the channel the instrument names",
            [&] {
                Without without(ReplyHandlers::ChannelReported);
                fifo().Receive(editMessage(0x33, 0, 5, 0, 0, 0x00));
            } },
        { "a program common",
            [&] {
                Without without(ReplyHandlers::ProgramCommonArrived);
                fifo().Receive(editMessage(2, 0, 3, 0, 0, 0x01, 172));
            } },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.handler);
        Diagnostics::clear();
        c.run();
        EXPECT_EQ(Diagnostics::lines().count(QStringLiteral("no handler installed for ") + c.handler), 1);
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
    const Case cases[] = {
        { "ReplyHandlers::ProgramCommonArrived", bool(ReplyHandlers::ProgramCommonArrived) },
        { "ReplyHandlers::AlgorithmArrived", bool(ReplyHandlers::AlgorithmArrived) },
        { "ReplyHandlers::MasterMidiArrived", bool(ReplyHandlers::MasterMidiArrived) },
        { "ReplyHandlers::MasterFXArrived", bool(ReplyHandlers::MasterFXArrived) },
        { "ReplyHandlers::FXChainArrived", bool(ReplyHandlers::FXChainArrived) },
        { "ReplyHandlers::FXChainBoxArrived", bool(ReplyHandlers::FXChainBoxArrived) },
        { "ReplyHandlers::Acknowledged", bool(ReplyHandlers::Acknowledged) },
        { "ReplyHandlers::Refused", bool(ReplyHandlers::Refused) },
        { "ReplyHandlers::ChannelReported", bool(ReplyHandlers::ChannelReported) },
        { "M_REC_SM_Module::LMix", bool(M_REC_SM_Module::LMix) },
        { "M_REC_SM_Module::RemLay", bool(M_REC_SM_Module::RemLay) },
        { "M_REC_SM_Module::AddLib", bool(M_REC_SM_Module::AddLib) },
        { "M_BAR_PN_Module::ProgressAction", bool(M_BAR_PN_Module::ProgressAction) },
        { "Copy_Module::CopyFXBox", bool(Copy_Module::CopyFXBox) },
        { "New_MasterModule::SetupTakesMasterTempo", bool(New_MasterModule::SetupTakesMasterTempo) },
        { "New_ProgramModule::LAY_Mod_Parameter", bool(New_ProgramModule::LAY_Mod_Parameter) },
    };
    for (const Case &c : cases)
        EXPECT_TRUE(c.installed) << c.handler;
    for (int code : { 701, 703, 705, 707, 709, 711, 713 })
        EXPECT_NE(ParamDomain::Find(code), nullptr) << "domain " << code;
}
