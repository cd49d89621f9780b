/*
 * Holds the grid colour schemes as constant tables and hands out a copy of the one a scheme number
 * selects.
 */
#include "ThemeColours.h"

namespace ThemeColours {

namespace {

// Columns of the grid schemes, entries 0 to 12 in index order.
constexpr GridScheme kScheme2 = {0x000000, 0xDDBBFF, 0x0F0F0F, 0xF8E2B1, 0xD8D8D8, 0x4F4F4F, 0x0D0D0D,
                                 0x000000, 0x313846, 0xFFFFD2, 0x000000, 0x000000, 0x000000};
// Differs from scheme 2 only in entries 3, 6 and 7. Position gives each colour its index, and a
// value left out would shift the later ones and leave a zero at the end without a compile error.
constexpr GridScheme kScheme5And7 = {0x000000, 0xDDBBFF, 0x0F0F0F, 0xB4CDF3, 0xD8D8D8, 0x4F4F4F, 0x131E22,
                                     0x313131, 0x313846, 0xFFFFD2, 0x000000, 0x000000, 0x000000};
constexpr GridScheme kScheme8 = {0x000000, 0xDDBBFF, 0x0F0F0F, 0xD7FFFF, 0xD8D8D8, 0x4F4F4F, 0x151726,
                                 0x313131, 0x313846, 0xFFFFD2, 0x000000, 0x000000, 0x000000};
constexpr GridScheme kSchemeOther = {0x122025, 0xDDBBFF, 0x0F0F0F, 0xBCECFC, 0xC6C6FF, 0x4F4F4F, 0x141414,
                                     0x232323, 0x313846, 0xF8CC7C, 0x000000, 0x000000, 0x000000};

}  // namespace

GridScheme GridColours(qint64 scheme)
{
    switch (scheme) {
    case 2: return kScheme2;
    case 5:
    case 7: return kScheme5And7;
    case 8: return kScheme8;
    // Negative and unknown numbers land here too, so there is no failure result to handle.
    default: return kSchemeOther;
    }
}

}  // namespace ThemeColours
