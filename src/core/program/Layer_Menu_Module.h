#pragma once

// Layer commands of the layer menus.
namespace Layer_Menu_Module {

// Commands of the layer edit pop-up.
enum PopUpEditCommand { kCopyLayer = 1, kPasteLayer = 2, kInitializeLayer = 3, kPasteLayerFrom = 4 };

// Runs one layer command on the 0-based layer of a channel's program edit buffer: 1 copies the
// layer to the layer clipboard, 2 pastes the clipboard's layer over it, 3 overwrites it with the
// initial layer, 4 opens the "Paste Layer From..." dialog for it.
void HandlerPopUpEdit(int channel, int layer, int command);

}  // namespace Layer_Menu_Module
