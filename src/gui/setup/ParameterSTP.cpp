#include "ParameterSTP.h"

#include "params/ValueListBuilders.h"

ParameterSTP::ParameterSTP(QWidget *parent)
    : ParameterANY(parent)
{
}

void ParameterSTP::SetValue(qint64 v)
{
    if (CntType == kLed && v >= Min && v != nValue)
        ValueLabel = v > 0 ? QStringLiteral("ON") : QStringLiteral("OFF");
    // The LED is repainted as well: its picture shows the value.
    CanvasParameter::SetValue(v);
}

void ParameterSTP::setValue(qint64 v)
{
    mValue = v;
    SetValue(v);
}

void ParameterSTP::setValueQ(qint64 v)
{
    mValue = v;
    SetValue(v);
    emit ValueChanged(v);
}

void ParameterSTP::PopCnt(qint64 x, qint64 y, QWidget *window)
{
    // Counted from the widget's place in its parent: the value box's width and 40, its left 40
    // past the point.
    const QPoint at = pos() + QPoint(int(x + 40), int(y));
    popValueList(&ValueListBuilders::MakeSTP, listOwner(), Param,
        QRect(at, QSize(int(ValueLabWidth + 40), 20)), window);
}
