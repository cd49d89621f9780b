#pragma once

#include "model/ModelHooks.h"

// The setup pages take the blocks of the setup edit buffer as it is shown. The model reaches them
// through the one object, which the shell installs at start-up.
class SetupPagesShown final : public ModelHooks::SetupPages
{
public:
    static SetupPagesShown &Instance();

    bool APL_SetupBase(const QByteArray &block) override;
    bool APL_Setup_Zone(int zone, const QByteArray &block) override;
    bool APL_SetupEQCOMP(const QByteArray &block) override;
    void SetupEQSender() override;
};
