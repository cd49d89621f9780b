#pragma once
#include <QByteArray>
#include <QString>

// One layer of a program summary reply: 52 unpacked bytes per layer.
struct LayerSummaryRecord
{
    static constexpr int kSize = 52;

    QByteArray name;      // 20 bytes as sent, blanks and NULs kept
    int keyHigh = 0;      // key zone
    int keyLow = 0;
    int asr1Delay = 0, asr1Attack = 0, asr1Release = 0;
    int asr2Delay = 0, asr2Attack = 0, asr2Release = 0;
    int level = 0;        // dB, -128 to 127
    int alt = 0;
    bool stereo = false;  // the second key map is in use
    int keyMap1 = 0;
    int keyMap2 = 0;
    int fxMode = 0;

    static constexpr int kMaxLayers = 32;

    // Record r of an unpacked payload; the payload must hold it whole.
    static LayerSummaryRecord read(const QByteArray &payload, int r);
    // Takes a summary reply's data (count byte, packed records, F7) apart: false, with a
    // diagnostics line, when it announces more layers than a program has or than it holds.
    static bool unpackReply(const QByteArray &data, int &count, QByteArray &payload);
    // The level as the layer strip shows it: "-6 dB".
    QString gainText() const { return QString::number(level) + QStringLiteral(" dB"); }
};

// One zone of a setup summary reply: 5 unpacked bytes per zone.
struct ZoneSummaryRecord
{
    static constexpr int kSize = 5;

    int programId = 0;
    int keyLow = 0;
    int keyHigh = 0;
    int channel = 0;      // 1-16

    static ZoneSummaryRecord read(const QByteArray &payload, int z);
};
