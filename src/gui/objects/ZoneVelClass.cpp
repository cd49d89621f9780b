/*
 * Holds a low and a high velocity, draws them as the lit stretch of an upright bar and edits them
 * by drag or wheel. Velocity grows upward while y grows downward, so a grab stores 127 minus the
 * value and the drag turns the result back. TOne tells which end a drag moves, and BorT, set by
 * the last hover, which end the wheel moves. Both go through step, which keeps the ends in order.
 */
#include "ZoneVelClass.h"

#include <QPainter>
#include <algorithm>

#include "controls/Global_Module_Theme.h"
#include "controls/KeyRangeGeometry.h"
#include "controls/Visual_Par_Module.h"

ZoneVelClass::ZoneVelClass(QWidget *parent)
    : LookPage(parent)
{
    setAttribute(Qt::WA_TranslucentBackground);
    setFocusPolicy(Qt::NoFocus);
    setMouseTracking(true);
    LabP = Visual_Par_Module::DrawBevelGlobal(32, 14);
}

void ZoneVelClass::Set_Zone(qint64 low, qint64 high)
{
    VelB = mValueB = low;
    VelT = mValueT = high;
    reDraw(false);
}

void ZoneVelClass::reDraw(bool)
{
    update();
}

QImage ZoneVelClass::SetVelZone() const
{
    QImage bar(20, 130, QImage::Format_ARGB32_Premultiplied);
    bar.fill(QColor(53, 53, 53));
    QPainter p(&bar);
    p.setPen(QColor(116, 116, 116));
    p.drawRect(0, 0, 19, 129);
    // The stored velocities are drawn as they are: past 127 or below 0 the lit rectangle covers
    // the outline's row; a reversed range lights nothing.
    const qint64 top = KeyRangeGeometry::VelocityRow(VelT), bottom = KeyRangeGeometry::VelocityRow(VelB);
    if (VelT >= VelB) {
        // Both rows count as lit, hence the + 1: with equal ends the rows coincide and one row
        // still shows.
        const QRect lit(1, int(top), 18, int(bottom - top + 1));
        p.fillRect(lit, Global_Module::GetColor_Envelope_Fill());
        p.setPen(Global_Module::GetColor_Envelope_Draw());
        // A one-pixel pen draws the outline one pixel beyond the rectangle's width and height;
        // shrinking it by one keeps the outline on the filled area.
        p.drawRect(lit.adjusted(0, 0, -1, -1));
    }
    return bar;
}

void ZoneVelClass::Set_VelZone(QPainter &g, qint64 low, qint64 high)
{
    VelB = mValueB = low;
    VelT = mValueT = high;
    QFont f = g.font();
    f.setPixelSize(11);
    g.setFont(f);
    g.setPen(QColor(203, 203, 203));
    g.drawText(1, 8, Caption);
    g.drawImage(0, 15, SetVelZone());
    g.drawImage(23, 15, LabP);
    // The bar ends at 15 + 130 = 145, and so does this plate, at 131 + 14.
    g.drawImage(23, 131, LabP);
    g.setPen(QColor(255, 255, 240));
    const QString top = QString::number(VelT), bottom = QString::number(VelB);
    g.drawText(int(KeyRangeGeometry::PlateTextX(top.size())), 26, top);
    g.drawText(int(KeyRangeGeometry::PlateTextX(bottom.size())), 142, bottom);
}

void ZoneVelClass::PaintLook(QPainter &g, int)
{
    g.save();
    Set_VelZone(g, VelB, VelT);
    g.restore();
}

void ZoneVelClass::step(bool top, qint64 v)
{
    // Meeting the other end is allowed, crossing it is not: with VelB 40, a top of 40 is taken and
    // 39 is dropped without a signal.
    if (top && v >= VelB) {
        mValueT = v;
        emit ValueChangedT(v);
        Set_Zone(VelB, v);
    } else if (!top && v <= VelT) {
        mValueB = v;
        emit ValueChangedB(v);
        Set_Zone(v, VelT);
    }
}

bool ZoneVelClass::PressLook(int, const QPoint &at, bool contextual)
{
    // Cleared first, so a press that grabs no plate also ends an earlier grab and later drags do
    // nothing.
    held_ = false;
    const qint64 y = at.y();
    if (contextual) {
        emit Pop();
        return false;
    }
    if (y <= 18) {
        emit Click();
        return false;
    }
    // Only y counts, so a plate's rows respond across the whole width; a press between or below
    // the plates raises nothing.
    if (y >= 19 && y <= 32)
        TOne = true;
    else if (y >= 130 && y <= 145)
        TOne = false;
    else
        return false;
    BackValue = 127 - (TOne ? mValueT : mValueB);
    // The value of the last drag step is kept: a new grab's first step onto it announces nothing.
    knobindex = y;
    held_ = true;
    return true;
}

void ZoneVelClass::DragLook(int, const QPoint &at)
{
    if (!held_)
        return;
    // Grabbed at y 25 with value 100, BackValue is 27; at y 35 this gives 127 - (27 + 35 - 25) =
    // 90, ten less for ten pixels down.
    const qint64 v = std::clamp<qint64>(127 - (BackValue + at.y() - knobindex), 1, 127);
    if (v == nValue)
        return;
    nValue = v;
    step(TOne, v);
}

void ZoneVelClass::HoverLook(int, const QPoint &at)
{
    const qint64 y = at.y();
    if (y >= 14 && y <= 32) {
        setCursor(Qt::SizeVerCursor);
        BorT = QStringLiteral("T");
    } else if (y >= 130 && y <= 145) {
        setCursor(Qt::SizeVerCursor);
        BorT = QStringLiteral("B");
    } else {
        BorT.clear();
        unsetCursor();
    }
}

void ZoneVelClass::ReleaseLook(int, const QPoint &)
{
    held_ = false;
}

// The end whose plate the pointer rests on; the turn goes on to the host.
bool ZoneVelClass::WheelLook(int, const QPoint &, qint64 s)
{
    // Starts from mValueB, which Set_Zone also sets, so a turn carries on from a range the host
    // has just shown.
    if (BorT == QLatin1String("B"))
        step(false, std::clamp<qint64>(mValueB + s, 0, 127));
    else if (BorT == QLatin1String("T"))
        step(true, std::clamp<qint64>(mValueT + s, 0, 127));
    return false;
}
