#include "ObjectSend.h"

#include "app/Diagnostics.h"
#include "objects/Write_Module.h"
#include "protocol/ObjectModule.h"
#include "protocol/SpoolClass.h"

namespace ObjectSend {

QString Id4(qint64 id) { return QStringLiteral("%1").arg(id, 4, 10, QLatin1Char('0')); }

bool Queue(const QByteArray &image, const QByteArray &name, qint64 kind, qint64 id, const QString &caption,
           std::function<void()> stored)
{
    SpoolClass *spool = Write_Module::SendSpool.get();
    if (!spool || !ObjectModule::I_O_I) {
        Diagnostics::log(QStringLiteral("object %1 of kind %2 not queued: no send queue").arg(id).arg(kind));
        return false;
    }
    ObjectModule::I_O_I->SPOOL_OBJECT(image.mid(20), name, kind, id, caption);
    spool->WhenAcknowledged(spool->Count - 1, std::move(stored));
    return true;
}

}  // namespace ObjectSend
