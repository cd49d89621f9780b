#include "FXScale.h"

#include "params/ValueTextFormat.h"

namespace FXScale {

QString plain(__int128 n)
{
    return ValueTextFormat::wide(n);
}

QString pattern(unsigned __int128 units, int digits, int decimals)
{
    QString text = plain(static_cast<__int128>(units));
    // At least one digit before the point, and as many as the pattern asks.
    const int whole = qMax(digits, 1);
    if (text.size() < whole + decimals)
        text.prepend(QString(whole + decimals - text.size(), QLatin1Char('0')));
    if (decimals > 0)
        text.insert(text.size() - decimals, QLatin1Char('.'));
    return text;
}

std::optional<qint64> magnitude(qint64 v)
{
    if (v == std::numeric_limits<qint64>::min())
        return std::nullopt;
    return v < 0 ? -v : v;
}

QString scaled(std::span<const Piece> pieces, qint64 n, int decimals, const char *unit)
{
    for (const Piece &p : pieces) {
        if (n < p.firstN || n > p.lastN)
            continue;
        const __int128 units = __int128(p.first) + __int128(p.step) * (__int128(n) - p.firstN);
        if (units < 0)
            return {};
        return pattern(static_cast<unsigned __int128>(units), p.digits, decimals) + QLatin1String(unit);
    }
    return {};
}

QString unsignedScaled(std::span<const Piece> pieces, qint64 n, int decimals, const char *unit)
{
    const Piece *piece = nullptr;
    for (const Piece &p : pieces) {
        if (n >= p.firstN && n <= p.lastN) {
            piece = &p;
            break;
        }
    }
    if (!piece && !pieces.empty() && n < pieces.front().firstN && pieces.back().lastN == kOpen)
        piece = &pieces.back();
    if (!piece)
        return {};
    const __int128 units = __int128(piece->first) + __int128(piece->step) * (__int128(n) - piece->firstN);
    const auto m = units < 0 ? static_cast<unsigned __int128>(-units) : static_cast<unsigned __int128>(units);
    return pattern(m, piece->digits, decimals) + QLatin1String(unit);
}

QString signedScaled(std::span<const Piece> pieces, qint64 v, int decimals, const char *unit)
{
    const auto m = magnitude(v);
    if (!m)
        return {};
    const QString text = scaled(pieces, *m, decimals, unit);
    return v < 0 && !text.isEmpty() ? QLatin1Char('-') + text : text;
}

QString linear(qint64 v, qint64 k, int decimals, const char *unit)
{
    const Piece piece[] = { { 0, kOpen, 0, k, 1 } };
    return scaled(piece, v, decimals, unit);
}

QString unsignedLinear(qint64 v, qint64 k, int decimals, const char *unit)
{
    const Piece piece[] = { { 0, kOpen, 0, k, 1 } };
    return unsignedScaled(piece, v, decimals, unit);
}

QString signedLinear(qint64 v, qint64 k, int decimals, const char *unit)
{
    const Piece piece[] = { { 0, kOpen, 0, k, 1 } };
    return signedScaled(piece, v, decimals, unit);
}

QString signedOf(QString (*text)(qint64), qint64 v)
{
    const auto m = magnitude(v);
    if (!m)
        return {};
    const QString t = text(*m);
    return v < 0 && !t.isEmpty() ? QLatin1Char('-') + t : t;
}

QString times(qint64 v, qint64 k, const char *unit)
{
    return plain(__int128(v) * k) + QLatin1String(unit);
}

QString general(__int128 hundredths)
{
    const bool negative = hundredths < 0;
    const unsigned __int128 m
        = negative ? static_cast<unsigned __int128>(-hundredths) : static_cast<unsigned __int128>(hundredths);
    QString text = pattern(m, 1, 2);
    while (text.endsWith(QLatin1Char('0')))
        text.chop(1);
    if (text.endsWith(QLatin1Char('.')))
        text.chop(1);
    return negative ? QLatin1Char('-') + text : text;
}

}  // namespace FXScale
