#pragma once
#include "params/ParamDomain.h"

// 713: the setup parameters. Values live in New_SetupModule::STP_PAR by zone; a change goes out by
// its definition's group: a zone parameter message (groups 1, 7, 35, 37, 39, 41, 43, 45) at the
// definition's address, a base parameter (group 3) or a byte of the setup FX block (the FX groups).
class SetupDomain : public ParamDomain
{
public:
    SetupDomain();
    // The drum-pad fields are defined by their pad's mode (Setup_LE_Module).
    const ParamDef *Definition(int number) const override;
    std::optional<qint64> Value(const ParamAt &at, int number) const override;
    QString ValueText(const ParamAt &at, int number, qint64 value) const override;

protected:
    bool Store(const ParamAt &at, const ParamDef &def, qint64 value) override;
    void Send(const ParamAt &at, const ParamDef &def, qint64 value) override;
};
