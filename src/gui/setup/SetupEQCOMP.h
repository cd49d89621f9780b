#pragma once
#include <QImage>
#include <QPoint>

#include "params/MasterWindow.h"

// "Setup EQ and Compressor": the mode bar ("Mode", and "Order" and "Bypass" while the mode is
// "SETUP"), the compressor panel and the EQ panel of the setup being edited. Edits are written
// into the setup FX block, which SetupEQSender sends 100 ms later; every setup FX block that
// arrives while the window is open is shown. One instance, made hidden on first use (also by an
// EQ or compressor edit while there is none) and open from then until it is closed.
class SetupEQCOMPWindow : public MasterWindow
{
    Q_OBJECT
public:
    explicit SetupEQCOMPWindow(QWidget *parent = nullptr);

    DrawnControlContainer *CMN_STPeqBar() const { return CMN_STPeqBar_; }
    DrawnControlContainer *CMN_STPeq() const { return CMN_STPeq_; }
    DrawnControlContainer *CMN_STPcomp() const { return CMN_STPcomp_; }

    // Shows every EQ, compressor and bar setting again from the setup values.
    void UpdateSTPEQ();
    // Draws one bar control on the window's own surface, at its place under the bar (only "Mode"
    // is drawn there: the bar covers all of it but its lowest rows).
    void Par_SetValueS(int number);
    // What the window's own surface shows, and where in the contents.
    const QImage &Surface() const { return surface_; }
    QPoint SurfaceAt() const { return surfaceAt_; }

protected:
    void Display() override { UpdateSTPEQ(); }
    void paintEvent(QPaintEvent *event) override;

private:
    // "SETUP" shows both panels with "Order" and "Bypass"; "MASTER" moves the panels out of the
    // window and hides the two.
    void ShowMode();

    DrawnControlContainer *CMN_STPeqBar_;
    DrawnControlContainer *CMN_STPeq_;
    DrawnControlContainer *CMN_STPcomp_;
    QImage surface_;
    QPoint surfaceAt_;
};

// The one "Setup EQ and Compressor" window, made hidden on first use.
SetupEQCOMPWindow &SetupEQCOMP();
