#pragma once

// The editor's side of the spoken FX chain picker: the active control, the FX chain command and
// the FX chain editor window's racks.
namespace VIMFXPicker {

// Installs the picker's handlers; uninstalled when the editor closes.
void Install();

}  // namespace VIMFXPicker
