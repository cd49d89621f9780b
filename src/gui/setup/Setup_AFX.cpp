#include "Setup_AFX.h"

#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>

#include "app/Declaration_Module.h"
#include "app/Notify.h"
#include "controls/WidgetPlacement.h"
#include "params/ParControlRow.h"
#include "params/ParamDomain.h"
#include "params/Win_Key_Down.h"
#include "params/ProgramControlTables.h"
#include "params/QmSVirPRGCont.h"
#include "protocol/DumpReq_Module.h"
#include "setup/AuxSendRows.h"
#include "setup/ButtonComClass.h"
#include "setup/New_SetupModule.h"
#include "setup/SetupChannelChains.h"
#include "setup/SetupControlTables.h"
#include "setup/SetupDefinitions.h"

namespace {

constexpr QRgb kBackground = 0x141618;
constexpr int kPitch = 59;
constexpr int kZoneChannel = 3, kZoneProgram = 93;

// The bus controls in window coordinates, under the output captions and their frames.
class SetupAFXPage : public DrawnControlContainer
{
public:
    SetupAFXPage(QWidget *parent)
        : DrawnControlContainer(New_SetupModule::kSetupAFXPage, {}, parent)
    {
    }

protected:
    // Over the controls and the container's captions: the output captions and their frames.
    void PaintOverlay(QPainter &p) override
    {
        DrawnControlContainer::PaintOverlay(p);
        p.save();
        QFont f = font();
        f.setPixelSize(10);
        p.setFont(f);
        p.setBrush(Qt::NoBrush);
        p.setPen(QColor(0xC0, 0xC0, 0xC0));
        for (int n = 1; n <= 16; ++n)
            p.drawText((n <= 10 ? 16 : 14) + kPitch * (n - 1), 27, QStringLiteral("Out %1").arg(n));
        // A 57 x 30 outline: a one-pixel pen strokes both edges of the rectangle it is given.
        p.setPen(QColor(0x5B, 0x5B, 0x5B));
        for (int c = 0; c < 16; ++c)
            p.drawRect(4 + kPitch * c, 17, 57 - 1, 30 - 1);
        p.restore();
    }
};

QmSVirPRGCont *setupControl(int number)
{
    return number >= 0 && number < New_SetupModule::kSetupControls
        ? New_SetupModule::STPPAR[size_t(number)].get()
        : nullptr;
}

// clang-format off
// Where the window puts its widgets.
struct SetupFxPlaces
{
    WidgetPlace buses, allocateCaption, aux1Caption, aux2Caption, allocation, outputsCaption;
};
constexpr SetupFxPlaces kPlaces{
    .buses =           {.left = 0, .top = 0, .width = 952, .height = 432},
    .allocateCaption = {.left = 13, .top = 52, .width = 264, .height = 13},
    .aux1Caption =     {.left = 20, .top = 112, .width = 56, .height = 20},
    .aux2Caption =     {.left = 20, .top = 260, .width = 56, .height = 20},
    .allocation =      {.left = 4, .top = 65, .width = 944, .height = 45},
    .outputsCaption =  {.left = 13, .top = 0, .width = 264, .height = 13},
};
// clang-format on

}  // namespace

