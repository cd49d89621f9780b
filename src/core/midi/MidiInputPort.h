#pragma once
#include <QByteArray>
#include <QList>
#include <QObject>
#include <memory>

#include "MidiBackend.h"

// An input port of the editor: connected to one source (or serving as the editor's virtual
// destination), it hands what arrives to Event_Read on the GUI thread. Deliveries come from the
// backend's thread; each is posted to this object, so nothing of it is read before the event loop
// runs it, and deliveries still pending when the port is closed or destroyed are dropped.
class MidiInputPort : public QObject
{
    Q_OBJECT
public:
    ~MidiInputPort() override;

    // Connects the port to a source of the current backend, dropping any earlier connection.
    // False when there is no backend or the source cannot be opened.
    bool ConnectSource(const QString &source);
    // Makes the port the editor's virtual destination of that name.
    bool ConnectVirtualDestination(const QString &name);
    void DisconnectSource();
    bool isConnected() const { return input_ != nullptr; }

    // One list of packets from the source; each packet is one delivery of the backend.
    virtual void Event_Read(const QList<QByteArray> &packets) = 0;

private:
    MidiBackend::Receiver receiver();

    std::unique_ptr<MidiBackend::Input> input_;
    // Raised on every (dis)connection so that deliveries posted for an earlier connection are dropped.
    std::shared_ptr<int> generation_ = std::make_shared<int>(0);
};
