#pragma once
#include "SetupPageCon.h"

// The sliders page: sliders A to I of the zone, one lane each with destination, scale, offset,
// curve, entry and exit.
// Its frames and captions are drawn over the controls.
class SetupSlidersCon : public SetupPageCon
{
    Q_OBJECT
public:
    explicit SetupSlidersCon(const ParamPage &page, QWidget *parent = nullptr);

    // Every control again from the zone's values.
    void UpdateSLD() { Refresh(); }

protected:
    QRect ShownPlace() const override { return { 110, 250, 786, 420 }; }
    QRect HiddenPlace() const override { return { 20, -1001, 20, 10 }; }
};
