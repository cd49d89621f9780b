#include "Key_Piano_Module.h"

namespace Key_Piano_Module {

QString KEYLIST(qint64 key)
{
    static const char *const kNames[] = { "C", "C#", "D", "D#", "E", "F", "F#", "G", "G#", "A", "A#", "B" };
    // Counted downwards as well, so that a key below 0 still names a note of a lower octave.
    qint64 octave = key / 12;
    qint64 note = key % 12;
    if (note < 0) {
        note += 12;
        --octave;
    }
    return QString::fromLatin1(kNames[note]) + QString::number(octave - 1);
}

}  // namespace Key_Piano_Module
