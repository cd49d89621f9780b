#pragma once
#include <array>

#include "../params/FreshPageModel.h"
#include "core/setup/SetupFXFixture.h"
#include "setup/SetupControlTables.h"
#include "shell/Win_Manage_Module.h"

// The real setup and master effect windows against the simulated instrument's setup FX block,
// with the editor's controls defined afresh and drawn controls that take the pointer.
class SetupEffectWindowsFixture : public SetupFXFixture
{
protected:
    void SetUp() override
    {
        FreshPageModel();
        SetupFXFixture::SetUp();
        New_SetupModule::Initialize_QMSSTP();
        preferences = Win_Manage_Module::Pref_Control;
        Win_Manage_Module::Pref_Control[0] = 1;
    }
    void TearDown() override
    {
        Win_Manage_Module::Pref_Control = preferences;
        SetupFXFixture::TearDown();
    }

    std::array<qint64, 11> preferences {};
};
