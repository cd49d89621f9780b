#pragma once
#include <set>

#include "params/ParamPageCanvas.h"

class QLabel;

// The arpeggiator page: the zone's arpeggiator settings and its on/off switch in a framed band.
// What the zone's settings do not use is hidden: a shift pattern hides the shift amount and the
// play order, the velocity source shows the fixed velocity ("Fixed") or the velocity pattern
// ("Pattern"). The rules follow every change of the zone's values and every zone change.
class SetupArpCon : public ParamPageCanvas
{
    Q_OBJECT
public:
    explicit SetupArpCon(const ParamPage &page, QWidget *parent = nullptr);

    // The rules and every shown control again for the zone.
    void UpdateAR(qint64 zone);
    // One control again, when it is shown.
    void Par_SetValueS(int parameter);
    // Shows or hides one control; a hidden control's place is cleared at once.
    void Par_SetVisibleS(int parameter, bool show);

    QLabel *StaticText1() const { return keyZone_; }

protected:
    void ContextChanged() override;
    void paintEvent(QPaintEvent *event) override;

private:
    void follow(int parameter);
    QLabel *keyZone_;
    // The places of the controls a rule hid, filled in the frame colour.
    std::set<int> cleared_;
};
