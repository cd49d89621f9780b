#pragma once
#include <QByteArray>

// Speech output of the spoken list mode.
namespace Speech_Module {

inline bool SpeachON = false;     // speech output is on
inline QByteArray Texttospeech;   // the last text spoken
inline QByteArray SpeakText;      // the last text handed over for speaking, waiting for the speech timer

// Speaks a text at once, unless speech is off or it is the text spoken last.
void SpeakNow(const QByteArray &text);
// Speaks a text at once under the same rules whether speech is on or not: the speech switch's
// own announcements, so that switching speech off is still heard.
void Announce(const QByteArray &text);

// Queues a text for speaking: it waits in SpeakText and, when speech is on, the speech timer
// speaks it at its next tick.
void Talk(const QByteArray &text);

// A value text made speakable: its first "-" after the first byte is read out as " minus "
// ("C-1" is "C minus 1"); a leading "-" is a sign and stays.
QByteArray Filter_Talk(const QByteArray &text);

}  // namespace Speech_Module
