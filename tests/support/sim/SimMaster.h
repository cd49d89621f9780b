#pragma once
#include <QByteArray>

// The master buffer of the simulated instrument: the master MIDI block (100 bytes) and the
// master FX block (500 bytes), unpacked, as the instrument keeps them. Master parameter messages
// (DOM 14 common and MIDI settings, DOM 15 FX routing, EQ and compressor) write their fields; the
// requests for the two blocks are answered from here (see SimParameters).
struct SimMaster
{
    QByteArray midi = QByteArray(100, '\0');
    QByteArray fx = QByteArray(500, '\0');

    // Applies one parameter message; false when the address names no master field.
    bool apply(int dom, int seg, int ins, int pag, int value);

private:
    bool applyMidi(int seg, int pag, int value);
    bool applyFX(int seg, int ins, int pag, int value);
};
