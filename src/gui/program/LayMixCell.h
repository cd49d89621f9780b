#pragma once
#include "params/ParameterLAY.h"

// A value control of the layer mixer: the value its owner shows is named, a layer-parameter number
// by the catalogue (the column headers) or a layer parameter's value by the layer value texts; the
// label keeps that text until the owner shows another value. It tells the mixer when the pointer
// enters or leaves it.
class LayMixCell : public ParameterLAY
{
    Q_OBJECT

public:
    using ParameterLAY::ParameterLAY;

    // Shows the platform's focus ring while it has the keyboard focus.
    bool FocusRing = false;

signals:
    void MouseEnter();
    void MouseExit();

protected:
    void valueShown() override;
    void PaintOverlay(QPainter &p) override;
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;
};
