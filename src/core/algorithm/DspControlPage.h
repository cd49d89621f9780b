#pragma once
#include <QtGlobal>

// What the DSP catalogue needs of the layer page: its DSP block controls, layer parameters
// 400 + 100 x block + control (blocks 0-3, controls 0-10 and 13). The page that owns those
// controls registers itself (ViewRegistry) while it listens.
class DspControlPage
{
public:
    virtual ~DspControlPage() = default;

    // The minimum and maximum of a control follow its block's function. Neither clamps nor sends
    // the value, nor redraws.
    virtual void SetMinMax(qint64 parameter, qint64 minimum, qint64 maximum) = 0;
    // A DSP control value of a layer changed: keep it as the page's value and redraw the control.
    virtual void SetValue(qint64 channel, qint64 layer, qint64 parameter, qint64 value) = 0;
};
