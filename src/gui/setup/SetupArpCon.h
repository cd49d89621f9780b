#pragma once
#include <QSet>
#include <QSize>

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

    // Hiding a control fills its place in the frame colour; the fill lasts until the control is
    // shown again or the page's picture is built anew at another size (as at its first showing).
    void Par_SetVisibleS(int parameter, bool visible) override;

protected:
    void ContextChanged() override;
    QRect ShownPlace() const override { return { 110, 250, 786, 420 }; }
    QRect HiddenPlace() const override { return { 50, -1001, 20, 10 }; }
    // The background, and the places filled by hiding their controls.
    void PaintBackdrop(QPainter &g) override;

private:
    void follow(int parameter);
    QLabel *keyZone_;
    SetupKeyRange *keys_;
    QSet<int> filled_;
    QSize builtFor_;
};
