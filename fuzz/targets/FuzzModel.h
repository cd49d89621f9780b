#pragma once
#include <QByteArray>
#include <QtGlobal>

// What the targets share beyond the table of targets.
class VirtualMidiPeer;

namespace FuzzTargets {

// Installs in-process MIDI ports with the instrument's device on them (what the editor sends goes
// there); the device, or null before the first install.
void installPorts();
VirtualMidiPeer *instrument();

// Builds the store, the edit buffers and the FX chain buffers when something (a test, an earlier
// input) has left them missing.
void ensureModel();

// The image in the store's slot of that kind and ID; empty when there is no such slot.
QByteArray slotData(qint64 kind, qint64 id);

// Lets posted calls run, so nothing piles up from one input to the next.
void settle();

}  // namespace FuzzTargets
