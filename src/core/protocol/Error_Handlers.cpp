#include "Error_Handlers.h"

namespace Error_Handlers {

bool CompareERR(const QByteArray &reply, const QByteArray &kept)
{
    // Bytes 4, 5, 6, 8 and 9 counted from 0: type, bank, number, sub-block, index.
    if (kept.size() < 10 || reply.size() < 10)
        return false;
    for (int i : {4, 5, 6, 8, 9})
        if (reply[i] != kept[i])
            return false;
    return true;
}

void Receive_ACK(const QByteArray &) {}

}  // namespace Error_Handlers
