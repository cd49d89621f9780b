#pragma once
#include <array>
#include <functional>

#include "BarButtons.h"

class Button_Class;

// "Banks:": one button per program bank 0-19, the General MIDI bank and drum kits, and the
// expansion boards' banks while those boards are declared. A click hands the bank to the host:
// the program browser (host kind 0) or the program select window (1); any other host, nothing.
class BankControl : public TitledBar
{
    Q_OBJECT
public:
    explicit BankControl(QWidget *parent = nullptr);

    // Asked once when the bar opens; unset, the host kind is 0.
    std::function<qint64()> OpenMe;
    qint64 LocationType = 0;

    std::array<Button_Class *, 20> BBank {};
    std::array<Button_Class *, 2> BBankGM {};  // banks 32 and 33
    Button_Class *VELKBUT = nullptr;  // bank 25
    Button_Class *GrandBUT = nullptr;  // bank 28

    void SetEnable(bool enabled);
    void BankClicked(qint64 bank);

protected:
    void showEvent(QShowEvent *event) override;

private:
    void Event_Open();
    bool opened_ = false;
};
