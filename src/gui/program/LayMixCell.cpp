/*
 * Turns a cell's value into its label text and repaints only when that text changes; pointer
 * events go to the base class first, then out as signals.
 */
#include "LayMixCell.h"
#include "controls/FocusRing.h"

#include <QPainter>
#include <QStyle>

#include "params/GEN_StrLayer_Module.h"

void LayMixCell::valueShown()
{
    QString text;
    // Domain 99 takes precedence over layerLabelX; without either, the bare number is shown.
    if (Domain == 99)
        text = GEN_StrLayer_Module::LayerParamName(mValue);
    else if (layerLabelX)
        text = layerLabelX(Index, ParamType, mValue);
    else
        text = QString::number(mValue);
    if (text == ValueLabel)
        return;
    ValueLabel = text;
    update();
}

void LayMixCell::enterEvent(QEnterEvent *event)
{
    ParameterLAY::enterEvent(event);
    emit MouseEnter();
}

void LayMixCell::leaveEvent(QEvent *event)
{
    ParameterLAY::leaveEvent(event);
    emit MouseExit();
}

void LayMixCell::PaintOverlay(QPainter &p)
{
    if (!FocusRing || !hasFocus())
        return;
    DrawFocusRing(p, *this);
}
