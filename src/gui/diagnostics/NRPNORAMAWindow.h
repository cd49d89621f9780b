#pragma once
#include <array>

#include "DevWindow.h"

class QLineEdit;
class QScrollBar;

// "NRPN-O-RAMA": one parameter message by hand. Six bars hold domain, layer, segment, instance,
// page and value; each field beside a bar shows it and sets it at the next key pressed in it.
// Send sends the message, and so does every change of the value bar.
class NRPNORAMAWindow : public DevWindow
{
    Q_OBJECT
public:
    NRPNORAMAWindow();

    QComboBox *ChnBox = nullptr;
    std::array<QLineEdit *, 6> TP{};
    std::array<QScrollBar *, 6> ScrollP{};
    QPushButton *BevelButton1 = nullptr;

    void ScrollP_ValueChanged(int i);
    void TP_KeyDown(int i);
    void PushNRPN();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
};
