#include "JackMidiBackend.h"

#include "app/Diagnostics.h"

#if defined(VYX_HAVE_JACK)

#include <jack/jack.h>
#include <jack/midiport.h>
#include <jack/ringbuffer.h>

#include <QElapsedTimer>
#include <QThread>
#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdint>
#include <mutex>
#include <vector>

namespace {

using Length = std::uint32_t;  // each queued message is its length, then its bytes

// One output port's queue. The GUI thread writes whole messages; the process thread moves them
// into the port's buffer, as much as each period has room for.
struct OutputState
{
    jack_port_t *port = nullptr;
    jack_ringbuffer_t *queue = jack_ringbuffer_create(JackMidiBackend::QueueBytes);
    bool used = false;  // GUI thread: something was queued (closing then lets it go out first)
    Length left = 0;  // process thread: bytes of the message under way still in the queue
    // An output to another program's port keeps what is sent until its connection is part of the
    // graph a period runs: the server takes a new connection into a later period (several later,
    // on a busy machine), and what went out before then would reach no one.
    bool holdUntilConnected = false;
    std::atomic<bool> connected { false };  // set by the process thread once it sees the connection

    ~OutputState() { jack_ringbuffer_free(queue); }

    void fill(jack_nframes_t frames)
    {
        void *buffer = jack_port_get_buffer(port, frames);
        jack_midi_clear_buffer(buffer);
        // Only an output held until connected looks: a virtual source waits for no one, and the
        // look costs every period it stays unconnected.
        if (holdUntilConnected && !connected) {
            if (jack_port_connected(port) <= 0)
                return;
            connected = true;
        }
        // Most periods have nothing to send: the cleared buffer is all they owe the server.
        if (left == 0 && jack_ringbuffer_read_space(queue) < sizeof(Length))
            return;
        const size_t wholePeriod = jack_midi_max_event_size(buffer);
        for (;;) {
            if (left == 0) {
                Length size = 0;
                if (jack_ringbuffer_peek(queue, reinterpret_cast<char *>(&size), sizeof size) < sizeof size
                    || jack_ringbuffer_read_space(queue) < sizeof size + size)
                    return;  // nothing queued, or a message not yet written whole
                jack_ringbuffer_read_advance(queue, sizeof size);
                left = size;
                continue;
            }
            const size_t room = jack_midi_max_event_size(buffer);
            size_t piece = left;
            if (piece > room) {
                // A message that fits in a period waits for the next one rather than being cut;
                // only one longer than any period goes in pieces.
                if (left <= wholePeriod || room == 0)
                    return;
                piece = room;
            }
            jack_midi_data_t *event = jack_midi_event_reserve(buffer, 0, piece);
            if (!event)
                return;
            jack_ringbuffer_read(queue, reinterpret_cast<char *>(event), piece);
            left -= Length(piece);
            if (left > 0)
                return;
        }
    }
};

struct InputState
{
    jack_port_t *port = nullptr;
    MidiBackend::Receiver receiver;
    std::atomic<bool> connected { false };  // set by the process thread once it sees a connection
    // An input to another program's port is watched until its connection is made (opening it
    // waits for that); a virtual destination is not, as nothing waits for it.
    bool watchConnection = false;

    void drain(jack_nframes_t frames)
    {
        if (watchConnection && !connected && jack_port_connected(port) > 0)
            connected = true;
        void *buffer = jack_port_get_buffer(port, frames);
        const jack_nframes_t count = jack_midi_get_event_count(buffer);
        for (jack_nframes_t i = 0; i < count; ++i) {
            jack_midi_event_t event;
            if (jack_midi_event_get(&event, buffer, i) == 0 && event.size > 0 && receiver)
                receiver(QByteArray(reinterpret_cast<const char *>(event.buffer), qsizetype(event.size)));
        }
    }
};

void quiet(const char *) { }

void logJack(const char *text)
{
    Diagnostics::log(QStringLiteral("JACK: %1").arg(QString::fromLocal8Bit(text)));
}

}  // namespace

struct JackMidiBackend::Client
{
    jack_client_t *client = nullptr;
    std::atomic<bool> gone { false };  // the server shut the client down
    std::atomic<bool> portsChanged { true };  // a port or client came or went since the last listing
    std::atomic<std::uint64_t> periods { 0 };  // process calls so far
    std::atomic<int> overruns { 0 };

