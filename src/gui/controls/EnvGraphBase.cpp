/*
 * Draws a seven-point curve over a grid and turns pointer drags into time and level changes. The
 * setters store a value, refresh the scales and rerun placeX or placeY, which turn values into XX
 * and YY and copy points 1 to 7 into the outline XY; Paint_Me then only reads those arrays. MaxX
 * and MaxY must be set before Initialize, which needs them for the scales and the start level.
 */
#include "EnvGraphBase.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPolygon>

#include "controls/EnvelopeMath.h"
#include "controls/Global_Module_Theme.h"
#include "controls/ShadedFace.h"
#include "params/Vyx_Labels_Module.h"

EnvGraphBase::EnvGraphBase(Variant variant, QWidget *parent) : EnvelopeGraph(parent), variant_(variant) {}

void EnvGraphBase::updateScales()
{
    ScaleY = EnvelopeMath::ScaleY(EHeight, MaxY, MinY);
    ScaleX = EnvelopeMath::EnvelopeScaleX(EWidth, MaxX);
}

// Point k has its x in the odd slot 2k + 3 and its y in the slot after it: point 1 is at XY[5] and
// XY[6], point 7 at XY[17] and XY[18].
void EnvGraphBase::placeX()
{
    EnvelopeMath::RunningX(ValueX, XX, 10, ScaleX);
    for (int k = 1; k <= 7; ++k)
        XY[2 * k + 3] = XX[k];
}

void EnvGraphBase::placeY()
{
    for (int k = 0; k <= 10; ++k)
        YY[k] = EnvelopeMath::LevelY(EHeight, ValueY[k], ScaleY);
    for (int k = 1; k <= 7; ++k)
        XY[2 * k + 4] = YY[k];
    XY[20] = YY[7];
}

void EnvGraphBase::Initialize(qint64 left, qint64 top, qint64 width, qint64 height)
{
    setUp(left, top, width, height, 7);
    NumberOfLines = 6;
    updateScales();
    // Times a host set before the graph opened are placed with the picture's own scale.
    placeX();
    // Has to come before XY[4] takes YY[0], as placeY does not copy point 0. A start level above
    // MaxY is dropped.
    SetValueY(0, variant_.startLevel);
    // These corners lie outside the picture, so the sides and base of the outline are clipped.
    XY[1] = -1;
    XY[2] = EHeight + 2;
    XY[3] = -1;
    XY[4] = YY[0];
    XY[19] = EWidth + 2;
    XY[20] = EHeight + 2;
    XY[21] = EWidth + 2;
    XY[22] = EHeight + 2;
}

void EnvGraphBase::SetValueX(qint64 index, qint64 value)
{
    if (index <= 0 || index >= qint64(ValueX.size()))
        return;
    ValueX[index] = value;
    updateScales();
    placeX();
}

void EnvGraphBase::SetValueY(qint64 index, qint64 value)
{
    if (value < 0 || value > MaxY || index < 0 || index >= qint64(ValueY.size()))
        return;
    ValueY[index] = value;
    updateScales();
    placeY();
}

// With an offset of 100, a held level of 150 is shown as 50 and one of 30 as -70.
QString EnvGraphBase::HeldLabel() const
{
    return Vyx_Labels_Module::PEPASR(ValueX[DownIndex]) + QStringLiteral(" , ")
         + Vyx_Labels_Module::PEPPERCENT(ValueY[DownIndex] - variant_.shownOffset);
}

void EnvGraphBase::Paint_Me(bool redraw)
{
    if (SLF.isNull())
        return;
    using ShadedFace::Line;
    const int W = int(EWidth), H = int(EHeight);
    QPainter g(&SLF);
    g.fillRect(0, 0, W, H, EnvColor_B);
    Line(g, 1, 2, W, 2, EnvColor_G);
    Line(g, 1, 2, 1, H - 3, EnvColor_G);
    Line(g, 1, H - 3, W, H - 3, EnvColor_G);
    // H = 104 gives 25, so the lines fall at 27, 52 and 77, between the frame's 2 and 101.
    const int c = (H - 4) / 4;
    for (int k = 1; k <= 3; ++k)
        Line(g, 1, k * c + 2, W, k * c + 2, EnvColor_G);

    QPolygon outline;
    for (int i = 1; i <= 21; i += 2)
        outline << QPoint(int(XY[i]), int(XY[i + 1]));
    const QColor fill = fillColour();
    g.setPen(Qt::NoPen);
    g.setBrush(fill);
    g.drawPolygon(outline);
    g.setBrush(Qt::NoBrush);
    for (int i = 1; i <= 7; ++i)
        Line(g, int(XX[i]), 0, int(XX[i]), int(YY[i]), fill);
    // Below its point each line takes the back colour, to show against the fill.
    for (int i = 1; i <= 7; ++i)
        Line(g, int(XX[i]), int(YY[i]), int(XX[i]), H, EnvColor_B);

    g.setPen(QPen(EnvColor_D, 1));
    g.drawPolygon(outline);
    g.setPen(Qt::NoPen);
    g.setBrush(EnvColor_D);
    for (qint64 i = 0; i <= NumberOfLines + 1 && i < qint64(Box.size()); ++i)
        if (Box[i])
            g.drawEllipse(QRectF(XX[i] - 2, YY[i] - 2, 4, 4));
    finishPicture(g, Down ? HeldLabel() : QString(), redraw);
}

void EnvGraphBase::mouseMoveEvent(QMouseEvent *event)
{
    if (!DragOn)
        return;
    const qint64 x = qint64(event->position().x()), y = qint64(event->position().y());
    const qint64 j = DownIndex;
    if (x != xxx) {
        xxx = x;
        const qint64 t = EnvelopeMath::DragValue(DValX, x - CurrentX, MaxX);
        if (t == ValueX[j])
            return;
        SetValueX(j, t);
        emit ValueChangedX(j, ValueX[j]);
    }
    if (y == yyy) {
        Paint_Me(true);
        return;
    }
    if (SkipY[j])
        return;
    yyy = y;
    // Screen y grows downwards, hence the swapped difference: a press at 80 moved to 60 is a
    // travel of +20.
    const qint64 l = EnvelopeMath::DragValue(DvalY, CurrentY - y, MaxY);
    if (l == ValueY[j])
        return;
    SetValueY(j, l);
    emit ValueChangedY(j, ValueY[j]);
    Paint_Me(true);
}
