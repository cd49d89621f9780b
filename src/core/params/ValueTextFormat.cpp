/*
 * Writes integers and scaled counts as decimal text using integer arithmetic only, without
 * rounding.
 */
#include "ValueTextFormat.h"

namespace ValueTextFormat {

QString whole(qint64 n, qint64 offset)
{
    // Wide enough for any 64-bit value plus any 64-bit offset.
    return wide(__int128(n) + offset);
}

QString wide(__int128 v)
{
    const bool negative = v < 0;
    unsigned __int128 m = negative ? static_cast<unsigned __int128>(-v) : static_cast<unsigned __int128>(v);
    // A 128-bit magnitude has at most 39 digits, which leaves room for the sign; the buffer is
    // filled from its end.
    char digits[48];
    int i = sizeof digits;
    // Runs at least once, so zero gives "0".
    do {
        digits[--i] = char('0' + int(m % 10));
        m /= 10;
    } while (m != 0);
    if (negative)
        digits[--i] = '-';
    return QString::fromLatin1(digits + i, int(sizeof digits) - i);
}

QString fixed(quint64 units, int decimals)
{
    QString digits = QString::number(units);
    if (decimals <= 0)
        return digits;
    // fixed(5, 2) pads "5" to "005", which becomes "0.05".
    if (digits.size() <= decimals)
        digits.prepend(QString(decimals + 1 - digits.size(), QLatin1Char('0')));
    digits.insert(digits.size() - decimals, QLatin1Char('.'));
    return digits;
}

}  // namespace ValueTextFormat
