#pragma once
#include <array>
#include <cstddef>

// The parameter-message addresses of every domain that the editor looks up by parameter number,
// as data in the order the instrument's documentation lists them.
namespace NRPN_Addresses {

// A run of parameters first..last: segment seg, instance ins + insStep × (p - first),
// page pag + pagStep × (p - first).
struct Run
{
    int first;
    int last;
    int seg;
    int ins;
    int insStep;
    int pag;
    int pagStep;
};

// One parameter at one address.
constexpr Run one(int p, int seg, int ins, int pag) { return {p, p, seg, ins, 0, pag, 0}; }
// Consecutive parameters on consecutive pages.
constexpr Run pages(int first, int last, int seg, int ins, int pag) { return {first, last, seg, ins, 0, pag, 1}; }

// Layer parameters (domain 2), by layer parameter number.
// The decay and release velocity tracks of the envelope control (133, 134) have no page of their
// own in segment 6: they would land on "AMP Env Mode" (41), so they are given no address.
inline constexpr Run kLayer[] = {
    one(0, 10, 0, 10), one(1, 10, 0, 7),                                    // key maps
    one(2, 10, 0, 1), one(3, 10, 0, 3), one(4, 10, 0, 4), one(5, 10, 0, 9),  // XPose .. Alt Method
    one(6, 1, 0, 8),                                                        // Stereo
    one(7, 10, 0, 13), one(8, 10, 0, 25), one(9, 10, 0, 12),                // Timbre Shift .. Alt Control
    one(10, 1, 0, 5), one(11, 1, 0, 5),                                     // velocity range, one address
    pages(14, 16, 1, 0, 11),                                                // delay control, min, max
    one(17, 1, 0, 6),                                                       // Enable
    one(19, 1, 0, 0), one(20, 1, 0, 10),                                    // Enable Min, Max
    one(22, 1, 0, 7),                                                       // pedal flags
    {28, 34, 9, 0, 0, 2, 2},                                                // AMP envelope times
    {35, 40, 9, 0, 0, 1, 2},                                                // AMP envelope levels
    one(41, 6, 0, 0),                                                       // AMP Env Mode
    one(42, 9, 0, 0), one(43, 9, 0, 0),                                     // AMP Env Loop, Loop X
    {44, 50, 9, 1, 0, 2, 2},                                                // envelope 2 times
    {51, 57, 9, 1, 0, 1, 2},                                                // envelope 2 levels
    one(58, 9, 1, 0), one(59, 9, 1, 0),                                     // Env 2 Loop, Loop X
    {60, 66, 9, 2, 0, 2, 2},                                                // envelope 3 times
    {67, 73, 9, 2, 0, 1, 2},                                                // envelope 3 levels
    one(74, 9, 2, 0), one(75, 9, 2, 0),                                     // Env 3 Loop, Loop X
    one(76, 11, 0, 1),                                                      // Level
    one(77, 11, 0, 3), one(78, 11, 0, 4),                                   // the addresses of 210, 211
    one(79, 11, 0, 17), one(80, 11, 0, 2),                                  // Pan 1, Pan 2
    one(83, 1, 0, 14),                                                      // Cross Fade
    one(84, 2, 0, 0),                                                       // Pan Table
    pages(86, 90, 3, 0, 0),                                                 // ASR 1
    pages(91, 95, 3, 1, 0),                                                 // ASR 2
    one(96, 5, 0, 1), one(97, 5, 0, 2), one(98, 5, 0, 0), one(99, 5, 0, 4), one(100, 5, 0, 3),     // LFO 1
    one(101, 5, 1, 1), one(102, 5, 1, 2), one(103, 5, 1, 0), one(104, 5, 1, 4), one(105, 5, 1, 3), // LFO 2
    one(106, 1, 0, 3), one(107, 1, 0, 4),                                   // key zone high, low
    {112, 115, 4, 0, 1, 1, 0},                                              // functions: input a
    {116, 119, 4, 0, 1, 2, 0},                                              // input b
    {120, 123, 4, 0, 1, 0, 0},                                              // function
    one(124, 6, 0, 1), one(128, 6, 0, 2), one(132, 6, 0, 3), one(136, 6, 0, 4), one(140, 6, 0, 5), // attack
    one(125, 6, 0, 6), one(129, 6, 0, 7), one(137, 6, 0, 8), one(141, 6, 0, 9),                    // decay
    one(126, 6, 0, 10), one(130, 6, 0, 11), one(138, 6, 0, 12), one(142, 6, 0, 13),                // release
    one(127, 7, 0, 0), one(131, 7, 0, 1), one(135, 7, 0, 2), one(139, 7, 0, 3), one(143, 7, 0, 4), // impact
    one(144, 9, 0, 13),                                                     // AMP Env release 3 level
    pages(164, 174, 11, 1, 1), one(177, 11, 1, 12),                         // DSP block 1 items
    pages(186, 196, 11, 2, 1), one(199, 11, 2, 12),                         // DSP block 2 items
    one(210, 11, 0, 3), one(211, 11, 0, 4),                                 // Level key and velocity track
    pages(212, 217, 11, 0, 5),                                              // Level sources and depths
    pages(218, 227, 10, 0, 15),                                             // Pitch
    one(228, 10, 0, 27),                                                    // Pitch Hz
    pages(230, 240, 11, 3, 1), one(243, 11, 3, 12),                         // DSP block 3 items
    pages(252, 262, 11, 4, 1), one(265, 11, 4, 12),                         // DSP block 4 items
    one(275, 12, 0, 0),                                                     // Out Main/Sub
    pages(277, 283, 12, 0, 1),                                              // Insert Chain .. Aux 2 Mod
    one(300, 10, 0, 26), one(301, 10, 0, 0),                                // Alg ID#, Alg Alt Input
    one(320, 11, 0, 18),                                                    // Pan Mode
    one(323, 11, 0, 13), one(325, 11, 0, 14), one(326, 11, 0, 15),          // Out Gain, Pan Mode, Pan
    one(334, 11, 1, 0), one(354, 11, 2, 0), one(374, 11, 3, 0), one(394, 11, 4, 0),  // DSP functions
};

// Layer parameters that share one address by design (each pair: lead, member).
inline constexpr int kLayerSharedAddresses[][2] = {{10, 11}, {42, 43}, {58, 59}, {74, 75}, {77, 210}, {78, 211}};

// Organ parameters (domain 3, instance always 0), numbered by their byte in the organ block.
inline constexpr Run kQrn[] = {
    pages(1, 25, 0, 0, 0),                                      // general settings
    one(28, 0, 0, 25), one(29, 0, 0, 26), one(64, 0, 0, 27),     // EQ band 1
    pages(30, 35, 0, 0, 28),                                    // EQ bands 2 and 3
    one(36, 0, 0, 34), one(37, 0, 0, 35), one(65, 0, 0, 36),     // EQ band 4
    one(38, 1, 0, 0),                                           // organ byte 38
    pages(40, 63, 1, 0, 1),                                     // percussion and note settings
    pages(66, 70, 1, 0, 25),                                    // retrigger .. vibrato/chorus select
    pages(72, 85, 1, 0, 30),                                    // drawbars .. lower transpose
    one(87, 1, 0, 44),                                          // rotary-speaker pedal
};

// Program-common address parameters (domain 1). The FX blocks (insert, Aux 1, Aux 2) put the two
// bytes of their FX chain ID on one page; 56 shares the address of 34. 1102-1105 and 1199 stand for
// single flags of common byte 36.
inline constexpr Run kProgramCommon[] = {
    pages(5, 6, 0, 0, 0),
    one(8, 0, 0, 2),
    one(9, 0, 0, 3),
    pages(34, 53, 1, 0, 0),
    one(55, 1, 0, 20), one(56, 1, 0, 0), one(57, 1, 0, 21), one(58, 1, 0, 22), one(59, 1, 0, 23),
    pages(61, 65, 2, 0, 0),                                     // program ASR
    pages(67, 68, 3, 0, 0),                                     // first program function
    pages(71, 75, 4, 0, 0),                                     // program LFO
    pages(77, 79, 3, 1, 0),                                     // second program function
    one(83, 5, 0, 0), one(84, 5, 0, 1), one(85, 5, 0, 1), pages(86, 91, 5, 0, 2),      // insert FX
    one(95, 5, 1, 0), one(96, 5, 1, 1), one(97, 5, 1, 1), pages(98, 103, 5, 1, 2),     // Aux 1 FX
    one(107, 5, 2, 0), one(108, 5, 2, 1), one(109, 5, 2, 1), pages(110, 115, 5, 2, 2), // Aux 2 FX
    one(1102, 1, 0, 24),                                        // Monophonic
    one(1104, 1, 0, 25),                                        // Portamento
    one(1105, 1, 0, 26),                                        // Attack
    one(1103, 1, 0, 27),                                        // Legato Play
    one(1199, 1, 0, 28),                                        // Mono Sample XFade
};

// Program-common parameters that share one address by design.
inline constexpr int kProgramSharedAddresses[][2] = {{34, 56}, {84, 85}, {96, 97}, {108, 109}};

// Master common parameters (domain 14, segment 0) and their pages; page 14 is not used.
struct Page
{
    int parameter;
    int pag;
};
inline constexpr Page kMasterCommon[] = {
    {2, 0},   {4, 1},   {6, 2},   {8, 3},   {10, 4},  {12, 5},  {14, 6},  {16, 7},
    {18, 8},  {20, 9},  {21, 10}, {22, 11}, {24, 12}, {26, 13}, {29, 15}, {30, 16},
    {32, 17}, {33, 18}, {34, 19}, {36, 20}, {40, 21}, {70, 22},
};

// Master MIDI parameters (domain 14, segment 1).
inline constexpr Page kMasterMIDI[] = {
    {42, 0}, {43, 1},  {45, 2},  {47, 3},  {48, 4},  {49, 5},  {50, 6},  {51, 7},
    {52, 8}, {53, 9},  {55, 10}, {57, 11}, {58, 12}, {59, 13}, {60, 14}, {62, 15},
};

// Master compressor/EQ routing (domain 15, segment 0): Order and Bypass. No other parameter has a
// page here, so nothing is sent for them (Mode included).
inline constexpr Page kMasterRouting[] = {{282, 8}, {283, 9}};

// Where a parameter of a numbered domain sits: segment, instance and page, and whether a run names
// it at all.
struct Place
{
    int seg = 0;
    int ins = 0;
    int pag = 0;
    bool listed = false;
};

// The runs laid out by parameter number, at compile time: a lookup is one index, and there is no
// table to fill on a first send. A later run wins over an earlier one for the same number.
template <std::size_t N, std::size_t R>
constexpr std::array<Place, N> byParameter(const Run (&runs)[R])
{
    std::array<Place, N> table{};
    for (const Run &r : runs)
        for (int p = r.first; p <= r.last; ++p)
            table[std::size_t(p)]
                = {r.seg, r.ins + r.insStep * (p - r.first), r.pag + r.pagStep * (p - r.first), true};
    return table;
}

// Layer parameters 0-512.
inline constexpr auto kLayerPlaces = byParameter<513>(kLayer);
// Organ parameters 0-150.
inline constexpr auto kQrnPlaces = byParameter<151>(kQrn);

}  // namespace NRPN_Addresses
