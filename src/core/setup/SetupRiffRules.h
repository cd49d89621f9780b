#pragma once
#include <QtGlobal>
#include <array>

// The arithmetic and show/hide rules of a zone's riff, shared by the riff page and the setup refresh. A riff
// position is bar, beat and tick (960 ticks to the beat, 4 beats to the bar, bars and beats
// counted from 1); the instrument takes it in ticks, in two values of 13 bits.
namespace SetupRiffRules {

inline constexpr qint64 kTicksPerBeat = 960;
inline constexpr qint64 kTicksPerBar = 4 * kTicksPerBeat;
inline constexpr qint64 kMessageSpan = 8192;

struct Place
{
    qint64 bar = 1, beat = 1, tick = 0;
    friend constexpr bool operator==(const Place &, const Place &) = default;
};

constexpr qint64 Ticks(qint64 bar, qint64 beat, qint64 tick)
{
    return (bar - 1) * kTicksPerBar + (beat - 1) * kTicksPerBeat + tick;
}
constexpr Place PlaceOf(qint64 ticks)
{
    return { ticks / kTicksPerBar + 1, (ticks % kTicksPerBar) / kTicksPerBeat + 1, ticks % kTicksPerBeat };
}

// The two values a position travels as: under 281 and 282 for the start, 285 and 286 for the stop.
struct Split
{
    qint64 high = 0, low = 0;
    friend constexpr bool operator==(const Split &, const Split &) = default;
};
constexpr Split SplitOf(qint64 ticks)
{
    return { ticks / kMessageSpan, ticks % kMessageSpan };
}

// The stop may not start before the bar after the one following the start bar.
constexpr qint64 StopBarLowAfterStart(qint64 startBar)
{
    return startBar + 2;
}
inline constexpr qint64 kLastBar = 100;

// The riff tempo (276): -2 "SEQUENCE", -1 "SETUP", 0 "EXTERNAL", otherwise BPM x 100. The two
// tempo fields (whole BPM, hundredths) show only for a BPM tempo.
constexpr bool TempoIsBpm(qint64 tempo)
{
    return tempo != -2 && tempo != -1 && tempo != 0;
}
constexpr qint64 TempoWhole(qint64 tempo)
{
    return tempo / 100;
}
constexpr qint64 TempoHundredths(qint64 tempo)
{
    return tempo - 100 * (tempo / 100);
}

// The drawn riff controls shown only while the riff is active (257 on), in the order they are
// shown or hidden. "Active", "Song" and the key controls the strips stand for stay as they are.
inline constexpr int kActive = 257;
constexpr bool ControlsShown(qint64 active)
{
    return active != 0;
}
inline constexpr std::array<int, 14> kActiveOnly
    = { 262, 270, 271, 272, 273, 263, 264, 290, 291, 278, 288, 276, 274, 275 };

}  // namespace SetupRiffRules

namespace SetupRiffRules {

// The lowest stop bar each zone takes: raised by a start edit of that zone and by nothing else.
// Kept per zone, so a start edit in one zone never refuses a stop bar of another.
inline std::array<qint64, 16> StopBarLow = { 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1 };
inline void Reset()
{
    StopBarLow.fill(1);
}
constexpr bool ZoneInRange(qint64 zone)
{
    return zone >= 0 && zone < 16;
}

}  // namespace SetupRiffRules
