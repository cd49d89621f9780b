#pragma once
#include <QtGlobal>
#include <array>

// The queue of received note-ons (channel, note, velocity), oldest first, waiting for the note
// displays.
class ColClass
{
public:
    static constexpr int kCapacity = 2001;
    std::array<qint64, kCapacity> A {};  // channel
    std::array<qint64, kCapacity> B {};  // note
    std::array<qint64, kCapacity> C {};  // velocity
    qint64 Count = 0;

    // False (and nothing stored) when the queue is full.
    bool Add(qint64 channel, qint64 note, qint64 velocity);
    // Drops the oldest entry.
    void Remove();
};
