#include "VIMS_Module.h"

#include "app/Notify.h"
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
}

}  // namespace VIMS_Module
