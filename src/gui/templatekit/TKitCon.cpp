/*
 * Holds the macro controls of the kit canvas in numbered order and hands them out for use.
 * CntCount tells how many from the front are in use; NewProject hides the rest without deleting
 * them, and AddControl takes them up again before it makes new ones. The constructor makes member
 * 0, which Event_Open and NewProject use without asking whether it exists.
 */
#include "TKitCon.h"

#include "TKitProp.h"
#include "TKitWindow.h"
#include "controls/WidgetPlacement.h"
#include "params/GEN_StrLayer_Module.h"
#include "templatekit/KitMath.h"

namespace {

// clang-format off
// Where the kit canvas stands and where a new member starts, before it is moved where it belongs.
struct KitCanvasPlaces
{
    WidgetPlace canvas, member;
};
constexpr KitCanvasPlaces kPlaces{
    .canvas = {.left = 0, .top = 0, .width = 1016, .height = 300},
    .member = {.left = 0, .top = 0, .width = 59, .height = 100},
};
// clang-format on

}  // namespace

TKitCon::TKitCon(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("KitC"));
    setAttribute(Qt::WA_NoSystemBackground);
    setFocusPolicy(Qt::NoFocus);
    Place(*this, kPlaces.canvas);
    newMember();
}

TKitCon::~TKitCon() = default;

ParameterKIT *TKitCon::ParK(qint64 i) const
{
    return i >= 0 && i < members_.size() ? members_[i] : nullptr;
}

ParameterKIT *TKitCon::newMember()
{
    auto *c = new ParameterKIT(this);
    c->setObjectName(QStringLiteral("ParK"));
    // Taken before the append, so the number equals the place in the list.
    c->Index = members_.size();
    Place(*c, kPlaces.member);
    connect(c, &ParameterKIT::Right_Click, this, &TKitCon::ParK_Right_Click);
    connect(c, &ParameterKIT::ShowMenu, this, &TKitCon::ParK_ShowMenu);
    connect(c, &ParameterKIT::MouseIn, this, &TKitCon::ParK_MouseIn);
    members_.append(c);
    c->show();
    return c;
}

void TKitCon::fresh(ParameterKIT &c)
{
    c.Min = qint64(0);
    c.Max = qint64(100);
    c.CntType = qint64(ParameterKIT::Knob);
    c.Caption = QStringLiteral("Untitled");
}

void TKitCon::Event_Open()
{
    ParameterKIT &c = *ParK(0);
    fresh(c);
    c.Init();
    GEN_StrLayer_Module::LoadKLYRLabels();
    CntCount = 1;
}

void TKitCon::AddControl(bool)
{
    const qint64 n = CntCount;
    ParameterKIT *c = ParK(n);
    const bool reused = c != nullptr;
    if (!c)
        c = newMember();
    fresh(*c);
    // A control used before may still hold the targets of its earlier use.
    if (reused)
        c->PCount = qint64(0);
    // Comes after fresh, as the layout depends on type, range and caption.
    c->Init();
    c->move(KitMath::HomeCell(n));
    c->show();
    CntCount = n + 1;
    resize(width(), int(KitMath::CanvasHeight(CntCount)));
    TKit().TKitP()->ShowMe(n);
}

void TKitCon::SetControl(qint64 n)
{
    // Grows the list by one at most, so controls have to be asked for in order; a number further
    // on does nothing. CntCount is left to the caller.
    if (!ParK(n) && n == members_.size())
        newMember();
    ParameterKIT *c = ParK(n);
    if (!c)
        return;
    const QPoint home = KitMath::HomeCell(n);
    c->SetBounds(QRect(home.x(), home.y(), 100, 100));
    c->show();
}

void TKitCon::MakeNew()
{
    newMember();
}

void TKitCon::NewProject()
{
    for (qint64 i = 1; i < CntCount; ++i)
        if (ParameterKIT *c = ParK(i))
            c->hide();
    ParameterKIT &c = *ParK(0);
    c.hide();
    fresh(c);
    c.PCount = qint64(0);
    c.Init();
    c.show();
    CntCount = 1;
}