Setup_AFXWindow::Setup_AFXWindow(QWidget *parent)
    : MasterWindow({ .name = "Setup_AFX",
                       .title = "Setup FX",
                       .size = { 952, 432 },
                       .block = Block::SetupFX,
                       .clearAddress = false,
                       .background = kBackground,
                       .closeCaption = "OK",
                       .minimise = false },
        parent)
{
    Buses_ = new SetupAFXPage(this);
    Place(*Buses_, kPlaces.buses);
    Aux_ = new AuxSendRows(this, 713,
        { .rowTop = { 144, 292 },
            .buttonLeft = 11,
            .outputs = { QPoint(466, 121), QPoint(466, 269) },
            .page = Buses_ },
        setupControl);
    addClose(this, { 858, 410 });
    Aux_->MakeOutput(1, this);
    AuxSendRows::Caption(tr("Allocate FX per Channel:"), RectOf(kPlaces.allocateCaption), 11, false, this);
    Aux_->MakeOutput(2, this);
    AuxSendRows::Caption(tr("AUX 1"), RectOf(kPlaces.aux1Caption), 12, true, this);
    AuxSendRows::Caption(tr("AUX 2"), RectOf(kPlaces.aux2Caption), 12, true, this);
    CMN_STPfxalloc_ = new DrawnControlContainer(New_SetupModule::kSetupFXAllocPage, {}, this);
    Place(*CMN_STPfxalloc_, kPlaces.allocation);
    AuxSendRows::Caption(tr("Channel Outputs:"), RectOf(kPlaces.outputsCaption), 11, false, this);
    for (int i = 0; i < 16; ++i) {
        ParZO_[size_t(i)] = Aux_->MakeButton(2, i, { 15 + kPitch * i, 31 }, this, 3700);
        connect(ParZO_[size_t(i)], &ButtonComClass::ChangeValue, this, [] {
            // The output is not kept by the editor: the instrument's block brings it back.
            DumpReq_Module::ASK_SETUP_FX(0);
        });
    }
    // Each channel's send columns name the aux chains of the program that plays on it.
    Aux_->SetChainSource(SetupChannelChains::NamedChain);
    connect(&NOTIFY(), &Notify::parameterChanged, this, [this](int domain, int, int, int number) {
        if (domain == 713 && (number == kZoneChannel || number == kZoneProgram))
            showChains();
        // A channel output keeps the mode it was clicked to until the instrument's block returns.
        if (domain != 713 || (number >= 3700 && number <= 3715))
            return;
        Par_SetValueS(number);
        if (number == 3167)
            ShowChain(3162, 3167);
        else if (number == 3169)
            ShowChain(3164, 3169);
    });
    connect(&NOTIFY(), &Notify::setupZoneChanged, this, [this] { showChains(); });
    // The chains keep what the last refresh of the override left in the control table (shown
    // until one has run), not what the stored override says now.
    for (int chain : { 3162, 3164 })
        if (const QmSVirPRGCont *c = setupControl(chain))
            Buses_->Par_SetVisibleS(chain, c->Visible);
    // The drawn controls show the setup values from the first paint on; the rows and buttons
    // wait for the instrument's block.
    for (int n = 3000; n <= 3015; ++n)
        CMN_STPfxalloc_->RefreshParameter(713, n);
    for (int n : { 3167, 3169, 3162, 3164, 3174, 3175 })
        Buses_->RefreshParameter(713, n);
}

void Setup_AFXWindow::showChains()
{
    for (int ch = 0; ch < 16; ++ch)
        Aux_->ShowChains(ch);
}

ParControlRow *Setup_AFXWindow::ParAux1() const
{
    return Aux_->Row(1);
}

ParControlRow *Setup_AFXWindow::ParAux2() const
{
    return Aux_->Row(2);
}

ButtonComClass *Setup_AFXWindow::ParZO(int index) const
{
    return index >= 0 && index < 16 ? ParZO_[size_t(index)] : nullptr;
}

ButtonComClass *Setup_AFXWindow::ParPA1(int index) const
{
    return Aux_->Position(1, index);
}

ButtonComClass *Setup_AFXWindow::ParPA2(int index) const
{
    return Aux_->Position(2, index);
}

ButtonComClass *Setup_AFXWindow::ParO(int index) const
{
    return Aux_->Output(index);
}

void Setup_AFXWindow::ShowChain(int chain, int override)
{
    const bool shown = New_SetupModule::STP_PAR[0][size_t(override)] != 0;
    if (QmSVirPRGCont *c = setupControl(chain))
        c->Visible = shown;
    Buses_->Par_SetVisibleS(chain, shown);
}

void Setup_AFXWindow::Par_SetValueS(int number)
{
    const ParamDef *def = New_SetupModule::Definition(number);
    if (!def)
        return;
    const qint64 v = New_SetupModule::STP_PAR[0][size_t(number)];
    if (Aux_->Show(number, v))
        return;
    switch (def->group) {
    case 46:
        ParZO_[size_t(number - 3700)]->SetValue(v);
        break;
    case 27:
    case 31:
        Buses_->RefreshParameter(713, number);
        break;
    case 13:
        CMN_STPfxalloc_->RefreshParameter(713, number);
        break;
    default:
        break;
    }
}

void Setup_AFXWindow::UpdateAFX()
{
    for (int n = 3000; n <= 3015; ++n)
        CMN_STPfxalloc_->RefreshParameter(713, n);
    for (int j = 0; j < 16; ++j)
        for (int base : { 3100, 3200, 3300, 3400, 3700 })
            Par_SetValueS(base + j);
    Par_SetValueS(3167);
    ShowChain(3162, 3167);
    Par_SetValueS(3169);
    ShowChain(3164, 3169);
    for (int n : { 3162, 3164, 3171, 3173, 3174, 3175 })
        Par_SetValueS(n);
    showChains();
}

void Setup_AFXWindow::keyPressEvent(QKeyEvent *event)
{
    Win_Manage_Module::Win_Key_Down(this, 0, Declaration_Module::CUR_Zone, event);
}

Setup_AFXWindow &Setup_AFX()
{
    return SingleMasterWindow<Setup_AFXWindow>();
}
