#pragma once
#include <QByteArray>
#include <QStringList>

class SimInstrument;

// The setup FX block of the simulated instrument's setup edit buffer (319 bytes, unpacked), as
// the instrument keeps it: setup FX parameter messages (DOM 6) write its fields, an FX block
// written into the edit buffer replaces it, and a request for it is answered with the whole
// block (a 377-byte message). Made after SimParameters, so it sees the parameter messages first.
class SimSetupFX
{
public:
    explicit SimSetupFX(SimInstrument &sim);

    QByteArray block = QByteArray(319, '\0');
    // Every setup FX parameter message as it arrived: "SEG 1 INS 5 PAG 5 = 1".
    QStringList messages;
    // Whole blocks written into the edit buffer, oldest first (unpacked).
    QList<QByteArray> written;

private:
    bool onMessage(const QByteArray &m, SimInstrument &sim);
    struct Address
    {
        int dom = 0, seg = 0, ins = 0, pag = 0, msb = 0;
    } address_;
};
