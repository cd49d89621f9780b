#pragma once

// The double-click window of the grid lists (GuiState::Double_Click_ON), one for the whole editor:
// a grid's first click opens it and arms ClockWin's TW_Cancel_DnlCick; the double click it makes,
// or the end of that timer, closes it. A grid's model tells a double click from the pixel of the
// press before and whether the window is still open.
namespace GridDoubleClick {

// A first click: the window opens and the timer starts again.
void Open();
// A double click was raised: the next press at the pixel is a first click again.
void Close();

}  // namespace GridDoubleClick
