#pragma once
#include <array>

#include "DevWindow.h"

// "sys-ex-com-o-rama": a raw request of the header, the domain and up to six data bytes, each
// chosen from 128 rows; button n sends the first n data bytes.
class SORCWindow : public DevWindow
{
    Q_OBJECT
public:
    SORCWindow();

    QComboBox *ComboBox1 = nullptr;  // model
    QComboBox *ComboBox2 = nullptr;  // device
    QComboBox *DomBox = nullptr;
    std::array<QComboBox *, 6> ComboD{};
    std::array<QPushButton *, 7> PushB{};
    QLabel *StaticText9 = nullptr, *StaticText10 = nullptr, *StaticText11 = nullptr, *StaticText12 = nullptr;

    void PushB_Action(int n);
};
