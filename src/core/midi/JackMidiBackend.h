#pragma once
#include <memory>

#include "MidiBackend.h"

// JACK MIDI through one JACK client of the editor's own. The listings, the ports of other programs
// the editor opens and its virtual source and destination are all ports of that one client, so
// the editor costs the JACK server one client (one connection, one process thread waking once a
// period) however many ports it has open; a library that opens a client per port object costs
// start-up time, locked shared memory and idle wake-ups for each.
//
// Nothing handed to an output is dropped: messages wait in the output's queue until a JACK period
// has room for them (a SysEx message too long for any period goes out in pieces), and a send
// that cannot be queued says so. Inputs hand each JACK event to their receiver from the process
// thread, as the MIDI layer expects; a SysEx message in pieces is put together above.
class JackMidiBackend : public MidiBackend
{
public:
    // How many bytes of messages an output holds before send() waits for the server to take some.
    static constexpr int QueueBytes = 1 << 20;
    // How long send() waits for room in the queue before it reports the message as not sent.
    static constexpr int SendWaitMs = 2000;
    // How long opening a port to another program waits for the server to make the connection.
    static constexpr int ConnectWaitMs = 2000;

    // The backend on a new client of that name; null when no JACK server runs (none is started)
    // or this build has no JACK.
    static std::unique_ptr<JackMidiBackend> connect(const QString &clientName);
    // True when a JACK server answers right now; opens and closes a client that is never activated.
    static bool serverRunning();

    ~JackMidiBackend() override;

    QString apiName() const override { return QStringLiteral("JACK"); }
    bool isAvailable() const override;
    QStringList sources() override;
    QStringList destinations() override;
    std::unique_ptr<Output> openOutput(const QString &destination) override;
    std::unique_ptr<Input> openInput(const QString &source, Receiver receiver) override;
    std::unique_ptr<Output> openVirtualSource(const QString &name) override;
    std::unique_ptr<Input> openVirtualDestination(const QString &name, Receiver receiver) override;
    // JACK tells of every port and client that comes or goes.
    std::optional<bool> takePortsChanged() override;

    struct Client;

private:
    explicit JackMidiBackend(std::shared_ptr<Client> client);
    std::shared_ptr<Client> client_;
};
