#pragma once
#include <QString>

#include "MidiTimer.h"

// The program's global MIDI timers. They belong to the MIDI settings window in spirit (its
// accessors hand them out), but live here so that the core can arm them with or without a window:
// the receive path arms TimerNTO, speech arms SpeakTmr (and speaks through the
// MidiListeners::EditorListener), the main window arms SearchForIF, the connection status arms
// TimerConn. Created on first use with the periods and modes of a new window.
namespace MIDI_Timers {

MidiTimer &WinMIDITimer();  // 100 ms, off: idle call of the Windows MIDI layer
MidiTimer &TimerNote();     // 10 ms, off: note release of the computer-keyboard piano
MidiTimer &TimerNT();       // 1000 ms, off: clears the note indicators
MidiTimer &TimerNTO();      // 10 ms, off: shows the received notes
MidiTimer &SpeakTmr();      // 10 ms, off: speaks the queued text
MidiTimer &SearchForIF();   // 1000 ms, off: the one search for the instrument's port
MidiTimer &TimerConn();     // 500 ms, repeating: connection blink and port watch (the window's)

// Every second while the MIDI layer runs: closes the chosen ports whose device went away, also
// while connected (when the status timer no longer watches).
MidiTimer &PortWatch();

// Drops every timer; the next use creates them afresh (tests).
void Reset();

// The lower-case port name the port search looks for.
inline QString USBIF_NAME;

// The actions that need no window.
void TimerNTO_Action();
void TimerNT_Action();
void SpeakTmr_Action();
void SearchForIF_Action();

}  // namespace MIDI_Timers
