#pragma once

#include "model/ModelHooks.h"

// The virtual parameter tables of the sixteen channels (VP_Module::INFOVP) decode the blocks of a
// program edit buffer as it is shown. The shell installs the one object at start-up.
class ParameterTablesShown final : public ModelHooks::ParameterTables
{
public:
    static ParameterTablesShown &Instance();

    void Decode_VP(qint64 channel, const QByteArray &block) override;
    void Decode_IP(qint64 channel, const QByteArray &block) override;
};
