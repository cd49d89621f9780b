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

// The program-common and organ values fresh, the normal layout standing, and recording stand-ins
// for what the values change on the drawn controls and windows.
class ProgramCommonFixture : public EditProtocolFixture
{
protected:
    struct Controls : New_ProgramModule::CommonControlsView, New_ProgramModule::SharedControlsView
    {
        QStringList calls;
        void SetProgramGlobalsVisible(bool global) override
        {
            calls << (global ? "globals shown" : "globals hidden");
        }
        void LayOut(bool organ) override { calls << (organ ? "organ layout" : "normal layout"); }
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
        New_ProgramModule::Initialize_QMSLAY_STD_OK = true;
        New_ProgramModule::Initialize_QMSLAY_Qrn_OK = false;
        New_ProgramModule::CommonControls = &controls;
        New_ProgramModule::SharedControls = &controls;
        New_ProgramModule::LayerWindow = &layerWindow;
        New_ProgramModule::OrganWindow = &organWindow;
        Declaration_Module::Qrn_MODE = {};
    }
    void TearDown() override
    {
        New_ProgramModule::CommonControls = nullptr;
        New_ProgramModule::SharedControls = nullptr;
        New_ProgramModule::LayerWindow = nullptr;
        New_ProgramModule::OrganWindow = nullptr;
        Declaration_Module::Qrn_MODE = {};
        EditProtocolFixture::TearDown();
    }
    static qint64 com(int channel, int parameter)
    {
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
