/*
 * Forwards a channel's VP or IP block to the VP_Module::INFOVP entry at that channel's index,
 * keeping no table data of its own.
 */
#include "ParameterTablesShown.h"

#include "VP_Module.h"

ParameterTablesShown &ParameterTablesShown::Instance()
{
    static ParameterTablesShown tables;
    return tables;
}

void ParameterTablesShown::Decode_VP(qint64 channel, const QByteArray &block)
{
    VP_Module::INFOVP.at(size_t(channel)).Decode_VP(block);
}

void ParameterTablesShown::Decode_IP(qint64 channel, const QByteArray &block)
{
    VP_Module::INFOVP.at(size_t(channel)).Decode_IP(block);
}
