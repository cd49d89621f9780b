#include "SetupArpCon.h"

#include <QLabel>
#include <QPainter>

#include "SetupPageSkin.h"
#include "app/Notify.h"
#include "params/QmSVirPRGCont.h"
#include "setup/New_SetupModule.h"
#include "setup/SetupArpRules.h"

namespace {

constexpr int kSetupDomain = 713;

qint64 valueOf(qint64 zone, int parameter)
{
    return zone >= 0 && zone < New_SetupModule::kZones
        ? New_SetupModule::STP_PAR[size_t(zone)][size_t(parameter)]
        : 0;
}

}  // namespace

SetupArpCon::SetupArpCon(const ParamPage &page, QWidget *parent)
    : ParamPageCanvas(page, parent)
{
    SetPointerRules({ .strictFirst = true, .wheelAtLastMove = true, .clearActiveOffControls = true });
    keyZone_ = new QLabel(QStringLiteral("Key Zone:"), this);
    keyZone_->setObjectName(QStringLiteral("StaticText1"));
    keyZone_->setGeometry(183, 23, 54, 20);
    keyZone_->setStyleSheet(QStringLiteral("color: #F5F5F5; font-size: 11px;"));
    connect(&NOTIFY(), &Notify::parameterChanged, this, [this](int domain, int, int zone, int number) {
        if (domain == kSetupDomain && zone == second())
            follow(number);
    });
    connect(&NOTIFY(), &Notify::setupZoneChanged, this, [this](int zone) {
        if (zone == second())
            UpdateAR(zone);
    });
}

void SetupArpCon::ContextChanged()
{
    UpdateAR(second());
}

void SetupArpCon::follow(int parameter)
{
    const qint64 zone = second();
    if (parameter == SetupArpRules::kShiftPattern)
        for (auto [p, shown] : SetupArpRules::ShiftRule(valueOf(zone, parameter)))
            Par_SetVisibleS(p, shown);
    else if (parameter == SetupArpRules::kVelocity)
        for (auto [p, shown] : SetupArpRules::VelocityRule(valueOf(zone, parameter)))
            Par_SetVisibleS(p, shown);
}

void SetupArpCon::UpdateAR(qint64 zone)
{
    for (auto [p, shown] : SetupArpRules::ShiftRule(valueOf(zone, SetupArpRules::kShiftPattern)))
        Par_SetVisibleS(p, shown);
    for (auto [p, shown] : SetupArpRules::VelocityRule(valueOf(zone, SetupArpRules::kVelocity)))
        Par_SetVisibleS(p, shown);
    Refresh();
}

void SetupArpCon::Par_SetValueS(int parameter)
{
    if (const QmSVirPRGCont *c = Control(parameter); c && c->Visible)
        RefreshParameter(kSetupDomain, parameter);
}

void SetupArpCon::Par_SetVisibleS(int parameter, bool show)
{
    QmSVirPRGCont *c = Control(parameter);
    if (!c)
        return;
    c->Visible = show;
    if (show) {
        cleared_.erase(parameter);
        RefreshParameter(kSetupDomain, parameter);
    } else {
        cleared_.insert(parameter);
    }
    // The page is painted whole from its background up, so a hidden control leaves only its
    // cleared place.
    update(QRect(int(c->Left), int(c->Top), int(c->width), int(c->Height)));
}

void SetupArpCon::paintEvent(QPaintEvent *event)
{
    ParamPageCanvas::paintEvent(event);
    QPainter g(this);
    for (int p : cleared_)
        if (const QmSVirPRGCont *c = Control(p))
            g.fillRect(QRect(int(c->Left), int(c->Top), int(c->width), int(c->Height)),
                SetupPageSkin::Colour(New_SetupModule::kSkinFrameColour));
    SetupPageSkin::Paint(g, New_SetupModule::kArpFrames, New_SetupModule::kArpTexts);
}
