#pragma once
#include "params/ParamPageCanvas.h"

// The controllers page: the bend ranges and, for the wheels, pressure, pedals, breath and ribbon
// sections, each controller's destination, scale, offset, curve, entry and exit for the zone.
// Its controls come from its page table; it draws its frames and captions over them. The pointer
// finds the first visible control strictly inside its rectangle and the wheel turns the control
// under the last pointer move.
class SetupControlsCon : public ParamPageCanvas
{
    Q_OBJECT
public:
    explicit SetupControlsCon(const ParamPage &page, QWidget *parent = nullptr);

    // Every control again from the zone's values.
    void UpdateCOC() { Refresh(); }
    // One control again; a parameter the page does not list draws nothing.
    void Par_SetValueS(int parameter);

protected:
    void paintEvent(QPaintEvent *event) override;
};
