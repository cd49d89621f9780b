/*
 * Answers requests for a channel's program common with a minimal one-layer block behind the
 * channel's name, marked as organ where the test asks for it.
 */
#include "SimProgramCommons.h"

#include "model/MIDI_codec_Module.h"
#include "sim/SimInstrument.h"

SimProgramCommons::SimProgramCommons(SimInstrument &sim)
{
    for (int i = 0; i < 16; ++i)
        names[size_t(i)] = "Program " + QByteArray::number(i + 1);
    sim.addHandler([this](const QByteArray &m, SimInstrument &s) {
        const bool request = m.size() == 12 && uchar(m[1]) == 0x07 && uchar(m[4]) == 0x02
            && uchar(m[8]) == 0x00 && uchar(m[10]) == 0x00 && uchar(m[7]) < 16;
        if (!request)
            return false;
        // Counted before the answer is withheld, so a test of lost replies still sees each
        // attempt; returning true then claims the request without replying.
        ++requests;
        if (!answers)
            return true;
        QByteArray common(133, 0);
        common[35] = 1;  // one layer
        if (organ[size_t(uchar(m[7]))])
            common[132] = char(0x78);
        const QByteArray name = names[size_t(uchar(m[7]))].leftJustified(20, '\0', true);
        s.reply(s.dataReply(m, name + MIDI_codec_Module::Data_Pack(common).chopped(1)));
        return true;
    });
}
