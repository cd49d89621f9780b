#pragma once
#include "DevWindow.h"

class QListWidget;

// "NRPNs": the parameter messages the editor sends while the window is open, one row each, the
// oldest at the top, until "Clear".
class DebNRPNWindow : public DevWindow
{
    Q_OBJECT
public:
    DebNRPNWindow();

    void ShowMe(qint64 channel, qint64 dom, qint64 lay, qint64 seg, qint64 ins, qint64 pag, qint64 msb, qint64 lsb);
    // Puts every row on the clipboard, one line each.
    void BevelButton1_Action();

    QListWidget *ListN = nullptr;
    QPushButton *BevelButton1 = nullptr;
    QPushButton *BevelButton2 = nullptr;
};
