#pragma once
#include <QCoreApplication>
#include <QElapsedTimer>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

#include "PumpEvents.h"
#include "RecordingProgressView.h"
#include "RecordingUserInterface.h"
#include "RecordingWindowRequests.h"
#include "StoreStandIn.h"
#include "app/Declaration_Module.h"
#include "midi/VirtualMidiBackend.h"
#include "model/Model_Module.h"
#include "model/VyxClass.h"
#include "model/Vyx_Program_Setup_Module.h"
#include "objects/Write_Module.h"
#include "protocol/ClockWin.h"
#include "protocol/IOClass.h"
#include "protocol/ObjectModule.h"
#include "protocol/SpoolClass.h"
#include "protocol/Vyx_MIDI_Declarations_Module.h"
#include "sim/SimInstrument.h"
#include "sim/SimObjectReads.h"
#include "sim/SimObjectWrites.h"

// The editor's object transfer against the simulated instrument on virtual ports, with a store of
// its own, fresh protocol state and timers, and recording user interface, progress view and windows.
class ObjectTransferFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        vyx = &VirtualMidiBackend::installWithInstrument(QStringLiteral("VyxK"));
        sim = std::make_unique<SimInstrument>(*vyx);
        writes = std::make_unique<SimObjectWrites>(*sim);
        reads = std::make_unique<SimObjectReads>(*sim, writes.get());
        Vyx_MIDI_Declarations_Module::Reset_FIFO();
        ObjectModule::I_O_I = std::make_unique<IOClass>();
        ObjectModule::Chunk_Size_IN = 2048;
        ObjectModule::Chunk_Size_OUT = 1024;
        ClockWinClass::reset();
        Model_Module::Device_ID = 0;
        store = &standIn.Fresh();
        Write_Module::SendSpool.reset();
        Write_Module::SendSpoolON = false;
    }
    void TearDown() override
    {
        reads.reset();
        writes.reset();
        sim.reset();
        Write_Module::SendSpool.reset();
        Write_Module::SendSpoolON = false;
        ObjectModule::I_O_I.reset();
        ClockWinClass::reset();
    }

    IOClass &io() { return *ObjectModule::I_O_I; }

    // Runs the event loop until the condition holds (replies arrive by posted calls).
    static bool pumpUntil(const std::function<bool()> &done, int limit_ms = 20000)
    {
        return PumpEvents::until(done, limit_ms);
    }
    // Until the walk has ended.
    bool receiveEnds() { return pumpUntil([this] { return !io().Receive_ON; }); }
    // Lets every reply in flight arrive.
    static void settle() { PumpEvents::settle(); }

    // A single-object or bank receive with the view attached.
    void receiveOne(int kind, int id)
    {
        io().PREPARE_CONTROLS(&view);
        io().REQUEST_ROM_ONE(kind, id, id, 0, 0);
    }
    void receiveBank(int kind, int first, int last)
    {
        io().PREPARE_CONTROLS(&view);
        io().REQUEST_ROM_BANK(kind, first, last, 0, 0);
    }

    // Sends one object image through the send queue, as an image's SendMe does.
    void sendObject(int kind, int id, const QByteArray &name, const QByteArray &body)
    {
        Write_Module::SendSpool = std::make_shared<SpoolClass>();
        io().SPOOL_OBJECT(body, name, kind, id, QStringLiteral("test"));
        Write_Module::SendSpool->Start(1);
    }

    VirtualMidiPeer *vyx = nullptr;
    std::unique_ptr<SimInstrument> sim;
    std::unique_ptr<SimObjectWrites> writes;
    std::unique_ptr<SimObjectReads> reads;
    StoreStandIn standIn;
    VyxClass *store = nullptr;  // the store standing in for the editor's
    RecordingUserInterface ui;
    RecordingProgressView view;
    RecordingWindowRequests windows;
};
