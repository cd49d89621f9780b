#include "MidiInputPort.h"

#include <QCoreApplication>
#include <QMetaObject>
#include <QPointer>
#include <QThread>
#include <mutex>

namespace {

// What the backend's thread has handed over and the GUI thread has not yet read, for one
// connection. A burst of deliveries (a period's worth of a long transfer) costs the GUI thread one
// wake-up: the backend posts a call only when none is waiting to run. A SysEx message that comes
// in pieces (a long one spans several periods) wakes it once, with its last piece: the GUI thread
// can do nothing with the pieces before it.
struct Inbox
{
    // Pieces of an unfinished SysEx message held back at most, so that a stream that never ends
    // its message still reaches the collector, which drops it as too long.
    static constexpr qsizetype kHoldBytes = 64 * 1024;

    std::mutex mutex;
    QList<QByteArray> deliveries;
    bool callPosted = false;
    bool sysexOpen = false;  // the last delivery started or continued a SysEx message, unended
    qsizetype held = 0;  // bytes of that message handed over since a call was last posted

    // Takes note of a delivery; true when it is a piece of a SysEx message still unended that
    // need not wake the GUI thread yet.
    bool holdBack(const QByteArray &delivery)
    {
        if (delivery.isEmpty())
            return false;
        const uchar first = uchar(delivery.front());
        const bool piece = first == 0xF0 || (sysexOpen && (first < 0x80 || first == 0xF7));
        if (piece)
            sysexOpen = uchar(delivery.back()) != 0xF7;
        else if (first < 0xF8)  // any other status byte ends the message; real time does not
            sysexOpen = false;
        if (!piece || !sysexOpen)
            return false;
        held += delivery.size();
        return held < kHoldBytes;
    }
};

}  // namespace

MidiInputPort::~MidiInputPort() { DisconnectSource(); }

MidiBackend::Receiver MidiInputPort::receiver()
{
    const int generation = ++*generation_;
    QPointer<MidiInputPort> self(this);
    std::weak_ptr<int> current = generation_;
    auto inbox = std::make_shared<Inbox>();
    return [self, current, generation, inbox](const QByteArray &delivery) {
        // Runs on the backend's thread: only queue and post. The port may be gone by the time the
        // call runs.
        QCoreApplication *app = QCoreApplication::instance();
        if (!app)
            return;
        // A delivery made on the GUI thread itself (in-process ports) wakes no one: it is posted
        // on its own, in its place among the other posted calls, as before.
        const bool batch = QThread::currentThread() != app->thread();
        {
            std::lock_guard lock(inbox->mutex);
            inbox->deliveries.append(delivery);
            if (batch && (inbox->holdBack(delivery) || inbox->callPosted))
                return;
            inbox->callPosted = true;
            inbox->held = 0;
        }
        QMetaObject::invokeMethod(
            app,
            [self, current, generation, inbox, batch] {
                // Whatever arrives from here on posts a call of its own: a delivery whose reading
                // runs the event loop (a wait for a reply) still has the later ones read there,
                // in the order they came.
                {
                    std::lock_guard lock(inbox->mutex);
                    inbox->callPosted = false;
                }
                // One delivery read per call, as posted, when they came on the GUI thread.
                for (bool more = true; more;) {
                    QByteArray delivery;
                    {
                        std::lock_guard lock(inbox->mutex);
                        if (inbox->deliveries.isEmpty())
                            return;
                        delivery = inbox->deliveries.takeFirst();
                        more = batch;
                    }
                    auto live = current.lock();
                    if (!self || !live || *live != generation)
                        return;
                    self->Event_Read({ delivery });
                }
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
