#pragma once
#include "core/protocol/ObjectTransferFixture.h"
#include "model/Program_Banks_Module.h"
#include "model/VyxProgClass.h"
#include "model/VyxSetupClass.h"
#include "model/Vyx_Program_Setup_Module.h"
#include "objects/Copy_Module.h"
#include "protocol/M_BAR_PN_Module.h"
#include "sim/SimEditBuffers.h"

// Edit buffers and the object store of a fresh model, against the simulated instrument with its
// edit buffers; the clipboards start empty.
class SimModelFixture : public ObjectTransferFixture
{
protected:
    void SetUp() override
    {
        ObjectTransferFixture::SetUp();
        Vyx_Program_Setup_Module::InitializeVyxClass();  // its store stands in for the editor's
        store = Vyx_Program_Setup_Module::VyxOBJ();
        buffers = std::make_unique<SimEditBuffers>(*sim);
        Copy_Module::Reset();
    }
    void TearDown() override
    {
        Copy_Module::Reset();
        buffers.reset();
        ObjectTransferFixture::TearDown();
    }

    // The transfer progress window's road: the request, then its action once the data is in.
    bool runProgress(const M_BAR_PN_Module::Request &request)
    {
        RecordingProgressView v;
        M_BAR_PN_Module::Start(request, &v);
        const bool done = pumpUntil([&v] { return v.closedAfter != -1; }, 5000);
        M_BAR_PN_Module::Actions(request);
        io().DetachControls(&v);
        if (Vyx_MIDI_Declarations_Module::FIFO)
            Vyx_MIDI_Declarations_Module::FIFO->STAT = nullptr;
        return done;
    }

    VyxProgClass &edit(int ch) { return *Program_Banks_Module::VyxEDIT[size_t(ch)]; }
    VyxSetupClass &setup() { return *Program_Banks_Module::VyxSET; }

    std::unique_ptr<SimEditBuffers> buffers;
};