    // The ports a period serves. The process thread reads the lists it finds published, without a
    // lock; the GUI thread adds or removes a port by publishing new lists, then waits until no
    // period still reads the old ones before it lets them (and a removed port's state) go.
    struct Ports
    {
        std::vector<OutputState *> outputs;
        std::vector<InputState *> inputs;
    };
    std::mutex changing;  // GUI thread: one change of the lists at a time
    std::unique_ptr<const Ports> published = std::make_unique<Ports>();  // under `changing`
    std::atomic<const Ports *> current { published.get() };
    std::atomic<std::uint64_t> passes { 0 };  // raised as a period starts and as it ends: odd inside

    ~Client()
    {
        if (!gone)
            jack_deactivate(client);
        jack_client_close(client);
    }

    static int process(jack_nframes_t frames, void *self)
    {
        auto *c = static_cast<Client *>(self);
        c->passes.fetch_add(1);
        const Ports *ports = c->current.load();
        for (OutputState *o : ports->outputs)
            o->fill(frames);
        for (InputState *i : ports->inputs)
            i->drain(frames);
        c->passes.fetch_add(1);
        ++c->periods;
        return 0;
    }

    // Publishes the port lists as `change` leaves a copy of them; returns once no period reads
    // the lists before the change.
    template <typename Change> void changePorts(Change change)
    {
        std::lock_guard lock(changing);
        auto next = std::make_unique<Ports>(*published);
        change(*next);
        current.store(next.get());
        std::unique_ptr<const Ports> old = std::exchange(published, std::move(next));
        // A period that starts from here on finds the new lists; one under way may read the old.
        const std::uint64_t seen = passes.load();
        if (seen % 2 == 0)
            return;
        while (passes.load() == seen && !gone)
            QThread::yieldCurrentThread();
    }

    static void portCameOrWent(jack_port_id_t, int, void *self)
    {
        static_cast<Client *>(self)->portsChanged = true;
    }
    static void clientCameOrWent(const char *, int, void *self)
    {
        static_cast<Client *>(self)->portsChanged = true;
    }
    static void portRenamed(jack_port_id_t, const char *, const char *, void *self)
    {
        static_cast<Client *>(self)->portsChanged = true;
    }

    static void shutdown(void *self)
    {
        static_cast<Client *>(self)->gone = true;
        static_cast<Client *>(self)->portsChanged = true;
        Diagnostics::log(
            QStringLiteral("JACK server has shut the editor's client down: MIDI ports are gone"));
    }

    // A period the server ran without waiting for every client: the MIDI of that period may be
    // lost between clients. Told at 1, 10, 100... so that a loaded machine does not flood the log.
    static int overrun(void *self)
    {
        const int n = ++static_cast<Client *>(self)->overruns;
        int step = 1;
        while (step * 10 <= n)
            step *= 10;
        if (n == step)
            Diagnostics::log(
                QStringLiteral("JACK periods overrun so far: %1 (MIDI of such a period may be lost)").arg(n));
        return 0;
    }

    // A port of this client named base, or "base 2", "base 3"... when that name is taken.
    jack_port_t *registerPort(const QString &base, unsigned long flags)
    {
        if (gone)
            return nullptr;
        const QString prefix = QString::fromUtf8(jack_get_client_name(client)) + QLatin1Char(':');
        for (int n = 1; n <= 100; ++n) {
            const QString name = n == 1 ? base : QStringLiteral("%1 %2").arg(base).arg(n);
            if (jack_port_by_name(client, (prefix + name).toUtf8().constData()))
                continue;
            if (jack_port_t *port
                = jack_port_register(client, name.toUtf8().constData(), JACK_DEFAULT_MIDI_TYPE, flags, 0))
                return port;
            break;
        }
        Diagnostics::log(QStringLiteral("JACK port \"%1\" could not be made").arg(base));
        return nullptr;
    }

    QStringList list(unsigned long flags)
    {
        QStringList names;
        if (gone)
            return names;
        const char **ports = jack_get_ports(client, nullptr, JACK_DEFAULT_MIDI_TYPE, flags);
        for (const char **p = ports; p && *p; ++p) {
            const QString name = QString::fromUtf8(*p);
            if (!isEditorPort(name))
                names << name;
        }
        jack_free(ports);
        return names;
    }

    // Waits until the process thread has run a period with the connection just made (the server
    // takes it into a later period): an input then hears what the other program sends next, an
    // output's first messages reach it. At most ConnectWaitMs; false, with a log line, after that.
    bool waitUntilConnected(const std::atomic<bool> &connected, const QString &other)
    {
        QElapsedTimer waited;
        waited.start();
        while (!connected) {
            if (gone)
                return false;
            if (waited.elapsed() > JackMidiBackend::ConnectWaitMs) {
                Diagnostics::log(QStringLiteral("JACK has not made the connection to \"%1\" yet").arg(other));
                return false;
            }
            QThread::msleep(1);
        }
        return true;
    }

