#pragma once
#include <array>

#include "BarButtons.h"

class Button_Class;

// "View:" of the program browser: all programs, the name and found views, the two searches and
// the program librarian.
class FrameViewPrgControl : public TitledBar
{
    Q_OBJECT
public:
    explicit FrameViewPrgControl(QWidget *parent = nullptr);

    Button_Class *BBank3 = nullptr;
    std::array<Button_Class *, 5> BOrg {};  // members 1-4
    Button_Class *BLib = nullptr;

    void SetEnable(bool enabled);
    void BBank3_Click();
    void BLib_Click();
};
