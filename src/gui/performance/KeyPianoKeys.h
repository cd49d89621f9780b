#pragma once

// Ties the computer-keyboard piano to the windows: a key released anywhere in the editor ends the
// note its press started, whatever a modifier did to its text in between; a key held is one press
// and one release, whatever the platform's key repeat sends meanwhile; and every held note ends
// when the editor loses the keyboard, so no note is left hanging.
namespace KeyPianoKeys {

void Install();

}  // namespace KeyPianoKeys
