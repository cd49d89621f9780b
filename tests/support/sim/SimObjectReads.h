#pragma once
#include <QByteArray>
#include <QList>
#include <QMap>
#include <QPair>

class SimInstrument;
class SimObjectWrites;

// The simulated instrument's side of object reads over the object protocol: an open request is
// answered with an info reply (size and 20-byte name) or a NACK with a code, a read request with
// a data reply carrying the packed piece and its checksum, a delete removes the object and is
// acknowledged. Objects come from its own table, then from what SimObjectWrites has saved, so an
// object sent to the instrument can be read back.
class SimObjectReads
{
public:
    // Give the writes handler first: a handler added later is asked first.
    SimObjectReads(SimInstrument &sim, SimObjectWrites *writes = nullptr);

    struct Object
    {
        QByteArray name;    // as the instrument keeps it (at most 20 bytes)
        QByteArray body;
    };
    using Key = QPair<int, int>;  // (kind, ID)
    QMap<Key, Object> objects;

    // Fault injection.
    QMap<Key, int> refuse;        // open of (kind, ID) answered with a NACK of this code
    int silentOpens = 0;          // the next n open requests get no answer
    int silentReads = 0;          // the next n read requests get no answer
    int badChecksums = 0;         // the next n data replies carry a wrong checksum
    int shortPieces = 0;          // the next n data replies lose their last packed byte
    int sizeDelta = 0;            // every info reply reports this many bytes more (or fewer)

    // What was asked.
    QList<Key> opens;                     // (kind, ID) of every open request
    QList<QPair<qint64, qint64>> reads;   // (offset, size) of every read request

    // The object (kind, ID) as the instrument holds it; null when it has none.
    const Object *find(int kind, int id) const;

private:
    bool onMessage(const QByteArray &m, SimInstrument &sim);

    SimObjectWrites *writes_;
    Object saved_;
};
