/*
 * Keeps one list of sounding notes per key: Press sends and appends, Release takes the whole list
 * and sends a note-off per entry, and Held tests whether it is empty.
 */
#include "VPianoNotes.h"

#include <QList>
#include <array>
#include <utility>

#include "app/Declaration_Module.h"
#include "midi/MIDI_Module.h"
#include "performance/ChordClass.h"
#include "performance/Key_Piano_Module.h"
#include "protocol/MessageSender.h"

namespace VPianoNotes {

namespace {

// A sounding note; a chord's notes end with the velocity set at their release.
struct Sounding
{
    int channel;
    int note;
    bool chord;
};

std::array<QList<Sounding>, 128> &held()
{
    static std::array<QList<Sounding>, 128> keys;
    return keys;
}

bool validKey(int key)
{
    // Tested before the callers' cast to size_t, which would turn -1 into a huge index.
    return key >= 0 && key < 128;
}

}  // namespace

void Press(int key, qint64 note)
{
    if (!validKey(key))
        return;
    QList<Sounding> &sounding = held()[size_t(key)];
    const int channel = int(Key_Piano_Module::MIDI_CH);
    const ChordClass &chord = ChordClass::Player();
    if (chord.ChordNo >= 1) {
        for (int n : chord.PlayChord(note))
            sounding.append({ channel, n, true });
    } else if (note >= 0 && note <= 127) {
        // A note outside 0-127, say 130, is neither sent nor recorded, so it leaves no entry to
        // release.
        Key_Piano_Module::FirePiano(note, Declaration_Module::MIDIVolume);
        sounding.append({ channel, int(note), false });
    }
}

void Release(int key)
{
    if (!validKey(key))
        return;
    // The list is emptied before the first note-off leaves, so a second release of the key sends
    // nothing.
    const QList<Sounding> sounding = std::exchange(held()[size_t(key)], {});
    for (const Sounding &s : sounding)
        MessageSender::Send(
            Key_Piano_Module::NoteOffMessage(s.channel, s.note, s.chord ? Declaration_Module::MIDIVolume : 0));
}

bool Held(int key)
{
    return validKey(key) && !held()[size_t(key)].isEmpty();
}

void Reset()
{
    held() = {};
}

}  // namespace VPianoNotes
