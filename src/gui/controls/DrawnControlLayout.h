#pragma once
#include <QImage>
#include <QtGlobal>

// Where the parts of a drawn control sit and how they are drawn: the knob, caption and value
// label places, the slider's track, the value label's background and font size. Every family of
// drawn parameter controls holds this one record (the drawn parameter control and the number
// selector through DrawnControlLayout, the canvas parameter controls, the knob rows and the kit's
// macro controls directly), so a place means the same in each.
struct DrawnControlPlaces
{
    qint64 KnobType = 0;
    qint64 SliderZone = 0;
    qint64 SliderSize = 0;
    qint64 Offset = 0;
    qint64 KnobIndex = 0;
    qint64 KnLeft = 0;
    qint64 KnTop = 0;
    qint64 CapLeft = 0;
    QImage LabP;  // the value label's background
    qint64 Align = 0;
    bool HasBevel = false;
    qint64 ValueLabWidth = 0;
    qint64 LayParCntFontSize = 0;

    // A horizontal slider at the right of a control w wide, its value label before it; the
    // alignment puts the track under the caption (0) or level with it (1).
    void PlaceSliderRight(qint64 w)
    {
        KnLeft = w - SliderSize;
        CapLeft = KnLeft - ValueLabWidth - 4;
        if (Align == 0)
            KnTop = 13;
        else if (Align == 1)
            KnTop = 0;
    }
};

// The value, range and layout of a drawn control, as both drawn controls keep them (the drawn
// parameter control and the number selector): the value and the one last shown, the range, the
// kind, its places, and the state of a drag.
struct DrawnControlLayout : DrawnControlPlaces
{
    qint64 mValue = 0;
    qint64 nValue = 0;  // the value last drawn
    // A value no control holds: a control whose nValue is this draws its whole face at the next
    // drawing. The value just below the one shown would not do, for that may be the value that comes.
    static constexpr qint64 kNothingShown = -999;
    qint64 Min = 0;
    qint64 Max = 0;
    float Range = 0;
    qint64 Param = 0;
    qint64 CntType = 0;
    bool HasCaption = false;
    qint64 BackValue = 0;
    qint64 DownB = 0;
    qint64 Cur_X = 0, Cur_Y = 0;
};
