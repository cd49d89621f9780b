#include "SpokenTextsShown.h"

#include "Speech_Module.h"
#include "VIMS_Module.h"
#include "VimClass.h"

SpokenTextsShown &SpokenTextsShown::Instance()
{
    static SpokenTextsShown texts;
    return texts;
}

void SpokenTextsShown::SpeakNow(const QByteArray &text)
{
    Speech_Module::SpeakNow(text);
}

void SpokenTextsShown::ChannelNameShown(qint64 channel, const QString &caption)
{
    if (VIMS_Module::VIMC)
        VIMS_Module::VIMC->ChanName[size_t(channel)] = caption;
}
