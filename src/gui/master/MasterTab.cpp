#include "MasterTab.h"

#include "controls/WidgetPlacement.h"
#include "controls/WindowMenuBar.h"
#include "master/MasterControlContainer.h"
#include "master/MasterDefinitions.h"

const int MasterTabWindow::kDisplayOrder[22]
    = { 16, 40, 24, 26, 33, 34, 36, 30, 70, 4, 6, 8, 10, 12, 2, 29, 14, 18, 32, 21, 22, 20 };

namespace {

// clang-format off
// The window's page.
constexpr WidgetPlace kPage{.left = 0, .top = 0, .width = 558, .height = 318};
// clang-format on

}  // namespace

MasterTabWindow::MasterTabWindow(QWidget *parent)
    : MasterWindow(
        { "MasterTab", "Master Settings", { 558, 318 }, Block::Midi }, parent)
{
    CMN_MSTtab_ = new MasterControlContainer(
        New_MasterModule::kMasterTablePage, { { 22, 20, "Master Table" } }, this);
    Place(*CMN_MSTtab_, kPage);
    addClose(CMN_MSTtab_, { 486, 274 });
    // The editor's menu bar above the window's 558 x 318 contents.
    WindowMenuBar::Give(*this);
}

void MasterTabWindow::DisplayTAB()
{
    // General MIDI (18) is never shown here; the canvas leaves hidden controls undrawn.
    for (int number : kDisplayOrder)
        CMN_MSTtab_->RefreshParameter(711, number);
}

MasterTabWindow &MasterTab()
{
    return SingleMasterWindow<MasterTabWindow>();
}
