#pragma once
#include "params/ParamPageCanvas.h"

// The switches page: the SW switch and the three foot switches of the zone, each with its on and
// off controls and values, entry and exit states and type.
// Its controls come from its page table; it draws its frames and captions over them. The pointer
// finds the first visible control strictly inside its rectangle and the wheel turns the control
// under the last pointer move.
class SetupSwitchesSWCon : public ParamPageCanvas
{
    Q_OBJECT
public:
    explicit SetupSwitchesSWCon(const ParamPage &page, QWidget *parent = nullptr);

    // Every control again from the zone's values.
    void UpdateSWSW() { Refresh(); }
    // One control again; a parameter the page does not list draws nothing.
    void Par_SetValueS(int parameter);

protected:
    void paintEvent(QPaintEvent *event) override;
};
