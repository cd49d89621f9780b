#pragma once
#include "SetupPageCon.h"

// The controllers page: the bend ranges and, for the wheels, pressure, pedals, breath and ribbon
// sections, each controller's destination, scale, offset, curve, entry and exit for the zone.
// Its frames and captions are drawn over the controls.
class SetupControlsCon : public SetupPageCon
{
    Q_OBJECT
public:
    explicit SetupControlsCon(const ParamPage &page, QWidget *parent = nullptr);

    // Every control again from the zone's values.
    void UpdateCOC() { Refresh(); }

protected:
    QRect ShownPlace() const override { return { 110, 250, 786, 420 }; }
    QRect HiddenPlace() const override { return { 10, -1001, 20, 10 }; }
};
