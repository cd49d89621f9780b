#include "ParameterStream.h"

#include "HexBytes.h"

std::string fullStream(const std::optional<NRPN_Module::Message> &message)
{
    if (!message)
        return "none";
    QByteArray all;
    for (const QByteArray &b : NRPN_Module::Controllers(NRPN_Module::Address {}, *message))
        all += b;
    return hex(all);
}

std::string fullStream(const std::optional<ModelSender::Parameter> &message)
{
    if (!message)
        return "none";
    const ModelSender::Parameter &m = *message;
    return fullStream(NRPN_Module::AnyMessage(m.channel, m.dom, m.lay, m.seg, m.ins, m.pag, m.value));
}
