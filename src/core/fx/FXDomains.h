#pragma once
#include <optional>

#include "params/ParamDomain.h"
#include "protocol/NRPN_Module.h"

// 705: the parameters of the FX boxes of the chain being edited (the rack). A parameter's range
// and value text come from the FX algorithm of its box; the value is kept in
// New_FXModule::QMS_FXR and sent as a parameter message of the chain's context.
class FXRackDomain : public ParamDomain
{
public:
    FXRackDomain();
    std::optional<qint64> Value(const ParamAt &at, int number) const override;
    bool Change(const ParamAt &at, int number, qint64 value) override;
    QString ValueText(const ParamAt &at, int number, qint64 value) const override;
    ParamShowing Showing(int textKind, int group, int param) const override;
    ParamLayout Layout() const override;
    ParamMenu Menu(int group, int number) const override;
    // The rack's controls work on the chain being edited and their own box, never on a page's
    // context: a drag end or a right click gives the handler nothing to work on.
    std::optional<std::pair<qint64, qint64>> PageContexts(qint64, qint64) const override
    {
        return std::nullopt;
    }
    // The message of a rack control: box parameter `parameter` of box `box` in chain context
    // `chain`, at SEG 4; none for a context that is neither a layer's chain (0-31, sent to that
    // layer) nor one of the program's (32-34).
    static std::optional<NRPN_Module::Message> RackMessage(
        qint64 channel, qint64 chain, qint64 box, qint64 parameter, qint64 value);

protected:
    bool Store(const ParamAt &at, const ParamDef &def, qint64 value) override;
    void Send(const ParamAt &at, const ParamDef &def, qint64 value) override;
};

// 703: the LFO, ASR, function and modulation pages of the chain being edited. Their rows are
// bytes of the chain's base block, which the chain edit buffer stores and sends.
class FXPageDomain : public ParamDomain
{
public:
    FXPageDomain();
    std::optional<qint64> Value(const ParamAt &at, int number) const override;
    bool Change(const ParamAt &at, int number, qint64 value) override;
    QString ValueText(const ParamAt &at, int number, qint64 value) const override;
    ParamShowing Showing(int textKind, int group, int param) const override;
    ParamLayout Layout() const override;
    ParamMenu Menu(int group, int number) const override;

protected:
    bool Store(const ParamAt &at, const ParamDef &def, qint64 value) override;
    void Send(const ParamAt &at, const ParamDef &def, qint64 value) override;
};
