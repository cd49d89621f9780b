/*
 * Remembers a target zone as it was, sends blocks into it and can send the remembered one back.
 * StartZonePaste must run first, as it sets the target and mode the other methods rely on. The
 * flag getback ties them together: while it is set, ZoneArrived may replace the kept block, and
 * the first paste ends that.
 */
#include "ZonePasteTarget.h"

#include <QWidget>

#include "app/Declaration_Module.h"
#include "model/Program_Banks_Module.h"
#include "model/VyxSetupClass.h"
#include "protocol/DumpReq_Module.h"
#include "setup/ZonePaste.h"

void ZonePasteTarget::StartZonePaste(const QString &mode, qint64 zone)
{
    TypeX = mode;
    ToL = zone;
    ZoneM.clear();
    if (mode != QLatin1String("P"))
        return;
    // Replaced by the instrument's answer when that comes before any paste.
    VyxSetupClass *setup = Program_Banks_Module::VyxSET.get();
    if (setup && zone >= 0 && zone < qint64(setup->DAT_Z.size())) {
        const QByteArray &block = setup->DAT_Z.at(size_t(zone));
        // Building from pointer and size copies the bytes, so later edits to the setup cannot
        // alter the kept block.
        ZoneM = QByteArray(block.constData(), block.size());
    }
    // Set before the request goes out, so that no answer can come too early to be accepted.
    getback = true;
    Declaration_Module::WinCopyZone_Awaited = zone;
    DumpReq_Module::ASK_SETUP_ZONE(0, zone);
}

void ZonePasteTarget::OpenZonePaste(
    QWidget &window, QWidget &cancel, QWidget &first, const QString &mode, qint64 zone)
{
    StartZonePaste(mode, zone);
    if (mode == QLatin1String("P")) {
        window.setWindowTitle(QStringLiteral("Paste Zone From..."));
    } else if (mode == QLatin1String("A")) {
        window.setWindowTitle(QStringLiteral("Import Zone From..."));
        cancel.hide();
        // StartZonePaste leaves this flag alone on import, so one left from an earlier paste is
        // cleared here.
        getback = false;
    }
    window.show();
    window.raise();
    window.activateWindow();
    first.setFocus();
}

void ZonePasteTarget::ZoneArrived(int zone)
{
    VyxSetupClass *setup = Program_Banks_Module::VyxSET.get();
    if (!getback || zone != ToL || !setup || zone < 0 || zone >= qint64(setup->DAT_Z.size()))
        return;
    const QByteArray &block = setup->DAT_Z.at(size_t(zone));
    ZoneM = QByteArray(block.constData(), block.size());
    getback = false;
}

void ZonePasteTarget::PasteZone(const QByteArray &block)
{
    // Cleared before sending; otherwise the pasted zone coming back could overwrite ZoneM.
    getback = false;
    ZonePaste::Send(ToL, block, TypeX != QLatin1String("P"));
}

void ZonePasteTarget::PutZoneBack()
{
    if (!ZoneM.isEmpty())
        PasteZone(ZoneM);
}
