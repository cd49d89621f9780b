#pragma once
#include "params/ParamPageCanvas.h"

// The drum-pad page of the setup window: eight pad rows, each with its caption, its mode selector
// and the fields of its mode, showing and editing the current zone. The fields are drawn controls
// placed by the pads' field sets (Setup_LE_Module); a change of a pad's mode defines that pad's
// fields again. The pointer hits the first visible field that strictly holds it; the wheel turns
// the field under the pointer where it turns; the page never takes the keyboard focus.
class SetupDrumPadCon : public ParamPageCanvas
{
    Q_OBJECT
public:
    static constexpr int kControls = 160;

    explicit SetupDrumPadCon(QWidget *parent = nullptr);

    // Every pad's field set for its mode in the current zone, and every field's value again.
    void UpdateDP();
    // One field's value again.
    void Par_SetValueS(qint64 param);
    void RefreshDP(qint64 pad);
    // A pad's fields again after its mode changed (its field set already follows the mode).
    void RebuildPad(qint64 pad);
    // The parameter of the visible field strictly holding the point, or -1.
    qint64 FindControl(qint64 x, qint64 y) const;

    qint64 ZIndex = 0;
    // The field the last press went to and that took it, -1 none.
    qint64 Cur_Cnt = -1;

protected:
    // The current zone.
    void Follow() override;
    void PaintBackdrop(QPainter &g) override;
    // The separators between the pad rows and the pads' captions.
    void PaintOverlay(QPainter &g) override;
    void Pressed(int index, bool pressed) override;

private:
    void definePad(qint64 pad);
};
