#include "TextToSpeechSpeaker.h"

#include <QTextToSpeech>

#include "app/Diagnostics.h"

TextToSpeechSpeaker::TextToSpeechSpeaker()
{
    if (QTextToSpeech::availableEngines().isEmpty()) {
        Diagnostics::log(QStringLiteral("no text-to-speech engine: speech stays silent"));
        return;
    }
    engine_ = std::make_unique<QTextToSpeech>();
}

TextToSpeechSpeaker::~TextToSpeechSpeaker() = default;

void TextToSpeechSpeaker::speak(const QString &text)
{
    if (!engine_ || engine_->state() == QTextToSpeech::Error)
        return;
    // A new focus replaces what is still being said: the user wants the control they are on now.
    engine_->stop();
    engine_->say(text);
}
