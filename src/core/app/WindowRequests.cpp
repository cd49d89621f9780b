#include "WindowRequests.h"

#include "Diagnostics.h"

namespace {

// Before the GUI is up there is no window to ask; say so in the log rather than lose the request.
class NoWindows : public WindowRequests
{
    static void note(const char *what) { Diagnostics::log(QStringLiteral("no window for: ") + QLatin1String(what)); }

public:
    void LayoutForMode(qint64) override { note("main window layout"); }
    void EditMenuChanged() override {}
    void M_BAR_PN_ShowRecR(qint64, qint64, qint64, qint64, qint64) override { note("transfer progress"); }
    void WritePRG_ShowMe(qint64, qint64, const QByteArray &, qint64) override { note("write program"); }
    void WriteSTP_ShowMe(qint64, qint64, const QByteArray &, qint64) override { note("write setup"); }
    void WriteAlg_ShowMe(qint64) override { note("write algorithm"); }
    void RenameProgramHere() override { note("rename program"); }
    void RenameSetupHere() override { note("rename setup"); }
    void LAYR_RenameMe() override { note("rename layer"); }
    void VinfoP_Close() override {}
    void VinfoP_ShowMeObj(qint64) override { note("virtual parameter table"); }
};

NoWindows none;
WindowRequests *installed = &none;

}  // namespace

void WindowRequests::M_TRN_ShowMe(qint64, qint64)
{
    Diagnostics::log(QStringLiteral("no window for: transmit range"));
}

void WindowRequests::WinCopyLayer_ShowMe(const QString &mode, qint64 channel, qint64 layer)
{
    Diagnostics::log(
        QStringLiteral("no window for: copy layer %1 channel %2 layer %3").arg(mode).arg(channel).arg(layer));
}

// Before the GUI is up there is no main window whose activation could be skipped.
void WindowRequests::HMAIN_SetNoDump() {}

WindowRequests &WindowRequests::current() { return *installed; }

void WindowRequests::install(WindowRequests *windows) { installed = windows ? windows : &none; }
