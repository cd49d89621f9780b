#include "VIMS_Module.h"

#include "app/Declaration_Module.h"
#include "app/Notify.h"
#include "protocol/Off_Line_Module.h"
#include "protocol/SummaryRecords.h"

namespace VIMS_Module {

void ListenToSummaries()
{
    static bool connected = false;
    if (connected)
        return;
    connected = true;
    QObject::connect(&NOTIFY(), &Notify::layerSummaryReceived, &NOTIFY(),
        [](int channel, int count, const QByteArray &payload) {
            // A stored program's summary (channel -1) is no program being edited.
            if (!VIMC || channel < 0)
                return;
            QStringList names;
            for (int r = 0; r < count && (r + 1) * LayerSummaryRecord::kSize <= payload.size(); ++r)
                names.append(QString::fromLatin1(LayerSummaryRecord::read(payload, r).name));
            VIMC->ADD_LAYERS(channel, QString(), names);
        });
    QObject::connect(&NOTIFY(), &Notify::setupSummaryReceived, &NOTIFY(),
        [](bool editBuffer, int count, const QByteArray &, qint64 setupId) {
            // A stored setup's summary names the edited setup's zones when it is that setup, the
            // one just chosen; one read for another reason (the copy dialog's source setup) would
            // give the edited setup another's zones. The zone rows read the program names as the
            // setup browser's strips show them, filled from this summary.
            if (!VIMC || (!editBuffer && setupId != Declaration_Module::CUR_SetNo))
                return;
            QStringList names;
            for (int z = 0; z < count && z < Off_Line_Module::kStrips; ++z)
                names.append(QString::fromLatin1(Off_Line_Module::ZoneSum[size_t(z)].mProgName));
            VIMC->ADD_ZONES(QString(), names);
        });
    // The setup browser's strips of the edit buffer name the setup as well.
    QObject::connect(&NOTIFY(), &Notify::setupEditZonesShown, &NOTIFY(),
        [](const QString &setupName, const QStringList &names) {
            if (VIMC)
                VIMC->ADD_ZONES(setupName, names);
        });
}

}  // namespace VIMS_Module
