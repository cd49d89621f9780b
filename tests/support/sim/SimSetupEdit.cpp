/*
 * Answers requests for a setup edit buffer from its public fields, which parameter messages do not
 * change here. A test fills name, category, fx and zones, the last usually with blocks from Zone;
 * answer then builds the reply for the sub-block asked for. Base and Summary are made anew for
 * each request, so they follow the fields as they stand.
 */
#include "SimSetupEdit.h"

#include "SimInstrument.h"
#include "protocol/MIDI_codec_Module.h"

namespace {

constexpr int kRequestSize = 12;
constexpr int kSetupType = 11;

}  // namespace

SimSetupEdit::SimSetupEdit(SimInstrument &sim)
{
    sim.addHandler([this](const QByteArray &m, SimInstrument &s) { return answer(m, s); });
}

QByteArray SimSetupEdit::Zone(int channel, int lowKey, int highKey, int programId)
{
    // Eight pads of mode 0 (records of 10 bytes): 1136 + 80 bytes, the program region 8 from the end.
    QByteArray z(1136 + 80, '\0');
    z[2] = 2;  // active
    z[3] = char(channel);
    z[18] = char(lowKey);
    z[19] = char(highKey);
    const int program = int(z.size()) - 8;
    // The ID is split high byte first, 300 becoming 1 and 44, at the place where Summary picks it
    // up again.
    z[program] = char(programId / 256);
    z[program + 1] = char(programId % 256);
    return z;
}

QByteArray SimSetupEdit::Base() const
{
    QByteArray block(27, '\0');
    block[2] = char(category);
    // The zone count comes from the list itself, so it agrees with the count byte of the summary.
    block[26] = char(zones.size());
    return name.leftJustified(20, '\0', true) + MIDI_codec_Module::Data_Pack_NoF7(block);
}

QByteArray SimSetupEdit::Summary() const
{
    QByteArray records;
    for (const QByteArray &z : zones) {
        const int program = int(z.size()) - 8;
        records.append(z.at(program));
        records.append(z.at(program + 1));
        records.append(z.at(18));
        records.append(z.at(19));
        records.append(z.at(3));
    }
    return QByteArray(1, char(zones.size())) + MIDI_codec_Module::Data_Pack_NoF7(records);
}

bool SimSetupEdit::answer(const QByteArray &m, SimInstrument &sim)
{
    // The size is tested first, which makes the byte accesses after it valid. Anything but a
    // request for this buffer is left to other handlers.
    if (m.size() != kRequestSize || uchar(m.at(0)) != 0xF0 || uchar(m.at(4)) != kSetupType || m.at(7) != 0
        || m.at(10) != 0)
        return false;
    const int sub = uchar(m.at(8)), index = uchar(m.at(9));
    QByteArray data;
    switch (sub) {
    case 0:
        data = Base();
        break;
    case 1:
        data = MIDI_codec_Module::Data_Pack_NoF7(fx);
        break;
    case 2:
        // A zone past the end of the list gets no reply.
        if (index >= zones.size())
            return false;
        data = MIDI_codec_Module::Data_Pack_NoF7(zones.at(index));
        break;
    case 3:
        data = Summary();
        break;
    default:
        return false;
    }
    sim.reply(sim.dataReply(m, data));
    return true;
}
