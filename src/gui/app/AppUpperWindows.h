#pragma once
#include "controls/UpperWindows.h"

// The windows' own answers to what the lower floors of the GUI ask of them.
class AppUpperWindows : public UpperWindows
{
public:
    // Installs the one instance; the application does it at start-up, the test programs as they
    // prepare.
    static void Install();

    void ShowMixer() override;
    void MixerAfterEditor() override;
    void ShowMasterWindow(qint64 code) override;
    void ShowMasterFX() override;
    void ChooseFXChain(qint64 context, qint64 channel, qint64 layer, qint64 chain) override;
    void ChooseZoneProgram(qint64 zone, qint64 program) override;
    void ProgramBankCommand(qint64 bank, qint64 code) override;
    SetupArrangeClass *ProgramArrangement() override;
    SetupArrangeClass *SetupArrangement() override;
    void SelectStoredSetup(qint64 id) override;
};
