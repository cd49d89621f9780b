#pragma once
#include <optional>

// Parameter-message addresses of the FX chain base parameters, named by their offset in the
// edit form of the base block, and the domain that belongs to a chain context.
namespace FXChainParams {

struct ParamAddress
{
    int SEG;
    int INS;
    int PAG;
};

struct ChainTarget
{
    int DOM;
    int LAY;
};

// SEG / INS / PAG of a base offset; none for offsets that have no parameter message.
std::optional<ParamAddress> Address(int offset);
// DOM 8 and the layer for the chain of layer 0-31, DOM 7 and 0-2 for the program's Aux 1,
// Aux 2 and Insert chains (contexts 32-34); none for any other context.
std::optional<ChainTarget> Target(int context);

}  // namespace FXChainParams
