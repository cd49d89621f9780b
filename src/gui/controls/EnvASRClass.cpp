/*
 * Draws a three-point envelope into the SLF picture and lets the points be dragged sideways. Times
 * in ValueX become positions in XX, which are copied into XY, the outline that Paint_Me fills;
 * ValueY only feeds YY, which places the held point's text and not the outline. MaxX and MaxY have
 * to be set before Initialize runs, since the scales and the range check in SetValueY use them.
 */
#include "EnvASRClass.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPolygon>

#include "controls/EnvelopeMath.h"
#include "controls/Global_Module_Theme.h"
#include "controls/ShadedFace.h"
#include "params/Vyx_Labels_Module.h"

void EnvASRClass::updateScales()
{
    ScaleY = EnvelopeMath::ScaleY(EHeight, MaxY, MinY);
    ScaleX = EnvelopeMath::AsrScaleX(EWidth, MaxX);
}

void EnvASRClass::Initialize(qint64 left, qint64 top, qint64 width, qint64 height)
{
    setUp(left, top, width, height, 3);
    NumberOfLines = 3;
    updateScales();
    SetValueX(1, ValueX[1]);
    SetValueY(0, 0);
    SetValueY(1, 0);
    SetValueY(2, 100);
    const qint64 H = EHeight, W = EWidth;
    // XY[0] holds no coordinate: x and y pairs start at index 1, so XX[1] to XX[3] sit at 5, 7 and
    // 9, the slots SetValueX rewrites. XX must be current by now.
    XY = {0, 0, H + 3, 0, H - 10, XX[1], H - 10, XX[2], 2, XX[3], H - 10, W, H - 10, W, H + 3};
}

void EnvASRClass::SetValueX(qint64 index, qint64 value)
{
    if (index <= 0 || index >= qint64(ValueX.size()))
        return;
    ValueX[index] = value;
    updateScales();
    EnvelopeMath::RunningX(ValueX, XX, 3, ScaleX);
    XY[5] = XX[1];
    XY[7] = XX[2];
    XY[9] = XX[3];
}

void EnvASRClass::SetValueY(qint64 index, qint64 value)
{
    if (value < 0 || value > MaxY || index < 0 || index >= qint64(ValueY.size()))
        return;
    ValueY[index] = value;
    updateScales();
    for (int i = 0; i <= 10; ++i)
        YY[i] = EnvelopeMath::LevelY(EHeight, ValueY[i], ScaleY);
}

void EnvASRClass::Paint_Me(bool refresh)
{
    if (SLF.isNull())
        return;
    using ShadedFace::Line;
    const int W = int(EWidth), H = int(EHeight);
    QPainter g(&SLF);
    g.fillRect(0, 0, W, H, EnvColor_B);
    QPolygon shape;
    for (int i = 1; i <= 13; i += 2)
        shape << QPoint(int(XY[i]), int(XY[i + 1]));
    const QColor fill = AltCol ? EnvColor_FA : EnvColor_F;
    const QColor line = AltCol ? EnvColor_DA : EnvColor_D;
    g.setPen(Qt::NoPen);
    g.setBrush(fill);
    g.drawPolygon(shape);
    g.setBrush(Qt::NoBrush);
    Line(g, int(XX[1]), 0, int(XX[1]), H - 10, fill);
    Line(g, int(XX[3]), 0, int(XX[3]), H - 10, fill);
    g.setPen(QPen(line, 1));
    g.drawPolygon(shape);
    Line(g, int(XX[2]), 2, int(XX[2]), H, line);
    Line(g, int(XX[1]), H - 10, int(XX[1]), H, EnvColor_B);
    Line(g, int(XX[3]), H - 10, int(XX[3]), H, EnvColor_B);
    finishPicture(g, Down ? Vyx_Labels_Module::PEPASR(ValueX[DownIndex]) : QString(), refresh);
}

void EnvASRClass::mouseMoveEvent(QMouseEvent *event)
{
    if (!DragOn)
        return;
    const qint64 x = qint64(event->position().x());
    if (x == xxx) {
        Paint_Me(true);
        return;
    }
    xxx = x;
    // Travel is counted from the press, not from the previous move, so missed moves lose nothing.
    const qint64 v = EnvelopeMath::DragValue(DValX, x - CurrentX, MaxX);
    if (v == ValueX[DownIndex])
        return;
    SetValueX(DownIndex, v);
    // Emitted after the value is stored and before the repaint, so a slot reads the new time.
    emit ValueChangedX(DownIndex, ValueX[DownIndex]);
    Paint_Me(true);
}
