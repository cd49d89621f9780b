/*
 * Builds display texts for bytes, messages and parameter addresses, and compares byte blocks. The
 * functions keep no state; the list of differing offsets from one is the input another turns into
 * text.
 */
#include "DebugRows.h"

#include <algorithm>

namespace DebugRows {

QString Hex(qint64 value) { return QString::number(value, 16).toUpper(); }

QString SysexMark(bool received, qsizetype size)
{
    return (received ? QStringLiteral("REC (") : QStringLiteral("TRN (")) + QString::number(size) + QLatin1Char(')');
}

QString SysexHex(const QByteArray &message)
{
    // Three characters per shown byte, plus three for the dots: a 40-byte message takes 30 * 3 + 3
    // = 93.
    QString text;
    const qsizetype shown = std::min<qsizetype>(message.size(), kHexBytes);
    text.reserve(shown * 3 + 3);
    for (qsizetype i = 0; i < shown; ++i)
        text += QStringLiteral("%1 ").arg(uchar(message[i]), 2, 16, QLatin1Char('0')).toUpper();
    // Exactly 30 bytes fit without dots; the 31st brings them.
    if (message.size() > kHexBytes)
        text += QStringLiteral("...");
    return text;
}

QString ParameterRow(qint64 dom, qint64 lay, qint64 seg, qint64 ins, qint64 pag, qint64 msb, qint64 lsb)
{
    return QStringLiteral("DOM: %1 LAY: %2 SEG: %3 INS: %4 PAG: %5 Param Value Sent MSB: %6 LSB: %7")
        .arg(dom)
        .arg(lay)
        .arg(seg)
        .arg(ins)
        .arg(pag)
        .arg(Hex(msb), Hex(lsb));
}

QString ByteRow(qint64 offset, int value)
{
    return QStringLiteral("%1 =  %2").arg(offset, 5, 10, QLatin1Char('0')).arg(value);
}

QList<qint64> DifferingOffsets(const QByteArray &a, const QByteArray &b)
{
    QList<qint64> offsets;
    // Bytes past the shorter block are not compared: sizes 4 and 6 check offsets 0 to 3, so an
    // empty result does not mean equal sizes.
    const qsizetype common = std::min(a.size(), b.size());
    for (qsizetype j = 0; j < common; ++j)
        if (a[j] != b[j])
            offsets.append(j);
    return offsets;
}

QString OffsetsText(const QList<qint64> &offsets)
{
    QString text;
    for (qint64 j : offsets)
        text += QLatin1Char(' ') + QString::number(j);
    return text;
}

}  // namespace DebugRows
