#pragma once
#include <QByteArray>
#include <QList>

class SimInstrument;

// The setup edit buffer of the simulated instrument as the setup window reads it: its base
// (name, category, zone count), FX block, zones and the summary of the zones. Requests for them
// (type 11 of the edit buffer: sub-blocks 0 base, 1 FX, 2 zone n, 3 summary) are answered from here.
class SimSetupEdit
{
public:
    explicit SimSetupEdit(SimInstrument &sim);

    QByteArray name = "Sim Setup";
    qint64 category = 0;
    QByteArray fx = QByteArray(319, '\0');
    QList<QByteArray> zones;  // unpacked zone blocks

    // A zone block of the instrument's layout: 1216 bytes, eight pads of mode 0, no key triggers.
    static QByteArray Zone(int channel, int lowKey, int highKey, int programId);

    QByteArray Base() const;  // the base reply's payload
    QByteArray Summary() const;  // the summary reply's payload

private:
    bool answer(const QByteArray &message, SimInstrument &sim);
};
