#pragma once
#include <array>
#include <cstddef>

#include "params/ParamRows.h"

// Pages whose rows repeat another page's: the second LFO the first, the algorithm blocks 1-3
// block 0. The copy moves the numbers on, and takes a group of its own or a place further right.
namespace New_ProgramModule {

template <class Row, std::size_t N, class Adjust>
constexpr std::array<Row, N> Repeated(const Row (&rows)[N], int numbers, Adjust adjust)
{
    std::array<Row, N> copy {};
    for (std::size_t i = 0; i < N; ++i) {
        copy[i] = rows[i];
        copy[i].number += numbers;
        adjust(copy[i]);
    }
    return copy;
}

template <std::size_t N>
constexpr std::array<ParamDef, N> RepeatedDefinitions(const ParamDef (&rows)[N], int numbers, int group = 0)
{
    return Repeated(rows, numbers, [group](ParamDef &row) {
        if (group)
            row.group = group;
    });
}

template <std::size_t N>
constexpr std::array<ParamPlace, N> RepeatedPlaces(const ParamPlace (&rows)[N], int numbers, int left = 0)
{
    return Repeated(rows, numbers, [left](ParamPlace &row) { row.left += left; });
}

}  // namespace New_ProgramModule
