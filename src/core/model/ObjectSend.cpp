/*
 * Hands an image to the shared sender's queue and attaches the callback for its acknowledgement.
 */
#include "ObjectSend.h"

#include "app/Diagnostics.h"
#include "ModelSender.h"

namespace ObjectSend {

// 7 becomes "0007"; 12345 keeps its five digits.
QString Id4(qint64 id) { return QStringLiteral("%1").arg(id, 4, 10, QLatin1Char('0')); }

bool Queue(const QByteArray &image, const QByteArray &name, qint64 kind, qint64 id, const QString &caption,
           std::function<void()> stored)
{
    ModelSender &sender = SENDER();
    if (!sender.HasSpool() || !sender.HasObjectTransfer()) {
        Diagnostics::log(QStringLiteral("object %1 of kind %2 not queued: no send queue").arg(id).arg(kind));
        return false;
    }
    sender.SPOOL_OBJECT(image.mid(20), name, kind, id, caption);
    // Must directly follow SPOOL_OBJECT, as it applies to the last queued object.
    sender.WhenLastAcknowledged(std::move(stored));
    return true;
}

}  // namespace ObjectSend
