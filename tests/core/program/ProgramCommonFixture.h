/*
 * Base fixture that gives each test freshly reset program values, the normal layout and recording
 * views in the registry. Code under test reaches the views through ViewRegistry, and a test then
 * reads what was called from the recorders. Derived fixtures that override SetUp or TearDown have
 * to call these versions too.
 */
#pragma once
#include <QStringList>
#include <utility>

#include "RecordingLayerWindow.h"
#include "app/Declaration_Module.h"
#include "core/protocol/EditProtocolFixture.h"
#include "params/ParamDomain.h"
#include "program/New_ProgramModule.h"
#include "protocol/Vyx_MIDI_Declarations_Module.h"
#include "vpt/VP_Module.h"
#include "app/ViewRegistry.h"

// The program-common and organ values fresh, the normal layout standing, and recording stand-ins
// for what the values change on the drawn controls and windows.
class ProgramCommonFixture : public EditProtocolFixture
{
protected:
    // One object stands in for both views, so calls through either interface land in a single list
    // in the order they came.
    struct Controls : New_ProgramModule::CommonControlsView, New_ProgramModule::SharedControlsView
    {
        QStringList calls;
        void SetProgramGlobalsVisible(bool global) override
        {
            calls << (global ? "globals shown" : "globals hidden");
        }
        void LayOut(bool organ) override { calls << (organ ? "organ layout" : "normal layout"); }
        // Empties the list as it returns it, so each check sees only the calls made since the
        // previous take.
        QStringList take() { return std::exchange(calls, {}); }
    };

    void SetUp() override
    {
        EditProtocolFixture::SetUp();
        Vyx_MIDI_Declarations_Module::Reset_FIFO();
        ParamDomain::Reset();
        New_ProgramModule::ResetProgramCommonValues();
        New_ProgramModule::ResetOrganValues();
        VP_Module::ResetTables();
        // Set directly rather than through a layout change, so no "normal layout" call is recorded
        // before the test begins.
        New_ProgramModule::Initialize_QMSLAY_STD_OK = true;
        New_ProgramModule::Initialize_QMSLAY_Qrn_OK = false;
        ViewRegistry::Register<New_ProgramModule::CommonControlsView>(controls);
        ViewRegistry::Register<New_ProgramModule::SharedControlsView>(controls);
        ViewRegistry::Register<LayerWindowView>(layerWindow);
        ViewRegistry::Register<OrganWindowView>(organWindow);
        Declaration_Module::Qrn_MODE = {};
    }
    void TearDown() override
    {
        // The recorders are members of the fixture and die with it, so they leave the registry
        // first.
        ViewRegistry::Withdraw<New_ProgramModule::CommonControlsView>(controls);
        ViewRegistry::Withdraw<New_ProgramModule::SharedControlsView>(controls);
        ViewRegistry::Withdraw<LayerWindowView>(layerWindow);
        ViewRegistry::Withdraw<OrganWindowView>(organWindow);
        Declaration_Module::Qrn_MODE = {};
        EditProtocolFixture::TearDown();
    }
    static qint64 com(int channel, int parameter)
    {
        // Both numbers must lie inside the table; a negative one would turn into a huge index.
        return New_ProgramModule::PRG_COM[size_t(channel)][size_t(parameter)];
    }
    static qint64 organ(int channel, int parameter)
    {
        return New_ProgramModule::PRG_Qrn[size_t(channel)][size_t(parameter)];
    }

    Controls controls;
    RecordingLayerWindow layerWindow;
    RecordingOrganWindow organWindow;
};
