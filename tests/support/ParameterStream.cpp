/*
 * Turns an optional message into hex text; the overload for the model's parameter builds a
 * protocol message from its address and value and hands it to the other.
 */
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
    const ParameterAddress &a = message->to;
    return fullStream(NRPN_Module::AnyMessage(a.channel, a.dom, a.lay, a.seg, a.ins, a.pag, message->value));
}