    // Connects a port of this client to another program's port; false when that port is not there.
    bool connect(jack_port_t *ours, const QString &theirs, bool ourIsOutput)
    {
        const QByteArray other = theirs.toUtf8();
        if (gone || !jack_port_by_name(client, other.constData()))
            return false;
        const char *own = jack_port_name(ours);
        const int rc = ourIsOutput ? jack_connect(client, own, other.constData())
                                   : jack_connect(client, other.constData(), own);
        return rc == 0 || rc == EEXIST;
    }
};

namespace {

class JackOutput : public MidiBackend::Output
{
public:
    JackOutput(std::shared_ptr<JackMidiBackend::Client> client, jack_port_t *port, bool holdUntilConnected)
        : client_(std::move(client))
    {
        state_->port = port;
        state_->holdUntilConnected = holdUntilConnected;
        client_->changePorts([this](auto &ports) { ports.outputs.push_back(state_.get()); });
    }

    ~JackOutput() override
    {
        if (state_->used && (state_->connected || !state_->holdUntilConnected))  // else it reaches no one
            waitUntilSent();
        client_->changePorts([this](auto &ports) { std::erase(ports.outputs, state_.get()); });
        if (!client_->gone)
            jack_port_unregister(client_->client, state_->port);
    }

    const std::atomic<bool> &connected() const { return state_->connected; }

    bool send(const QByteArray &bytes) override
    {
        if (bytes.isEmpty())
            return true;
        const size_t need = sizeof(Length) + size_t(bytes.size());
        if (need >= size_t(JackMidiBackend::QueueBytes)) {
            Diagnostics::log(QStringLiteral("JACK: message of %1 bytes is longer than an output can hold")
                                 .arg(bytes.size()));
            return false;
        }
        // The queue is full only while the server takes less than the editor sends (a long bulk
        // send, a machine too busy to run the period in time): wait for room rather than drop.
        QElapsedTimer waited;
        waited.start();
        while (jack_ringbuffer_write_space(state_->queue) < need) {
            if (client_->gone || waited.elapsed() > JackMidiBackend::SendWaitMs) {
                Diagnostics::log(QStringLiteral("JACK is not taking MIDI: message of %1 bytes not sent")
                                     .arg(bytes.size()));
                return false;
            }
            QThread::msleep(1);
        }
        const Length size = Length(bytes.size());
        jack_ringbuffer_write(state_->queue, reinterpret_cast<const char *>(&size), sizeof size);
        jack_ringbuffer_write(state_->queue, bytes.constData(), size);
        state_->used = true;
        return true;
    }

private:
    // What was sent just before the port closes still goes out: until the queue is empty and one
    // more period has run, at most half a second.
    void waitUntilSent()
    {
        QElapsedTimer waited;
        waited.start();
        bool empty = false;
        std::uint64_t seen = 0;
        while (!client_->gone && waited.elapsed() < 500) {
            if (!empty && jack_ringbuffer_read_space(state_->queue) == 0) {
                empty = true;
                seen = client_->periods;
            } else if (empty && client_->periods > seen) {
                return;
            }
            QThread::msleep(1);
        }
    }

    std::shared_ptr<JackMidiBackend::Client> client_;
    std::unique_ptr<OutputState> state_ = std::make_unique<OutputState>();
};

class JackInput : public MidiBackend::Input
{
public:
    JackInput(std::shared_ptr<JackMidiBackend::Client> client, jack_port_t *port, MidiBackend::Receiver receiver,
        bool watchConnection)
        : client_(std::move(client))
    {
        state_->port = port;
        state_->watchConnection = watchConnection;
        state_->receiver = std::move(receiver);
        client_->changePorts([this](auto &ports) { ports.inputs.push_back(state_.get()); });
    }

    ~JackInput() override
    {
        // No delivery is under way once the port is out of the lists.
        client_->changePorts([this](auto &ports) { std::erase(ports.inputs, state_.get()); });
        if (!client_->gone)
            jack_port_unregister(client_->client, state_->port);
    }

    const std::atomic<bool> &connected() const { return state_->connected; }

private:
    std::shared_ptr<JackMidiBackend::Client> client_;
    std::unique_ptr<InputState> state_ = std::make_unique<InputState>();
};

}  // namespace

