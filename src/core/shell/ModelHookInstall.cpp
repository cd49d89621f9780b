#include "ModelHookInstall.h"

#include "algorithm/ALg_DSPModule.h"
#include "algorithm/AlgControl.h"
#include "algorithm/Alg_Fun_Module.h"
#include "listmode/Speech_Module.h"
#include "listmode/VIMS_Module.h"
#include "listmode/VimClass.h"
#include "model/ModelHooks.h"
#include "program/LayerValues.h"
#include "program/OrganValues.h"
#include "program/ProgramCommonValues.h"
#include "protocol/Vyx_MIDI_Declarations_Module.h"
#include "setup/SetupEQSender.h"
#include "setup/SetupFXBlock.h"
#include "setup/SetupZoneUnpack.h"
#include "vpt/ModToVP_Lookup.h"
#include "vpt/VP_Module.h"

namespace ModelHookInstall {

void InstallModelHooks()
{
    ModelHooks::Installed().ProgramCommonSent = [](qint64 channel, const QByteArray &block) {
        if (Vyx_MIDI_Declarations_Module::FIFO)
            Vyx_MIDI_Declarations_Module::FIFO->Receive_Edit_Prog_Comm(channel, block);
    };
    ModelHooks::Installed().APL_PrgCom = [](qint64 channel, std::span<const qint64> values) {
        New_ProgramModule::APL_PrgCom(channel, values);
    };
    ModelHooks::Installed().APL_StdLayer
        = [](qint64 channel, qint64 layer) { New_ProgramModule::APL_StdLayer(channel, layer); };
    ModelHooks::Installed().APL_QrnLayer = New_ProgramModule::APL_QrnLayer;
    ModelHooks::Installed().APL_QrnLayer_VP = New_ProgramModule::APL_QrnLayer_VP;
    ModelHooks::Installed().Decode_VP = [](qint64 channel, const QByteArray &block) {
        VP_Module::INFOVP.at(size_t(channel)).Decode_VP(block);
    };
    ModelHooks::Installed().Decode_IP = [](qint64 channel, const QByteArray &block) {
        VP_Module::INFOVP.at(size_t(channel)).Decode_IP(block);
    };
    ModelHooks::Installed().APL_SetupBase = New_SetupModule::APL_SetupBase;
    ModelHooks::Installed().APL_Setup_Zone = New_SetupModule::APL_Setup_Zone;
    ModelHooks::Installed().APL_SetupEQCOMP = New_SetupModule::APL_SetupEQCOMP;
    ModelHooks::Installed().SetupEQSender = [] { SetupEQSender::Instance(); };
    ModelHooks::Installed().SpeakNow = Speech_Module::SpeakNow;
    ModelHooks::Installed().ChannelNameShown = [](qint64 channel, const QString &caption) {
        if (VIMS_Module::VIMC)
            VIMS_Module::VIMC->ChanName[size_t(channel)] = caption;
    };
    ModelHooks::Installed().CurrentDiagram = [] {
        ModelHooks::AlgDiagram d;
        const AlgControl &alg = Alg_Fun_Module::AlgCnt();
        d.NoIns = alg.NoIns;
        d.NoOuts = alg.NoOuts;
        d.ConnectIN = alg.ConnectIN;
        d.AlgTypeNo = alg.AlgTypeNo;
        return d;
    };
}

}  // namespace ModelHookInstall
