#pragma once
#include "params/MasterWindow.h"

class AuxSendRows;
class ButtonComClass;
class ParControlRow;
class QLabel;

// "Master FX": the FX allocation of the sixteen channels and, per aux bus, its override switch,
// override chain (shown only while the override is on), override chain output and mod override,
// with a row of send-level knobs and a send-position button per channel. Edits go out at once
// through the master domain; an allocation change reads the master FX block back. One instance,
// made hidden on first use.
class Master_AFXWindow : public MasterWindow
{
    Q_OBJECT
public:
    explicit Master_AFXWindow(QWidget *parent = nullptr);

    ParamPageCanvas *CMN_MSTfxalloc() const { return CMN_MSTfxalloc_; }
    // The bus controls the window draws itself (override chains, switches, mod overrides).
    ParamPageCanvas *Buses() const { return Buses_; }
    QLabel *ST1() const { return ST1_; }
    QLabel *Aux1Cap() const { return Aux1Cap_; }
    QLabel *Aux2Cap() const { return Aux2Cap_; }
    ParControlRow *ParAux1() const;
    ParControlRow *ParAux2() const;
    ButtonComClass *ParPA1(int index) const;
    ButtonComClass *ParPA2(int index) const;
    // Only 171 and 173: the override chain outputs 3171 and 3173.
    ButtonComClass *ParO(int index) const;

    // Shows every allocation and bus setting again from the master values.
    void UpdateAFX();

protected:
    void Display() override { UpdateAFX(); }

private:
    // A chain is shown only while its bus's override is on.
    void SetVisibleM(int chain, int override);

    AuxSendRows *Aux_;
    ParamPageCanvas *Buses_;
    ParamPageCanvas *CMN_MSTfxalloc_;
    QLabel *ST1_;
    QLabel *Aux1Cap_;
    QLabel *Aux2Cap_;
};

// The one "Master FX" window, made hidden on first use.
Master_AFXWindow &Master_AFX();
inline void Master_AFX_ShowMe()
{
    Master_AFX().show();
}
