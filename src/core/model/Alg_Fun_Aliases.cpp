/*
 * Translates a stored function number into the one to show by a single search through a fixed
 * table.
 */
#include "Alg_Fun_Aliases.h"

#include <algorithm>
#include <iterator>

namespace Alg_Fun_Module {
namespace {

struct FunctionAlias
{
    qint64 function;
    qint64 shown;
};

// Function numbers shown as another; every number not listed is shown as itself.
// clang-format off
constexpr FunctionAlias kAliases[] = {
    {0, 60},   {1, 60},   {5, 2},    {6, 60},   {7, 3},    {8, 60},   {9, 4},    {10, 60},
    {11, 51},  {12, 60},  {13, 60},  {14, 60},  {17, 60},  {18, 60},  {21, 60},  {22, 15},
    {23, 16},  {24, 60},  {25, 60},  {26, 60},  {28, 60},  {29, 60},  {30, 60},  {31, 60},
    {32, 60},  {33, 60},  {34, 45},  {35, 60},  {44, 60},  {46, 60},  {47, 60},  {48, 60},
    {49, 60},  {50, 60},  {52, 60},  {53, 60},  {54, 60},  {55, 60},  {56, 60},  {57, 60},
    {58, 60},  {59, 60},  {60, 60},  {68, 60},  {71, 60},  {91, 60},  {102, 60}, {103, 60},
    {108, 60},
};
// clang-format on

}  // namespace

// 7 gives 3, 12 gives 60, and 2, which is not listed, stays 2. The shown numbers are either
// unlisted or, like 60, map to themselves, so translating a result again changes nothing.
qint64 AlgFU(qint64 function)
{
    const auto *hit = std::find_if(std::begin(kAliases), std::end(kAliases),
        [function](const FunctionAlias &a) { return a.function == function; });
    return hit == std::end(kAliases) ? function : hit->shown;
}

}  // namespace Alg_Fun_Module
