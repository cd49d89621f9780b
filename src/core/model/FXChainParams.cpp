/*
 * Maps offsets in the edit base to parameter-message addresses, and chain contexts to their domain
 * and layer. Irregular offsets come from a table, while the modulation slots are computed; both
 * lookups return nullopt for numbers they do not cover.
 */
#include "FXChainParams.h"

namespace FXChainParams {

namespace {

// The pages do not follow the byte order (offset 4 is page 2, offset 5 page 0), so these addresses
// are listed instead of computed.
struct Row
{
    int offset;
    ParamAddress address;
};

// LFO, ASR and function groups, in the order of the base block.
constexpr Row kRows[] = {
    {4, {0, 0, 2}},  {5, {0, 0, 0}},  {6, {0, 0, 1}},  {7, {0, 0, 4}},  {8, {0, 0, 3}},
    {12, {0, 1, 2}}, {13, {0, 1, 0}}, {14, {0, 1, 1}}, {15, {0, 1, 4}}, {16, {0, 1, 3}},
    {20, {1, 0, 0}}, {21, {1, 0, 1}}, {22, {1, 0, 2}}, {23, {1, 0, 3}}, {25, {1, 0, 4}},
    {28, {1, 1, 0}}, {29, {1, 1, 1}}, {30, {1, 1, 2}}, {31, {1, 1, 3}}, {33, {1, 1, 4}},
    {35, {2, 0, 0}}, {36, {2, 0, 1}}, {37, {2, 0, 2}},
    {39, {2, 1, 0}}, {40, {2, 1, 1}}, {41, {2, 1, 2}},
    {43, {2, 2, 0}}, {44, {2, 2, 1}}, {45, {2, 2, 2}},
    {47, {2, 3, 0}}, {48, {2, 3, 1}}, {49, {2, 3, 2}},
};

// The slots cover offsets 50-199, directly behind the last table row. FXChainLayout.h holds the
// same slot numbers, and the two sets have to agree.
constexpr int kModFirst = 50;
constexpr int kModSlots = 15;
constexpr int kModSize = 10;
constexpr int kModSeg = 3;

}  // namespace

std::optional<ParamAddress> Address(int offset)
{
    for (const Row &row : kRows) {
        if (row.offset == offset)
            return row.address;
    }
    // Offset 73 gives rel 23: slot 2, byte 3, so page 1. Offset 59 is byte 9 of slot 0 and has no
    // address.
    const int rel = offset - kModFirst;
    // Within a slot, bytes 0-8 carry box, parameter, adjust, source and depth; byte 9 none.
    if (rel >= 0 && rel < kModSlots * kModSize && rel % kModSize <= 8)
        return ParamAddress{kModSeg, rel / kModSize, (rel % kModSize) / 2};
    return std::nullopt;
}

std::optional<ChainTarget> Target(int context)
{
    if (context >= 0 && context <= 31)
        return ChainTarget{8, context};
    if (context >= 32 && context <= 34)
        return ChainTarget{7, context - 32};
    return std::nullopt;
}

}  // namespace FXChainParams
