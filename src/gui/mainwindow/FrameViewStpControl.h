#pragma once
#include <array>

#include "BarButtons.h"

class Button_Class;

// "View:" of the setup browser: all setups, the name and found views, the two searches and,
// with the Velk 64 board declared, that board's setups.
class FrameViewStpControl : public TitledBar
{
    Q_OBJECT
public:
    explicit FrameViewStpControl(QWidget *parent = nullptr);

    std::array<Button_Class *, 5> BOrg {};
    Button_Class *ButVelk = nullptr;
};
