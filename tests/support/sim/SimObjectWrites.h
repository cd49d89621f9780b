#pragma once
#include <QByteArray>
#include <QList>
#include <QMap>
#include <QPair>
#include <QString>
#include <array>

class SimInstrument;

// The simulated instrument's side of object writes over the object protocol: prepare, write
// chunks (checksum tested) and save, each answered with a DACK, or with a NACK where a fault asks
// for one. A prepare opens the object it names and its save closes it: a chunk or save for an
// object that is not open (a save heard twice, say) is refused with Nack_object_not_prepared (6). Saved objects are kept by kind and ID. The edit protocol's stores of the program edit
// buffer of a channel, of the setup edit buffer or of the FX chain edit buffer save that buffer the
// same way, as a program (138), setup (155) or FX chain (156) under the store's ID and name, so it
// can be read back.
class SimObjectWrites
{
public:
    explicit SimObjectWrites(SimInstrument &sim);

    struct Object
    {
        QByteArray name;  // the 18-byte name field of the prepare
        QByteArray body;  // the object's bytes as the chunks carried them
    };
    QMap<QPair<int, int>, Object> saved;  // (kind, ID) -> the object after its save
    QMap<QPair<int, int>, int> saves;     // (kind, ID) -> how often the object protocol saved it
    // (kind, ID) -> the body each object-protocol save of it stored, in the order of the saves.
    QMap<QPair<int, int>, QList<QByteArray>> savedBodies;

    // The object-protocol commands of the messages about one object, as hex bytes in the order
    // they came (06 prepare, 01 chunk, 21 save): "06 01 21 06 01 21" is two whole transfers.
    static QString Commands(const QList<QByteArray> &received, int kind, int id);

    int refuseCommand = -1;  // object-protocol command (06h, 01h, 21h) answered with a NACK
    int refuseId = -1;       // refuse that command only for the object of this ID (-1: any)
    int refuseStore = 0;  // error code the edit-protocol stores are answered with (0: taken)

    // What the edit buffers hold when a store saves them: the object's bytes after its name.
    std::array<QByteArray, 16> programBuffers;  // by channel
    QByteArray setupBuffer;
    QByteArray chainBuffer;

private:
    bool onMessage(const QByteArray &m, SimInstrument &sim);
    bool onStore(const QByteArray &m, SimInstrument &sim);
    Object pending_;
    bool open_ = false;  // a prepare opened pendingKey_ and no save has closed it yet
    QPair<int, int> pendingKey_;
};
