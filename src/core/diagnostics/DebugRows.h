#pragma once
#include <QByteArray>
#include <QList>
#include <QString>

// Row texts of the developer windows: the traffic monitor, the parameter-message list and the
// byte viewers, and the comparison of two byte blocks.
namespace DebugRows {

// The traffic monitor shows at most this many bytes of a message in hex, describes it from at
// most kDescribedBytes, and empties its SysEx list before a row would follow kMaxSysexRows.
inline constexpr int kHexBytes = 30;
inline constexpr int kDescribedBytes = 20;
inline constexpr int kMaxSysexRows = 51;

// "REC (12)" or "TRN (6)".
QString SysexMark(bool received, qsizetype size);
// "F0 7E 7F 06 01 F7 ": two upper-case digits and a blank per byte, the first 30 bytes and "..."
// after them when there are more.
QString SysexHex(const QByteArray &message);
// "DOM: 2 LAY: 0 SEG: 1 INS: 3 PAG: 45 Param Value Sent MSB: 40 LSB: 0": the address in decimal,
// the value pair in hexadecimal.
QString ParameterRow(qint64 dom, qint64 lay, qint64 seg, qint64 ins, qint64 pag, qint64 msb, qint64 lsb);
// "00012 =  240": the offset with at least five digits, the byte in decimal.
QString ByteRow(qint64 offset, int value);
// Offsets below the shorter block's size where the two blocks differ, ascending.
QList<qint64> DifferingOffsets(const QByteArray &a, const QByteArray &b);
// " 3 17": each offset after a blank.
QString OffsetsText(const QList<qint64> &offsets);
// Upper-case hexadecimal without leading zeros ("A", "7F", "0").
QString Hex(qint64 value);

}  // namespace DebugRows
