#include "MidiInputPort.h"

#include <QCoreApplication>
#include <QMetaObject>
#include <QPointer>

MidiInputPort::~MidiInputPort() { DisconnectSource(); }

MidiBackend::Receiver MidiInputPort::receiver()
{
    const int generation = ++*generation_;
    QPointer<MidiInputPort> self(this);
    std::weak_ptr<int> current = generation_;
    return [self, current, generation](const QByteArray &delivery) {
        // Runs on the backend's thread: only post. The port may be gone by the time the call runs.
        QCoreApplication *app = QCoreApplication::instance();
        if (!app)
            return;
        QMetaObject::invokeMethod(
            app,
            [self, current, generation, delivery] {
                auto live = current.lock();
                if (self && live && *live == generation)
                    self->Event_Read({delivery});
            },
            Qt::QueuedConnection);
    };
}

bool MidiInputPort::ConnectSource(const QString &source)
{
    DisconnectSource();
    if (MidiBackend *backend = MidiBackend::current())
        input_ = backend->openInput(source, receiver());
    return input_ != nullptr;
}

bool MidiInputPort::ConnectVirtualDestination(const QString &name)
{
    DisconnectSource();
    if (MidiBackend *backend = MidiBackend::current())
        input_ = backend->openVirtualDestination(name, receiver());
    return input_ != nullptr;
}

void MidiInputPort::DisconnectSource()
{
    input_.reset();
    ++*generation_;
}
