#include "Write_Module.h"

namespace Write_Module {

QByteArray IPVP_Header(const QByteArray &block)
{
    const qsizetype n = block.size();
    QByteArray head(4, '\0');
    head[2] = char((n / 256) & 0xFF);
    head[3] = char(n % 256);
    return head;
}

}  // namespace Write_Module
