#pragma once
#include <memory>

#include "model/Program_Banks_Module.h"
#include "model/VyxProgClass.h"

// Every channel gets an empty program edit buffer, as after start-up, for the windows that show
// one; the buffers that were there come back when this goes.
class FreshEditBuffers
{
public:
    FreshEditBuffers()
    {
        for (size_t ch = 0; ch < Program_Banks_Module::VyxEDIT.size(); ++ch) {
            saved_[ch] = std::move(Program_Banks_Module::VyxEDIT[ch]);
            Program_Banks_Module::VyxEDIT[ch] = std::make_unique<VyxProgClass>();
        }
    }
    ~FreshEditBuffers()
    {
        for (size_t ch = 0; ch < Program_Banks_Module::VyxEDIT.size(); ++ch)
            Program_Banks_Module::VyxEDIT[ch] = std::move(saved_[ch]);
    }
    FreshEditBuffers(const FreshEditBuffers &) = delete;
    FreshEditBuffers &operator=(const FreshEditBuffers &) = delete;

private:
    decltype(Program_Banks_Module::VyxEDIT) saved_;
};
