#pragma once
#include <array>

#include "params/ParameterLAY.h"
#include "program/LayerOverviewRules.h"

// The master control of the layer overview: a layer control that also remembers one value per
// layer and, on a group edit, shifts all of them by its own move since the last snapshot.
class ParameterLAYM : public ParameterLAY
{
    Q_OBJECT

public:
    explicit ParameterLAYM(QWidget *parent = nullptr);

    bool GoupON = false;
    // Shows the platform's focus ring while it has the keyboard focus.
    bool FocusRing = false;
    // Takes the Tab key into its key handling, which hands it on to the window, where the focus
    // would otherwise move on to the next control.
    bool AcceptTabs = false;
    std::array<qint64, 33> lmValue {};
    std::array<qint64, LayerOverviewRules::kLayers> HSMem {};
    qint64 HSMemX = 0;

    // The open step, once the host has laid the control out: the look for its parameter, then
    // the drawing set-up.
    void Open();
    // Steps past a gap of the parameter's scale in the step's direction, so a step down from the
    // first value after a gap goes below it rather than back onto it.
    void Increment(qint64 step) override;
    // The kind, bevel and value-box width for ParamType (the layer mixer's column table); a
    // number without a row keeps them; no slider remains.
    void SetParLayControl();
    // Re-targets the control to ParamType and remembers that parameter of layers 0 to `last` of
    // the channel's program; the range follows the last layer that sets one.
    void PrepareMix(qint64 channel, qint64 last);
    // Takes the snapshot the next group moves start from.
    void SetGroups();
    // Reports every layer's snapshot value shifted by the control's move since the snapshot.
    void GroupChange();

signals:
    void GroupChanged(const std::array<qint64, LayerOverviewRules::kLayers> &values);

protected:
    bool event(QEvent *event) override;
    void PaintOverlay(QPainter &p) override;
    bool WheelLook(int index, const QPoint &at, qint64 step) override;
    // The bevel with its four corner pixels white.
    QImage bevel(qint64 w, qint64 h) const override;
};
