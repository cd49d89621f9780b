/*
 * Converts a loosely typed QVariant into a whole number or into file text, choosing the path by
 * the type stored. Floating numbers and texts are handled here because QVariant's own conversion
 * rounds a double and gives 0 for a text such as "60.9". Neither conversion reports failure: a
 * number that cannot be read becomes 0.
 */
#include "KitValue.h"

#include <QString>
#include <cmath>
#include <limits>

namespace KitValue {

namespace {

qint64 fromReal(double d)
{
    if (!std::isfinite(d))
        return 0;
    const double t = std::trunc(d);
    // A value outside the 64-bit range stands at the nearer end instead of wrapping.
    if (t >= 9.2e18)
        return std::numeric_limits<qint64>::max();
    if (t <= -9.2e18)
        return std::numeric_limits<qint64>::min();
    return qint64(t);
}

// The leading decimal number of a text: optional blanks and sign, digits, an optional fraction.
qint64 fromText(const QString &text)
{
    qsizetype i = 0;
    while (i < text.size() && text.at(i).isSpace())
        ++i;
    bool negative = false;
    if (i < text.size() && (text.at(i) == QLatin1Char('-') || text.at(i) == QLatin1Char('+')))
        negative = text.at(i++) == QLatin1Char('-');
    qint64 n = 0;
    for (; i < text.size() && text.at(i) >= QLatin1Char('0') && text.at(i) <= QLatin1Char('9'); ++i) {
        const int digit = text.at(i).unicode() - '0';
        // Tested before multiplying, since signed overflow is undefined. With n at
        // 922337203685477580 a digit 7 still fits, while 8 exceeds the limit and returns the end
        // of the range matching the sign.
        if (n > (std::numeric_limits<qint64>::max() - digit) / 10)
            return negative ? std::numeric_limits<qint64>::min() : std::numeric_limits<qint64>::max();
        n = n * 10 + digit;
    }
    return negative ? -n : n;
}

}  // namespace

qint64 ToInt(const QVariant &value)
{
    switch (value.typeId()) {
    case QMetaType::UnknownType:
        return 0;
    case QMetaType::Double:
    case QMetaType::Float:
        return fromReal(value.toDouble());
    case QMetaType::QString:
    case QMetaType::QByteArray:
        return fromText(value.toString());
    default:
        return value.toLongLong();
    }
}

QByteArray Text(const QVariant &value)
{
    switch (value.typeId()) {
    case QMetaType::UnknownType:
        return {};
    case QMetaType::Double:
    case QMetaType::Float: {
        const double d = value.toDouble();
        // Whole values go through an integer because QString::number would write 1000000.0 as
        // "1e+06", which fromText reads back as 1. The magnitude bound keeps the cast within 64
        // bits.
        if (std::isfinite(d) && d == std::trunc(d) && std::fabs(d) < 9.2e18)
            return QByteArray::number(qint64(d));
        return QString::number(d).toUtf8();
    }
    case QMetaType::QString:
        return value.toString().toUtf8();
    case QMetaType::QByteArray:
        return value.toByteArray();
    default:
        return value.toString().toUtf8();
    }
}

}  // namespace KitValue
