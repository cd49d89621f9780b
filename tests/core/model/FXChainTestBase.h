#pragma once
#include <gtest/gtest.h>

#include <memory>

#include "StoreStandIn.h"
#include "app/Declaration_Module.h"
#include "app/Global_Module.h"
#include "midi/VirtualMidiBackend.h"
#include "model/FXChainClass.h"
#include "model/FX_Module.h"
#include "model/New_FXModule.h"
#include "model/VyxClass.h"
#include "model/Vyx_Program_Setup_Module.h"
#include "protocol/NRPN_Module.h"
#include "protocol/ObjectModule.h"

// A store of its own and the FX chain globals reset for every test.
class FXChainTestBase : public ::testing::Test
{
protected:
    void SetUp() override
    {
        standIn_ = std::make_unique<StoreStandIn>();
        savedChains_ = Declaration_Module::VyxChain;
        Declaration_Module::VyxChain.fill(nullptr);
        ObjectModule::Cur_Chain = 0;
        Declaration_Module::CUR_CHANNEL = 0;
        Declaration_Module::CUR_LAYER = 0;
        vyx_ = &VirtualMidiBackend::installWithInstrument(QStringLiteral("VyxK"));
        Global_Module::offline = false;
        NRPN_Module::Reset();
        address_ = {};
        New_FXModule::QMS_FXR = {};
        New_FXModule::QMS_FXM = {};
        New_FXModule::MOD_BoxNum.fill(-1);
        New_FXModule::MOD_BoxFXID = {};
        FX_Module::ChainMapCaption = {};
    }
    void TearDown() override
    {
        standIn_.reset();
        Declaration_Module::VyxChain = savedChains_;
    }

    VyxClass &store() { return standIn_->Store(); }
    VirtualMidiPeer &instrument() { return *vyx_; }

    // The parameter messages the instrument got since the last call, each as
    // channel, DOM, LAY, SEG, INS, PAG, MSB, LSB (address controllers left out repeat the last).
    std::vector<std::vector<int>> sentParams()
    {
        std::vector<std::vector<int>> messages;
        for (const QByteArray &m : vyx_->takeReceived()) {
            if (m.size() != 3 || (uchar(m[0]) & 0xF0) != 0xB0)
                continue;
            const int cc = uchar(m[1]);
            const int value = uchar(m[2]);
            const int controllers[] = {110, 111, 112, 113, 114, 118, 119};
            for (int i = 0; i < 7; ++i) {
                if (controllers[i] == cc)
                    address_[i] = value;
            }
            if (cc == 119) {
                messages.push_back({uchar(m[0]) & 0x0F, address_[0], address_[1], address_[2], address_[3],
                                    address_[4], address_[5], address_[6]});
            }
        }
        return messages;
    }
    // The one parameter message sent since the last call; empty when none or several.
    std::vector<int> sentParam()
    {
        const auto all = sentParams();
        return all.size() == 1 ? all.front() : std::vector<int>{};
    }

private:
    std::unique_ptr<StoreStandIn> standIn_;
    VirtualMidiPeer *vyx_ = nullptr;
    std::array<int, 7> address_ {};
    std::array<FXChainClass *, Declaration_Module::kChainBuffers> savedChains_{};
};
