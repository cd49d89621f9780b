#pragma once
#include <QByteArray>
#include <QString>
#include <QtGlobal>

// The computer-keyboard piano.
namespace Key_Piano_Module {

// MIDI channel 0-15 on which the virtual piano and the computer-keyboard piano play.
inline qint64 MIDI_CH = 0;
// Keys handed to the piano in this run (until the piano plays them itself).
inline qint64 KeysPlayed = 0;

// The note name of a key number and its octave: 0 "C-1", 60 "C4", 127 "G9", 139 "G10".
QString KEYLIST(qint64 key);

// Plays a typed key on the computer-keyboard piano.
inline void PlayNoteON(const QByteArray &) { ++KeysPlayed; }

}  // namespace Key_Piano_Module
