#pragma once
#include <QByteArray>
#include <QStringList>
#include <array>
#include <map>

#include "SimAddress.h"

class SimInstrument;

// The setup edit buffer of the simulated instrument: the setup's name, its base block, its FX
// block and its zone blocks (all unpacked, as the instrument keeps them). Setup parameter messages
// write them: the base parameters (DOM 4) the byte of the base block their address names (the
// AUX FX and Qrn channels at bytes 23 and 25), the
// zone parameters (DOM 5, LAY the zone) the field of the zone block, the effect parameters (DOM 6)
// the FX block (the channel outputs included), and an FX block written into the edit buffer
// replaces it. Requests for the base (its zone count the zones held), the FX block (a 377-byte
// message), a zone and the summary of the zones (type 11 of the edit buffer: sub-blocks 0, 1,
// 2 zone n, 3) are answered from here.
class SimSetup
{
public:
    explicit SimSetup(SimInstrument &sim);

    QByteArray name = "Sim Setup";
    QByteArray base = QByteArray(27, '\0');
    QByteArray fx = QByteArray(319, '\0');
    // The zones from the first on; the first empty one ends the setup.
    std::array<QByteArray, 16> zones;

    // The setups the instrument stores, by ID: the setup-change command (F0 07 0F 00 11 bank number
    // F7) brings the one it names into the edit buffer, its name, base and FX block; an ID it does
    // not hold leaves the buffer as it is.
    struct Stored
    {
        QByteArray name, base, fx;
    };
    std::map<int, Stored> stored;
    int current = 0;  // the ID last brought in, 0 for none

    // Every setup parameter message as it arrived: "DOM 4 LAY 0 SEG 0 INS 0 PAG 9 = 4".
    QStringList messages;
    // Messages whose address names nothing the buffer keeps.
    int unknown = 0;
    // Whole FX blocks written into the edit buffer, oldest first (unpacked).
    QList<QByteArray> fxWritten;

    // An active zone of the instrument's layout (1216 bytes): eight pads without a mode, no key
    // triggers, on a MIDI channel and a key range, playing a program.
    static QByteArray Zone(int channel, int lowKey, int highKey, int program);

    int ZoneCount() const;
    QByteArray Base() const;  // the base reply's payload
    QByteArray Summary() const;  // the summary reply's payload

private:
    bool onMessage(const QByteArray &m, SimInstrument &sim);
    bool answer(const QByteArray &m, SimInstrument &sim);
    bool applyBase(const SimAddress &a, int value);
    bool applyZone(const SimAddress &a, int value);
    bool applyFX(const SimAddress &a, int value);
    std::array<SimAddress, 16> address_;
    std::array<qint64, 16> startHigh_ {}, stopHigh_ {};
};
