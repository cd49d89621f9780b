#pragma once
#include "params/MasterWindow.h"

// "Master  EQ and Compressor": the EQ bar strip (EQ order and master FX bypass), the compressor
// panel and the EQ panel. Edits go out at once through the master domain; every master FX block
// that arrives while the window is open is shown. One instance, made hidden on first use.
class MasterEQCOMPWindow : public MasterWindow
{
    Q_OBJECT
public:
    explicit MasterEQCOMPWindow(QWidget *parent = nullptr);

    ParamPageCanvas *CMN_MSTeqBar() const { return CMN_MSTeqBar_; }
    ParamPageCanvas *CMN_MSTeq() const { return CMN_MSTeq_; }
    ParamPageCanvas *CMN_MSTcomp() const { return CMN_MSTcomp_; }

    // Shows every EQ, bar and compressor setting again from the master values.
    void UpdateMe();

protected:
    void Display() override { UpdateMe(); }

private:
    ParamPageCanvas *CMN_MSTeqBar_;
    ParamPageCanvas *CMN_MSTeq_;
    ParamPageCanvas *CMN_MSTcomp_;
};

// The one "Master  EQ and Compressor" window, made hidden on first use.
MasterEQCOMPWindow &MasterEQCOMP();
