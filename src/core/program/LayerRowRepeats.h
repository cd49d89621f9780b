#pragma once
#include <array>
#include <cstddef>

#include "params/ParamRows.h"

// Pages whose rows repeat another page's: the second LFO the first, the algorithm blocks 1-3
// block 0. The copy moves the numbers on, and takes a group of its own or a place further right.
namespace New_ProgramModule {

template <std::size_t N>
constexpr std::array<ParamDef, N> RepeatedDefinitions(const ParamDef (&rows)[N], int numbers, int group = 0)
{
    std::array<ParamDef, N> copy {};
    for (std::size_t i = 0; i < N; ++i) {
        copy[i] = rows[i];
        copy[i].number += numbers;
        if (group)
            copy[i].group = group;
    }
    return copy;
}

template <std::size_t N>
constexpr std::array<ParamPlace, N> RepeatedPlaces(const ParamPlace (&rows)[N], int numbers, int left = 0)
{
    std::array<ParamPlace, N> copy {};
    for (std::size_t i = 0; i < N; ++i) {
        copy[i] = rows[i];
        copy[i].number += numbers;
        copy[i].left += left;
    }
    return copy;
}

}  // namespace New_ProgramModule
