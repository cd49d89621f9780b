#pragma once
#include <memory>

#include "PumpEvents.h"
#include "core/protocol/EditProtocolFixture.h"
#include "protocol/Vyx_MIDI_Declarations_Module.h"
#include "setup/New_SetupModule.h"
#include "sim/SimEditBuffers.h"
#include "sim/SimInstrument.h"
#include "sim/SimParameters.h"
#include "sim/SimSetup.h"

// The setup's effect values against the simulated instrument and its setup FX block: a fresh
// receive dispatcher, the setup values all 0, and the instrument's edit buffers, parameter
// messages and setup edit buffer.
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
        setup = std::make_unique<SimSetup>(*sim);
    }
    void TearDown() override
    {
        setup.reset();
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
    std::unique_ptr<SimSetup> setup;

    // The setup FX parameter messages the instrument took since the last call: "SEG 1 INS 5 PAG 5 = 1".
    QStringList fxMessages()
    {
        PumpEvents::settle();
        QStringList out;
        for (const QString &m : std::exchange(setup->messages, {}))
            if (m.startsWith(QLatin1String("DOM 6 ")))
                out << m.section(QLatin1Char(' '), 4);
        return out;
    }
};
