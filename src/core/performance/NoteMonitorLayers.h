#pragma once
#include <QList>
#include <QtGlobal>

// The key ranges of the layers of the program being edited on a channel, as the note monitor
// lights them: read from that channel's edit buffer, so the monitor needs no program window.
namespace NoteMonitorLayers {

struct Range
{
    qint64 keyL;
    qint64 keyR;
};

// One range per layer of the channel's program, layer 0 first; none for a channel without a
// normal program in its edit buffer (an organ program has no layers to light).
QList<Range> Ranges(qint64 channel);

}  // namespace NoteMonitorLayers
