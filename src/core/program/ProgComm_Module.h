#pragma once
#include <QList>
#include <QtGlobal>

// The one road by which an edited program-common value reaches the channel's edit buffer, the
// instrument and the windows that show it.
namespace ProgComm_Module {

// What one edit changes besides its own value, whatever windows are open: the parameters drawn
// again (the edited one first), the send level a new unit clears in the buffer, and whether the
// edit switches the program-global controls.
struct Effects
{
    QList<int> redrawn;
    int cleared = -1;
    bool globals = false;
};
Effects EffectsOf(int parameter);

// One edited common value of a channel: stored in the edit buffer (with what it changes there),
// announced through Notify::parameterChanged for every window and mixer strip that shows it, then
// sent as one parameter message. A parameter without a message address goes out inside the whole
// common block of that channel a moment later (normal programs; an organ program keeps it in the
// buffer). Nothing is sent while the MIDI settings change ports. A channel without an edit buffer
// or a number outside the common block is logged and changes nothing.
void COM_Parameter(qint64 channel, qint64 parameter, qint64 value);

// What leaves for one common value already stored: its parameter message, or for a parameter
// without an address the whole common block a moment later. A message the buffer cannot give (the
// common block not yet arrived, a flag outside 0-1) is refused by the sender: nothing goes.
void SendEdit(qint64 channel, qint64 parameter, qint64 value);

}  // namespace ProgComm_Module
