/*
 * Builds an edit-protocol message: an eleven-byte header from F0 to op, then the data unchanged,
 * with no F7 added.
 */
#include "EditMessage.h"

#include "protocol/Model_Module.h"

namespace {

constexpr char kMaker = 0x07;

}  // namespace

QByteArray EditMessage(int type, int id, int where, int sub, int idx, int op, const QByteArray &data)
{
    QByteArray msg;
    msg.reserve(11 + data.size());
    msg.append(char(0xF0)).append(kMaker).append(char(Model_Module::Model_ID)).append(char(Model_Module::Device_ID));
    // The id travels as two seven-bit bytes, high first: 300 becomes 2 and 44.
    msg.append(char(type)).append(char((id / 128) & 0x7F)).append(char(id % 128));
    msg.append(char(where)).append(char(sub)).append(char(idx)).append(char(op));
    msg.append(data);
    return msg;
}
