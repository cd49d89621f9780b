#pragma once
#include "params/MasterWindow.h"

// "MIDI Settings": the sixteen master MIDI transmit and receive settings on one drawn page. Edits
// go out at once through the master domain; closing asks the instrument for its channel. One
// instance, made hidden on first use.
class MasterMidWindow : public MasterWindow
{
    Q_OBJECT
public:
    explicit MasterMidWindow(QWidget *parent = nullptr);

    ParamPageCanvas *CMN_MSTmidi() const { return CMN_MSTmidi_; }

    // Shows every setting again from the master values, in the instrument's block order.
    void DisplayMTR();
    static const int kDisplayOrder[16];

protected:
    void Display() override { DisplayMTR(); }
    void Event_Close() override;

private:
    ParamPageCanvas *CMN_MSTmidi_;
};

// The one "MIDI Settings" window, made hidden on first use.
MasterMidWindow &MasterMid();
