/*
 * Works out new values for steps, wheel turns and group moves as plain arithmetic, asking
 * callbacks whether a number has a name or a text. Increment takes one step and may jump a gap,
 * CatalogueWalk and WheelSearch go on until the callback accepts a number, and GroupChange shifts
 * all layers through Hold. Nothing is stored here: an empty optional tells the caller there is no
 * new value.
 */
#include "LayerOverviewRules.h"

#include <algorithm>

#include "params/ParamControlMaths.h"

namespace LayerOverviewRules {

qint64 Hold(qint64 n, qint64 min, qint64 max)
{
    return ParamControlMaths::Clamp(n, min, max);
}

namespace {

bool SkipsGaps(qint64 paramType)
{
    switch (paramType) {
    case 9:
    case 14:
    case 17:
    case 83:
    case 86:
    case 91:
    case 98:
    case 104:
        return true;
    default:
        return false;
    }
}

// The values 38-42, 128, 133-251 and 256 up have no meaning for these parameters.
qint64 PastGap(qint64 n, bool up)
{
    // From 37 a step of 1 gives 38 and lands on 43; from 43 a step of -1 gives 42 and lands on 37.
    if (n >= 38 && n <= 42)
        return up ? 43 : 37;
    if (n == 128)
        return up ? 129 : 127;
    if (n >= 133 && n <= 251)
        return up ? 252 : 132;
    if (n >= 256 && n <= 1000)
        return up ? 0 : 255;
    return n;
}

}  // namespace

std::optional<qint64> Increment(
    qint64 value, qint64 step, qint64 min, qint64 max, qint64 domain, qint64 paramType)
{
    qint64 n = value + step;
    if (n < min || n > max || n == value)
        return std::nullopt;
    if (domain == 0 && SkipsGaps(paramType))
        n = PastGap(n, step > 0);
    return n;
}

bool IncrementReports(qint64 domain, qint64 paramType)
{
    return domain != 0 || paramType != 300;
}

std::optional<qint64> CatalogueWalk(qint64 n, int d, const std::function<bool(qint64)> &named)
{
    for (qint64 looked = 0; looked <= kCatalogueLast + 1; ++looked) {
        if (n < 0 || n > kCatalogueLast)
            return std::nullopt;
        // The start is tested before any move, so a named `n` is returned unchanged.
        if (named(n))
            return n;
        if (d == 0)
            return std::nullopt;
        n += d;
        if (n < 0)
            return std::nullopt;
        if (n > kCatalogueLast)
            n = 2;
    }
    return std::nullopt;
}

std::optional<qint64> WheelSearch(
    qint64 value, int s, qint64 min, qint64 max, const std::function<bool(qint64)> &hasText)
{
    qint64 n = value + s;
    if (n < min || n > max)
        return std::nullopt;
    for (qint64 looked = 0; looked <= max - min; ++looked) {
        if (hasText(n))
            return n;
        if (s == 0)
            return std::nullopt;
        n += s;
        if (n < min)
            return std::nullopt;
        if (n > max)
            n = min;
    }
    return std::nullopt;
}

std::array<qint64, kLayers> GroupChange(
    const std::array<qint64, kLayers> &snapshot, qint64 snapshotMaster, qint64 master, qint64 min, qint64 max)
{
    std::array<qint64, kLayers> out {};
    // The shift starts from the snapshot, not the last result, so layers held at a limit get their
    // spacing back: with max 120, a move of 30 turns 10 and 100 into 40 and 120, and moving back
    // gives 10 and 100 again.
    for (int i = 0; i < kLayers; ++i)
        out[i] = Hold(snapshot[i] + (master - snapshotMaster), min, max);
    return out;
}

}  // namespace LayerOverviewRules
