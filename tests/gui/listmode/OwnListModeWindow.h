#pragma once
#include <memory>

#include "listmode/Speech_Module.h"
#include "listmode/VIMS.h"
#include "listmode/VIMS_Module.h"

// A list-mode window bound to a controller of its own, which the test owns; the editor's
// controller is put back afterwards.
struct OwnListModeWindow
{
    void open()
    {
        saved = std::move(VIMS_Module::VIMC);
        VIMS_Module::VIMC = std::make_unique<VimClass>();
        window = std::make_unique<VIMS>();
        Speech_Module::SpeakText.clear();
    }
    void close()
    {
        window.reset();
        VIMS_Module::VIMC = std::move(saved);
    }
    std::unique_ptr<VimClass> saved;
    std::unique_ptr<VIMS> window;
};
