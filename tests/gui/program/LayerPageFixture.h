#pragma once
#include "OpenStandIn.h"
#include "../params/FreshPageModel.h"
#include "app/ViewRegistry.h"
#include <gtest/gtest.h>

#include "RecordingLayerWindow.h"
#include "algorithm/AlgBank.h"
#include "algorithm/Alg_Fun_Module.h"
#include "app/Declaration_Module.h"
#include "controls/PopupMenu.h"
#include "controls/Visual_Par_Module.h"
#include "keymaps/KeyMSel.h"
#include "model/Program_Banks_Module.h"
#include "model/Vyx_Program_Setup_Module.h"
#include "params/ParamDomain.h"
#include "params/ProgramControlTables.h"
#include "program/LayerDomainHandler.h"
#include "program/LayerDomain.h"
#include "program/ProgramCommonValues.h"
#include "shell/Win_Manage_Module.h"
#include "app/ViewRegistry.h"
#include "controls/SingleWindows.h"
#include "program/LAYR.h"

// The real layer control table and the layer page handler over a fresh model of four layers on
// channel 0, the layer window open (a recording one), one value step per wheel notch.
class LayerPageFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        FreshPageModel();
        New_ProgramModule::ResetLayerValues();
        // The layer pages show the program's common values too (the Globals rows).
        New_ProgramModule::ResetProgramCommonValues();
        Declaration_Module::CUR_CHANNEL = 0;
        Declaration_Module::CUR_LAYER = 0;
        Declaration_Module::Qrn_MODE = {};
        Win_Manage_Module::Pref_Control = {};
        Win_Manage_Module::Pref_Control[0] = 1;
        Program_Banks_Module::VyxEDIT[0]->ProgramLayerNo = 4;
        ViewRegistry::Register<LayerWindowView>(window);
        New_ProgramModule::Initialize_QMSLAY();
        LayerDomainHandler::Install();
    }
    OpenStandIn<LAYRWindow> layerWindowOpen;  // the layer window counts as open
    void TearDown() override
    {
        ParamDomains::Clear();
        ViewRegistry::Withdraw<DspControlPage>(LayerDomainHandler::instance());
        ViewRegistry::Withdraw<LayerWindowView>(window);
        New_ProgramModule::QMSACT = nullptr;
        New_ProgramModule::ACT_READY = false;
        PopupMenu::Runner = nullptr;
        AlgBank::ShowMe = nullptr;
        KeyMSel::ShowMe = nullptr;
    }

    RecordingLayerWindow window;
};
