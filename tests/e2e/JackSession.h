#pragma once
#include <QCoreApplication>
#include <QTest>

#include "EditorSession.h"
#include "JackInstrument.h"
#include "JackOverrun.h"
#include "JackTestLock.h"
#include "midi/RtMidiBackend.h"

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
