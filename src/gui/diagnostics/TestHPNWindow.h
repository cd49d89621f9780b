#pragma once
#include <QTimer>

#include "DevWindow.h"

class LabelClass;

// "Test I/O HPN": how fast program-common edits reach the instrument. A 1 ms timer sweeps Out
// Gain and Out Pan on all sixteen channels through the road a knob of the common page takes; the
// window counts the changes and the seconds since Start. The swept values stay in the channels'
// programs after the test, like edits made by hand.
class TestHPNWindow : public DevWindow
{
    Q_OBJECT
public:
    TestHPNWindow();
    ~TestHPNWindow() override;

    static constexpr int kGain = 55;
    static constexpr int kPan = 58;

    void PushButton1_Action();  // Start
    void PushButton2_Action();  // Stop
    void Timer1_Action();  // one tick

    qint64 ValueQ = 0;  // Out Gain of the latest tick
    qint64 Count = 0;  // changes handed on since Start
    qint64 valueP = 0;  // Out Pan of the latest tick
    float TmS = 0;  // tick-clock reading (sixtieths of a second) at the last Start

    QLabel *StaticText1 = nullptr, *StaticText2 = nullptr;
    LabelClass *NumS = nullptr, *TimeS = nullptr;
    QPushButton *PushButton1 = nullptr, *PushButton2 = nullptr;
    QTimer Timer1;

protected:
    void closing() override;
};
