#pragma once

#include "model/ModelHooks.h"

// Speech and the list mode's channel names follow the program a channel selects. The shell
// installs the one object at start-up.
class SpokenTextsShown final : public ModelHooks::SpokenTexts
{
public:
    static SpokenTextsShown &Instance();

    void SpeakNow(const QByteArray &text) override;
    // Kept only while the list mode runs (VIMS_Module::VIMC).
    void ChannelNameShown(qint64 channel, const QString &caption) override;
};
