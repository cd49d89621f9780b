#pragma once
#include <QByteArray>
#include <QtGlobal>

// The fields of one FX parameter record (45 bytes, numbers 16-bit big-endian) that the FX
// parameter controls read. A record shorter than 45 bytes reads its missing bytes as 0.
struct FXParRecord
{
    QByteArray name;              // bytes 2-21, blanks trimmed
    qint64 min = 0, max = 0, displayType = 0, unitType = 0;
    qint64 modMin = 0, modMax = 0, modDisplayType = 0, modUnitType = 0;

    static FXParRecord Read(const QByteArray &record);
};
