#include "Setup_AFX.h"

#include <QEvent>
#include <QLabel>
#include <QPainter>

#include "app/Declaration_Module.h"
#include "app/Notify.h"
#include "controls/ParControlRow.h"
#include "fx/FXSelect.h"
#include "params/ParamDomain.h"
#include "params/QmSVirPRGCont.h"
#include "program/ProgramControlTables.h"
#include "protocol/DumpReq_Module.h"
#include "setup/ButtonComClass.h"
#include "setup/New_SetupModule.h"
#include "setup/SetupControlTables.h"
#include "setup/SetupDefinitions.h"

namespace {

constexpr QRgb kBackground = 0x141618;
constexpr int kPitch = 59;
// Program-common parameters holding a program's aux 1 and aux 2 chains.
constexpr int kAuxChain[2] = { 96, 108 };
// The selector's contexts for a program's aux 1 and aux 2 chain.
constexpr int kChainContext[2] = { 501, 502 };

// The bus controls in window coordinates, under the output captions and their frames.
class SetupAFXPage : public DrawnControlContainer
{
public:
    SetupAFXPage(QWidget *parent)
        : DrawnControlContainer(New_SetupModule::kSetupAFXPage, {}, parent)
    {
    }

protected:
    void paintEvent(QPaintEvent *event) override
    {
        DrawnControlContainer::paintEvent(event);
        QPainter p(this);
        QFont f = font();
        f.setPixelSize(10);
        p.setFont(f);
        p.setPen(QColor(0xC0, 0xC0, 0xC0));
        for (int n = 1; n <= 16; ++n)
            p.drawText((n <= 10 ? 16 : 14) + kPitch * (n - 1), 27, QStringLiteral("Out %1").arg(n));
        p.setPen(QColor(0x5B, 0x5B, 0x5B));
        for (int c = 0; c < 16; ++c)
            p.drawRect(4 + kPitch * c, 17, 57, 30);
    }
};

QLabel *label(const QString &text, QRect at, int size, bool bold, QWidget *parent)
{
    auto *l = new QLabel(text, parent);
    l->setGeometry(at);
    QFont f = l->font();
    f.setPixelSize(size);
    f.setBold(bold);
    l->setFont(f);
    l->setStyleSheet(QStringLiteral("color: #D7D7D7;"));
    return l;
}

// A setup effect edit takes the road of a drawn control: range, store, send, redraw.
void put(int number, qint64 value)
{
    if (QmSVirPRGCont *c = New_SetupModule::STPPAR[size_t(number)].get())
        c->PutValue(0, 0, value);
    else if (ParamDomain *setup = ParamDomain::Find(713))
        setup->Change({}, number, value);
}

// Hovering a control makes its definition the keyboard's target, when it can be one.
void hover(int number)
{
    if (QmSVirPRGCont *c = New_SetupModule::STPPAR[size_t(number)].get())
        c->EH_MouseMove(0, 0, -1, -1);
}

}  // namespace

Setup_AFXWindow::Setup_AFXWindow(QWidget *parent)
    : MasterWindow({ .name = "Setup_AFX",
                       .title = "Setup FX",
                       .size = { 952, 432 },
                       .openFlag = &Declaration_Module::Setup_AFX_win,
                       .block = Block::SetupFX,
                       .clearAddress = false,
                       .background = kBackground,
                       .closeCaption = "OK" },
        parent)
{
    Buses_ = new SetupAFXPage(this);
    Buses_->setGeometry(0, 0, 952, 432);
    ParAux_[1] = makeRow(2, 292);
    ParAux_[0] = makeRow(1, 144);
    addClose(this, { 858, 410 });
    ParO_[0] = makeButton(2, 171, { 466, 121 }, this, 3000);
    label(tr("Allocate FX per Channel:"), { 13, 52, 264, 13 }, 11, false, this);
    ParO_[1] = makeButton(2, 173, { 466, 269 }, this, 3000);
    label(tr("AUX 1"), { 20, 112, 56, 20 }, 12, true, this);
    label(tr("AUX 2"), { 20, 260, 56, 20 }, 12, true, this);
    CMN_STPfxalloc_ = new DrawnControlContainer(New_SetupModule::kSetupFXAllocPage, {}, this);
    CMN_STPfxalloc_->setGeometry(4, 65, 944, 45);
    label(tr("Channel Outputs:"), { 13, 0, 264, 13 }, 11, false, this);
    for (int i = 0; i < 16; ++i) {
        ParZO_[size_t(i)] = makeButton(2, i, { 15 + kPitch * i, 31 }, this, 3700);
        connect(ParZO_[size_t(i)], &ButtonComClass::ChangeValue, this, [] {
            // The output is not kept by the editor: the instrument's block brings it back.
            DumpReq_Module::ASK_SETUP_FX(0);
        });
    }
    connect(&NOTIFY(), &Notify::parameterChanged, this, [this](int domain, int, int, int number) {
        // A channel output keeps the mode it was clicked to until the instrument's block returns.
        if (domain != 713 || (number >= 3700 && number <= 3715))
            return;
        Par_SetValueS(number);
        if (number == 3167)
            ShowChain(3162, 3167);
        else if (number == 3169)
            ShowChain(3164, 3169);
    });
    connect(&NOTIFY(), &Notify::programCommonChanged, this, &Setup_AFXWindow::ShowChains);
    for (int ch = 0; ch < 16; ++ch)
        ShowChains(ch);
    ShowChain(3162, 3167);
    ShowChain(3164, 3169);
}

