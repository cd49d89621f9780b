#pragma once
#include <QImage>
#include <QtGlobal>

// The value, range and layout of a drawn control, as both drawn controls keep them (the drawn
// parameter control and the number selector): the value and the one last shown, the range, the
// kind and where its knob, caption and value label sit, and the state of a drag.
struct DrawnControlLayout
{
    qint64 mValue = 0;
    qint64 nValue = 0;  // the value last drawn
    qint64 Min = 0;
    qint64 Max = 0;
    float Range = 0;
    qint64 Param = 0;
    qint64 CntType = 0;
    qint64 KnobType = 0;
    qint64 SliderZone = 0;
    qint64 SliderSize = 0;
    qint64 Offset = 0;
    qint64 KnobIndex = 0;
    qint64 KnLeft = 0;
    qint64 KnTop = 0;
    qint64 CapLeft = 0;
    bool HasCaption = false;
    QImage LabP;  // the value label's background
    qint64 Align = 0;
    qint64 BackValue = 0;
    bool HasBevel = false;
    qint64 ValueLabWidth = 0;
    qint64 LayParCntFontSize = 0;
    qint64 DownB = 0;
    qint64 Cur_X = 0, Cur_Y = 0;
};
