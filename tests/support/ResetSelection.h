#pragma once
#include <gtest/gtest.h>

#include "app/Declaration_Module.h"

// After each test the editor's current selection (channel, layer, zone, programs, setup, the FX
// chooser's context) goes back to its start, so no test sees what an earlier one chose.
class ResetSelection : public ::testing::EmptyTestEventListener
{
    void OnTestEnd(const ::testing::TestInfo &) override { Declaration_Module::Current.Reset(); }
};
