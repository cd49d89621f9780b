/*
 * Lays out the three parameter pages of the master EQ and compressor window and refreshes them.
 * The constructor creates and places the pages; afterwards Display leads to UpdateMe, which asks
 * each page to redraw its own parameters of domain 711.
 */
#include "MasterEQCOMP.h"

#include "controls/WidgetPlacement.h"
#include "master/MasterControlContainer.h"
#include "master/MasterDefinitions.h"

namespace {

constexpr QRgb kColumn = 0xE1E1E1;

// clang-format off
// Where the window puts its bar and pages.
struct MasterEqCompPlaces
{
    WidgetPlace bar, eq, compressor;
};
// The pages are stacked without overlap inside the 901 by 447 window: the bar ends at 22, the
// compressor runs from 24 to 224 and the EQ from 229 to 429.
constexpr MasterEqCompPlaces kPlaces{
    .bar =        {.left = 0, .top = 0, .width = 817, .height = 22},
    .eq =         {.left = 6, .top = 229, .width = 727, .height = 200},
    .compressor = {.left = 6, .top = 24, .width = 889, .height = 200},
};
// clang-format on

}  // namespace

MasterEQCOMPWindow::MasterEQCOMPWindow(QWidget *parent)
    : MasterWindow({ .name = "MasterEQCOMP",
                       .title = "Master  EQ and Compressor",
                       .size = { 901, 447 },
                       .block = Block::FX,
                       .clearAddress = false,
                       .background = 0x141618 },
        parent)
{
    using namespace New_MasterModule;
    CMN_MSTeqBar_ = new DrawnControlContainer(kMasterEQBarPage, {}, this);
    Place(*CMN_MSTeqBar_, kPlaces.bar);
    CMN_MSTeq_ = new MasterControlContainer(kMasterEQPage,
        { { 22, 20, "EQ" }, { 138, 20, "Bass", kColumn }, { 218, 20, "Treble", kColumn },
            { 336, 20, "Mid 1", kColumn }, { 486, 20, "Mid 2", kColumn }, { 636, 20, "Mid 3", kColumn } },
        this);
    Place(*CMN_MSTeq_, kPlaces.eq);
    CMN_MSTcomp_ = new MasterControlContainer(kMasterCompPage,
        { { 31, 20, "Compressor" }, { 344, 20, "Low Band", kColumn }, { 554, 20, "Mid Band", kColumn },
            { 764, 20, "High Band", kColumn } },
        this);
    Place(*CMN_MSTcomp_, kPlaces.compressor);
    addClose(this, { 793, 409 });
}

// The numbers are listed by hand for each page, so a parameter added to a page must be added here
// as well for Display to cover it.
void MasterEQCOMPWindow::UpdateMe()
{
    // The numbers go up in steps of two: 191, 193 and so on to 217, fourteen parameters in all.
    // 189 follows on its own.
    for (int n = 191; n <= 217; n += 2)
        CMN_MSTeq_->RefreshParameter(711, n);
    CMN_MSTeq_->RefreshParameter(711, 189);
    // Order and Bypass are redrawn on the strip that shows them.
    CMN_MSTeqBar_->RefreshParameter(711, 282);
    CMN_MSTeqBar_->RefreshParameter(711, 283);
    for (int n : { 231, 233, 235, 239, 237 })
        CMN_MSTcomp_->RefreshParameter(711, n);
    // Twenty more compressor parameters, the odd numbers from 241 to 279.
    for (int n = 241; n <= 279; n += 2)
        CMN_MSTcomp_->RefreshParameter(711, n);
}

MasterEQCOMPWindow &MasterEQCOMP()
{
    return SingleMasterWindow<MasterEQCOMPWindow>();
}
