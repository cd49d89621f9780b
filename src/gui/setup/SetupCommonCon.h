#pragma once
#include "SetupPageCon.h"
#include "setup/SetupCommonDefinitions.h"

// Page 0 of the setup window: tempo and clock source, the global arpeggiator, AUX FX and Qrn
// channels, mutes and the ribbon configuration, all setup-wide values (row 0): every control works
// on zone 0 whichever zone the setup window shows. Rows appear and disappear with the values:
// sections 2 and 3 with three ribbon sections, the tempo on the internal clock, "Arp Sync" with the
// global arpeggiator off. Made with new SetupCommonCon(New_SetupModule::kCommonPageDef, parent).
class SetupCommonCon : public SetupPageCon
{
    Q_OBJECT
public:
    explicit SetupCommonCon(
        const ParamPage &page = New_SetupModule::kCommonPageDef, QWidget *parent = nullptr);

    static constexpr qint64 XUR_Zone = 0;
    qint64 Zone() const override { return XUR_Zone; }
    // The setup window's zone goes to ZIndex; the controls stay on zone 0.
    void SetContext(qint64 first, qint64 second) override;

    // The base values and the section rows, and the tempo group with its visibility.
    void UpdateCM();
    void DisplayTEMPO();

protected:
    QRect ShownPlace() const override { return { 110, 250, 786, 400 }; }
    QRect HiddenPlace() const override { return { 80, -1001, 20, 10 }; }
    void PaintBackdrop(QPainter &g) override;

private:
    void follow(int parameter);
};
