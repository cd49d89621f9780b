#pragma once
#include "params/MasterWindow.h"

// "Master Settings": the common master settings (tuning, maps, intonation, digital output, clock
// and tempo, default sequence, button and FX modes) on one drawn page. Edits go out at once
// through the master domain. One instance, made hidden on first use.
class MasterTabWindow : public MasterWindow
{
    Q_OBJECT
public:
    explicit MasterTabWindow(QWidget *parent = nullptr);

    ParamPageCanvas *CMN_MSTtab() const { return CMN_MSTtab_; }

    // Shows every setting again from the master values, in the instrument's block order.
    void DisplayTAB();
    static const int kDisplayOrder[22];

protected:
    void Display() override { DisplayTAB(); }

private:
    ParamPageCanvas *CMN_MSTtab_;
};

// The one "Master Settings" window, made hidden on first use.
MasterTabWindow &MasterTab();
