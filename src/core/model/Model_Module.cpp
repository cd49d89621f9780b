/*
 * Builds complete SysEx messages from header fields and data, and passes them to the installed
 * sender.
 */
#include "Model_Module.h"

#include "ModelSender.h"

namespace Model_Module {

QByteArray Dump_Print(qint64 id, qint64 type, qint64 where, qint64 sub, qint64 idx, const QByteArray &data,
                      qint64 op)
{
    QByteArray msg;
    msg.reserve(11 + data.size());
    // Dividing by 128 keeps both id bytes within seven bits: id 300 goes out as 2, 44.
    for (qint64 b : {qint64(0xF0), qint64(0x07), Model_ID, Device_ID, type, id / 128, id % 128, where, sub, idx, op})
        msg.append(char(b & 0xFF));
    msg.append(data);
    return msg;
}

void Dump_Send(qint64 id, qint64 type, qint64 where, qint64 sub, qint64 idx, const QByteArray &data, qint64 op)
{
    SENDER().Send_sysex(true, Dump_Print(id, type, where, sub, idx, data, op));
}

}  // namespace Model_Module
