#pragma once
#include <QCoreApplication>
#include <QTest>
#include <rtmidi/RtMidi.h>

#include "EditorSession.h"
#include "JackOverrun.h"
#include "JackTestLock.h"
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
struct JackInstrument
{
    RtMidiOut out { RtMidi::UNIX_JACK, kClient };
    RtMidiIn in { RtMidi::UNIX_JACK, kClient };
    std::unique_ptr<MidiBackend::Output> toSim;
    std::unique_ptr<MidiBackend::Input> fromSim;

    JackInstrument(VirtualMidiBackend &bridge, const QString &peer)
    {
        toSim = bridge.openOutput(peer);
        fromSim = bridge.openInput(peer, [this](const QByteArray &m) {
            std::vector<unsigned char> bytes(m.begin(), m.end());
            out.sendMessage(&bytes);
        });
        out.openVirtualPort("out");
        in.ignoreTypes(false, false, false);
        in.setCallback(&JackInstrument::onMessage, this);
        in.openVirtualPort("in");
    }
    ~JackInstrument() { in.cancelCallback(); }
    static void onMessage(double, std::vector<unsigned char> *m, void *user)
    {
        auto *self = static_cast<JackInstrument *>(user);
        const QByteArray message(reinterpret_cast<const char *>(m->data()), qsizetype(m->size()));
        QMetaObject::invokeMethod(
            qApp, [self, message] { self->toSim->send(message); }, Qt::QueuedConnection);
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
