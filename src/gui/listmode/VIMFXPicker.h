#pragma once

class VIMS;
class VIMSListClass;

// The list-mode window's side of the spoken FX chain picker: the list that shows the chosen
// chain's boxes, and the picker's asks of the editor (the active control, the FX chain commands,
// the box requests).
namespace VIMFXPicker {

// After a parameter row was bound: with a program chain bound, the picker records that place,
// takes the window's box list and opens the chain on the instrument; otherwise the box list goes.
void Follow(VIMS &window);
// The window's list of the chain's boxes, made on first use; hidden until a chain fills it.
VIMSListClass &ChainList(VIMS &window);
// Installs the picker's handlers; uninstalled when the editor closes.
void Install();

}  // namespace VIMFXPicker
