#pragma once
#include <QByteArray>
#include <QList>
#include <QMap>
#include <array>

#include "SimAddress.h"

class SimInstrument;

// The FX chain edit buffers of the simulated instrument, by chain context: each answers its base
// and box requests (a base followed by the end of the dump, code 24h), takes box and base writes
// (operation 1, 5 for the base of a move, 3 for a box of a chain sent whole; a base of another box
// count resizes the chain) and acknowledges them with their own header, and carries out the box
// commands insert (23h), delete (24h), bypass (25h) and un-bypass (26h) as the instrument does:
// the boxes, their FX ids and the modulation slots follow. A box parameter message (domain 7 for
// the program chains, 8 for a layer's, segment 4, instance the box, page the parameter) sets the
// parameter's word in the box when the algorithm's first parameter word is known (paramWords).
class SimFXChain
{
public:
    explicit SimFXChain(SimInstrument &sim);

    struct Chain
    {
        QByteArray name;  // the 20-byte name field
        QByteArray base;  // unpacked base block: slots at 50 + 10n, box count at 201, ids at 202 + 2n
        QList<QByteArray> boxes;  // unpacked box blocks
        QList<bool> bypassed;
    };
    QMap<int, Chain> chains;
    // The operation byte of every box and base write taken, oldest first, as (sub-block, operation).
    QList<QPair<int, int>> writes;
    // The word of the box block (counted after its 6 header bytes) that holds parameter 0, by
    // algorithm.
    QMap<int, int> paramWords;

    // A chain of these boxes whose box n has FX id ids[n]; every modulation slot empty.
    Chain &Set(int context, const QByteArray &name, const QList<QByteArray> &boxes, const QList<int> &ids);

    static constexpr int kBoxCount = 201;
    static constexpr int kBoxIds = 202;

private:
    bool onMessage(const QByteArray &m, SimInstrument &sim);
    bool request(const QByteArray &m, SimInstrument &sim);
    bool write(const QByteArray &m, SimInstrument &sim);
    bool command(const QByteArray &m, SimInstrument &sim);
    void parameter(const SimAddress &a, int value);
    std::array<SimAddress, 16> address_;
};
