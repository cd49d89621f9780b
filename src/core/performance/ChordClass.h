#pragma once
#include <QByteArray>
#include <QList>
#include <QString>
#include <QtGlobal>

// The chord player of the virtual piano and the computer-keyboard piano: one played key becomes
// the notes of the chosen chord type, sent on the piano channel.
class ChordClass
{
public:
    // Chord types 0-9; 0 ("NONE") plays single notes.
    static constexpr qint64 kTypes = 10;

    qint64 ChordNo = 0;
    // Intervals above the root of the chosen type, root (0) first.
    QList<qint64> NT = QList<qint64>(11, 0);

    // The name of type 0-9 as the chord menu shows it; "" for any other number.
    static QString ChordName(qint64 type);
    // Makes NT the interval list of type n; type 0 and unknown types leave it as it is.
    void SetChord(qint64 n);
    // Chooses type n (0-9) as the chord menu does; other numbers change nothing.
    void Choose(qint64 n);
    // The notes of the chosen chord on root, root first, leaving out notes above 127.
    QList<int> Notes(qint64 root) const;
    // Sends the note-ons of the chosen chord on root and gives the notes sent.
    QList<int> PlayChord(qint64 root) const;
    // Sends the note-offs of the chosen chord on root.
    void EndChord(qint64 root) const;
    // What PlayChord (on true) or EndChord sends, on a channel with a velocity: one note message
    // for each note of the chord on root, root first.
    QList<QByteArray> ChordMessages(qint64 root, bool on, qint64 channel, qint64 velocity) const;

    // The one chord player both pianos play through, for the whole run.
    static ChordClass &Player();
};
