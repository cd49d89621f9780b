#pragma once
#include "params/ParamDomain.h"

// 704: the fifteen modulation slots of the chain being edited, control number column base + slot
// (FXModDefinitions.h). A control's range follows its slot (New_FXModule::QMSFXM_Shape); a change
// is kept in New_FXModule::QMS_FXM and written into the slot's record of the chain edit buffer,
// which sends it. A change of a slot without a box other than its box is dropped.
class FXModDomain : public ParamDomain
{
public:
    FXModDomain();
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
