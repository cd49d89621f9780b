/*
 * Shows the pad rows from one flat placement table in which each pad owns a block of kFields
 * entries. definePad copies a pad's placements into its controls. UpdateDP first has
 * Setup_LE_Module::ApplyMode choose the placements from the pad's stored mode, while RebuildPad
 * relies on that having happened already. Values come from the current zone; a change in it
 * redraws one field, and a zone change redraws all pads if the page is visible.
 */
#include "SetupDrumPadCon.h"

#include <QPainter>

#include "app/Declaration_Module.h"
#include "app/Notify.h"
#include "controls/Global_Module_Theme.h"
#include "params/ParamControlDefinition.h"
#include "params/QmSVirPRGCont.h"
#include "setup/New_SetupModule.h"
#include "setup/Setup_LE_Module.h"

namespace {

constexpr int kSetupDomain = 713;
constexpr QRgb kSeparator = 0x4A4E60;

int zone()
{
    return Declaration_Module::CUR_Zone;
}

// Every pad starts with the mode selector alone.
std::span<const ParamPlace> startingPlaces()
{
    // The placements are needed by the base class constructor, before this class's body runs, so
    // the module is initialized here.
    Setup_LE_Module::Initialize();
    return Setup_LE_Module::Places();
}

}  // namespace

SetupDrumPadCon::SetupDrumPadCon(QWidget *parent)
    : ParamPageCanvas(kSetupDomain, startingPlaces(), parent)
{
    setObjectName(QStringLiteral("SetupDrumPadCon"));
    // The wheel turns the field under the pointer where it turns, also when the page came up
    // under a pointer that has not moved since.
    SetPointerRules({ .strictFirst = true, .clearActiveOffControls = true });
    resize(940, 400);
    for (qint64 pad = 0; pad < Setup_LE_Module::kPads; ++pad)
        definePad(pad);
    // The domain holds more parameters than this page, so a change counts only if it is for the
    // current zone and has a control here.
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

void SetupDrumPadCon::Follow()
{
    // The context is set again only when the current zone differs from the one held.
    if (second() != zone())
        SetContext(0, zone());
}

void SetupDrumPadCon::definePad(qint64 pad)
{
    const auto places = Setup_LE_Module::Places();
    for (int f = 0; f < Setup_LE_Module::kFields; ++f) {
        // Pad 0 starts at entry 0, pad 1 at kFields, and so on; parameter numbers step by the same
        // stride from kFirst.
        const int i = int(pad) * Setup_LE_Module::kFields + f;
        const ParamPlace &place = places[size_t(i)];
        QmSVirPRGCont *c = Control(place.number);
        if (!c)
            continue;
        ParamControlDefinition::Define(*c, kSetupDomain, *Setup_LE_Module::Definition(place.number), place);
        // The pad's mode decides through the placement which fields show, so visibility is copied
        // along with the definition.
        c->Visible = place.visible;
    }
}

void SetupDrumPadCon::RebuildPad(qint64 pad)
{
    // A pad number out of range is ignored.
    if (pad < 0 || pad >= Setup_LE_Module::kPads)
        return;
    definePad(pad);
    const qint64 first = Setup_LE_Module::kFirst + pad * Setup_LE_Module::kFields;
    // Only the first kDrawnFields of the pad's kFields numbers have their values set.
    for (int f = 0; f < Setup_LE_Module::kDrawnFields; ++f)
        Par_SetValueS(first + f);
    RefreshDP(pad);
}

void SetupDrumPadCon::UpdateDP()
{
    for (qint64 pad = 0; pad < Setup_LE_Module::kPads; ++pad) {
        // The pad's first parameter holds its mode. The zone is checked before it indexes STP_PAR;
        // outside 0-15 the fields stay as they are, though their values are still set again.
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
    QmSVirPRGCont *c = Control(int(param));
    if (!c)
        return;
    c->ValueText(0, zone());
    // Only the control's own rectangle is scheduled for repainting.
    update(QRect(int(c->Left), int(c->Top), int(c->width), int(c->Height)));
}

void SetupDrumPadCon::RefreshDP(qint64 pad)
{
    // The band starts at x 100, leaving out the pad caption at x 20, which does not depend on any
    // value.
    update(QRect(100, 6 + Setup_LE_Module::kPadPitch * int(pad), 750, 46));
}

qint64 SetupDrumPadCon::FindControl(qint64 x, qint64 y) const
{
    const QmSVirPRGCont *c = At(ControlAt(QPoint(int(x), int(y))));
    return c ? c->xIndex : -1;
}

void SetupDrumPadCon::PaintBackdrop(QPainter &g)
{
    Global_Module::PaintBackground_EDIT(g, 0, 0, width(), height());
}

void SetupDrumPadCon::PaintOverlay(QPainter &g)
{
    g.setPen(QColor(kSeparator));
    // The loop runs one past the last pad so that the bottom row is closed by a line too.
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

void SetupDrumPadCon::Pressed(int index, bool pressed)
{
    // A press must come with the index of an existing control, as the result is used unchecked.
    // Releasing sets -1.
    Cur_Cnt = pressed ? At(index)->xIndex : -1;
}
