#pragma once
#include <QtGlobal>

// The notes the virtual piano's keys sound. A key's press sends its note, or the chosen chord on
// it, on the piano channel and remembers what it sent; its release ends exactly those notes on
// that channel, so a change of octave, channel or chord while a key is held leaves nothing
// hanging. Keys are the keyboard's own key numbers 0-127.
namespace VPianoNotes {

// Plays note on key; a key pressed again before its release adds its new notes to those held.
void Press(int key, qint64 note);
// Ends what key's presses sent: single notes with release velocity 0, chord notes with the
// velocity they started with. A key not held sends nothing.
void Release(int key);
// True while key holds notes sent by a press.
bool Held(int key);
// Forgets every held key without sending (tests, and a new run).
void Reset();

}  // namespace VPianoNotes
