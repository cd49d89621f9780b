#pragma once
#include <QByteArray>
#include <QMap>
#include <QPair>

class SimInstrument;

// The simulated instrument's side of object writes over the object protocol: prepare, write
// chunks (checksum tested) and save, each answered with a DACK, or with a NACK where a fault asks
// for one. Saved objects are kept by kind and ID.
class SimObjectWrites
{
public:
    explicit SimObjectWrites(SimInstrument &sim);

    struct Object
    {
        QByteArray name;    // the 18-byte name field of the prepare
        QByteArray body;    // the object's bytes as the chunks carried them
    };
    QMap<QPair<int, int>, Object> saved;   // (kind, ID) -> the object after its save

    int refuseCommand = -1;   // object-protocol command (06h, 01h, 21h) answered with a NACK

private:
    bool onMessage(const QByteArray &m, SimInstrument &sim);
    Object pending_;
};
