#pragma once
#include <array>
#include <iterator>

#include "params/LayerCatalogue.h"
#include "params/ParamRows.h"

// The layer parameters (domain 709) as definition rows: number, caption and range of every layer
// parameter the editor offers. Their message addresses are the layer address table's
// (NRPN_Addresses::kLayer), whose shared pairs the layer sender combines.
namespace New_ProgramModule {

inline constexpr auto kLayerDefinitions = [] {
    std::array<ParamDef, std::size(LayerCatalogue::kEntries)> rows {};
    for (size_t i = 0; i < rows.size(); ++i) {
        const LayerCatalogue::Entry &e = LayerCatalogue::kEntries[i];
        rows[i] = { .number = e.number, .caption = e.name, .min = e.min, .max = e.max };
    }
    return rows;
}();

}  // namespace New_ProgramModule
