/*
 * Builds the MIDI settings window from one drawn page that fills it, and shows that page's sixteen
 * parameters again in a fixed order whenever the base window runs Display.
 */
#include "MasterMid.h"

#include "controls/WidgetPlacement.h"
#include "master/MasterControlContainer.h"
#include "master/MasterDefinitions.h"
#include "protocol/Master_Module.h"

const int MasterMidWindow::kDisplayOrder[16]
    = { 42, 43, 47, 48, 49, 50, 51, 52, 53, 57, 58, 59, 60, 62, 45, 55 };

namespace {

// clang-format off
// The window's page.
constexpr WidgetPlace kPage{.left = 0, .top = 0, .width = 638, .height = 259};
// clang-format on

}  // namespace

MasterMidWindow::MasterMidWindow(QWidget *parent)
    : MasterWindow(
        { "MasterMid", "MIDI Settings", { 638, 259 }, Block::Midi }, parent)
{
    CMN_MSTmidi_ = new MasterControlContainer(New_MasterModule::kMasterMidiPage,
        { { 128, 25, "MIDI Transmit" }, { 416, 25, "MIDI Receive" } }, this);
    Place(*CMN_MSTmidi_, kPage);
    // The page lies at 0, 0, so its points equal the window's: the button spans 540 to 592 across
    // and 221 to 239 down, inside 638 x 259.
    addClose(CMN_MSTmidi_, { 540, 221 });
}

void MasterMidWindow::DisplayMTR()
{
    for (int number : kDisplayOrder)
        CMN_MSTmidi_->RefreshParameter(711, number);
}

void MasterMidWindow::Event_Close()
{
    Master_Module::COM_GetChannel();
}

MasterMidWindow &MasterMid()
{
    return SingleMasterWindow<MasterMidWindow>();
}
