#pragma once
#include "params/ParamDomain.h"

// 713: the setup parameters. Values live in New_SetupModule::STP_PAR by zone; a change is kept, sent
// and shown by New_SetupModule::STP_ValueChanged (SetupChanges.h). A value a parameter message
// cannot carry is refused.
class SetupDomain : public ParamDomain
{
public:
    SetupDomain();
    // The drum-pad fields are defined by their pad's mode (Setup_LE_Module).
    const ParamDef *Definition(int number) const override;
    std::optional<qint64> Value(const ParamAt &at, int number) const override;
    QString ValueText(const ParamAt &at, int number, qint64 value) const override;
    ParamShowing Showing(int textKind, int group, int param) const override;
    ParamMenu Menu(int group, int number) const override;
    bool RowsCarryAddress() const override { return true; }

protected:
    bool Store(const ParamAt &at, const ParamDef &def, qint64 value) override;
    void Send(const ParamAt &at, const ParamDef &def, qint64 value) override;
};
