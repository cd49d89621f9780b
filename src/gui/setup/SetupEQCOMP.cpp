#include "SetupEQCOMP.h"

#include <QPainter>

#include "app/Declaration_Module.h"
#include "app/Notify.h"
#include "controls/WidgetPlacement.h"
#include "controls/WindowMenuBar.h"
#include "params/QmSVirPRGCont.h"
#include "setup/New_SetupModule.h"
#include "setup/SetupFXDefinitions.h"

namespace {

constexpr QRgb kColumn = 0xE1E1E1;
constexpr int kMode = 2284;

// clang-format off
// Where the window makes its bar and pages. The pages wait outside the window until the first
// refresh or "Mode" edit brings them in (setup mode) or pushes them out of it (master mode).
struct SetupEqCompPlaces
{
    WidgetPlace bar, compressor, eq;
};
constexpr SetupEqCompPlaces kPlaces{
    .bar =        {.left = 0, .top = 0, .width = 867, .height = 21},
    .compressor = {.left = -512, .top = 24, .width = 889, .height = 200},
    .eq =         {.left = -512, .top = 229, .width = 727, .height = 200},
};
// clang-format on

}  // namespace

SetupEQCOMPWindow::SetupEQCOMPWindow(QWidget *parent)
    : MasterWindow({ .name = "SetupEQCOMP",
                       .title = "Setup EQ and Compressor",
                       .size = { 901, 447 },
                       .block = Block::SetupFX,
                       .clearAddress = false,
                       .background = 0x141618,
                       .closeCaption = "OK" },
        parent)
{
    using namespace New_SetupModule;
    CMN_STPeqBar_ = new DrawnControlContainer(kSetupEQBarPage, {}, this);
    Place(*CMN_STPeqBar_, kPlaces.bar);
    CMN_STPcomp_ = new DrawnControlContainer(kSetupCompPage,
        { { 31, 20, "Compressor" }, { 344, 20, "Low Band", kColumn }, { 554, 20, "Mid Band", kColumn },
            { 764, 20, "High Band", kColumn } },
        this);
    Place(*CMN_STPcomp_, kPlaces.compressor);
    CMN_STPeq_ = new DrawnControlContainer(kSetupEQPage,
        { { 22, 20, "EQ" }, { 138, 20, "Bass", kColumn }, { 218, 20, "Treble", kColumn },
            { 336, 20, "Mid 1", kColumn }, { 486, 20, "Mid 2", kColumn }, { 636, 20, "Mid 3", kColumn } },
        this);
    Place(*CMN_STPeq_, kPlaces.eq);
    // Both panels stand on the group skin, which each control takes under it as its background.
    CMN_STPcomp_->PunchGroupSkin();
    CMN_STPeq_->PunchGroupSkin();
    addClose(this, { 793, 409 });
    // The editor's menu bar above the window's 901 x 447 contents.
    WindowMenuBar::Give(*this);
    connect(&NOTIFY(), &Notify::parameterChanged, this, [this](int domain, int, int, int number) {
        if (domain == 713 && number == kMode)
            ShowMode();
    });
    // Open from its making, shown or not: one made hidden by an edit shows the blocks that come.
    Open();
}

void SetupEQCOMPWindow::ShowMode()
{
    const bool setup = New_SetupModule::STP_PAR[0][kMode] != 0;
    CMN_STPeqBar_->Par_SetVisibleS(2282, setup);
    CMN_STPeqBar_->Par_SetVisibleS(2283, setup);
    const int left = setup ? 6 : -906;
    CMN_STPeq_->move(left, CMN_STPeq_->y());
    CMN_STPcomp_->move(left, CMN_STPcomp_->y());
}

void SetupEQCOMPWindow::UpdateSTPEQ()
{
    CMN_STPeq_->Refresh();
    Par_SetValueS(kMode);
    CMN_STPeqBar_->Refresh();
    ShowMode();
    CMN_STPcomp_->Refresh();
}

void SetupEQCOMPWindow::Par_SetValueS(int number)
{
    QmSVirPRGCont *c = CMN_STPeqBar_->Control(number);
    if (!c)
        return;
    surface_ = c->ImageX(Declaration_Module::CUR_CHANNEL, 0);
    surfaceAt_ = QPoint(int(c->Left), int(c->Top));
    update(QRect(surfaceAt_ + QPoint(0, WindowMenuBar::Height(*this)), surface_.size()));
}

void SetupEQCOMPWindow::paintEvent(QPaintEvent *event)
{
    MasterWindow::paintEvent(event);
    QPainter(this).drawImage(surfaceAt_ + QPoint(0, WindowMenuBar::Height(*this)), surface_);
}

SetupEQCOMPWindow &SetupEQCOMP()
{
    return SingleMasterWindow<SetupEQCOMPWindow>();
}
