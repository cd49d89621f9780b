/*
 * Lays out the effects window from two drawn pages and an AuxSendRows helper, and keeps them in
 * step with the values in MST_PAR. A whole FX block comes in through Display and UpdateAFX and
 * shows the settings again; a single change comes in through Notify::parameterChanged and updates
 * what depends on that number. Both paths use SetVisibleM for the two override switches. It also
 * records the chain's visibility in the shared table MSTPAR, from which a window made later takes
 * its starting state.
 */
#include "Master_AFX.h"

#include <QLabel>

#include "app/Notify.h"
#include "controls/WidgetPlacement.h"
#include "controls/WindowMenuBar.h"
#include "master/MasterRoutingDefinitions.h"
#include "master/New_MasterModule.h"
#include "params/MasterControlTables.h"
#include "params/QmSVirPRGCont.h"
#include "setup/AuxSendRows.h"

namespace {

// clang-format off
// Where the window puts its widgets.
struct MasterFxPlaces
{
    WidgetPlace buses, allocateCaption, aux1Caption, aux2Caption, allocation;
};
constexpr MasterFxPlaces kPlaces{
    .buses =           {.left = 0, .top = 0, .width = 952, .height = 405},
    .allocateCaption = {.left = 13, .top = 3, .width = 264, .height = 16},
    .aux1Caption =     {.left = 20, .top = 70, .width = 56, .height = 20},
    .aux2Caption =     {.left = 20, .top = 218, .width = 56, .height = 20},
    .allocation =      {.left = 4, .top = 20, .width = 944, .height = 48},
};
// clang-format on

}  // namespace

Master_AFXWindow::Master_AFXWindow(QWidget *parent)
    : MasterWindow({ .name = "Master_AFX",
                       .title = "Master FX",
                       .size = { 952, 405 },
                       .block = Block::FX,
                       .clearAddress = false,
                       .background = 0x141618 },
        parent)
{
    using namespace New_MasterModule;
    // The bus controls are placed in window coordinates: their page lies under everything else.
    Buses_ = new DrawnControlContainer(kMasterAFXPage, {}, this);
    // Qt stacks a later child above its earlier siblings, so this page has to be made before the
    // rows, captions and buttons that lie over it.
    Place(*Buses_, kPlaces.buses);
    // The second bus repeats the first 148 lower: rows at 102 and 250, outputs at 77 and 225,
    // captions at 70 and 218. Move one of these and its partners must follow.
    Aux_ = new AuxSendRows(this, 711,
        { .rowTop = { 102, 250 },
            .buttonLeft = 9,
            .outputs = { QPoint(466, 77), QPoint(466, 225) },
            .eraser = 0x111213,
            .page = Buses_ },
        [](int number) {
            // Numbers outside 0 to kParameters - 1 give null, so the table is not read past its
            // ends.
            return number >= 0 && number < kParameters ? MSTPAR[size_t(number)].get() : nullptr;
        });
    addClose(this, { 858, 375 });
    Aux_->MakeOutput(1, this);
    ST1_ = AuxSendRows::Caption(
        tr("Allocate FX per Channel:"), RectOf(kPlaces.allocateCaption), 11, false, this);
    Aux_->MakeOutput(2, this);
    Aux1Cap_ = AuxSendRows::Caption(tr("AUX 1"), RectOf(kPlaces.aux1Caption), 12, true, this);
    Aux2Cap_ = AuxSendRows::Caption(tr("AUX 2"), RectOf(kPlaces.aux2Caption), 12, true, this);
    CMN_MSTfxalloc_ = new DrawnControlContainer(kMasterFXAllocPage, {}, this);
    Place(*CMN_MSTfxalloc_, kPlaces.allocation);
    connect(&NOTIFY(), &Notify::parameterChanged, this, [this](int domain, int, int, int number) {
        if (domain == 711)
            Aux_->Show(number, MST_PAR[size_t(number)]);
        // Switching an override shows or hides its chain at once, without waiting for a whole
        // block: 3167 governs chain 3162, and 3169 governs 3164.
        if (domain == 711 && number == 3167)
            SetVisibleM(3162, 3167);
        else if (domain == 711 && number == 3169)
            SetVisibleM(3164, 3169);
    });
    // The chains keep what the last refresh of the override left in the control table (shown
    // until one has run), not what the stored override says now.
    for (int chain : { 3162, 3164 })
        if (QmSVirPRGCont *c = Buses_->Control(chain); c && MSTPAR[size_t(chain)])
            c->Visible = MSTPAR[size_t(chain)]->Visible;
    // The editor's menu bar above the window's 952 x 405 contents.
    WindowMenuBar::Give(*this);
}

void Master_AFXWindow::SetVisibleM(int chain, int override)
{
    // Whatever value other than 0 the override holds counts as on. The result goes to two places,
    // the shared table entry and this page's own control; either may be missing and is then
    // skipped.
    const bool shown = New_MasterModule::MST_PAR[size_t(override)] != 0;
    if (const auto &shared = New_MasterModule::MSTPAR[size_t(chain)])
        shared->Visible = shown;
    if (QmSVirPRGCont *c = Buses_->Control(chain)) {
        c->Visible = shown;
        Buses_->update();
    }
}

void Master_AFXWindow::UpdateAFX()
{
    for (int n = 3000; n <= 3015; ++n)
        CMN_MSTfxalloc_->RefreshParameter(711, n);
    Buses_->RefreshParameter(711, 3167);
    SetVisibleM(3162, 3167);
    Buses_->RefreshParameter(711, 3169);
    SetVisibleM(3164, 3169);
    for (int n : { 3162, 3164, 3174, 3175 })
        Buses_->RefreshParameter(711, n);
    // Each channel has four numbers, one per hundred: channel index 2 shows 3102, 3202, 3302 and
    // 3402.
    for (int j = 0; j < 16; ++j)
        for (int base : { 3100, 3200, 3300, 3400 })
            Aux_->Show(base + j, New_MasterModule::MST_PAR[size_t(base + j)]);
    for (int n : { 3171, 3173 })
        Aux_->Show(n, New_MasterModule::MST_PAR[size_t(n)]);
    for (int ch = 0; ch < 16; ++ch)
        Aux_->ShowChains(ch);
}

ParControlRow *Master_AFXWindow::ParAux1() const
{
    return Aux_->Row(1);
}

ParControlRow *Master_AFXWindow::ParAux2() const
{
    return Aux_->Row(2);
}

ButtonComClass *Master_AFXWindow::ParPA1(int index) const
{
    return Aux_->Position(1, index);
}

ButtonComClass *Master_AFXWindow::ParPA2(int index) const
{
    return Aux_->Position(2, index);
}

ButtonComClass *Master_AFXWindow::ParO(int index) const
{
    return Aux_->Output(index);
}

Master_AFXWindow &Master_AFX()
{
    return SingleMasterWindow<Master_AFXWindow>();
}
