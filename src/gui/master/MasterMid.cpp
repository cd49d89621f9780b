#include "MasterMid.h"

#include "master/MasterControlContainer.h"
#include "master/MasterDefinitions.h"
#include "protocol/Master_Module.h"

const int MasterMidWindow::kDisplayOrder[16]
    = { 42, 43, 47, 48, 49, 50, 51, 52, 53, 57, 58, 59, 60, 62, 45, 55 };

MasterMidWindow::MasterMidWindow(QWidget *parent)
    : MasterWindow(
        { "MasterMid", "MIDI Settings", { 638, 259 }, Block::Midi }, parent)
{
    CMN_MSTmidi_ = new MasterControlContainer(New_MasterModule::kMasterMidiPage,
        { { 128, 25, "MIDI Transmit" }, { 416, 25, "MIDI Receive" } }, this);
    CMN_MSTmidi_->setGeometry(0, 0, 638, 259);
    addClose(CMN_MSTmidi_, { 540, 221 });
}

void MasterMidWindow::DisplayMTR()
{
    for (int number : kDisplayOrder)
        CMN_MSTmidi_->RefreshParameter(711, number);
}

void MasterMidWindow::Closed()
{
    Master_Module::COM_GetChannel();
}

MasterMidWindow &MasterMid()
{
    return SingleMasterWindow<MasterMidWindow>();
}
