#pragma once
#include <QCoreApplication>
#include <QObject>
#include <QStringList>
#include <ctime>
#include <memory>
#include <mutex>
#include <string>

#include "midi/JackMidiBackend.h"
#include "midi/VirtualMidiBackend.h"

namespace JackSessionParts {

// Test processes share the JACK server: the instrument's client name is its own.
inline const std::string kClient = "Vyx E2E Instrument " + std::to_string(QCoreApplication::applicationPid());

inline QString portNamed(const QStringList &ports, const char *part)
{
    for (const QString &p : ports)
        if (p.startsWith(QString::fromStdString(kClient)) && p.endsWith(QLatin1String(part)))
            return p;
    return {};
}

// The simulated instrument as a program of its own on the JACK server: what arrives on its input
// port is handed to the simulator in the GUI thread, and its replies leave on its output port.
// Its client is the same kind of JACK client as the editor's, which queues every reply until a
// period has room for it: a short reply right after a long one is never dropped on its way out.
struct JackInstrument
{
    std::unique_ptr<JackMidiBackend> jack;
    std::unique_ptr<MidiBackend::Output> out;
    std::unique_ptr<MidiBackend::Input> in;
    std::unique_ptr<MidiBackend::Output> toSim;
    std::unique_ptr<MidiBackend::Input> fromSim;
    QByteArray pending;  // process thread: a SysEx message arriving in pieces
    // What the GUI thread is handed goes through this object: a message still on its way when the
    // instrument is unplugged (the editor's last words as it closes) is dropped with it instead of
    // running in the next test after the instrument is gone.
    QObject receiver;

    JackInstrument(VirtualMidiBackend &bridge, const QString &peer)
        : jack(JackMidiBackend::connect(QString::fromStdString(kClient)))
    {
        toSim = bridge.openOutput(peer);
        fromSim = bridge.openInput(peer, [this](const QByteArray &m) {
            if (out)
                out->send(m);
        });
        if (!jack)
            return;
        out = jack->openVirtualSource(QStringLiteral("out"));
        in = jack->openVirtualDestination(
            QStringLiteral("in"), [this](const QByteArray &piece) { take(piece); });
    }
    ~JackInstrument()
    {
        in.reset();
        out.reset();
    }
    // The backend hands a long SysEx message over in the pieces the periods carried it in.
    void take(const QByteArray &piece)
    {
        if (piece.startsWith('\xF0') || !pending.isEmpty())
            pending += piece;
        else
            return deliver(piece);
        if (pending.endsWith('\xF7')) {
            deliver(pending);
            pending.clear();
        }
    }
    // The messages of a period go to the GUI thread in one posted call, as the editor's own port
    // hands them over: the instrument's wake-ups are not counted against the editor's.
    void deliver(const QByteArray &message)
    {
        {
            std::lock_guard lock(inboxMutex);
            inbox.append(message);
            if (callPosted)
                return;
            callPosted = true;
        }
        QMetaObject::invokeMethod(
            &receiver,
            [this] {
                QList<QByteArray> messages;
                {
                    std::lock_guard lock(inboxMutex);
                    messages.swap(inbox);
                    callPosted = false;
                }
                const qint64 before = threadCpuNs();
                for (const QByteArray &m : messages)
                    toSim->send(m);
                guiCpuNs += threadCpuNs() - before;
            },
            Qt::QueuedConnection);
    }
    std::mutex inboxMutex;
    QList<QByteArray> inbox;  // process thread to GUI thread, under inboxMutex
    bool callPosted = false;
    // CPU time the GUI thread spent in the simulator on the instrument's behalf (what it answers
    // and sends back), so that a measurement of the whole process can tell the editor's share.
    qint64 guiCpuNs = 0;

    static qint64 threadCpuNs()
    {
        timespec t {};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
        return qint64(t.tv_sec) * 1000000000 + t.tv_nsec;
    }
};

}  // namespace JackSessionParts
