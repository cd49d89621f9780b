#pragma once
#include "params/ParamPageCanvas.h"

// The sliders page: sliders A to I of the zone, one lane each with destination, scale, offset,
// curve, entry and exit.
// Its controls come from its page table; it draws its frames and captions over them. The pointer
// finds the first visible control strictly inside its rectangle and the wheel turns the control
// under the last pointer move.
class SetupSlidersCon : public ParamPageCanvas
{
    Q_OBJECT
public:
    explicit SetupSlidersCon(const ParamPage &page, QWidget *parent = nullptr);

    // Every control again from the zone's values.
    void UpdateSLD() { Refresh(); }
    // One control again; a parameter the page does not list draws nothing.
    void Par_SetValueS(int parameter);

protected:
    void paintEvent(QPaintEvent *event) override;
};
