#pragma once
#include <gtest/gtest.h>
#include <memory>

#include "PumpEvents.h"
#include "RecordingRecFXView.h"
#include "app/Declaration_Module.h"
#include "app/ViewRegistry.h"
#include "fx/RecFX_Module.h"
#include "midi/VirtualMidiBackend.h"
#include "model/New_FXModule.h"
#include "model/Vyx_Program_Setup_Module.h"
#include "protocol/Vyx_MIDI_Declarations_Module.h"
#include "sim/SimInstrument.h"

// The FX chain windows on channel 0 against the simulated instrument: a fresh store and
// dispatcher, and the box transfer window, which the editor registers at start-up, stood in for
// by one that records.
class FXEditorSimTest : public ::testing::Test
{
protected:
    RecordingRecFXView transferWindow;
    void SetUp() override
    {
        Vyx_Program_Setup_Module::InitializeVyxClass();
        Vyx_MIDI_Declarations_Module::Reset_FIFO();
        Declaration_Module::CUR_CHANNEL = 0;
        ViewRegistry::Register<RecFX_Module::RecFXView>(transferWindow);
        sim = std::make_unique<SimInstrument>(
            VirtualMidiBackend::installWithInstrument(QStringLiteral("VyxK")));
    }
    void TearDown() override { sim.reset(); }

    // The box transfer and every read it started have ended.
    void settled()
    {
        PumpEvents::until([&] { return New_FXModule::RecFX_ON; }, 300);
        ASSERT_TRUE(PumpEvents::until([&] { return !New_FXModule::RecFX_ON; }, 5000));
        PumpEvents::settle();
    }

    std::unique_ptr<SimInstrument> sim;
};
