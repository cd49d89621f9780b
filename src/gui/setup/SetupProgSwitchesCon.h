#pragma once
#include <array>

#include "SetupPageCon.h"

class Button_Class;

// The program-switches page: the zone's eight program switches, four at a time. Both halves are
// placed on the same rectangles; the half shown is drawn and hit, the other is hidden. The two
// buttons above the rows choose the half; the rows are captioned with the number of the program
// switch they show.
class SetupProgSwitchesCon : public SetupPageCon
{
    Q_OBJECT
public:
    // Made from the page table of either half; the page holds both and shows half 0 first.
    explicit SetupProgSwitchesCon(const ParamPage &page, QWidget *parent = nullptr);

    // The half shown: 0 program switches 1-4, 1 program switches 5-8.
    qint64 SwGrp = 0;
    void Initilize(qint64 group);
    void Butt_Click(int index);
    Button_Class *Butt(int index) const { return butt_.at(size_t(index)); }

    void UpdatePSC() { Refresh(); }

protected:
    QRect ShownPlace() const override { return { 110, 250, 855, 420 }; }
    QRect HiddenPlace() const override { return { 50, -1001, 20, 10 }; }
    void PaintOverlay(QPainter &g) override;

private:
    std::array<Button_Class *, 2> butt_ {};
};
