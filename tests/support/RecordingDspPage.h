#pragma once
#include <QMap>
#include <QPair>
#include <QStringList>

#include "algorithm/DspControlPage.h"

// The layer page's DSP controls as far as the catalogue reaches them: the last range of each
// control, and every value shown as "channel layer parameter=value".
class RecordingDspPage : public DspControlPage
{
public:
    void SetMinMax(qint64 parameter, qint64 minimum, qint64 maximum) override
    {
        ranges[parameter] = { minimum, maximum };
    }
    void SetValue(qint64 channel, qint64 layer, qint64 parameter, qint64 value) override
    {
        values << QStringLiteral("%1 %2 %3=%4").arg(channel).arg(layer).arg(parameter).arg(value);
    }
    QMap<qint64, QPair<qint64, qint64>> ranges;
    QStringList values;
};
