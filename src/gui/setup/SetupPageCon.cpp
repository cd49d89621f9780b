/*
 * Gives the setup pages their common pointer rules, redraw filters, background and skin.
 * Par_SetValueS passes a value change through the page's list and the hidden-control rule before
 * it refreshes and redraws, while Par_SetVisibleS skips both filters. RestoreMe and HideMe move a
 * page between its shown and parked places.
 */
#include "SetupPageCon.h"

#include <QPainter>
#include <algorithm>

#include "SetupPageSkin.h"
#include "controls/WithinParent.h"

#include "params/QmSVirPRGCont.h"

SetupPageCon::SetupPageCon(const ParamPage &page, QWidget *parent)
    : ParamPageCanvas(page, parent)
{
    applyRules();
}

SetupPageCon::SetupPageCon(int domain, std::span<const ParamPlace> places, QWidget *parent)
    : ParamPageCanvas(domain, places, parent)
{
    applyRules();
}

void SetupPageCon::applyRules()
{
    SetPointerRules({ .strictFirst = true, .wheelAtLastMove = true, .clearActiveOffControls = true });
}

int SetupPageCon::FindControl(qint64 x, qint64 y) const
{
    const QmSVirPRGCont *c = At(ControlAt(QPoint(int(x), int(y))));
    return c ? int(c->xIndex) : -1;
}

bool SetupPageCon::Lists(int parameter) const
{
    return listed_.empty() || std::find(listed_.begin(), listed_.end(), parameter) != listed_.end();
}

void SetupPageCon::Par_SetValueS(int parameter)
{
    if (!Lists(parameter))
        return;
    // This returns before the value is taken, so a control skipped here catches up through the
    // refresh in Par_SetVisibleS.
    if (const QmSVirPRGCont *c = Control(parameter); c && !c->Visible && !redrawsHidden_)
        return;
    RefreshParameter(kSetupDomain, parameter);
    if (const QmSVirPRGCont *c = Control(parameter))
        reDrawRect(c->Left, c->Top, c->ImageQ.width(), c->ImageQ.height(), false);
}

void SetupPageCon::Par_SetVisibleS(int parameter, bool visible)
{
    QmSVirPRGCont *c = Control(parameter);
    if (!c)
        return;
    c->Visible = visible;
    if (visible)
        RefreshParameter(kSetupDomain, parameter);
    // repaint draws at once, unlike the queued update in reDrawRect, so the flag and the value
    // must already be set here.
    repaint(QRect(int(c->Left), int(c->Top), int(c->width), int(c->Height)));
}

void SetupPageCon::reDrawRect(qint64 x, qint64 y, qint64 w, qint64 h, bool)
{
    update(QRect(int(x), int(y), int(w), int(h)));
}

void SetupPageCon::RestoreMe()
{
    // A page without a place is not moved, but it is still made visible below.
    if (const QRect place = ShownPlace(); !place.isEmpty()) {
        setGeometry(place);
        DrawWithinParent(this);
    }
    setVisible(true);
}

void SetupPageCon::HideMe()
{
    // A page without a place is neither hidden nor parked.
    if (ShownPlace().isEmpty())
        return;
    setVisible(false);
    setGeometry(HiddenPlace());
}

void SetupPageCon::PaintBackdrop(QPainter &g)
{
    g.fillRect(rect(), QColor(0x14, 0x16, 0x18));
}

void SetupPageCon::PaintOverlay(QPainter &g)
{
    SetupPageSkin::Paint(g, frames_, texts_);
}