std::unique_ptr<JackMidiBackend> JackMidiBackend::connect(const QString &clientName)
{
    // No server is a normal state: the failed attempt says nothing. Later JACK errors are logged.
    jack_set_error_function(&quiet);
    jack_set_info_function(&quiet);
    jack_client_t *c = jack_client_open(clientName.toUtf8().constData(), JackNoStartServer, nullptr);
    if (!c)
        return nullptr;
    jack_set_error_function(&logJack);
    auto client = std::make_shared<Client>();
    client->client = c;
    jack_set_process_callback(c, &Client::process, client.get());
    jack_on_shutdown(c, &Client::shutdown, client.get());
    jack_set_xrun_callback(c, &Client::overrun, client.get());
    jack_set_port_registration_callback(c, &Client::portCameOrWent, client.get());
    jack_set_client_registration_callback(c, &Client::clientCameOrWent, client.get());
    jack_set_port_rename_callback(c, &Client::portRenamed, client.get());
    if (jack_activate(c) != 0) {
        Diagnostics::log(QStringLiteral("JACK client could not be activated"));
        client->gone = true;
        return nullptr;
    }
    return std::unique_ptr<JackMidiBackend>(new JackMidiBackend(std::move(client)));
}

bool JackMidiBackend::serverRunning()
{
    jack_set_error_function(&quiet);
    jack_set_info_function(&quiet);
    jack_client_t *c = jack_client_open(
        (ClientName + QStringLiteral(" probe")).toUtf8().constData(), JackNoStartServer, nullptr);
    jack_set_error_function(&logJack);
    if (!c)
        return false;
    jack_client_close(c);
    return true;
}

JackMidiBackend::JackMidiBackend(std::shared_ptr<Client> client)
    : client_(std::move(client))
{
}

JackMidiBackend::~JackMidiBackend() = default;

bool JackMidiBackend::isAvailable() const
{
    return !client_->gone;
}

QStringList JackMidiBackend::sources()
{
    return client_->list(JackPortIsOutput);
}

QStringList JackMidiBackend::destinations()
{
    return client_->list(JackPortIsInput);
}

std::optional<bool> JackMidiBackend::takePortsChanged()
{
    return client_->portsChanged.exchange(false);
}

std::unique_ptr<MidiBackend::Output> JackMidiBackend::openOutput(const QString &destination)
{
    if (destination.isEmpty())
        return nullptr;
    jack_port_t *port = client_->registerPort(QStringLiteral("outport"), JackPortIsOutput);
    if (!port)
        return nullptr;
    auto out = std::make_unique<JackOutput>(client_, port, true);
    if (!client_->connect(port, destination, true))
        return nullptr;
    client_->waitUntilConnected(out->connected(), destination);  // what is sent meanwhile is kept
    return out;
}

std::unique_ptr<MidiBackend::Input> JackMidiBackend::openInput(const QString &source, Receiver receiver)
{
    if (source.isEmpty())
        return nullptr;
    jack_port_t *port = client_->registerPort(QStringLiteral("inport"), JackPortIsInput);
    if (!port)
        return nullptr;
    auto in = std::make_unique<JackInput>(client_, port, std::move(receiver), true);
    if (!client_->connect(port, source, false))
        return nullptr;
    client_->waitUntilConnected(in->connected(), source);
    return in;
}

std::unique_ptr<MidiBackend::Output> JackMidiBackend::openVirtualSource(const QString &name)
{
    jack_port_t *port = client_->registerPort(name, JackPortIsOutput);
    return port ? std::make_unique<JackOutput>(client_, port, false) : nullptr;
}

std::unique_ptr<MidiBackend::Input> JackMidiBackend::openVirtualDestination(
    const QString &name, Receiver receiver)
{
    jack_port_t *port = client_->registerPort(name, JackPortIsInput);
    return port ? std::make_unique<JackInput>(client_, port, std::move(receiver), false) : nullptr;
}

#else  // a build without JACK: there is never a server to use

struct JackMidiBackend::Client
{
};

std::unique_ptr<JackMidiBackend> JackMidiBackend::connect(const QString &)
{
    return nullptr;
}
bool JackMidiBackend::serverRunning()
{
    return false;
}
JackMidiBackend::JackMidiBackend(std::shared_ptr<Client> client)
    : client_(std::move(client))
{
}
JackMidiBackend::~JackMidiBackend() = default;
bool JackMidiBackend::isAvailable() const
{
    return false;
}
QStringList JackMidiBackend::sources()
{
    return {};
}
QStringList JackMidiBackend::destinations()
{
    return {};
}
std::unique_ptr<MidiBackend::Output> JackMidiBackend::openOutput(const QString &)
{
    return nullptr;
}
std::unique_ptr<MidiBackend::Input> JackMidiBackend::openInput(const QString &, Receiver)
{
    return nullptr;
}
std::unique_ptr<MidiBackend::Output> JackMidiBackend::openVirtualSource(const QString &)
{
    return nullptr;
}
std::unique_ptr<MidiBackend::Input> JackMidiBackend::openVirtualDestination(const QString &, Receiver)
{
    return nullptr;
}

#endif
