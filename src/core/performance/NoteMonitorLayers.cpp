/*
 * Collects the key ranges of a channel's layers straight from its edit buffer, in layer order. A
 * channel out of range, an empty buffer or one with Qrnon set yields an empty list.
 */
#include "NoteMonitorLayers.h"

#include "model/Program_Banks_Module.h"

namespace NoteMonitorLayers {

QList<Range> Ranges(qint64 channel)
{
    QList<Range> ranges;
    if (channel < 0 || channel >= qint64(Program_Banks_Module::VyxEDIT.size()))
        return ranges;
    const auto &buffer = Program_Banks_Module::VyxEDIT[size_t(channel)];
    if (!buffer || buffer->Qrnon)
        return ranges;
    // The two key parameters alone: the monitor asks once per received note.
    constexpr int kLowKey = 106, kHighKey = 107;
    // Only layers in use are read.
    const int layers = buffer->UsedLayers();
    ranges.reserve(layers);
    for (int i = 0; i < layers; ++i) {
        const LayerIntClass &layer = buffer->LAY_X[size_t(i)];
        ranges.append({ layer.Value(kLowKey), layer.Value(kHighKey) });
    }
    return ranges;
}

}  // namespace NoteMonitorLayers
