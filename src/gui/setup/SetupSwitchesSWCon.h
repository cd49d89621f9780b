#pragma once
#include "SetupPageCon.h"

// The switches page: the SW switch and the three foot switches of the zone, each with its on and
// off controls and values, entry and exit states and type. Only the controls it lists are drawn.
// Its frames and captions are drawn over the controls.
class SetupSwitchesSWCon : public SetupPageCon
{
    Q_OBJECT
public:
    explicit SetupSwitchesSWCon(const ParamPage &page, QWidget *parent = nullptr);

    // Every control again from the zone's values.
    void UpdateSWSW() { Refresh(); }

protected:
    QRect ShownPlace() const override { return { 110, 250, 835, 420 }; }
    QRect HiddenPlace() const override { return { 50, -1001, 20, 10 }; }
};
