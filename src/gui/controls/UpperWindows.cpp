/*
 * Keeps one program-wide pointer to the current answers, which starts at a do-nothing object, so
 * callers can use the result without a null test.
 */
#include "UpperWindows.h"

namespace {

// Windows made on their own, with no application above them.
class NoUpperWindows : public UpperWindows
{
public:
    void ShowMixer() override {}
    void MixerAfterEditor() override {}
    void ShowMasterWindow(qint64) override {}
    void ShowMasterFX() override {}
    void ChooseFXChain(qint64, qint64, qint64, qint64) override {}
    void ChooseZoneProgram(qint64, qint64) override {}
    void ProgramBankCommand(qint64, qint64) override {}
    SetupArrangeClass *ProgramArrangement() override { return nullptr; }
    SetupArrangeClass *SetupArrangement() override { return nullptr; }
    void SelectStoredSetup(qint64) override {}
};

NoUpperWindows none;
UpperWindows *installed = &none;

}  // namespace

UpperWindows &UpperWindows::current()
{
    return *installed;
}

void UpperWindows::install(UpperWindows *windows)
{
    // Null restores the do-nothing answers. Ownership stays with the installer, which must install
    // something else before destroying its object.
    installed = windows ? windows : &none;
}
