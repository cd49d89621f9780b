#pragma once
#include <array>

#include "DevWindow.h"

// "NRPN Mon": the organ parameter last sent as a parameter message, while the status switch of
// the Debug menu is on. The first such change opens it.
class DEBUGNRPNWindow : public DevWindow
{
    Q_OBJECT
public:
    DEBUGNRPNWindow();

    void ShowME(qint64 n);
    void ResetMe();

    QLabel *DatMT = nullptr;
    QLabel *DatCI = nullptr;
    std::array<QLabel *, 8> Dat{};
    QLabel *DD = nullptr, *DS = nullptr, *DI = nullptr, *DP = nullptr, *DV = nullptr;

    // Follows the organ changes sent from now on (start-up).
    static void Install();
};
