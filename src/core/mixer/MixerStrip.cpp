/*
 * Turns strip points into controls and parameter values into knob frames, slider positions and
 * captions, using the kStrip table and no state of its own. Functions that take a control index
 * use it unchecked, except SendTypeOf, so a -1 from a lookup must be caught first.
 */
#include "MixerStrip.h"

#include <cmath>

namespace MixerStrip {

int ControlOf(int parameter)
{
    for (const Control &c : kStrip)
        if (c.parameter == parameter)
            return c.index;
    return -1;
}

int FindControl(int x, int y)
{
    for (const Control &c : kStrip)
        if (c.left < x && x < c.left + c.width && c.top < y && y < c.top + c.height)
            return c.index;
    return -1;
}

int SendTypeOf(int control)
{
    return control == 4 ? kSendType1 : control == 8 ? kSendType2 : 0;
}

qint64 Clamp(int control, qint64 value)
{
    const Control &c = kStrip[size_t(control)];
    return value > c.max ? c.max : value < c.min ? c.min : value;
}

int GetValueK(int control, qint64 v)
{
    const Control &c = kStrip[size_t(control)];
    const qint64 range = c.max - c.min;
    if (range <= 0)
        return 0;
    // Stretches the range over 290 units, 4.4 to a frame. Pan 0 in -64 to 64 gives 145 / 4.4 =
    // 32.95, so frame 32; the maximum gives 65.9 and is held at 64.
    const float step = float(290.0 / double(range));
    const float a = float(290.0 - double(range - (v - c.min)) * double(step));
    float f = float(double(a) / 4.4);
    if (f > 64)
        f = 64;
    if (f < 0)
        f = 0;
    return int(std::trunc(f));
}

float SliderRange()
{
    const Control &c = kStrip[12];
    return float(double(c.max - c.min) / double(float(c.height - kThumbSize)));
}

int MoveSlider(qint64 v)
{
    return int(std::trunc(double(kStrip[12].max - v) / double(SliderRange()))) + 1;
}

qint64 GetValueV(int y)
{
    // Half the thumb is taken off so that its middle follows the pointer. For y = 78, 57.5 becomes
    // 57, times about 1.043 is 59, and 24 - 59 gives -35.
    const double d = std::trunc(double(y) - kThumbSize / 2.0);
    return kStrip[12].max - qint64(std::trunc(d * double(SliderRange())));
}

QString CaptionText(int captionKind, qint64 v, qint64 sendType)
{
    const QString n = QString::number(v);
    switch (captionKind) {
    case 0:
        return n;
    case 1:
        return n + QStringLiteral(" dB");
    case 2:
        if (sendType != 0)
            return n + QStringLiteral(" %");
        // With send type 0 the value is a level offset by 96: 100 reads "4 dB", and 0 reads "OFF".
        return v == 0 ? QStringLiteral("OFF") : QString::number(v - 96) + QStringLiteral(" dB");
    case 3:
        return v == -1 ? QStringLiteral("PRG") : QString::number(v - 96) + QStringLiteral(" dB");
    case 4:
        if (v < 0)
            return QStringLiteral("< ") + QString::number(-v);
        return v > 0 ? n + QStringLiteral(" >") : QStringLiteral("<-->");
    default:
        return {};
    }
}

}  // namespace MixerStrip
