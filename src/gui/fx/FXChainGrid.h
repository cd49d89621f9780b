#pragma once

class QmsGridControl;

// The grid of FX chain IDs the chain windows share: every ID from 1 in a 20-pixel row with its
// stored chain's name, under a 24-pixel heading, two columns of 40 and 144 pixels, scheme 7.
namespace FXChainGrid {

void Setup(QmsGridControl &grid);

}  // namespace FXChainGrid
