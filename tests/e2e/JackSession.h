#pragma once
#include <QCoreApplication>
#include <QTest>

#include "EditorSession.h"
#include "JackOverrun.h"
#include "JackTestLock.h"
#include "midi/JackMidiBackend.h"
#include "midi/RtMidiBackend.h"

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
    void deliver(const QByteArray &message)
    {
        QMetaObject::invokeMethod(
            &receiver, [this, message] { toSim->send(message); }, Qt::QueuedConnection);
    }
};

}  // namespace JackSessionParts

// The editor session with the simulated instrument as its own JACK client and the editor on real
// JACK ports; skipped where no JACK server runs.
class JackSession : public EditorSession
{
protected:
    QPair<QString, QString> plugInInstrument() override
    {
        jackLock = std::make_unique<JackTestLock>();  // first: the server is looked at in our turn
        if (!RtMidiBackend::jackServerRunning()) {
            [] {
                GTEST_SKIP()
                    << "no JACK server is running; the real-port session needs one (scripts/test starts it)";
            }();
            return {};
        }
        bridge = std::make_unique<VirtualMidiBackend>();
        peer = &bridge->addPeer(QStringLiteral("sim"));
        instrument = std::make_unique<JackSessionParts::JackInstrument>(*bridge, QStringLiteral("sim"));
        MidiBackend::install(std::make_unique<RtMidiBackend>());
        QString input, output;
        const bool found = QTest::qWaitFor(
            [&] {
                output = JackSessionParts::portNamed(MidiBackend::current()->destinations(), ":in");
                input = JackSessionParts::portNamed(MidiBackend::current()->sources(), ":out");
                return !input.isEmpty() && !output.isEmpty();
            },
            10000);
        EXPECT_TRUE(found) << "the instrument's JACK ports did not show";
        return { input, output };
    }
    void TearDown() override
    {
        EditorSession::TearDown();
        instrument.reset();
        bridge.reset();
    }
    std::unique_ptr<VirtualMidiBackend> bridge;
    std::unique_ptr<JackSessionParts::JackInstrument> instrument;
    std::unique_ptr<JackTestLock> jackLock;
};
