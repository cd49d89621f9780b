// Times, levels, pitch offsets, multiples, sizes, frequencies and room types.
#include <array>

#include "FXScale.h"
#include "FX_Fun_Module.h"

using namespace FXScale;

namespace FX_Fun_Module {

namespace {

// Seconds and milliseconds in tenths: fine steps below 10, whole ones up to 100, then wider.
constexpr Piece kD100S[] = { { 0, 99, 0, 1, 1 }, { 100, 189, 100, 10, 2 }, { 190, 500, 1000, 10, 3 } };
// A row holds its first and last value, the number shown at the first and the step per value, in
// units of the last decimal. 200 falls in the last row and gives 1000 + 10 * 20 = 1200 tenths,
// 120.0; that row is open, so the scale goes on past it.
constexpr Piece kD230mS[] = { { 0, 99, 0, 1, 1 }, { 100, 189, 100, 10, 2 }, { 190, kOpen, 1000, 20, 3 } };
constexpr Piece kD620mS[]
    = { { 0, 98, 0, 1 }, { 99, 123, 100, 2 }, { 124, 193, 150, 5 }, { 194, 300, 500, 10 } };
// Each row begins where the step before it would arrive next: 79 gives 60 + 19 * 2 = 98 tenths,
// 9.8, and 80 gives 10.0. A changed step or length therefore moves the start of the rows after it.
constexpr Piece kD720mS[] = {
    { 0, 59, 0, 1, 1 },
    { 60, 79, 60, 2, 1 },
    { 80, 119, 100, 10, 2 },
    { 120, 144, 500, 20, 2 },
    { 145, 184, 1000, 50, 2 },
    { 185, 300, 3000, 100, 2 },
};
constexpr Piece kS200mS[] = { { 0, 49, 0, 2, 1 }, { 50, 94, 100, 20, 2 }, { 95, 200, 1000, 40, 2 } };
// Hundredths.
constexpr Piece kR60S[] = {
    { 0, 49, 0, 2, 1 },
    { 50, 89, 100, 10, 1 },
    { 90, 99, 500, 50, 1 },
    { 100, 109, 1000, 100, 2 },
    { 110, 119, 2000, 200, 2 },
    { 120, 224, 4000, 500, 2 },
};
// Tenths.
constexpr Piece kR30inf[] = {
    { 0, 19, 0, 1, 1 },
    { 20, 29, 20, 2, 1 },
    { 30, 38, 40, 5, 1 },
    { 39, 39, 90, 0, 1 },
    { 40, 44, 100, 50, 2 },
};
constexpr Piece kRoomSize16m[] = { { 0, 44, 0, 2, 1 }, { 45, 200, 90, 2, 2 } };
// Hundredths of a hertz.
constexpr Piece kL10Hz[] = {
    { 0, 29, 0, 1, 1 },
    { 30, 54, 30, 2, 1 },
    { 55, 78, 80, 5, 1 },
    { 79, 98, 200, 10, 1 },
    { 99, 118, 400, 20, 1 },
    { 119, 126, 800, 25, 1 },
    { 127, 127, 1000, 0, 2 },
};

// The equal-tempered frequency of MIDI notes 0-139 (note 69 at 440 Hz), rounded to whole hertz.
// clang-format off
constexpr std::array<int, 140> kNoteHz = {
    8, 9, 9, 10, 10, 11, 12, 12, 13, 14, 15, 15, 16, 17,
    18, 19, 21, 22, 23, 24, 26, 28, 29, 31, 33, 35, 37, 39,
    41, 44, 46, 49, 52, 55, 58, 62, 65, 69, 73, 78, 82, 87,
    92, 98, 104, 110, 117, 123, 131, 139, 147, 156, 165, 175, 185, 196,
    208, 220, 233, 247, 262, 277, 294, 311, 330, 349, 370, 392, 415, 440,
    466, 494, 523, 554, 587, 622, 659, 698, 740, 784, 831, 880, 932, 988,
    1047, 1109, 1175, 1245, 1319, 1397, 1480, 1568, 1661, 1760, 1865, 1976, 2093, 2217,
    2349, 2489, 2637, 2794, 2960, 3136, 3322, 3520, 3729, 3951, 4186, 4435, 4699, 4978,
    5274, 5588, 5920, 6272, 6645, 7040, 7459, 7902, 8372, 8870, 9397, 9956, 10548, 11175,
    11840, 12544, 13290, 14080, 14917, 15804, 16744, 17740, 18795, 19912, 21096, 22351, 23680, 25088,
};
// clang-format on
static_assert(kNoteHz[69] == 440 && kNoteHz[21] == 28 && kNoteHz[139] == 25088);

// The low end of the wide frequency scale, as the instrument lists it (not quite the notes). 31
// has no entry of its own there; it goes on as from 11 up, a note higher: 52 Hz.
// clang-format off
constexpr std::array<int, 32> kLowHz = {
    8, 8, 9, 9, 10, 11, 11, 12, 13, 14, 15, 16, 17, 18, 19, 21,
    22, 23, 24, 26, 28, 29, 31, 33, 35, 37, 39, 41, 44, 46, 49, 52,
};
// clang-format on

// A room type: the group word and the position within its span, counted from 1.
struct RoomSpan
{
    qint64 first;
    qint64 last;
    const char *word;
    // False for a word that stands alone, with no count after it; the default lets the other rows
    // leave it out.
    bool numbered = true;
};

// The spans join without gaps from 0 to 16, so each value there has a text: 6 lies in 5-7 and
// reads "Room 2".
constexpr RoomSpan kBoothGate[] = {
    { 0, 2, "Booth " },
    { 3, 4, "Gate " },
    { 5, 7, "Room " },
    { 8, 8, "Chamber ", false },
    { 9, 10, "Plate " },
    { 11, 13, "Hall " },
    { 14, 15, "Large " },
    { 16, 16, "Delay", false },
};
constexpr RoomSpan kBoothLarge[] = {
    { 0, 2, "Booth " },
    { 3, 5, "Room " },
    { 6, 8, "Chamber " },
    { 9, 10, "Plate " },
    { 11, 14, "Hall " },
    { 15, 18, "Large " },
};
constexpr RoomSpan kRoomDelay[] = {
    { 0, 4, "Booth " },
    { 5, 8, "Room " },
    { 9, 11, "Plate " },
    { 12, 15, "Hall " },
    { 16, 16, "Delay", false },
};
// Covers the same values as kRoomDelay with other words: 8 reads "Room 4" there and "Plate 1"
// here, so the tables cannot stand in for each other.
constexpr RoomSpan kRoomDelay2[] = {
    { 0, 2, "Booth " },
    { 3, 5, "Room " },
    { 6, 7, "Chamber " },
    { 8, 8, "Plate " },
    { 9, 13, "Hall " },
    { 14, 15, "Large " },
    { 16, 16, "Delay", false },
};

QString room(std::span<const RoomSpan> spans, qint64 v)
{
    // The first span that holds v decides, so an overlap would hide the later span; a value
    // outside them all falls through to the empty text.
    for (const RoomSpan &s : spans)
        if (v >= s.first && v <= s.last)
            return QLatin1String(s.word) + (s.numbered ? QString::number(v - s.first + 1) : QString());
    return {};
}

QString hertz(qint64 hz)
{
    return QString::number(hz) + QStringLiteral(" Hz");
}

}  // namespace

// --- Times

QString FXF_D500mS(qint64 v)
{
    return times(v, 4, " mS");
}
QString FXF_D100S(qint64 v)
{
    return scaled(kD100S, v, 1, " Sec");
}
QString FXF_D230mS(qint64 v)
{
    return unsignedScaled(kD230mS, v, 1, " mS");
}
QString FXF_D620mS(qint64 v)
{
    return scaled(kD620mS, v, 0, " mS");
}
QString FXF_D720mS(qint64 v)
{
    return scaled(kD720mS, v, 1, " mS");
}
QString FXF_S200mS(qint64 v)
{
    return signedScaled(kS200mS, v, 1, " mS");
}
QString FXF_R60S(qint64 v)
{
    // The 2 must match the table's unit, hundredths: 50 is 100 there and reads 1.00, while a 1
    // here would make it 10.0.
    return signedScaled(kR60S, v, 2, " mS");
}

QString FXF_R30inf(qint64 v)
{
    // 45 lies one past the table's last row, where 44 reads 30.0, so it is caught before the
    // lookup.
    return v == 45 ? QStringLiteral("INF") : scaled(kR30inf, v, 1, "");
}

// --- Levels, percentages, pitch and switches

QString FXF_DB(qint64 v)
{
    return times(v, 1, " dB");
}

QString FXF_Gain(qint64 v)
{
    // Caught first, because neither of the negative ranges below covers -128.
    if (v == -128)
        return QStringLiteral("OFF");
    // Tenths of a decibel: whole decibels at the bottom of the scale, half ones above it.
    static constexpr Piece kLow[] = { { 96, 127, 480, 10, 2 } };
    static constexpr Piece kHalves[] = { { 0, 19, 0, 5, 1 }, { 20, kOpen, 100, 5, 2 } };
    // The tables hold magnitudes, so v is negated for the lookup and the minus is set by hand. -96
    // gives 480 tenths, -48.0 dB; -95 gives 100 + 75 * 5 = 475, -47.5 dB, so the two ranges meet
    // without a jump.
    if (v >= -127 && v <= -96)
        return QLatin1Char('-') + scaled(kLow, -v, 1, " dB");
    if (v >= -95 && v <= -1)
        return QLatin1Char('-') + scaled(kHalves, -v, 1, " dB");
    return unsignedScaled(kHalves, v, 1, " dB");
}

QString FXF_PerCent(qint64 v)
{
    return times(v, 1, "%");
}
QString FXF_WetDry(qint64 v)
{
    return times(v, 1, "% Wet");
}
QString FXF_CT01_1(qint64 v)
{
    return times(v, 1, " ct");
}
QString FXF_OffOn(qint64 v)
{
    return v == 0 ? QStringLiteral("OFF") : QStringLiteral("ON");
}

// --- Multiples and sizes

QString FXF_Scale1X(qint64 v)
{
    return times(v, 1, " X");
}

QString FXF_ScaleBy2X(qint64 v)
{
    // The arguments are the step and the decimals: v counts in steps of 0.02, so 50 reads 1.00 X.
    return unsignedLinear(v, 2, 2, " X");
}

QString FXF_ScaleBy5X(qint64 v)
{
    return unsignedLinear(v, 5, 2, " X");
}

QString FXF_Scale01X(qint64 v)
{
    // Unlike the two multiples above, this one keeps the sign: -50 reads -0.50 X.
    return signedLinear(v, 1, 2, " X");
}

QString FXF_RoomSize4m(qint64 v)
{
    return unsignedLinear(v, 5, 2, " M");
}

QString FXF_RoomSize16m(qint64 v)
{
    return scaled(kRoomSize16m, v, 1, " M");
}

// --- Frequencies

QString FXF_L10Hz(qint64 v)
{
    return scaled(kL10Hz, v, 2, " Hz");
}

QString FXF_294Hz(qint64 v)
{
    if (v >= 0 && v <= 19)
        return hertz(v);
    // Above 19 the scale goes by semitones. The shift by 4 joins the two parts: 19 is 19 Hz, 20
    // takes note 16 at 21 Hz, and 66 takes note 62 at 294 Hz.
    if (v >= 20 && v <= 66)
        return hertz(kNoteHz[size_t(v - 4)]);
    return {};
}

QString FXF_25088HZ(qint64 v)
{
    if (v >= 0 && v < qint64(kLowHz.size()))
        return hertz(kLowHz[size_t(v)]);
    // From 32 on v is the note number itself, up to 139 at 25088 Hz.
    if (v >= qint64(kLowHz.size()) && v < qint64(kNoteHz.size()))
        return hertz(kNoteHz[size_t(v)]);
    // Out of range gives "0 Hz", not the empty text; the rule for display 2, unit 2 in
    // FX_ModuleValues.cpp passes -1 to get it.
    return hertz(0);
}

// --- Room types

QString FXF_BoothGate(qint64 v)
{
    return room(kBoothGate, v);
}
QString FXF_BoothLarge(qint64 v)
{
    return room(kBoothLarge, v);
}
QString FXF_RoomDelay(qint64 v)
{
    return room(kRoomDelay, v);
}
QString FXF_RoomDelay2(qint64 v)
{
    return room(kRoomDelay2, v);
}

}  // namespace FX_Fun_Module
