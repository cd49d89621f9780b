#pragma once
#include <QByteArray>
#include <QList>
#include <QString>
#include <QtGlobal>
#include <functional>

// The computer-keyboard piano: twelve letters of the two lower letter rows play one octave on the
// performance channel, five more change octave, velocity and sustain, the space bar silences.
namespace Key_Piano_Module {

// MIDI channel 0-15 on which the virtual piano, the chord player and the computer-keyboard piano
// play.
inline qint64 MIDI_CH = 0;
// Keys handed to the piano in this run, played or not.
inline qint64 KeysPlayed = 0;
// Sustain of the performance channel, switched by "'" and by the virtual piano's button.
inline bool SUS_ON = false;
// The key press the windows are handling repeats a key still held (the keyboard's auto-repeat):
// it plays nothing. Told by the windows' key watcher.
inline bool PressRepeats = false;

// The status strip, as the windows register it (ViewRegistry): shows one line.
class StatusView
{
public:
    virtual ~StatusView() = default;
    virtual void ShowStatus(const QString &text) = 0;
};
// The virtual piano's sustain button, registered while the piano is open.
class SustainButtonView
{
public:
    virtual ~SustainButtonView() = default;
    virtual void SetSustainButton(bool on) = 0;
};

// A note key of the computer keyboard: the typed character, its offset above the octave's base
// note and the key code of its physical key (US layout positions).
struct NoteKey
{
    char character;
    qint64 offset;
    qint64 keyCode;
};
inline constexpr NoteKey kNoteKeys[12] = {
    { 'z', 0, 6 },
    { 's', 1, 1 },
    { 'x', 2, 7 },
    { 'd', 3, 2 },
    { 'c', 4, 8 },
    { 'v', 5, 9 },
    { 'g', 6, 5 },
    { 'b', 7, 11 },
    { 'h', 8, 4 },
    { 'n', 9, 45 },
    { 'j', 10, 38 },
    { 'm', 11, 46 },
};

// The key code of a note offset 0-11, and back; 100 for anything outside the table.
qint64 getKeyCode(qint64 offset);
qint64 getKeyNumb(qint64 keyCode);
// The offset of a typed note character, or -1.
qint64 NoteOffset(char c);

// The note name of a key number and its octave: 0 "C-1", 60 "C4", 127 "G9", -12 "C-2"; a negative
// key that is not a whole octave has no name ("").
QString KEYLIST(qint64 key);

// One step of the octave keys ("o" -1, "p" +1): 12 notes, kept within 0-120.
qint64 OctaveStep(qint64 octave, int direction);
// One step of the velocity keys ("u" -1, "i" +1): 5, kept within 0-126 as the keys reach it.
qint64 VelocityStep(qint64 velocity, int direction);
// "Octave 3" for base note 60: octaves counted from -2.
QString OctaveText(qint64 octave);
QString VelocityText(qint64 velocity);

// Plays a typed key (only its first byte counts) on the computer-keyboard piano.
void PlayNoteON(const QByteArray &key);
// Ends the note of a released typed key; auto-repeated releases are not handed here.
void ReleaseNoteKey(const QByteArray &key);
// Ends every note the computer keyboard holds (the keyboard focus left the editor's windows).
void ReleaseAll();
// Starts the note of note offset 0-11 unless its key is already held.
void Trigger_Note_ON(qint64 offset);
// Ends the note held by key code k; the note-off repeats the note-on it ends.
void Trigger_Note_OFF(qint64 keyCode);
// Note-on of the virtual piano on the performance channel; notes above 127 are not sent.
void FirePiano(qint64 note, qint64 velocity);

// The performance messages as values, each byte the low 8 bits of its argument: note-on (90h +
// channel), note-off (80h + channel) and sustain (controller 64: 127 on, 0 off).
QByteArray NoteOnMessage(qint64 channel, qint64 note, qint64 velocity);
QByteArray NoteOffMessage(qint64 channel, qint64 note, qint64 velocity);
QByteArray SustainMessage(qint64 channel, bool on);
// Forgets the held keys and the sustain state, as at start.
void Reset();

}  // namespace Key_Piano_Module
