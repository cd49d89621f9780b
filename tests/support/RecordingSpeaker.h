#pragma once
#include <QStringList>

#include "listmode/Speaker.h"
#include "listmode/Speech_Module.h"

// A speech engine that only writes down what it was given to say, installed with speech on for
// as long as it lives; the engine and the speech switch it found are put back afterwards.
class RecordingSpeaker : public Speaker
{
public:
    RecordingSpeaker()
        : before_(Speaker::current())
        , speechWasOn_(Speech_Module::SpeachON)
    {
        Speaker::install(this);
        Speech_Module::SpeachON = true;
        Speech_Module::Texttospeech.clear();
    }
    ~RecordingSpeaker() override
    {
        Speaker::install(before_);
        Speech_Module::SpeachON = speechWasOn_;
    }
    RecordingSpeaker(const RecordingSpeaker &) = delete;
    RecordingSpeaker &operator=(const RecordingSpeaker &) = delete;

    void speak(const QString &text) override { said.append(text); }

    QStringList said;

private:
    Speaker *before_;
    bool speechWasOn_;
};
