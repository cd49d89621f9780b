#pragma once

// Layer commands of the layer menus.
namespace Layer_Menu_Module {

// Commands of the layer mixer's edit pop-up: 1 copies the 0-based layer of a channel's program
// edit buffer to the layer clipboard, 2 pastes the clipboard's layer over it, 4 opens the
// "Paste Layer From..." dialog for it.
void HandlerPopUpEdit(int channel, int layer, int command);

// Commands of the one-layer menu; 6 overwrites the layer with the initial layer.
inline constexpr int kInitialiseLayer = 6;
void HandlerPopUpOne(int channel, int layer, int code);

}  // namespace Layer_Menu_Module
