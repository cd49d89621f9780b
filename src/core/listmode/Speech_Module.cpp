#include "Speech_Module.h"

#include "Speaker.h"
#include "midi/MIDI_Timers.h"

namespace Speech_Module {

void Announce(const QByteArray &text)
{
    const QByteArray trimmed = text.trimmed();
    if (trimmed.isEmpty() || trimmed == Texttospeech)
        return;
    Texttospeech = trimmed;
    if (Speaker *speaker = Speaker::current())
        speaker->speak(QString::fromLatin1(trimmed));
}

void SpeakNow(const QByteArray &text)
{
    if (SpeachON)
        Announce(text);
}

void Talk(const QByteArray &text)
{
    SpeakText = text;
    if (SpeachON)
        MIDI_Timers::SpeakTmr().setMode(MidiTimer::Single);
}

QByteArray Filter_Talk(const QByteArray &text)
{
    const qsizetype at = text.indexOf('-', 1);
    if (at < 0)
        return text;
    return text.left(at) + " minus " + text.mid(at + 1);
}

}  // namespace Speech_Module
