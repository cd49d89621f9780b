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
    const int layers = buffer->UsedLayers();
    for (int i = 0; i < layers; ++i) {
        const VyxProgClass::LayerSummary s = buffer->Summary(i);
        ranges.append({ s.lowKey, s.highKey });
    }
    return ranges;
}

}  // namespace NoteMonitorLayers
