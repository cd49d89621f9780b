#pragma once
#include <QtGlobal>
#include <array>

// What only the windows keep for the run: the screen width the layouts follow, window geometry
// and transparency, the answer of the message window, the spoken list mode's dialog switches, the
// MIDI window's master-keyboard switch, the grid lists' double-click window.
// The core never reads any of it.
namespace GuiState {

inline std::array<qint64, 51> TransPar{};  // transparency percentage per window number
inline qint64 ScreenRes = 0;               // available width of the main screen in pixels
// Bounds of the virtual parameter table window, kept from its last move or resize.
inline qint64 VinfoP_L = 0, VinfoP_T = 0, VinfoP_W = 0, VinfoP_H = 0;
inline bool FxPimgOK = false;  // the FX racks' shared background is built
inline qint64 OKSelect = 0;    // button last pressed in the message window: 0 Cancel, 1 Yes, 2 No
// The layer and setup menus open the list mode's paste-or-import dialog in place of the copy
// dialogs; nothing in the editor turns them on.
inline bool V_M = false, V_V = false;
// The MIDI settings window's master-keyboard switch is on.
inline bool MC_Enabled = false;
// The grid lists' double-click window is open: a first click was seen and neither its double click
// nor the end of its timer has come yet (GridDoubleClick opens and closes it).
inline bool Double_Click_ON = false;

}  // namespace GuiState
