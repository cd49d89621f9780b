/*
 * Keeps a setup page in step with its zone's stored values. A change of context or of the whole
 * zone runs UpdateAR, which applies everything; a change of one parameter runs follow, which
 * updates only what depends on it. Both show or hide controls through Par_SetVisibleS, which
 * records the hidden ones in filled_, and PaintBackdrop covers their places with the frame colour.
 */
#include "SetupArpCon.h"

#include <QLabel>
#include <QPainter>

#include "SetupKeyRange.h"
#include "SetupPageSkin.h"
#include "SetupWidgetPlaces.h"
#include "SetupWidgets.h"
#include "app/Notify.h"
#include "controls/WidgetPlacement.h"
#include "params/QmSVirPRGCont.h"
#include "setup/New_SetupModule.h"
#include "setup/SetupArpRules.h"

namespace {

constexpr int kKeyLow = 1032, kKeyHigh = 1033;

// A zone out of range reads as 0, but the parameter is not checked and must be a valid index into
// the zone's values.
qint64 valueOf(qint64 zone, int parameter)
{
    return zone >= 0 && zone < New_SetupModule::kZones
        ? New_SetupModule::STP_PAR[size_t(zone)][size_t(parameter)]
        : 0;
}

}  // namespace

SetupArpCon::SetupArpCon(const ParamPage &page, QWidget *parent)
    : SetupPageCon(page, parent)
{
    SetList(New_SetupModule::kArpList);
    SetRedrawsHidden(false);
    SetSkin(New_SetupModule::kArpFrames, New_SetupModule::kArpTexts);
    keys_ = new SetupKeyRange(*this, RectOf(SetupWidgetPlaces::kArpKeyStrip),
        RectOf(SetupWidgetPlaces::kArpLearnButton), kKeyLow, kKeyHigh, QStringLiteral("S432"));
    keyZone_ = new QLabel(QStringLiteral("Key Zone:"), this);
    keyZone_->setObjectName(QStringLiteral("StaticText1"));
    Place(*keyZone_, SetupWidgetPlaces::kArpKeyZone);
    keyZone_->setStyleSheet(QStringLiteral("color: #F5F5F5;"));
    keyZone_->setFont(SetupWidgets::SystemFont(11));
    // The signal reports changes of other domains and zones too; only those of the zone shown here
    // matter.
    connect(&NOTIFY(), &Notify::parameterChanged, this, [this](int domain, int, int zone, int number) {
        if (domain == kSetupDomain && zone == Zone())
            follow(number);
    });
    connect(&NOTIFY(), &Notify::setupZoneChanged, this, [this](int zone) {
        if (zone == Zone())
            UpdateAR(zone);
    });
}

void SetupArpCon::ContextChanged()
{
    ZIndex = Zone();
    UpdateAR(Zone());
}

void SetupArpCon::follow(int parameter)
{
    const qint64 zone = Zone();
    // The key range is checked first; a parameter that is neither part of it nor the source of a
    // rule changes nothing here.
    if (keys_->Holds(parameter))
        keys_->Follow();
    else if (parameter == SetupArpRules::kShiftPattern)
        for (auto [p, shown] : SetupArpRules::ShiftRule(valueOf(zone, parameter)))
            Par_SetVisibleS(p, shown);
    else if (parameter == SetupArpRules::kVelocity)
        for (auto [p, shown] : SetupArpRules::VelocityRule(valueOf(zone, parameter)))
            Par_SetVisibleS(p, shown);
}

void SetupArpCon::UpdateAR(qint64 zone)
{
    // Any value may differ after a zone change, so the key strip and both visibility rules are
    // brought up to date before the page is refreshed.
    keys_->Follow();
    for (auto [p, shown] : SetupArpRules::ShiftRule(valueOf(zone, SetupArpRules::kShiftPattern)))
        Par_SetVisibleS(p, shown);
    for (auto [p, shown] : SetupArpRules::VelocityRule(valueOf(zone, SetupArpRules::kVelocity)))
        Par_SetVisibleS(p, shown);
    Refresh();
}

void SetupArpCon::Par_SetVisibleS(int parameter, bool visible)
{
    // A parameter without a control on this page has no place to cover, so it is not recorded.
    if (Control(parameter)) {
        if (visible)
            filled_.remove(parameter);
        else
            filled_.insert(parameter);
    }
    SetupPageCon::Par_SetVisibleS(parameter, visible);
}

void SetupArpCon::PaintBackdrop(QPainter &g)
{
    // The page's picture is built again whenever it is painted at a new size, and a built picture
    // holds no fills: those made before (the rules applied as the page is first shown) are gone.
    if (size() != builtFor_) {
        builtFor_ = size();
        filled_.clear();
    }
    // The picture goes down first; fills painted before it would be covered.
    SetupPageCon::PaintBackdrop(g);
    // Visible is checked again at paint time, so a control shown since it was recorded is not
    // painted over.
    for (int p : filled_)
        if (const QmSVirPRGCont *c = Control(p); c && !c->Visible)
            g.fillRect(QRect(int(c->Left), int(c->Top), int(c->width), int(c->Height)),
                SetupPageSkin::Colour(New_SetupModule::kSkinFrameColour));
}
