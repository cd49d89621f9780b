#include "LayMixCell.h"
#include "controls/FocusRing.h"

#include <QPainter>
#include <QStyle>

#include "params/GEN_StrLayer_Module.h"

QString LayMixCell::valueLabelText()
{
    if (Domain == 99)
        ValueLabel = GEN_StrLayer_Module::LayerParamName(mValue);
    else if (layerLabelX)
        ValueLabel = layerLabelX(Index, ParamType, mValue);
    else
        ValueLabel = QString::number(mValue);
    return ValueLabel;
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
