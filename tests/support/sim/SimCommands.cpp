#include "SimCommands.h"

#include <QByteArray>

#include "SimInstrument.h"

namespace {

constexpr int kStoreOperation = 0x11;
constexpr int kDeleteOperation = 0x12;
constexpr int kFirstCommand = 0x11;  // command bytes lie above the edit protocol's domains

bool isCommand(const QByteArray &m)
{
    return m.size() >= 6 && m.size() < 12 && uchar(m[0]) == 0xF0 && uchar(m[1]) == 0x07 && uchar(m[4]) >= kFirstCommand &&
           uchar(m[4]) != 0x5A && uchar(m[4]) != 0x5B;
}

// The edit-protocol delete and the master store: 12 bytes without data, acknowledged like a write.
bool isDeleteOrStore(const QByteArray &m)
{
    return m.size() == 12 && uchar(m[1]) == 0x07 && (uchar(m[10]) == kDeleteOperation || uchar(m[10]) == kStoreOperation);
}

}  // namespace

void AnswerCommands(SimInstrument &sim)
{
    sim.addHandler([](const QByteArray &m, SimInstrument &s) {
        const int code = s.faults.nackCode;
        if (isDeleteOrStore(m)) {
            s.reply(s.ackReply(m, code));
            return true;
        }
        if (!isCommand(m))
            return false;
        QByteArray header = m.left(5) + QByteArray(6, '\0');
        s.reply(s.ackReply(header, code));
        return true;
    });
}
