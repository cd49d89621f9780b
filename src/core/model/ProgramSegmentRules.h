#pragma once
#include <QByteArray>
#include <QList>

// The length rules of the two variable segments behind a program's layers, read from the
// segment's own head. Bytes that are not there read as 0. `reads`, when not null, takes the places
// of the bytes a rule reads.
namespace ProgramSegmentRules {

// Info pages: 4 head bytes (page count P in byte 3), then P pages of 8 + T bytes (T in page byte 7).
qint64 infoLength(const QByteArray &bytes, qint64 start);
qint64 infoLength(const QByteArray &bytes, qint64 start, QList<qint64> *reads);
// Virtual parameter table: 4 head bytes (entry count E in bytes 2-3), then E entries of 4 bytes.
qint64 tableLength(const QByteArray &bytes, qint64 start);
qint64 tableLength(const QByteArray &bytes, qint64 start, QList<qint64> *reads);

}  // namespace ProgramSegmentRules
