#pragma once
#include <array>

#include "params/MasterWindow.h"

class AuxSendRows;
class ButtonComClass;
class ParControlRow;

// "Setup FX": for the sixteen channels of the setup being edited, the channel outputs, the FX
// allocation, and per aux send the override, its chain (shown only while the override is on),
// the mod override and the override chain output, with a row of send-level knobs (each under
// the name of the aux chain of the program the setup plays on its channel) and a send-position button per channel. Edits go out at
// once; every setup FX block that arrives while the window is open is shown. One instance.
class Setup_AFXWindow : public MasterWindow
{
    Q_OBJECT
public:
    explicit Setup_AFXWindow(QWidget *parent = nullptr);

    DrawnControlContainer *CMN_STPfxalloc() const { return CMN_STPfxalloc_; }
    // The override, chain and mod-override controls the window draws itself.
    DrawnControlContainer *Buses() const { return Buses_; }
    ParControlRow *ParAux1() const;
    ParControlRow *ParAux2() const;
    ButtonComClass *ParZO(int index) const;
    ButtonComClass *ParPA1(int index) const;
    ButtonComClass *ParPA2(int index) const;
    // Only 171 and 173: the override chain outputs 3171 and 3173.
    ButtonComClass *ParO(int index) const;

    // Shows every routing setting again from the setup values.
    void UpdateAFX();
    // Shows one setup parameter again, on the control of the window that shows it.
    void Par_SetValueS(int number);

protected:
    void Display() override { UpdateAFX(); }
    // The keys go to the target control in the current zone's context.
    void keyPressEvent(QKeyEvent *event) override;

private:
    // A chain is shown only while its bus's override is on.
    void ShowChain(int chain, int override);
    void showChains();

    DrawnControlContainer *Buses_;
    DrawnControlContainer *CMN_STPfxalloc_;
    AuxSendRows *Aux_;
    std::array<ButtonComClass *, 16> ParZO_ {};
};

// The one "Setup FX" window, made hidden on first use.
Setup_AFXWindow &Setup_AFX();
