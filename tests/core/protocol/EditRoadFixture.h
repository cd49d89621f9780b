#pragma once
#include <memory>
#include <optional>
#include <random>
#include <utility>

#include "EditRoadWorld.h"
#include "ProtocolFixture.h"
#include "VirtualClock.h"
#include "app/Declaration_Module.h"
#include "app/Global_Module.h"
#include "app/HeldEdits.h"
#include "fx/FX_menu_Module.h"
#include "fx/RecFX_Module.h"
#include "midi/VirtualMidiBackend.h"
#include "model/FXChainClass.h"
#include "model/MasterClass.h"
#include "model/Model_Module.h"
#include "model/Program_Banks_Module.h"
#include "model/VyxProgClass.h"
#include "model/VyxSetupClass.h"
#include "model/Vyx_Program_Setup_Module.h"
#include "protocol/EditReads.h"
#include "protocol/NRPN_Module.h"
#include "protocol/ObjectModule.h"
#include "protocol/Sent_Module.h"
#include "protocol/SpoolClass.h"
#include "protocol/Vyx_MIDI_Declarations_Module.h"
#include "setup/New_SetupModule.h"
#include "setup/SetupEQSender.h"

// The editor on line over an in-process port, as the edit road's tests drive it: the edit buffers
// they edit new, nothing asked or sent, the real reply wait of 1000 ms.
class EditRoadFixture : public WiredProtocolFixture
{
protected:
    void SetUp() override
    {
        WiredProtocolFixture::SetUp();
        freshEditor();
    }
    void TearDown() override
    {
        forgetEditor();
        WiredProtocolFixture::TearDown();
    }
    static void forgetEditor()
    {
        EditReads::Forget();
        RecFX_Module::ForgetWaiting();
        RecFX_Module::Close();
        HeldEdits::Forget();
        Declaration_Module::GONOT = false;
        SetupEQSender::Instance().TimerEQ().stop();
        Global_Module::offline = false;
    }
    void freshEditor()
    {
        forgetEditor();
        Program_Banks_Module::VyxEDIT[0] = std::make_unique<VyxProgClass>();
        Program_Banks_Module::VyxSET = std::make_unique<VyxSetupClass>();
        Vyx_Program_Setup_Module::MasterOwner = std::make_unique<MasterClass>();
        for (int context : { 32, 33 })
            *Declaration_Module::VyxChain[size_t(context)] = FXChainClass();
        Vyx_MIDI_Declarations_Module::Reset_FIFO();
        Sent_Module::Forget_Replies();
        FX_menu_Module::ForgetShownChain();
        peer = &VirtualMidiBackend::installWithInstrument(QStringLiteral("VyxK"));
        SpoolClass::ReplyTimeout_ms = SpoolClass::kReplyTimeout_ms;
        Global_Module::offline = true;  // on line
        Model_Module::OFF_LINE = false;
        Declaration_Module::CUR_SetNo = 1;
        Declaration_Module::CUR_Prg[0] = 1;
        Declaration_Module::Qrn_MODE[0] = false;
        ObjectModule::Cur_Chain = 32;
        NRPN_Module::Reset();
        for (auto &row : New_SetupModule::STP_PAR)
            row.fill(0);
        ui.messages.clear();
    }
};

// The editor against one instrument of the edit road, on a line the test names, in a time the
// test advances itself.
class EditRoadInstrumentFixture : public EditRoadFixture
{
protected:
    EditRoadInstrumentFixture(EditRoad::Line line, unsigned seed)
        : random(seed)
        , line_(std::move(line))
    {
    }
    void SetUp() override
    {
        EditRoadFixture::SetUp();
        onLine(line_);
    }
    void TearDown() override
    {
        instrument.reset();
        EditRoadFixture::TearDown();
    }
    // Another instrument, on another line, in place of the one there.
    void onLine(const EditRoad::Line &line)
    {
        instrument.reset();
        instrument.emplace(clock, *peer, random, line);
    }
    EditRoad::Instrument &sim() { return *instrument; }

    VirtualClock clock;
    std::mt19937 random;
    std::optional<EditRoad::Instrument> instrument;

private:
    EditRoad::Line line_;
};
