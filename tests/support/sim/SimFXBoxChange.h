#pragma once
#include <QList>

class SimEditBuffers;
class SimInstrument;

// The FX box change command (48h: channel, chain context, box, preset ID in two septets) of the
// simulated instrument. Every command is kept and acknowledged with its header; when the edit
// buffers hold the base of that chain, the box takes the preset's ID in it (bytes 202 + 2 box and
// 203 + 2 box, high byte first), so a later request reads the new preset back.
class SimFXBoxChange
{
public:
    explicit SimFXBoxChange(SimInstrument &sim, SimEditBuffers *buffers = nullptr);

    struct Change
    {
        int channel;
        int context;
        int box;
        int preset;
        bool operator==(const Change &) const = default;
    };
    QList<Change> changes;

private:
    bool onMessage(const QByteArray &m, SimInstrument &sim);
    void applyToBase(const Change &c);

    SimEditBuffers *buffers_;
};
