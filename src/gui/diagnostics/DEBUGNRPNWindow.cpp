/*
 * Shows the index of the organ parameter last sent, in a small monitor window. The constructor
 * lays out captions and value lines, each value starting as a dash. Install links the
 * application's organParameterSent signal to the window: while the Debug switch is on, each signal
 * fetches the window through DEBUGNRPN, sets the type line and passes the index to ShowME. Install
 * belongs to start-up and should run once, since a second call would add a second connection.
 */
#include "DEBUGNRPNWindow.h"

#include <QLabel>
#include <array>

#include "DeveloperWindows.h"
#include "app/Notify.h"
#include "controls/SingleWindows.h"
#include "controls/WidgetPlacement.h"
#include "diagnostics/Debug_Module.h"

namespace {

// clang-format off
// Where the window puts its captions and value lines: the message type, the control index, the
// message's eight bytes and the five parts of its address and value.
struct NrpnMonitorPlaces
{
    WidgetPlace typeCaption, type, indexCaption, index;
    std::array<WidgetPlace, 8> bytes;
    WidgetPlace domain, segment, instance, page, value;
};
// The byte lines stand 12 apart from 50, so the fourth is at 50 + 3 * 12 = 86 and the eighth ends
// at 146, just above the domain line at 147. The last five lines stand closer than their height of
// 20, so their rectangles overlap by a few pixels. Designated initialisers have to keep the order
// of the struct's members.
constexpr NrpnMonitorPlaces kPlaces{
    .typeCaption =  {.left = 20, .top = 0, .width = 89, .height = 20},
    .type =         {.left = 115, .top = 0, .width = 226, .height = 20},
    .indexCaption = {.left = 20, .top = 26, .width = 89, .height = 20},
    .index =        {.left = 115, .top = 26, .width = 226, .height = 20},
    .bytes = {{
        {.left = 33, .top = 50, .width = 226, .height = 12},
        {.left = 33, .top = 62, .width = 226, .height = 12},
        {.left = 33, .top = 74, .width = 226, .height = 12},
        {.left = 33, .top = 86, .width = 226, .height = 12},
        {.left = 33, .top = 98, .width = 226, .height = 12},
        {.left = 33, .top = 110, .width = 226, .height = 12},
        {.left = 33, .top = 122, .width = 226, .height = 12},
        {.left = 33, .top = 134, .width = 226, .height = 12},
    }},
    .domain =   {.left = 20, .top = 147, .width = 226, .height = 20},
    .segment =  {.left = 20, .top = 164, .width = 226, .height = 20},
    .instance = {.left = 20, .top = 179, .width = 226, .height = 20},
    .page =     {.left = 20, .top = 196, .width = 226, .height = 20},
    .value =    {.left = 20, .top = 211, .width = 226, .height = 20},
};
// clang-format on

}  // namespace

DEBUGNRPNWindow::DEBUGNRPNWindow()
    : DevWindow(QStringLiteral("DEBUGNRPN"), QStringLiteral("NRPN Mon"),
                Qt::Window | Qt::WindowCloseButtonHint | Qt::WindowMinimizeButtonHint)
{
    // The lowest line ends at 211 + 20 = 231, inside the fixed height of 236.
    setFixedSize(308, 236);
    KeepLabelsBlack();
    const auto value = [this](const WidgetPlace &place) { return label(QStringLiteral("-"), place, 11); };
    label(QStringLiteral("Mess Type:"), kPlaces.typeCaption, 11);
    DatMT = value(kPlaces.type);
    label(QStringLiteral("Control Index:"), kPlaces.indexCaption, 11);
    DatCI = value(kPlaces.index);
    for (int i = 0; i < 8; ++i)
        Dat[i] = value(kPlaces.bytes[size_t(i)]);
    DD = value(kPlaces.domain);
    DS = value(kPlaces.segment);
    DI = value(kPlaces.instance);
    DP = value(kPlaces.page);
    DV = value(kPlaces.value);
}

// Sets the index line only; the type line is up to the caller, as in Install.
void DEBUGNRPNWindow::ShowME(qint64 n) { DatCI->setText(QString::number(n)); }

void DEBUGNRPNWindow::ResetMe()
{
    for (QLabel *l : {DatCI, DatMT, Dat[0], Dat[1], Dat[2], Dat[3]})
        l->setText(QStringLiteral("-"));
}

void DEBUGNRPNWindow::Install()
{
    const auto connection = QObject::connect(&NOTIFY(), &Notify::organParameterSent, [](int parameter) {
        // Tested at every signal, so the switch takes effect at once, and before DEBUGNRPN is
        // called, so no window is fetched while it is off.
        if (!Debug_Module::DEBUGNRPN_WIN)
            return;
        DEBUGNRPNWindow &w = DEBUGNRPN();
        w.DatMT->setText(QStringLiteral("NRPN "));
        w.ShowME(parameter);
    });
    // The connection has no receiver object whose end would break it, so it is undone by hand. The
    // handle is captured by value because the undo runs after Install has returned.
    SingleWindows::AddUndo([connection] { QObject::disconnect(connection); });
}
