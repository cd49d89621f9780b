#pragma once
#include <QImage>
#include <QString>
#include <QtGlobal>

// The pictures and measures the canvas parameter controls (params/CanvasParameter.h) draw with,
// shared with the knob rows: the film-strip knobs, the slider pieces, the value-label bevel.
struct CanvasParameterArt
{
    static constexpr int kKnobSize = 50;
    static constexpr int kKnobFrames = 65;
    static constexpr int kKnobPitch = 51;

    // The value-label background: grey gradient rows, dark top and left edge, light bottom and right
    // edge, transparent corners.
    static QImage DrawBevel(qint64 w, qint64 h);
    static QImage drawBevelPicture(qint64 w, qint64 h);  // DrawBevel's drawing, without the keeping
    // The film-strip frame (0-64) a knob shows for a value.
    static qint64 knobFrame(qint64 value, qint64 min, float range);
    // The value offset 0..range a point gives on a knob centred at (c, c).
    static qint64 knobAngleValue(qint64 x, qint64 y, qint64 c, float range);
    // The value offset of a position along a slider track.
    static qint64 sliderSteps(qint64 p, float range);
    // The bundle pictures of the controls: the skin's file, or a drawn one.
    static const QImage &Picture(const QString &name);
};
