#pragma once
#include <QWidget>
#include <array>

#include "setup/SetupPageCons.h"

class Button_Class;

// The knobs page of the setup window: fifteen knob controller groups, five at a time. Three bank
// buttons choose knobs 1-5, 6-10 or 11-15; each bank is the knobs page of its bank table, framed
// per knob with the knob's caption. The chosen bank stays chosen while the page is hidden.
class SetupKnobsPage : public QWidget
{
    Q_OBJECT
public:
    explicit SetupKnobsPage(QWidget *parent = nullptr);

    // Selects a bank 0-2; any other keeps the shown one.
    void Initilize(qint64 bank);
    // Every control of the chosen bank shows the zone's values.
    void UpdateKNB(qint64 zone);
    qint64 KnbGr() const { return bank_; }
    SetupKnobsCon *Bank(int bank) const { return banks_.at(size_t(bank)); }
    Button_Class *Butt(int index) const { return buttons_.at(size_t(index)); }

    qint64 ZIndex = 0;

private:
    std::array<SetupKnobsCon *, 3> banks_ {};
    std::array<Button_Class *, 3> buttons_ {};
    qint64 bank_ = 0;
};
