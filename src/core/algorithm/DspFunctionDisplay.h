#pragma once
#include <QtGlobal>
#include <array>
#include <functional>

// Brings the DSP block columns of the "DSP Control and Mod" page in line with the block functions
// of one layer: every block control is re-ranged for its function, the values of the controls the
// function uses are copied from the layer's block settings into the layer values (signed, as
// stored), and each control is shown exactly when the function uses it; a block without a
// function shows none of its twelve controls. Nothing is sent and no function changes.
namespace DspFunctionDisplay {

// The control offsets of a block column, in page order (11 and 12 are not used).
inline constexpr std::array<int, 12> kOffsets { 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 13 };

// The layer parameter of control offset k of block b.
constexpr qint64 Parameter(int block, int k)
{
    return 400 + 100 * block + k;
}

// Runs the display for a layer; `setVisible` is told every block control's visibility, in the
// order the page shows and hides them. `showAnew` is told, block by block, controls 0-10 of each
// block: they show their value again at their next drawing even when it has not changed, since the
// same value may read differently under the new function (the tune control keeps its one unit).
void DisplayFunction(qint64 channel, qint64 layer,
    const std::function<void(qint64 parameter, bool visible)> &setVisible,
    const std::function<void(qint64 parameter)> &showAnew = {});

}  // namespace DspFunctionDisplay
