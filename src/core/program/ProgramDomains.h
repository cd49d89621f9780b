#pragma once
#include "params/ParamDomain.h"

class VyxProgClass;

// The program domains. Values live in the channel's program edit buffer: the common values
// (CMN_E), the layer values (the bytes of its layer images: LayerDomain.h) and the organ values
// (PRG_Qrn with the organ block).

// The program-common and organ domains: a change is held to a range that may follow other values
// of the channel, then handed to the domain's change handler, which stores, sends and announces.
class ChannelProgramDomain : public ParamDomain
{
protected:
    using ParamDomain::ParamDomain;
    bool ChangeInRange(const ParamAt &at, int number, qint64 value, qint64 (*maximum)(qint64, int, qint64),
        bool (*changed)(qint64, qint64, qint64));
};

// 701: program common, values in New_ProgramModule::PRG_COM. A change goes through
// PCMN_ValueChanged: a parameter with a parameter message is sent at once; one without goes out
// inside the whole common block a moment later.
class ProgramCommonDomain : public ChannelProgramDomain
{
public:
    ProgramCommonDomain();
    bool Change(const ParamAt &at, int number, qint64 value) override;
    std::optional<qint64> Value(const ParamAt &at, int number) const override;
    QString ValueText(const ParamAt &at, int number, qint64 value) const override;
    ParamShowing Showing(int textKind, int group, int param) const override;
    ParamStep Stepping(int textKind, int number, int block, int lookKind) const override;
    ParamNames Names(int textKind) const override;

protected:
    bool Store(const ParamAt &at, const ParamDef &def, qint64 value) override;
    void Send(const ParamAt &at, const ParamDef &def, qint64 value) override;
};

// 707: organ parameters of a tonewheel-organ program, values in New_ProgramModule::PRG_Qrn. A
// change goes through QrnL_ValueChanged.
class OrganDomain : public ChannelProgramDomain
{
public:
    OrganDomain();
    bool Change(const ParamAt &at, int number, qint64 value) override;
    std::optional<qint64> Value(const ParamAt &at, int number) const override;
    QString ValueText(const ParamAt &at, int number, qint64 value) const override;
    ParamShowing Showing(int textKind, int group, int param) const override;
    ParamLayout Layout() const override;
    ParamStep Stepping(int textKind, int number, int block, int lookKind) const override;

protected:
    bool Store(const ParamAt &at, const ParamDef &def, qint64 value) override;
    void Send(const ParamAt &at, const ParamDef &def, qint64 value) override;
};

// The channel's program edit buffer, or null (logged) for a channel without one.
VyxProgClass *ProgramBuffer(const ParamDomain &domain, int channel, int number);
