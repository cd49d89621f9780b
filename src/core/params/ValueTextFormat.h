#pragma once
#include <QString>
#include <QtGlobal>

#include <algorithm>
#include <optional>
#include <span>

// Building blocks of the value texts: exact decimal numbers and the tables the scales and
// enumerations are made of. Numbers are computed in integers (in units of the last decimal a
// text shows), so a text is always the exact value and no raw value can overflow a sum.
namespace ValueTextFormat {

// n + offset in decimal, with "-" before a negative result. Exact for every 64-bit n.
QString whole(qint64 n, qint64 offset = 0);
// Any 128-bit integer in decimal, "-" before a negative one (products of two 64-bit values).
QString wide(__int128 n);

// A count of units of the last decimal, written with that many decimals and a leading zero
// before the point: fixed(1250, 2) is "12.50".
QString fixed(quint64 units, int decimals);

// The magnitude of n, also for the lowest 64-bit value.
inline quint64 magnitude(qint64 n) { return n < 0 ? quint64(0) - quint64(n) : quint64(n); }

// One straight piece of a scale: values first, first + step, ... for n = firstN .. lastN.
struct Segment
{
    qint64 firstN;
    qint64 lastN;
    qint64 first;
    qint64 step;
};

inline std::optional<qint64> onSegments(std::span<const Segment> segments, qint64 n)
{
    for (const Segment &s : segments)
        if (n >= s.firstN && n <= s.lastN)
            return s.first + s.step * (n - s.firstN);
    return std::nullopt;
}

// Cents by magnitude 0 .. 127, as the DSP and FX pitch texts count them: 2 a step up to 24, then
// 27 (not 26), ever wider steps from there, 10000 at 125 and 10800 at 127.
inline constexpr Segment kCentsByMagnitude[] = {
    { 0, 12, 0, 2 },
    { 13, 13, 27, 0 },
    { 14, 19, 30, 5 },
    { 20, 23, 60, 10 },
    { 24, 25, 100, 20 },
    { 26, 32, 150, 50 },
    { 33, 124, 500, 100 },
    { 125, 127, 10000, 400 },
};

// A raw value with a text of its own. Tables of these are kept in ascending order of n.
struct Named
{
    qint64 n;
    const char *text;
};

template <std::size_t N>
constexpr bool ascending(const Named (&table)[N])
{
    return std::is_sorted(std::begin(table), std::end(table),
                          [](const Named &a, const Named &b) { return a.n < b.n; });
}

// The text of n in the table, or null when the table does not name n.
inline const char *lookup(std::span<const Named> table, qint64 n)
{
    const auto it = std::lower_bound(table.begin(), table.end(), n,
                                     [](const Named &e, qint64 v) { return e.n < v; });
    return it != table.end() && it->n == n ? it->text : nullptr;
}

// Texts of a closed enumeration counted from 0; the empty text outside it.
inline QString listed(std::span<const char *const> texts, qint64 n)
{
    return n >= 0 && quint64(n) < texts.size() ? QString::fromUtf8(texts[std::size_t(n)]) : QString();
}

// Text of a named value; the empty text when the table does not name it.
inline QString named(std::span<const Named> table, qint64 n)
{
    const char *text = lookup(table, n);
    return text ? QString::fromUtf8(text) : QString();
}

}  // namespace ValueTextFormat
