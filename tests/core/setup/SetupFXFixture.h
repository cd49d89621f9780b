#pragma once
#include <memory>

#include "core/protocol/EditProtocolFixture.h"
#include "midi/Vyx_MIDI_Declarations_Module.h"
#include "setup/New_SetupModule.h"
#include "sim/SimEditBuffers.h"
#include "sim/SimInstrument.h"
#include "sim/SimParameters.h"
#include "sim/SimSetupFX.h"

// The setup's effect values against the simulated instrument and its setup FX block: a fresh
// receive dispatcher, the setup values all 0, and the instrument's edit buffers, parameter
// messages and setup FX block.
class SetupFXFixture : public EditProtocolFixture
{
protected:
    void SetUp() override
    {
        EditProtocolFixture::SetUp();
        Vyx_MIDI_Declarations_Module::Reset_FIFO();
        for (auto &row : New_SetupModule::STP_PAR)
            row.fill(0);
        sim = std::make_unique<SimInstrument>(*vyx);
        buffers = std::make_unique<SimEditBuffers>(*sim);
        parameters = std::make_unique<SimParameters>(*sim);
        fx = std::make_unique<SimSetupFX>(*sim);
    }
    void TearDown() override
    {
        fx.reset();
        parameters.reset();
        buffers.reset();
        sim.reset();
        for (auto &row : New_SetupModule::STP_PAR)
            row.fill(0);
        EditProtocolFixture::TearDown();
    }

    std::unique_ptr<SimInstrument> sim;
    std::unique_ptr<SimEditBuffers> buffers;
    std::unique_ptr<SimParameters> parameters;
    std::unique_ptr<SimSetupFX> fx;
};
