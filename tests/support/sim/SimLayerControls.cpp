/*
 * Registers one handler that stores the latest mute and solo value by channel and layer and
 * answers organ requests with a block made from 92 zero bytes. The handler captures this, so the
 * object must live as long as the instrument receives messages.
 */
#include "SimLayerControls.h"

#include <QByteArray>

#include "SimInstrument.h"
#include "model/VyxProgClass.h"

namespace {

constexpr int kMute = 0x21;
constexpr int kSolo = 0x22;
constexpr int kRequestSize = 12;

int byteAt(const QByteArray &m, int i)
{
    return uchar(m[i]);
}

}  // namespace

SimLayerControls::SimLayerControls(SimInstrument &sim)
{
    sim.addHandler([this](const QByteArray &m, SimInstrument &s) {
        if (m.size() < 9 || byteAt(m, 0) != 0xF0 || byteAt(m, 1) != 0x07)
            return false;
        const int op = byteAt(m, 4);
        if ((op == kMute || op == kSolo) && m.size() == 9) {
            const int ch = byteAt(m, 5), layer = byteAt(m, 6);
            // Values outside the arrays are not stored, yet the command is still acknowledged.
            if (ch < 16 && layer < 32)
                (op == kMute ? mute : solo)[size_t(ch)][size_t(layer)] = byteAt(m, 7);
            // ackReply() expects an 11-byte header, so the five leading bytes are padded with six
            // zeros; the code lands in the last.
            s.reply(s.ackReply(m.left(5) + QByteArray(6, '\0'), s.faults.nackCode));
            return true;
        }
        // A request (op 0) for the organ block (program, sub-block 2) of an edit buffer.
        if (m.size() == kRequestSize && op == 2 && byteAt(m, 7) < 16 && byteAt(m, 8) == 2
            && byteAt(m, 10) == 0) {
            VyxProgClass organ;
            organ.CopyFrom_Qrn(QByteArray(92, '\0'));
            // dataReply() appends its own F7, hence the last packed byte is left off.
            s.reply(s.dataReply(m, organ.PackQrn().chopped(1)));
            ++organAnswers;
            return true;
        }
        return false;
    });
}
