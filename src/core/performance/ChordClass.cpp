/*
 * Turns a root note and a chosen chord type into note messages. Choose copies a type's intervals
 * from the table into NT, Notes adds them to the root, and ChordMessages wraps the result for
 * PlayChord and EndChord to send. Both take channel and velocity from the piano's current settings
 * at the moment of the call.
 */
#include "ChordClass.h"

#include <array>
#include <initializer_list>

#include "app/Declaration_Module.h"
#include "midi/MIDI_Module.h"
#include "performance/Key_Piano_Module.h"
#include "protocol/MessageSender.h"

namespace {

struct ChordType
{
    const char *name;
    std::initializer_list<qint64> intervals;
};

// The position in this table is the type number used by ChordNo, so reordering entries changes
// what a chosen number plays.
const std::array<ChordType, ChordClass::kTypes> &Types()
{
    static const std::array<ChordType, ChordClass::kTypes> types { {
        { "NONE", {} },
        { "Basic", { 0, 7 } },
        { "Major", { 0, 4, 7 } },
        { "Minor", { 0, 3, 7 } },
        { "Major(2)", { 0, 7, 12, 16, 19 } },
        { "Minor(2)", { 0, 7, 12, 15, 19 } },
        { "Major 7", { 0, 4, 7, 10 } },
        { "Minor 7", { 0, 3, 7, 10 } },
        { "Major 7 (2)", { 0, 7, 10, 12, 16, 19 } },
        { "Minor 7 (2)", { 0, 7, 10, 12, 15, 19 } },
    } };
    return types;
}

}  // namespace

QString ChordClass::ChordName(qint64 type)
{
    if (type < 0 || type >= kTypes)
        return {};
    return QString::fromLatin1(Types()[size_t(type)].name);
}

void ChordClass::SetChord(qint64 n)
{
    // Type 0 keeps the previous intervals in NT, so callers must test ChordNo for single-note play
    // instead of relying on NT.
    if (n < 1 || n >= kTypes)
        return;
    NT = QList<qint64>(Types()[size_t(n)].intervals);
}

void ChordClass::Choose(qint64 n)
{
    if (n < 0 || n >= kTypes)
        return;
    ChordNo = n;
    SetChord(ChordNo);
}

QList<int> ChordClass::Notes(qint64 root) const
{
    QList<int> notes;
    for (qint64 interval : NT) {
        // Negative notes are dropped too. A Major chord on 60 gives 60, 64, 67; on 125 only 125
        // remains.
        const qint64 note = root + interval;
        if (note >= 0 && note <= 127)
            notes << int(note);
    }
    return notes;
}

QList<QByteArray> ChordClass::ChordMessages(qint64 root, bool on, qint64 channel, qint64 velocity) const
{
    QList<QByteArray> out;
    for (int note : Notes(root))
        out << (on ? Key_Piano_Module::NoteOnMessage(channel, note, velocity)
                   : Key_Piano_Module::NoteOffMessage(channel, note, velocity));
    return out;
}

QList<int> ChordClass::PlayChord(qint64 root) const
{
    MessageSender::Send(
        ChordMessages(root, true, Key_Piano_Module::MIDI_CH, Declaration_Module::MIDIVolume));
    return Notes(root);
}

void ChordClass::EndChord(qint64 root) const
{
    // The notes are worked out afresh from NT, so they match the note-ons only while chord, root
    // and channel are unchanged. Key_Piano_Module keeps the list PlayChord returned for that
    // reason.
    MessageSender::Send(
        ChordMessages(root, false, Key_Piano_Module::MIDI_CH, Declaration_Module::MIDIVolume));
}

ChordClass &ChordClass::Player()
{
    static ChordClass player;
    return player;
}
