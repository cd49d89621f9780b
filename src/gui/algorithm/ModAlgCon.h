#pragma once
#include <QImage>
#include <array>

#include "params/ParamPageCanvas.h"

class AlgLabel;

// The layer window's "DSP Control and Mod" page: the pitch and level columns and one column per
// DSP block of the current layer, twelve rows, headers naming each block's main control. Which
// block controls show, and their ranges, follow the blocks' functions (DisplayFunction). The
// pointer finds the first control strictly inside its rectangle; the wheel acts where the
// pointer last moved. The layer's level joins the level column's last row once a normal program
// has laid it out there.
class ModAlgCon : public ParamPageCanvas
{
public:
    explicit ModAlgCon(QWidget *parent = nullptr);

    // Re-ranges, fills and shows or hides the block controls for the layer's block functions.
    void DisplayFunction(qint64 channel, qint64 layer);
    // Redraws one control with its current value (the layer window's value refresh).
    void Par_SetValueL(qint64 parameter);
    // Shows or hides one control.
    void Par_SetVisibleL(qint64 parameter, bool visible);

    AlgLabel *MLab(int block) const { return mLab_.at(size_t(block)); }

    // The background: the group skin, the page caption and the row separators.
    QImage Pic;
    qint64 GlassAmt = 0;

protected:
    void Prepare() override;
    void PaintBackdrop(QPainter &g) override;

private:
    void makeBackground();

    std::array<AlgLabel *, 4> mLab_ {};
};
