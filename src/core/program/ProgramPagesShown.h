#pragma once

#include "model/ModelHooks.h"

// The program pages take the values of a program edit buffer as it is shown: its common, its
// layers and its organ block. The model's display step reaches them through the one object, which
// the shell installs at start-up.
class ProgramPagesShown final : public ModelHooks::ProgramPages
{
public:
    static ProgramPagesShown &Instance();

    void APL_PrgCom(qint64 channel, std::span<const qint64> values) override;
    void APL_StdLayer(qint64 channel, qint64 layer) override;
    void APL_QrnLayer(qint64 channel, const QByteArray &block) override;
    void APL_QrnLayer_VP(qint64 channel, const QByteArray &block) override;
};
