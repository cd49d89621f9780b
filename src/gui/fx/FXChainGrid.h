#pragma once

class QmsGridControl;

// The grid of FX chain IDs the chain windows share: the IDs 1-2560 a chain control can name, one
// 20-pixel row each with its stored chain's name, under a 24-pixel heading, two columns of 40 and
// 144 pixels, scheme 7. The chain selector's views set their own rows afterwards.
namespace FXChainGrid {

void Setup(QmsGridControl &grid);

}  // namespace FXChainGrid
