#pragma once
#include <QByteArray>
#include <QString>
#include <QtGlobal>

class QWidget;

// The zone of the setup being edited that a copy-from window pastes into (WinCopyZone, and the
// spoken list mode's WinCopyVIM for zones). In paste mode ("P") the zone as it is before the first
// paste is kept, first as the editor holds it and then as the instrument answers, and Cancel sends
// it back; in import mode ("A") the zone is the one just appended and nothing is kept.
class ZonePasteTarget
{
public:
    QString TypeX;          // "P" or "A"
    qint64 ToL = 0;         // the target zone (the target layer where a window copies layers)
    QByteArray ZoneM;       // the target zone before the first paste, for Cancel
    bool getback = false;   // the instrument's copy of the target zone is awaited

protected:
    // Takes the target of a new paste ("P"): keeps the zone as the editor holds it now and asks
    // the instrument for its own copy. Any other mode keeps nothing.
    void StartZonePaste(const QString &mode, qint64 zone);
    // Opens a copy-from window on a new paste (StartZonePaste): titled for the mode, Cancel hidden
    // on import, where there is nothing to put back; then shown and active, the focus on first.
    void OpenZonePaste(QWidget &window, QWidget &cancel, QWidget &first, const QString &mode, qint64 zone);
    // The instrument's copy of a zone arrived: while it is awaited for the target it is what Cancel
    // sends back.
    void ZoneArrived(int zone);
    // Sends a zone block into the target zone; from then on what arrives for the zone is no longer
    // the zone as it was (the paste itself shows the zone again).
    void PasteZone(const QByteArray &block);
    // Cancel: the kept zone goes back, when there is one.
    void PutZoneBack();
};
