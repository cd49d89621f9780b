#pragma once
#include <array>

#include "DevWindow.h"

class ParameterANY;
class QSlider;

// "NRPN Sliders": nine vertical sliders over nine consecutive layer parameters, chosen by a
// structure and a first parameter. Moving one shows what it addresses and sends nothing; typed
// keys play the computer-keyboard piano while the window has the focus.
class NRPNSlidersWindow : public DevWindow
{
    Q_OBJECT
public:
    NRPNSlidersWindow();

    static constexpr int kSliders = 9;
    static constexpr int kCCNumbers[kSliders] = {6, 13, 22, 23, 24, 25, 26, 27, 28};

    void ShowMe(qint64 mode);
    // Where a bank slider's value would go: nothing is sent for it.
    void Send_NRPN_LayerCC(qint64 channel, qint64 layer, qint64 parameter, qint64 value);
    void Slider1_ValueChanged();
    void Slider2_ValueChanged();
    void ParS_ValueChanged(int index, qint64 value);

    std::array<ParameterANY *, kSliders> ParS{};
    QWidget *CanH = nullptr;
    QWidget *Canvas1 = nullptr;
    QSlider *Slider1 = nullptr, *Slider2 = nullptr;
    QLabel *StaticText1 = nullptr, *StaticText2 = nullptr, *StaticText3 = nullptr, *StaticText4 = nullptr,
           *StaticText5 = nullptr;

protected:
    void paintEvent(QPaintEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void changeEvent(QEvent *event) override;
};