ParControlRow *Setup_AFXWindow::makeRow(int aux, int top)
{
    auto *row = new ParControlRow(this);
    row->setObjectName(QStringLiteral("ParAux%1").arg(aux));
    row->setGeometry(4, top, 944, 114);
    row->Caption = QStringLiteral("Send");
    row->CntType = 3;
    row->NumbOfControls = 15;
    row->CWidth = 52;
    row->Cwspace = kPitch;
    row->Min = -1;
    row->Max = 120;
    row->ParamType = 3;
    row->ifAux = 13;
    row->AuxNo = aux;
    row->HasBottom = true;
    row->HadTop = true;
    row->ValueLabWidth = 50;
    row->setFocusPolicy(Qt::NoFocus);
    connect(row, &ParControlRow::MakeEraser, row, [row](qint64 w, qint64 h) {
        QImage eraser(int(w), int(h), QImage::Format_ARGB32_Premultiplied);
        eraser.fill(QColor(kBackground));
        row->LabP = eraser;
    });
    row->Initialize();
    const int base = aux == 1 ? 3300 : 3400;
    connect(row, &ParControlRow::ValueChanged, this,
        [base](qint64 index, qint64 value) { put(base + int(index), value); });
    connect(row, &ParControlRow::Pop_Cnt, this, [base](qint64 index) { hover(base + int(index)); });
    connect(row, &ParControlRow::Click_FX, this, [row, aux](qint64 index) {
        // Each row chooses the aux chain it shows: the Aux 2 row the program's Aux 2 chain.
        if (FXSelect::ShowMe)
            FXSelect::ShowMe(kChainContext[aux - 1], index, 0, row->FXVal[size_t(index)]);
    });
    auto &buttons = aux == 1 ? ParPA1_ : ParPA2_;
    for (int i = 0; i < 16; ++i)
        buttons[size_t(i)] = makeButton(3, i, { 11 + kPitch * i, 94 }, row, aux == 1 ? 3100 : 3200);
    return row;
}

ButtonComClass *Setup_AFXWindow::makeButton(qint64 typeX, qint64 index, QPoint at, QWidget *parent, int base)
{
    auto *b = new ButtonComClass(typeX, index, parent);
    b->move(at);
    const int number = base + int(index);
    connect(b, &ButtonComClass::ChangeValue, this, [number](qint64 value) { put(number, value); });
    connect(b, &ButtonComClass::MouseEnter, this, [number] { hover(number); });
    return b;
}

ButtonComClass *Setup_AFXWindow::ParZO(int index) const
{
    return index >= 0 && index < 16 ? ParZO_[size_t(index)] : nullptr;
}

ButtonComClass *Setup_AFXWindow::ParPA1(int index) const
{
    return index >= 0 && index < 16 ? ParPA1_[size_t(index)] : nullptr;
}

ButtonComClass *Setup_AFXWindow::ParPA2(int index) const
{
    return index >= 0 && index < 16 ? ParPA2_[size_t(index)] : nullptr;
}

ButtonComClass *Setup_AFXWindow::ParO(int index) const
{
    return index == 171 ? ParO_[0] : index == 173 ? ParO_[1] : nullptr;
}

bool Setup_AFXWindow::event(QEvent *e)
{
    const bool taken = MasterWindow::event(e);
    // Keys go to the window itself, and from there to the control the pointer chose.
    if (e->type() == QEvent::WindowActivate)
        setFocus();
    return taken;
}

void Setup_AFXWindow::ShowChain(int chain, int override)
{
    Buses_->Par_SetVisibleS(chain, New_SetupModule::STP_PAR[0][size_t(override)] > 0);
}

void Setup_AFXWindow::ShowChains(int channel)
{
    const ParamDomain *common = ParamDomain::Find(701);
    if (channel < 0 || channel >= 16 || !common)
        return;
    for (int aux = 0; aux < 2; ++aux)
        ParAux_[size_t(aux)]->SetFXCaption(
            channel, common->Value({ .channel = channel }, kAuxChain[aux]).value_or(0));
}

void Setup_AFXWindow::Par_SetValueS(int number)
{
    const ParamDef *def = New_SetupModule::Definition(number);
    if (!def)
        return;
    const qint64 v = New_SetupModule::STP_PAR[0][size_t(number)];
    switch (def->group) {
    case 19:
        ParPA1_[size_t(number - 3100)]->SetValue(v);
        break;
    case 25:
        ParPA2_[size_t(number - 3200)]->SetValue(v);
        break;
    case 17:
        ParAux_[0]->SetValue(number - 3300, v);
        break;
    case 23:
        ParAux_[1]->SetValue(number - 3400, v);
        break;
    case 29:
    case 33:
        ParO(number - 3000)->SetValue(v);
        break;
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
    for (int ch = 0; ch < 16; ++ch)
        ShowChains(ch);
}

Setup_AFXWindow &Setup_AFX()
{
    return SingleMasterWindow<Setup_AFXWindow>();
}
