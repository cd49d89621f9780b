#pragma once
#include <QByteArray>
#include <QString>
#include <functional>

// Queuing a stored object image on the send queue over the object protocol.
namespace ObjectSend {

// The ID as the progress captions write it: at least four digits.
QString Id4(qint64 id);

// Queues the image (its body, bytes 20 on, and its name) as object kind/id on
// the send queue. stored runs only once the instrument has acknowledged the object's save
// message, so the editor's store never claims a write that a refusal or a cancelled queue stopped.
// False (nothing queued) when there is no queue or no object-transfer object.
bool Queue(const QByteArray &image, const QByteArray &name, qint64 kind, qint64 id, const QString &caption,
           std::function<void()> stored);

}  // namespace ObjectSend
