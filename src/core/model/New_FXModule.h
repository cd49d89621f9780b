#pragma once
#include <QByteArray>
#include <array>

// Values of the FX parameter pages.
namespace New_FXModule {

// Cached value of every rack parameter by box (0-16) and parameter index (0-70).
inline std::array<std::array<int, 71>, 17> QMS_FXR{};

// The FX modulation page: its 100 values in five groups of 20 (slot j's box at j, parameter at
// j + 20, adjust j + 40, source j + 60, depth j + 80), and per slot the box it targets (-1 for an
// empty slot) and that box's FX algorithm (0 for none).
inline std::array<int, 100> QMS_FXM{};
inline std::array<int, 15> MOD_BoxNum{-1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1};
inline std::array<int, 15> MOD_BoxFXID{};

// Values of the FX LFO, ASR and function pages by control number (0-150): the function page's
// controls 112-123 keep here what the chain's base block says, and what was last set.
inline std::array<int, 151> QMS_FXF {};

// Takes the four function generators of a chain base block into QMS_FXF: function k's bytes
// 35 + 4k (function), 36 + 4k (input a) and 37 + 4k (input b). A short block fills what it holds.
inline void APL_FXFUN(const QByteArray &base)
{
    for (int k = 0; k < 4; ++k) {
        const int at = 35 + 4 * k;
        const int numbers[3] = { 120 + k, 112 + k, 116 + k };
        for (int i = 0; i < 3; ++i)
            if (at + i < base.size())
                QMS_FXF[size_t(numbers[i])] = uchar(base[at + i]);
    }
}

// Takes the two LFOs and two ASRs of a chain base block into QMS_FXF: each setting is the byte of
// its own number, copied as it is. A short block fills what it holds.
inline void APL_FXLFO(const QByteArray &base)
{
    for (const int n : { 4, 5, 6, 7, 8, 12, 13, 14, 15, 16, 20, 21, 22, 23, 25, 28, 29, 30, 31, 33 })
        if (n < base.size())
            QMS_FXF[size_t(n)] = uchar(base[n]);
}

// True while an FX box operation of the box transfer window runs.
inline bool RecFX_ON = false;

}  // namespace New_FXModule
