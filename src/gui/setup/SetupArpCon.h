#pragma once
#include "SetupPageCon.h"

class QLabel;
class SetupKeyRange;

// The arpeggiator page: the zone's arpeggiator key range on a key strip with its learn button, its
// play settings and its on/off switch in a framed band. What the zone's settings do not use is
// hidden: a shift pattern hides the shift amount and the play order, the velocity source shows the
// fixed velocity ("Fixed") or the velocity pattern ("Pattern"). The rules and the strip follow
// every change of the zone's values and every zone change.
class SetupArpCon : public SetupPageCon
{
    Q_OBJECT
public:
    explicit SetupArpCon(const ParamPage &page, QWidget *parent = nullptr);

    // The strip, the rules and every shown control again for the zone.
    void UpdateAR(qint64 zone);

    QLabel *StaticText1() const { return keyZone_; }
    SetupKeyRange *ParKZ() const { return keys_; }

protected:
    void ContextChanged() override;
    QRect ShownPlace() const override { return { 110, 250, 786, 420 }; }
    QRect HiddenPlace() const override { return { 50, -1001, 20, 10 }; }
    // The background, and the place of each control a rule hides in the frame colour.
    void PaintBackdrop(QPainter &g) override;

private:
    void follow(int parameter);
    QLabel *keyZone_;
    SetupKeyRange *keys_;
};
