#pragma once
#include <QString>
#include <QtGlobal>
#include <limits>
#include <optional>
#include <span>

// The pieces the FX value converters are built from. Every number is counted in units of the last
// decimal its text shows, so a text is the exact value, rounded never, cut never.
namespace FXScale {

inline constexpr qint64 kOpen = std::numeric_limits<qint64>::max();

// One straight piece of a scale: for raw n from firstN to lastN the number first + step * (n - firstN)
// in units of the last decimal, its whole part written with at least `digits` digits.
struct Piece
{
    qint64 firstN;
    qint64 lastN;
    qint64 first;
    qint64 step;
    int digits = 1;
};

// An integer in decimal, "-" in front when negative; wide enough for any product of two 64-bit values.
QString plain(__int128 n);
// A count of units written with `decimals` decimals and at least `digits` digits before the point.
QString pattern(unsigned __int128 units, int digits, int decimals);
// The magnitude of v; none for the lowest 64-bit value, whose magnitude is no 64-bit value.
std::optional<qint64> magnitude(qint64 v);

// The number of n on the pieces, written with `decimals` decimals and followed by `unit`; the empty
// text where no piece holds n.
QString scaled(std::span<const Piece> pieces, qint64 n, int decimals, const char *unit);
// The same as a number pattern writes it, which shows no sign: an open last piece also takes a value
// below the first piece, and a number below 0 shows its magnitude alone.
QString unsignedScaled(std::span<const Piece> pieces, qint64 n, int decimals, const char *unit);
// The same of the magnitude of v, with "-" in front when v is below 0; the empty text where no piece
// holds the magnitude (never a "-" alone).
QString signedScaled(std::span<const Piece> pieces, qint64 v, int decimals, const char *unit);

// v times k units of the last decimal, then `unit`, for v from 0 up; the empty text below 0.
QString linear(qint64 v, qint64 k, int decimals, const char *unit);
// v times k units for any v, written by a number pattern: a value below 0 shows its magnitude alone.
QString unsignedLinear(qint64 v, qint64 k, int decimals, const char *unit);
// The same of the magnitude of v, with "-" in front when v is below 0.
QString signedLinear(qint64 v, qint64 k, int decimals, const char *unit);

// "-" and the text of the magnitude for v below 0, the text of v otherwise; the empty text where
// the text of the magnitude is empty.
QString signedOf(QString (*text)(qint64), qint64 v);

// Whole numbers scaled by k, then a unit: plain(k * v) + unit.
QString times(qint64 v, qint64 k, const char *unit);

// A number in hundredths with only the decimals it needs: trailing zeros and point dropped.
QString general(__int128 hundredths);

}  // namespace FXScale
