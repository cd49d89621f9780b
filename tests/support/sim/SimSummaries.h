#pragma once
#include <QByteArray>
#include <QList>
#include <QMap>

class SimInstrument;
class SimParameters;

// The summaries of the simulated instrument, told from its own data rather than the editor's:
// the layer summary of a channel's program edit buffer (type 2, sub-block 3), made from the layers
// that edit buffer holds, and the zone summary of a stored setup (type 11, sub-block 3, location
// 20h), made from the zones listed here.
class SimSummaries
{
public:
    SimSummaries(SimInstrument &sim, const SimParameters &programs);

    struct Zone
    {
        int program = 0;
        int lowKey = 0;
        int highKey = 127;
        int channel = 1;  // 1-16
    };
    QMap<int, QList<Zone>> storedSetups;  // by ID

    // The summary replies' data (count byte, then the packed records; the reply adds F7).
    QByteArray LayerSummary(int channel) const;
    QByteArray SetupSummary(int id) const;

private:
    bool answer(const QByteArray &m, SimInstrument &sim);
    const SimParameters &programs_;
};
