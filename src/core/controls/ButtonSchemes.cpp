/*
 * Finds the scheme for a style number in a fixed table, with one fallback.
 */
#include "ButtonSchemes.h"

namespace ButtonSchemes {

namespace {

struct Row
{
    qint64 style;
    Scheme scheme;
};

constexpr Row kRows[] = {
    {0, {60, 60, 60, 0xFFFFFF, false}},  {1, {65, 65, 65, 0xFFFFFF, false}},  {2, {26, 26, 26, 0xE5E5E5, false}},
    {5, {35, 35, 35, 0xEEEEEE, true}},   {10, {21, 21, 21, 0xE9E9E9, false}}, {33, {60, 60, 60, 0xFFFFFF, false}},
    {70, {35, 35, 35, 0xE5E5E5, false}}, {87, {15, 30, 50, 0xEEEEEE, false}}, {93, {60, 60, 60, 0xF0DB88, false}},
};
constexpr Scheme kOther = {35, 35, 35, 0xEEEEEE, false};

}  // namespace

Scheme ForStyle(qint64 style)
{
    // The first match wins, so a second row for a style would never be reached. Style 5 returns
    // its row; 6 has none and gets kOther.
    for (const Row &row : kRows)
        if (row.style == style)
            return row.scheme;
    return kOther;
}

}  // namespace ButtonSchemes
