#pragma once
#include <memory>

#include "listmode/Speaker.h"

class QTextToSpeech;

// Speaks through the platform's text-to-speech engine. A machine with no engine stays silent.
class TextToSpeechSpeaker : public Speaker
{
public:
    TextToSpeechSpeaker();
    ~TextToSpeechSpeaker() override;
    void speak(const QString &text) override;

private:
    std::unique_ptr<QTextToSpeech> engine_;
};
