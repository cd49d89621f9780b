#pragma once
#include <QByteArray>
#include <QList>
#include <QMap>
#include <array>

class VirtualMidiPeer;

// The edit buffers of the simulated instrument: the program edit buffer of each channel, the
// setup edit buffer, the master buffer and the stored programs and setups written over the edit
// protocol. Every block write is kept and acknowledged; every request for a block it holds is
// answered with that block as the instrument sends it.
class SimEditBuffers
{
public:
    // Answers the editor's messages to this device from now on.
    explicit SimEditBuffers(VirtualMidiPeer &device);

    // Blocks by (sub-block, index), each kept as its payload: the message from byte 11, F7 included.
    using Blocks = QMap<QPair<int, int>, QByteArray>;
    std::array<Blocks, 16> program;          // by channel
    Blocks setup;
    Blocks master;
    QMap<int, Blocks> storedPrograms;        // by ID
    QMap<int, Blocks> storedSetups;          // by ID

    // Every block write the editor sent, in order.
    QList<QByteArray> writes;
    // When false, writes are kept but not acknowledged (a silent instrument).
    bool acknowledge = true;

    // Handles one message from the editor; called by the device's responder.
    void answer(const QByteArray &message);

private:
    Blocks *blocksFor(int type, int id, int where);
    VirtualMidiPeer &device_;
};
