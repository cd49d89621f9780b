#pragma once
#include <QtGlobal>

// The two numberings of an algorithm's connection sources. The instrument stores every block
// output under a fixed code (2 + 2k for output A of block k, 3 + 2k for output B, a group's
// outputs under the codes of its last block); the diagram numbers only the outputs that exist,
// from 2 upward in block order, the last group always taking two numbers.
namespace LayerAlgConnections {

inline constexpr int kStructures = 8;
inline constexpr int kMaxPairs = 6;

// Per block structure: the nodes whose sources can name a renumbered output, and the weight of
// each block's output count in the key that selects the translation row.
struct Structure
{
    int nodes[3];        // node numbers, -1 for none
    int keyWeight[4];    // key = sum of NoOuts(k) * keyWeight[k]
};

inline constexpr Structure kStructureTable[kStructures] = {
    {{2, 3, 4}, {1, 2, 4, 0}},     // 0: 0 · 1 · 2 · 3
    {{2, 3, 4}, {0, 1, 2, 0}},     // 1: 0+1 · 2 · 3
    {{3, 4, -1}, {1, 0, 2, 0}},    // 2: 0 · 1+2 · 3
    {{3, 4, -1}, {0, 0, 1, 0}},    // 3: 0+1+2 · 3
    {{2, 4, -1}, {1, 2, 0, 0}},    // 4: 0 · 1 · 2+3
    {{2, 4, -1}, {0, 1, 0, 0}},    // 5: 0+1 · 2+3
    {{4, -1, -1}, {1, 0, 0, 0}},   // 6: 0 · 1+2+3
    {{4, -1, -1}, {0, 0, 0, 0}},   // 7: 0+1+2+3
};

struct Pair
{
    int stored;
    int diagram;
};

// One row per structure and key: the stored codes that change, and their diagram numbers.
// Values not in the row, and keys without a row, are the same in both numberings.
struct Translation
{
    int structure;
    int key;
    Pair pairs[kMaxPairs];   // unused pairs are {0, 0}
};

inline constexpr Translation kTranslations[] = {
    {0, 0, {{4, 3}, {6, 4}, {8, 5}, {9, 6}}},
    {0, 1, {{6, 5}, {8, 6}, {9, 7}}},
    {0, 2, {{4, 3}, {5, 4}, {6, 5}, {8, 6}, {9, 7}}},
    {0, 3, {{8, 7}, {9, 8}}},
    {0, 4, {{4, 3}, {6, 4}, {7, 5}, {8, 6}, {9, 7}}},
    {0, 5, {{6, 5}, {7, 6}, {8, 7}, {9, 8}}},
    {0, 6, {{4, 3}, {5, 4}, {6, 5}, {7, 6}, {8, 7}, {9, 8}}},
    {0, 7, {}},
    {1, 0, {{4, 2}, {6, 3}, {8, 4}, {9, 5}}},
    {1, 1, {{4, 2}, {5, 3}, {6, 4}, {8, 5}, {9, 6}}},
    {1, 2, {{4, 2}, {6, 3}, {7, 4}, {8, 5}, {9, 6}}},
    {1, 3, {{4, 2}, {5, 3}, {6, 4}, {7, 5}, {8, 6}, {9, 7}}},
    {2, 0, {{6, 3}, {8, 4}, {9, 5}}},
    {2, 1, {{6, 4}, {8, 5}, {9, 6}}},
    {2, 2, {{6, 3}, {7, 4}, {8, 5}, {9, 6}}},
    {2, 3, {{6, 4}, {7, 5}, {8, 6}, {9, 7}}},
    {3, 0, {{6, 2}, {8, 3}, {9, 4}}},
    {3, 1, {{6, 2}, {7, 3}, {8, 4}, {9, 5}}},
    {4, 0, {{4, 3}, {8, 4}, {9, 5}}},
    {4, 1, {{8, 5}, {9, 6}}},
    {4, 2, {{4, 3}, {5, 4}, {8, 5}, {9, 6}}},
    {4, 3, {{8, 6}, {9, 7}}},
    {5, 0, {{4, 2}, {8, 3}, {9, 4}}},
    {5, 1, {{4, 2}, {5, 3}, {8, 4}, {9, 5}}},
    {6, 0, {{8, 3}, {9, 4}}},
    {6, 1, {{8, 4}, {9, 5}}},
    {7, 0, {{8, 2}, {9, 3}}},
};

// Block k (1-3) is joined to block k - 1 when bit k - 1 of the structure number is set.
constexpr bool joinsToPrevious(qint64 structure, int block)
{
    return structure >= 0 && structure < kStructures && (structure >> (block - 1)) & 1;
}

}  // namespace LayerAlgConnections
