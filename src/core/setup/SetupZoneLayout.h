#pragma once
#include <QtGlobal>

// Where the values of a zone sit in the zone block the instrument sends (8-bit, offsets from 0,
// multi-byte fields high byte first). Read by the zone unpacker; the simulated instrument builds
// its zone replies from the same rows.
namespace New_SetupModule {

enum class ZoneField { S8, S8Positive, U8, S16, U24, U32 };

struct ZoneFieldRow
{
    int offset;
    ZoneField encoding;
    int parameter;  // added to the region's first parameter; -1: read (the region must hold it), not kept
};

constexpr int ZoneFieldWidth(ZoneField f)
{
    return f == ZoneField::S16 ? 2 : f == ZoneField::U24 ? 3 : f == ZoneField::U32 ? 4 : 1;
}

// clang-format off
inline constexpr ZoneFieldRow kZoneCommonFields[] = {
    {2, ZoneField::S8, 2}, {3, ZoneField::S8, 3}, {4, ZoneField::S8Positive, 40}, {5, ZoneField::S8, 4},
    {6, ZoneField::S8, 5}, {7, ZoneField::S8, 6}, {8, ZoneField::S8, 7}, {9, ZoneField::S8, 8},
    {10, ZoneField::S8, 9}, {11, ZoneField::S16, 11}, {13, ZoneField::S8, 12}, {14, ZoneField::S8, 13},
    {15, ZoneField::S8, 14}, {16, ZoneField::S16, -1}, {18, ZoneField::S8, 17}, {19, ZoneField::S8, 18},
    {20, ZoneField::S8, 19}, {21, ZoneField::S16, 21}, {23, ZoneField::S8, 22}, {24, ZoneField::U24, -1},
    {27, ZoneField::S8, 26}, {28, ZoneField::S8, 27}, {29, ZoneField::S8, 28}, {30, ZoneField::S8, 29},
    {31, ZoneField::S16, 31}, {33, ZoneField::S16, 33}, {35, ZoneField::S8, 34}, {36, ZoneField::S8, 35},
    {37, ZoneField::S8, 36}, {38, ZoneField::U8, -1},
};
// A controller group, from its first parameter 400 + 10 k.
inline constexpr ZoneFieldRow kZoneControllerFields[] = {
    {0, ZoneField::S16, 0}, {10, ZoneField::S16, 2}, {12, ZoneField::S16, 3}, {14, ZoneField::S8, 7},
    {15, ZoneField::S8, 8}, {16, ZoneField::S8, 4}, {17, ZoneField::S8, 5}, {18, ZoneField::S8, 6},
    {20, ZoneField::S8, 1},
};
// A switch group, from its first parameter 700 + 10 k.
inline constexpr ZoneFieldRow kZoneSwitchFields[] = {
    {0, ZoneField::S16, 0}, {10, ZoneField::S16, 1}, {20, ZoneField::S8, 2}, {21, ZoneField::S8, 3},
    {22, ZoneField::S8, 4}, {23, ZoneField::S8, 5}, {24, ZoneField::S8, 6}, {26, ZoneField::S8, 7},
};
inline constexpr ZoneFieldRow kZoneArpFields[] = {
    {2, ZoneField::S8, 1032}, {3, ZoneField::S8, 1033}, {4, ZoneField::S8, 1034}, {5, ZoneField::S8, 1035},
    {6, ZoneField::S8, 1036}, {7, ZoneField::S8, 1037}, {8, ZoneField::S16, 1039}, {10, ZoneField::S16, 1041},
    {12, ZoneField::S16, 1043}, {14, ZoneField::S16, -1}, {16, ZoneField::S8, 1046}, {17, ZoneField::S8, 1047},
    {18, ZoneField::U8, -1}, {19, ZoneField::S8, 1049}, {20, ZoneField::S8, 1050}, {21, ZoneField::U8, 1051},
    {23, ZoneField::S16, 1054}, {25, ZoneField::S16, 1058}, {27, ZoneField::S16, 1055}, {29, ZoneField::S8, 1056},
    {30, ZoneField::U32, -1},
};
// The riff's tempo word (bytes 19-22) is read apart: it gives the tempo (276) and the BPM (292).
inline constexpr ZoneFieldRow kZoneRiffFields[] = {
    {2, ZoneField::S8, 257}, {4, ZoneField::U24, 260}, {7, ZoneField::S8, 262}, {8, ZoneField::S8, 263},
    {9, ZoneField::S8, 264}, {10, ZoneField::S8, 265}, {11, ZoneField::S8, 266}, {12, ZoneField::S8, 267},
    {13, ZoneField::S8, 268}, {14, ZoneField::S8, 269}, {15, ZoneField::S8, 270}, {16, ZoneField::S8, 271},
    {17, ZoneField::S8, 272}, {18, ZoneField::S8, 273}, {19, ZoneField::U32, -1}, {23, ZoneField::S8, 278},
    {24, ZoneField::U32, 281}, {28, ZoneField::U32, 285}, {32, ZoneField::U8, -1}, {33, ZoneField::U8, 288},
    {34, ZoneField::S16, 290}, {36, ZoneField::S16, 291}, {38, ZoneField::S8, 274}, {39, ZoneField::S8, 275},
};
// clang-format on

inline constexpr int kZoneCommonLength = 39;
inline constexpr int kZoneControllersAt = 39, kZoneControllerLength = 21, kZoneControllerGroups = 25;
inline constexpr int kZoneSwitchesAt = 564, kZoneSwitchLength = 27, kZoneSwitchGroups = 18;
inline constexpr int kZonePadsAt = 1050, kZonePads = 8, kZonePadModeByte = 5;
inline constexpr int kZoneEffectLength = 4, kZoneArpLength = 34, kZoneRiffLength = 40, kZoneProgramLength = 8;
inline constexpr int kZoneRiffTempoAt = 19;

// The length of a drum-pad record by the pad's mode (0-4); 0 for any other mode.
constexpr int PadRecordLength(int mode)
{
    constexpr int kLengths[] = { 10, 12, 19, 39, 9 };
    return mode >= 0 && mode < 5 ? kLengths[mode] : 0;
}

// Riff positions: 960 ticks to a beat, four beats to a bar; bar and beat count from 1.
inline constexpr qint64 kTicksPerBeat = 960;
inline constexpr qint64 kTicksPerBar = 4 * kTicksPerBeat;
struct RiffPlace
{
    qint64 bar, beat, tick;
    friend bool operator==(const RiffPlace &, const RiffPlace &) = default;
};
constexpr qint64 RiffTicks(qint64 bar, qint64 beat, qint64 tick)
{
    return (bar - 1) * kTicksPerBar + (beat - 1) * kTicksPerBeat + tick;
}
constexpr RiffPlace RiffPlaceOf(qint64 ticks)
{
    return { ticks / kTicksPerBar + 1, ticks % kTicksPerBar / kTicksPerBeat + 1, ticks % kTicksPerBeat };
}

}  // namespace New_SetupModule
