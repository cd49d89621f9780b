#pragma once
#include "DevWindow.h"

// "sys-ex-o-rama": one twelve-byte edit-protocol request put together from its fields. The
// segment and instance rows follow the chosen domain.
class SORWindow : public DevWindow
{
    Q_OBJECT
public:
    SORWindow();

    QComboBox *ComboBox1 = nullptr;  // model
    QComboBox *ComboBox2 = nullptr;  // device
    QComboBox *DomBox = nullptr;
    QComboBox *ComboBox3 = nullptr;  // bank
    QComboBox *ComboBox4 = nullptr;  // program within the bank
    QComboBox *ModeBox = nullptr;
    QComboBox *SegBox = nullptr;
    QComboBox *InstBox = nullptr;
    QComboBox *FunBox = nullptr;
    QPushButton *PushButton1 = nullptr;

    void DomBox_Change();
    void PushButton1_Action();

private:
    int seenDomain_ = -1;  // the domain row selected when last seen; -1 when none was
};
