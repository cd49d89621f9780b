#include "SetupDrumPadCon.h"

#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>

#include "app/Declaration_Module.h"
#include "app/Global_Module_Theme.h"
#include "app/Notify.h"
#include "params/ParamControlDefinition.h"
#include "params/QmSVirPRGCont.h"
#include "program/ProgramControlTables.h"
#include "setup/New_SetupModule.h"
#include "setup/Setup_LE_Module.h"

namespace {

constexpr int kSetupDomain = 713;
constexpr QRgb kSeparator = 0x4A4E60;

int zone()
{
    return Declaration_Module::CUR_Zone;
}

}  // namespace

SetupDrumPadCon::SetupDrumPadCon(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("SetupDrumPadCon"));
    setMouseTracking(true);
    setFocusPolicy(Qt::NoFocus);
    resize(940, 400);
    for (auto &c : controls_)
        c = std::make_unique<QmSVirPRGCont>();
    // Every pad starts with the mode selector alone.
    Setup_LE_Module::Initialize();
    for (qint64 pad = 0; pad < Setup_LE_Module::kPads; ++pad)
        definePad(pad);
    connect(&NOTIFY(), &Notify::parameterChanged, this, [this](int domain, int, int second, int number) {
        // A pad's new mode has rebuilt its fields already, through the setup window's view.
        if (domain == kSetupDomain && second == zone() && Control(number))
            Par_SetValueS(number);
    });
    connect(&NOTIFY(), &Notify::setupZoneChanged, this, [this](int z) {
        if (z == zone() && isVisible())
            UpdateDP();
    });
}

SetupDrumPadCon::~SetupDrumPadCon()
{
    for (const auto &c : controls_)
        if (New_ProgramModule::QMSACT == c.get()) {
            New_ProgramModule::QMSACT = nullptr;
            New_ProgramModule::ACT_READY = false;
        }
}

QmSVirPRGCont *SetupDrumPadCon::Control(qint64 param) const
{
    const qint64 i = param - Setup_LE_Module::kFirst;
    return i >= 0 && i < kControls ? controls_[size_t(i)].get() : nullptr;
}

void SetupDrumPadCon::definePad(qint64 pad)
{
    const auto places = Setup_LE_Module::Places();
    for (int f = 0; f < Setup_LE_Module::kFields; ++f) {
        const int i = int(pad) * Setup_LE_Module::kFields + f;
        const ParamPlace &place = places[size_t(i)];
        ParamControlDefinition::Define(
            *controls_[size_t(i)], kSetupDomain, *Setup_LE_Module::Definition(place.number), place);
        controls_[size_t(i)]->Visible = place.visible;
    }
}

void SetupDrumPadCon::RebuildPad(qint64 pad)
{
    if (pad < 0 || pad >= Setup_LE_Module::kPads)
        return;
    definePad(pad);
    const qint64 first = Setup_LE_Module::kFirst + pad * Setup_LE_Module::kFields;
    for (int f = 0; f < Setup_LE_Module::kDrawnFields; ++f)
        Par_SetValueS(first + f);
    RefreshDP(pad);
}

void SetupDrumPadCon::UpdateDP()
{
    for (qint64 pad = 0; pad < Setup_LE_Module::kPads; ++pad) {
        const int first = Setup_LE_Module::kFirst + int(pad) * Setup_LE_Module::kFields;
        // A mode outside 0-4 keeps the fields the pad had.
        if (zone() >= 0 && zone() < 16
            && Setup_LE_Module::ApplyMode(pad, New_SetupModule::STP_PAR[size_t(zone())][size_t(first)]))
            definePad(pad);
        for (int f = 0; f < Setup_LE_Module::kDrawnFields; ++f)
            Par_SetValueS(first + f);
        RefreshDP(pad);
    }
}

void SetupDrumPadCon::Par_SetValueS(qint64 param)
{
    QmSVirPRGCont *c = Control(param);
    if (!c)
        return;
    c->ValueText(0, zone());
    update(QRect(int(c->Left), int(c->Top), int(c->width), int(c->Height)));
}

void SetupDrumPadCon::RefreshDP(qint64 pad)
{
    update(QRect(100, 6 + Setup_LE_Module::kPadPitch * int(pad), 750, 46));
}

qint64 SetupDrumPadCon::FindControl(qint64 x, qint64 y) const
{
    for (int i = 0; i < kControls; ++i) {
        const QmSVirPRGCont &c = *controls_[size_t(i)];
        if (c.Visible && c.Left < x && x < c.Left + c.width && c.Top < y && y < c.Top + c.Height)
            return Setup_LE_Module::kFirst + i;
    }
    return -1;
}

void SetupDrumPadCon::paintEvent(QPaintEvent *)
{
    QPainter g(this);
    Global_Module::PaintBackground_EDIT(g, 0, 0, width(), height());
    for (const auto &c : controls_)
        if (c->Visible)
            g.drawImage(int(c->Left), int(c->Top), c->ImageQ);
    g.setPen(QColor(kSeparator));
    for (int k = 0; k <= Setup_LE_Module::kPads; ++k)
        g.drawLine(0, 5 + Setup_LE_Module::kPadPitch * k, 755, 5 + Setup_LE_Module::kPadPitch * k);
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(12);
    font.setBold(true);
    g.setFont(font);
    g.setPen(Global_Module::GetGrpCaptionColor());
    for (int p = 0; p < Setup_LE_Module::kPads; ++p)
        g.drawText(20, 24 + Setup_LE_Module::kPadPitch * p, QStringLiteral("Pad %1").arg(p + 1));
}

void SetupDrumPadCon::mousePressEvent(QMouseEvent *event)
{
    const QPoint at = event->position().toPoint();
    Cur_Cnt = FindControl(at.x(), at.y());
    if (Cur_Cnt < 0)
        return;
    QmSVirPRGCont *c = Control(Cur_Cnt);
    const bool contextual = event->button() == Qt::RightButton || (event->modifiers() & Qt::MetaModifier);
    if (!c->EH_MouseDown(0, zone(), at.x(), at.y(), contextual))
        Cur_Cnt = -1;
    Par_SetValueS(c->xIndex);
}

void SetupDrumPadCon::mouseMoveEvent(QMouseEvent *event)
{
    const QPoint at = event->position().toPoint();
    if (Cur_Cnt >= 0 && (event->buttons() & Qt::LeftButton)) {
        Control(Cur_Cnt)->EH_MouseDrag(0, zone(), at.x(), at.y());
        Par_SetValueS(Cur_Cnt);
        return;
    }
    moved_ = at;
    const qint64 n = FindControl(at.x(), at.y());
    if (n < 0)
        New_ProgramModule::ACT_READY = false;
    else
        Control(n)->EH_MouseMove(0, zone(), at.x(), at.y());
}

void SetupDrumPadCon::mouseReleaseEvent(QMouseEvent *event)
{
    if (Cur_Cnt < 0)
        return;
    const QPoint at = event->position().toPoint();
    Control(Cur_Cnt)->EH_MouseUp(0, zone(), at.x(), at.y());
    Par_SetValueS(Cur_Cnt);
}

void SetupDrumPadCon::wheelEvent(QWheelEvent *event)
{
    event->accept();
    const qint64 n = FindControl(moved_.x(), moved_.y());
    if (n < 0)
        return;
    Control(n)->EH_MouseWheel(0, zone(), moved_.x(), moved_.y(), event->angleDelta().y());
    Par_SetValueS(n);
}
