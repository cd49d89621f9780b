#pragma once
#include "params/ParameterLAY.h"

// A value control of the layer mixer: it names its own value, a layer-parameter number by the
// catalogue (the column headers) or a layer parameter's value by the layer value texts, and
// tells the mixer when the pointer enters or leaves it.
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
    QString valueLabelText() override;
    void PaintOverlay(QPainter &p) override;
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;
};
