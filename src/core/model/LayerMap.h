#pragma once
#include <QtGlobal>
#include <array>
#include <cstdint>

// Where each layer parameter lives in the 318-byte layer image, and how its bits turn into the
// value the editor pages show. The layer codec walks this table in both directions, so a
// parameter is placed in exactly one row.

namespace LayerMap {

inline constexpr int kImageSize = 318;   // bytes of one layer image
inline constexpr int kSlots = 501;       // layer parameter numbers 0-500
inline constexpr int kNameFirst = 290;   // the layer name, 20 bytes, NUL padded
inline constexpr int kNameLength = 20;
inline constexpr int kSignByte = 222;    // high byte of the output gain, written as its sign

enum class Field : std::uint8_t {
    Unsigned,      // the byte value 0-255
    Signed,        // two's complement, -128 to 127
    Bits,          // (byte >> shift) & mask
    Inverted,      // one bit, clear gives 1 and set gives 0
    HiVelocity,    // 7 minus the bit field
    Word,          // byte * 256 + pair (byte is the high byte)
    WordAtLow,     // pair * 256 + byte (byte is the low byte, pair the high one)
    XPose,         // signed, stored relative to "Timbre Shift"
    PitchCoarse,   // signed, stored relative to "Timbre Shift"
    EnableMin,     // offset code of "Enable Min"
    EnableMax,     // offset code of "Enable Max"
    MinRate,       // rate code: 185-255 stand for -4 to 66
    OutGain,       // signed; the byte before it carries the sign
};

struct Row
{
    int slot;
    int byte;      // the byte the parameter is read from (the map entry unless fixed)
    int pair;      // the other byte of a 16-bit value, else -1
    int shift;
    int mask;      // bits of the field after shifting
    Field kind;
    bool fixed;    // outside the layer map: the codec uses the offset directly
};

namespace detail {
constexpr Row U(int slot, int byte) { return {slot, byte, -1, 0, 0xFF, Field::Unsigned, false}; }
constexpr Row S(int slot, int byte) { return {slot, byte, -1, 0, 0xFF, Field::Signed, false}; }
constexpr Row B(int slot, int byte, int shift, int mask) { return {slot, byte, -1, shift, mask, Field::Bits, false}; }
constexpr Row K(int slot, int byte, Field kind, int shift = 0, int mask = 0xFF)
{
    return {slot, byte, -1, shift, mask, kind, false};
}
constexpr Row W(int slot, int high, int low) { return {slot, high, low, 0, 0xFF, Field::Word, false}; }
constexpr Row Fixed(Row r)
{
    r.fixed = true;
    return r;
}
}  // namespace detail

// In the order the instrument's documentation lists the layer parameters.
inline constexpr Row kRows[] = {
    detail::W(0, 142, 143),                       // "Key Map 1"
    detail::W(1, 138, 139),                       // "Key Map 2"
    detail::K(2, 132, Field::XPose),              // "XPose"
    detail::S(3, 134),                            // "KeyTrack"
    detail::S(4, 135),                            // "Vel Track"
    detail::B(5, 141, 5, 1),                      // "Alt Method"
    detail::B(6, 7, 5, 1),                        // "Stereo"
    detail::S(7, 146),                            // "Timbre Shift"
    detail::B(8, 159, 1, 3),                      // "Playback Mode"
    detail::U(9, 145),                            // "Alt Control"
    detail::K(10, 4, Field::HiVelocity, 0, 7),    // "Hi Velocity"
    detail::B(11, 4, 3, 7),                       // "Low Velocity"
    detail::B(12, 7, 0, 3),                       // "PB Mode"
    detail::B(13, 7, 7, 1),                       // "Layer Trigger"
    detail::U(14, 10),                            // "Dly Control"
    detail::U(15, 11),                            // "Min Delay"
    detail::U(16, 12),                            // "Max Delay"
    detail::U(17, 5),                             // "Enable"
    detail::B(18, 7, 2, 1),                       // "Enable Sense"
    detail::K(19, 1, Field::EnableMin),           // "Enable Min"
    detail::K(20, 9, Field::EnableMax),           // "Enable Max"
    detail::B(21, 7, 3, 1),                       // "Opaque"
    detail::K(22, 6, Field::Inverted, 1, 1),      // "Sus Pedal"
    detail::K(23, 6, Field::Inverted, 2, 1),      // "Sos Pedal"
    detail::K(24, 6, Field::Inverted, 3, 1),      // "Frz Pedal"
    detail::B(25, 6, 0, 1),                       // "Ign Release"
    detail::B(26, 6, 4, 1),                       // "Thr Attack"
    detail::B(27, 6, 5, 1),                       // "Til Dec"
    detail::U(28, 85),                            // "AMP Env Att 1 Tm"
    detail::U(29, 87),
    detail::U(30, 89),
    detail::U(31, 91),                            // "AMP Env Dec 1 Tm"
    detail::U(32, 93),                            // "AMP Env Rel 1 Tm"
    detail::U(33, 95),
    detail::U(34, 97),
    detail::S(35, 84),                            // "AMP Env Att 1 %"
    detail::S(36, 86),
    detail::S(37, 88),
    detail::S(38, 90),                            // "AMP Env Dec 1 %"
    detail::S(39, 92),                            // "AMP Env Rel 1 %"
    detail::S(40, 94),
    detail::B(41, 62, 0, 1),                      // "AMP Env Mode"
    detail::B(42, 83, 0, 7),                      // "AMP Env Loop"
    detail::B(43, 83, 3, 31),                     // "AMP Env Loop X"
    detail::U(44, 101),                           // "Env 2 Att 1 Tm"
    detail::U(45, 103),
    detail::U(46, 105),
    detail::U(47, 107),
    detail::U(48, 109),
    detail::U(49, 111),
    detail::U(50, 113),
    detail::S(51, 100),                           // "Env 2 Att 1 %"
    detail::S(52, 102),
    detail::S(53, 104),
    detail::S(54, 106),
    detail::S(55, 108),
    detail::S(56, 110),
    detail::S(57, 112),
    detail::B(58, 99, 0, 7),                      // "Env 2 Loop"
    detail::B(59, 99, 3, 31),                     // "Env 2 Loop X"
    detail::U(60, 117),                           // "Env 3 Att 1 Tm"
    detail::U(61, 119),
    detail::U(62, 121),
    detail::U(63, 123),
    detail::U(64, 125),
    detail::U(65, 127),
    detail::U(66, 129),
    detail::S(67, 116),                           // "Env 3 Att 1 %"
    detail::S(68, 118),
    detail::S(69, 120),
    detail::S(70, 122),
    detail::S(71, 124),
    detail::S(72, 126),
    detail::S(73, 128),
    detail::B(74, 115, 0, 7),                     // "Env 3 Loop"
    detail::B(75, 115, 3, 31),                    // "Env 3 Loop X"
    detail::S(76, 208),                           // "Level"
    detail::S(79, 221),                           // "Pan 1"
    detail::S(80, 209),                           // "Pan 2"
    detail::U(83, 13),                            // "Cross Fade"
    detail::B(84, 19, 0, 15),                     // "Pan Table"
    detail::B(85, 8, 4, 1),                       // "XFade Sense"
    detail::U(86, 22),                            // "ASR 1 Trigger"
    detail::U(87, 23),
    detail::U(88, 24),
    detail::U(89, 25),
    detail::U(90, 26),
    detail::U(91, 28),                            // "ASR 2 Trigger"
    detail::U(92, 29),
    detail::U(93, 30),
    detail::U(94, 31),
    detail::U(95, 32),
    detail::K(96, 43, Field::MinRate),            // "LFO 1 Min Rate"
    detail::U(97, 44),                            // "LFO 1 Max Rate"
    detail::U(98, 42),                            // "LFO 1 Rate Control"
    detail::U(99, 46),                            // "LFO 1 Shape"
    detail::U(100, 45),                           // "LFO 1 Phase"
    detail::K(101, 49, Field::MinRate),           // "LFO 2 Min Rate"
    detail::U(102, 50),
    detail::U(103, 48),
    detail::U(104, 52),
    detail::U(105, 51),
    detail::U(106, 2),                            // "Key Zone Hi"
    detail::U(107, 3),                            // "Key Zone Low"
    detail::U(112, 35),                           // "Fun. 1 Input a"
    detail::U(113, 39),
    detail::U(114, 55),
    detail::U(115, 59),
    detail::U(116, 36),                           // "Fun. 1 Input b"
    detail::U(117, 40),
    detail::U(118, 56),
    detail::U(119, 60),
    detail::U(120, 34),                           // "Fun. 1 Function"
    detail::U(121, 38),
    detail::U(122, 54),
    detail::U(123, 58),
    detail::S(124, 63),                           // "Env Cnt Attack Adjust"
    detail::S(125, 68),
    detail::S(126, 72),
    detail::S(127, 77),
    detail::S(128, 64),                           // "Env Cnt Attack KeyTkr"
    detail::S(129, 69),
    detail::S(130, 73),
    detail::S(131, 78),
    detail::S(132, 65),                           // "Env Cnt Attack VelTrk"
    detail::S(135, 79),                           // "Env Cnt Impact VelTrk"
    detail::U(136, 66),                           // "Env Cnt Attack Source"
    detail::U(137, 70),
    detail::U(138, 74),
    detail::U(139, 80),
    detail::S(140, 67),                           // "Env Cnt Attack Depth"
    detail::S(141, 71),
    detail::S(142, 75),
    detail::S(143, 81),
    detail::S(144, 96),                           // seventh level of the amplitude envelope
    detail::S(210, 210),                          // "Level Key Track"
    detail::S(211, 211),
    detail::U(212, 212),                          // "Level Source 1"
    detail::S(213, 213),
    detail::U(214, 214),
    detail::S(215, 215),
    detail::S(216, 216),
    detail::U(217, 217),                          // "Level Source 2"
    detail::K(218, 148, Field::PitchCoarse),      // "Pitch Coarse"
    detail::S(219, 149),                          // "Pitch Fine"
    detail::S(220, 150),
    detail::S(221, 151),
    detail::U(222, 152),                          // "Pitch Source 1"
    detail::S(223, 153),
    detail::U(224, 154),
    detail::S(225, 155),
    detail::S(226, 156),
    detail::U(227, 157),                          // "Pitch Source 2"
    detail::S(228, 161),                          // "Pitch Hz"
    detail::Fixed(detail::B(275, 275, 0, 1)),     // "Out Main/Sub"
    detail::Fixed(detail::W(277, 276, 277)),      // "Insert Chain"
    detail::Fixed(detail::B(278, 278, 0, 127)),   // "Aux 1 Send"
    detail::Fixed(detail::B(279, 279, 0, 127)),   // "Aux 2 Send"
    detail::Fixed(detail::U(280, 280)),           // "Layer FX Mode"
    detail::Fixed(detail::U(281, 281)),           // "Use FX From Layer"
    detail::Fixed(detail::U(282, 282)),           // "Aux 1 Mod"
    detail::Fixed(detail::U(283, 283)),           // "Aux 2 Mod"
    detail::Fixed(detail::B(290, 275, 1, 1)),     // "Aux 1 Type dB/%"
    detail::Fixed(detail::B(291, 275, 2, 1)),     // "Aux 2 Type dB/%"
    detail::Fixed(detail::B(292, 278, 7, 1)),     // "Aux 1 Pre/Post"
    detail::Fixed(detail::B(293, 279, 7, 1)),     // "Aux 2 Pre/Post"
    {300, 160, 158, 0, 0xFF, Field::WordAtLow, false},  // "Alg ID#"; byte 159 is "Playback Mode"
    detail::U(301, 131),                          // "Alg Alt Input"
    detail::B(320, 220, 5, 3),                    // "Pan Mode"
    detail::K(323, 223, Field::OutGain),          // "Out Gain"
    detail::U(325, 225),                          // "Out Pan Mode"
    detail::S(326, 226),                          // "Out Pan"
};

// Map entries for bytes that no parameter decodes through the map: the function number of each
// DSP block and the high byte of the algorithm number.
struct Extra
{
    int slot;
    int byte;
};
inline constexpr Extra kExtras[] = {{185, 163}, {201, 185}, {233, 229}, {249, 251}, {299, 158}};

// The four DSP blocks A-D: the function number at the base byte, controls 0-10 after it and
// control 13 at base + 14.
inline constexpr int kBlockBase[4] = {163, 185, 229, 251};
inline constexpr int kBlockControls = 11;
inline constexpr int kBlockLastControl = 13;

constexpr std::array<qint64, kSlots> build()
{
    std::array<qint64, kSlots> map{};
    for (const Row &r : kRows)
        if (!r.fixed)
            map[r.slot] = r.byte;
    for (const Extra &e : kExtras)
        map[e.slot] = e.byte;
    return map;
}

namespace detail {
// Slot to its index in kRows, -1 for a slot without a row.
inline constexpr auto kRowIndex = [] {
    std::array<int, kSlots> index {};
    index.fill(-1);
    for (size_t i = 0; i < std::size(kRows); ++i)
        index[size_t(kRows[i].slot)] = int(i);
    return index;
}();
}  // namespace detail

// The row that places the slot in the image, or null for a slot the image carries no byte for.
constexpr const Row *RowOf(int slot)
{
    if (slot < 0 || slot >= kSlots || detail::kRowIndex[size_t(slot)] < 0)
        return nullptr;
    return &kRows[size_t(detail::kRowIndex[size_t(slot)])];
}

}  // namespace LayerMap

namespace Program_Banks_Module {

// Slot to byte offset in the layer image. Slots without an entry hold 0 and must not be read
// through the map. Ready before main() runs; SetLayerMap stores the same entries again.
inline std::array<qint64, LayerMap::kSlots> LMN = LayerMap::build();

void SetLayerMap();

}  // namespace Program_Banks_Module
