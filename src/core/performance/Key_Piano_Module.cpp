/*
 * Plays notes from typed keys and turns the control keys into octave, velocity and sustain
 * changes. A typed character becomes an offset from 0 to 11, and that offset selects a slot
 * recording the channel and notes its press started. Releases read the slot rather than the
 * current settings, so each press should be followed by a release or ReleaseAll before Reset
 * clears the slots. FirePiano sends directly and uses no slot.
 */
#include "Key_Piano_Module.h"

#include <array>

#include "app/Declaration_Module.h"
#include "app/OpenViews.h"
#include "app/ViewRegistry.h"
#include "midi/MIDI_Module.h"
#include "performance/ChordClass.h"
#include "protocol/MessageSender.h"

namespace Key_Piano_Module {

namespace {

// What a held note key sent, so that its note-off ends exactly those notes on that channel even
// when octave, channel, chord or velocity change while it is held.
struct HeldKey
{
    bool held = false;
    int channel = 0;
    QList<int> notes;
};

// One slot per note offset, shared by the trigger functions and Reset.
std::array<HeldKey, 12> &Held()
{
    static std::array<HeldKey, 12> held;
    return held;
}

void Show(const QString &text)
{
    // Without a registered view the text is dropped.
    if (StatusView *view = ViewRegistry::Require<StatusView>("the status strip"))
        view->ShowStatus(text);
}

}  // namespace

qint64 getKeyCode(qint64 offset)
{
    for (const NoteKey &k : kNoteKeys)
        if (k.offset == offset)
            return k.keyCode;
    // 100 is no key code in the table, and as an offset it lies above 11, which is how
    // Trigger_Note_OFF recognises an unknown key.
    return 100;
}

qint64 getKeyNumb(qint64 keyCode)
{
    for (const NoteKey &k : kNoteKeys)
        if (k.keyCode == keyCode)
            return k.offset;
    return 100;
}

qint64 NoteOffset(char c)
{
    for (const NoteKey &k : kNoteKeys)
        if (k.character == c)
            return k.offset;
    return -1;
}

QString KEYLIST(qint64 key)
{
    static const char *const kNames[] = { "C", "C#", "D", "D#", "E", "F", "F#", "G", "G#", "A", "A#", "B" };
    const qint64 octave = key / 12;
    // Division truncates toward zero, so -1 gives octave 0 and note -1, which has no name, while
    // -12 gives octave -1 and note 0. Key 61 gives octave 5 and note 1, "C#4".
    const qint64 note = key - 12 * octave;
    if (note < 0)
        return {};
    return QString::fromLatin1(kNames[note]) + QString::number(octave - 1);
}

qint64 OctaveStep(qint64 octave, int direction)
{
    // The limits rely on octave being a multiple of 12: 108 may still go up to 120, and 120 stays.
    if (direction < 0)
        return octave > 0 ? octave - 12 : octave;
    return octave < 115 ? octave + 12 : octave;
}

qint64 VelocityStep(qint64 velocity, int direction)
{
    // A step that would leave the range is refused, not shortened: 5 goes to 0 but 4 stays, 121
    // goes to 126 but 122 stays.
    if (direction < 0)
        return velocity > 4 ? velocity - 5 : velocity;
    return velocity < 122 ? velocity + 5 : velocity;
}

QString OctaveText(qint64 octave)
{
    return QStringLiteral("Octave ") + QString::number(octave / 12 - 2);
}

QString VelocityText(qint64 velocity)
{
    return QStringLiteral("Note Velocity: ") + QString::number(velocity);
}

void PlayNoteON(const QByteArray &key)
{
    // A held note key sounds once, however the keyboard repeats it; every other key acts at each
    // press the window passes on, repeated or not.
    if (PressRepeats && !key.isEmpty() && NoteOffset(key.front()) >= 0)
        return;
    // Counted before the empty check, so an empty key counts as well; repeats of a note key have
    // already returned.
    ++KeysPlayed;
    if (key.isEmpty())
        return;
    const char c = key.front();
    if (c == ' ') {
        MIDI_Module::Set_Silence();
        return;
    }
    if (const qint64 offset = NoteOffset(c); offset >= 0) {
        Trigger_Note_ON(offset);
        return;
    }
    switch (c) {
    case 'o':
    case 'p':
        Declaration_Module::Octave = OctaveStep(Declaration_Module::Octave, c == 'o' ? -1 : 1);
        Show(OctaveText(Declaration_Module::Octave));
        break;
    case 'u':
    case 'i':
        Declaration_Module::MIDIVolume = VelocityStep(Declaration_Module::MIDIVolume, c == 'u' ? -1 : 1);
        Show(VelocityText(Declaration_Module::MIDIVolume));
        break;
    case '\'':
        // Switched before sending, so the message and the display both carry the new state.
        SUS_ON = !SUS_ON;
        MessageSender::Send(SustainMessage(MIDI_CH, SUS_ON));
        if (VIEWS().IsOpen(OpenViews::VPiano)) {
            if (SustainButtonView *view
                = ViewRegistry::Require<SustainButtonView>("the piano's sustain button"))
                view->SetSustainButton(SUS_ON);
        } else {
            Show(SUS_ON ? QStringLiteral("Sustain ON") : QStringLiteral("Sustain OFF"));
        }
        break;
    default:
        break;
    }
}

void ReleaseNoteKey(const QByteArray &key)
{
    if (key.isEmpty())
        return;
    // Goes through the key code because Trigger_Note_OFF expects one and maps it back to the same
    // offset.
    if (const qint64 offset = NoteOffset(key.front()); offset >= 0)
        Trigger_Note_OFF(getKeyCode(offset));
}

void ReleaseAll()
{
    // Keys that are not held return early in Trigger_Note_OFF, so only sounding slots send
    // anything.
    for (const NoteKey &k : kNoteKeys)
        Trigger_Note_OFF(k.keyCode);
}

void Trigger_Note_ON(qint64 offset)
{
    if (offset < 0 || offset > 11)
        return;
    HeldKey &held = Held()[size_t(offset)];
    if (held.held)
        return;  // the keyboard's auto-repeat
    // Set even if the note turns out to be out of range; the release then finds an empty list and
    // sends nothing.
    held.held = true;
    held.channel = int(MIDI_CH);
    held.notes.clear();
    const qint64 note = offset + Declaration_Module::Octave;
    const ChordClass &chord = ChordClass::Player();
    // Type 0 must not reach PlayChord, since NT may still hold an earlier chord's intervals.
    if (chord.ChordNo > 0) {
        held.notes = chord.PlayChord(note);
    } else if (note >= 0 && note <= 127) {
        MessageSender::Send(NoteOnMessage(held.channel, note, Declaration_Module::MIDIVolume));
        held.notes << int(note);
    }
}

void Trigger_Note_OFF(qint64 keyCode)
{
    const qint64 offset = getKeyNumb(keyCode);
    if (offset > 11)
        return;
    HeldKey &held = Held()[size_t(offset)];
    if (!held.held)
        return;
    held.held = false;
    // The note-off ends the very notes its note-on started, with the velocity set at release.
    const qint64 velocity = Declaration_Module::MIDIVolume;
    // The const view keeps the loop from detaching the list, which could copy it.
    for (int note : std::as_const(held.notes))
        MessageSender::Send(NoteOffMessage(held.channel, note, velocity));
    held.notes.clear();
}

void FirePiano(qint64 note, qint64 velocity)
{
    if (note >= 0 && note <= 127)
        MessageSender::Send(NoteOnMessage(MIDI_CH, note, velocity));
}

QByteArray NoteOnMessage(qint64 channel, qint64 note, qint64 velocity)
{
    // The channel is added to the status byte, so it must be 0 to 15: channel 3 gives 0x93, while
    // 16 would turn into another message type.
    return MIDI_Module::ShortBlock(int(0x90 + channel), int(note), int(velocity));
}

QByteArray NoteOffMessage(qint64 channel, qint64 note, qint64 velocity)
{
    return MIDI_Module::ShortBlock(int(0x80 + channel), int(note), int(velocity));
}

QByteArray SustainMessage(qint64 channel, bool on)
{
    return MIDI_Module::ShortBlock(int(0xB0 + channel), 64, on ? 127 : 0);
}

void Reset()
{
    // Sends no note-offs and leaves KeysPlayed alone; notes still sounding need ReleaseAll first.
    Held() = {};
    SUS_ON = false;
    PressRepeats = false;
}

}  // namespace Key_Piano_Module
