#pragma once
#include "params/ParamDomain.h"

// 709: layer parameters of one layer of a channel's program. The layer page's controls define
// them; a parameter without a control keeps its catalogue row. Values live in the edit
// buffer's layer, read through the layer value view (LayerValues); a range may follow other
// parameters of the layer.
class LayerDomain : public ParamDomain
{
public:
    LayerDomain();
    const ParamDef *Definition(int number) const override;
    std::optional<qint64> Value(const ParamAt &at, int number) const override;
    QString ValueText(const ParamAt &at, int number, qint64 value) const override;
    ParamShowing Showing(int textKind, int group, int param) const override;
    ParamLayout Layout() const override;
    ParamStep Stepping(int textKind, int number, int block, int lookKind) const override;
    ParamMenu Menu(int group, int number) const override;

protected:
    // The output page's level is parameter 76 under another number.
    int Edited(int number) const override;
    // The layer must exist; the inputs name another layer of the program; a range may follow
    // other parameters of the layer.
    bool Accepts(const ParamAt &at, int param, const ParamDef &def, qint64 value) const override;
    // The other numbers of the parameter are announced, and the windows that show the layer follow.
    void Changed(const ParamAt &at, int param, qint64 value) override;
    // Into the edit buffer's layer (PRG_LAY_SET, the one write).
    bool Store(const ParamAt &at, const ParamDef &def, qint64 value) override;
    // The parameter message (or, for a parameter without one, a request for the layer's algorithm
    // 100 ms later) and the rebuilt image of the layer; held while the MIDI window sets its lists.
    void Send(const ParamAt &at, const ParamDef &def, qint64 value) override;
};
