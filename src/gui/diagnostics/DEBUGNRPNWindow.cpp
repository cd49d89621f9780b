#include "DEBUGNRPNWindow.h"

#include <QLabel>

#include "DeveloperWindows.h"
#include "app/Notify.h"
#include "controls/SingleWindows.h"
#include "diagnostics/Debug_Module.h"

DEBUGNRPNWindow::DEBUGNRPNWindow()
    : DevWindow(QStringLiteral("DEBUGNRPN"), QStringLiteral("NRPN Mon"),
                Qt::Window | Qt::WindowCloseButtonHint | Qt::WindowMinimizeButtonHint)
{
    setFixedSize(308, 236);
    const auto value = [this](int x, int y, int h) { return label(QStringLiteral("-"), x, y, 226, h, 11); };
    label(QStringLiteral("Mess Type:"), 20, 0, 89, 20, 11);
    DatMT = value(115, 0, 20);
    label(QStringLiteral("Control Index:"), 20, 26, 89, 20, 11);
    DatCI = value(115, 26, 20);
    for (int i = 0; i < 8; ++i)
        Dat[i] = value(33, 50 + 12 * i, 12);
    DD = value(20, 147, 20);
    DS = value(20, 164, 20);
    DI = value(20, 179, 20);
    DP = value(20, 196, 20);
    DV = value(20, 211, 20);
}

void DEBUGNRPNWindow::ShowME(qint64 n) { DatCI->setText(QString::number(n)); }

void DEBUGNRPNWindow::ResetMe()
{
    for (QLabel *l : {DatCI, DatMT, Dat[0], Dat[1], Dat[2], Dat[3]})
        l->setText(QStringLiteral("-"));
}

void DEBUGNRPNWindow::Install()
{
    const auto connection = QObject::connect(&NOTIFY(), &Notify::organParameterSent, [](int parameter) {
        if (!Debug_Module::DEBUGNRPN_WIN)
            return;
        DEBUGNRPNWindow &w = DEBUGNRPN();
        w.DatMT->setText(QStringLiteral("NRPN "));
        w.ShowME(parameter);
    });
    SingleWindows::AddUndo([connection] { QObject::disconnect(connection); });
}
