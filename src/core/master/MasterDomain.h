#pragma once
#include "params/ParamDomain.h"

// 711: the master settings. Values live in New_MasterModule::MST_PAR; a change goes out through
// the master buffer by its definition's group: MIDI and common settings as master parameter
// messages, the EQ, compressor and aux-FX routing as bytes of the master FX block.
class MasterDomain : public ParamDomain
{
public:
    MasterDomain();
    std::optional<qint64> Value(const ParamAt &at, int number) const override;
    QString ValueText(const ParamAt &at, int number, qint64 value) const override;
    ParamShowing Showing(int textKind, int group, int param) const override;
    bool RowsCarryAddress() const override { return true; }

protected:
    bool Store(const ParamAt &at, const ParamDef &def, qint64 value) override;
    void Send(const ParamAt &at, const ParamDef &def, qint64 value) override;
};
