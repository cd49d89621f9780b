#include "RtMidiBackend.h"

#include <rtmidi/RtMidi.h>

#include "JackMidiBackend.h"

#include <atomic>
#include <vector>

#include "app/Diagnostics.h"

namespace {

// RtMidi reports problems through a callback (or an exception when none is set). Ours logs them and
// remembers that one happened, so a send can tell whether it went out.
struct ErrorSink
{
    std::atomic<bool> failed{false};

    static void callback(RtMidiError::Type type, const std::string &text, void *user)
    {
        auto *self = static_cast<ErrorSink *>(user);
        if (type != RtMidiError::WARNING && type != RtMidiError::DEBUG_WARNING)
            self->failed = true;
        Diagnostics::log(QStringLiteral("MIDI: %1").arg(QString::fromStdString(text)));
    }
};

template <typename Port> QStringList portNames(Port *port)
{
    QStringList names;
    if (!port)
        return names;
    try {
        const unsigned count = port->getPortCount();
        for (unsigned i = 0; i < count; ++i) {
            const QString name = QString::fromStdString(port->getPortName(i));
            if (!name.isEmpty() && !MidiBackend::isEditorPort(name))
                names << name;
        }
    } catch (const RtMidiError &e) {
        Diagnostics::log(QStringLiteral("MIDI listing failed: %1").arg(QString::fromStdString(e.getMessage())));
    }
    return names;
}

// The RtMidi index of a port by name, or -1 when it is not (any more) there.
template <typename Port> int indexOf(Port &port, const QString &name)
{
    const unsigned count = port.getPortCount();
    for (unsigned i = 0; i < count; ++i)
        if (QString::fromStdString(port.getPortName(i)) == name)
            return int(i);
    return -1;
}

class RtOutput : public MidiBackend::Output
{
public:
    std::unique_ptr<RtMidiOut> out;
    ErrorSink errors;

    bool send(const QByteArray &bytes) override
    {
        if (bytes.isEmpty())
            return true;
        errors.failed = false;
        try {
            out->sendMessage(reinterpret_cast<const unsigned char *>(bytes.constData()), size_t(bytes.size()));
        } catch (const RtMidiError &e) {
            Diagnostics::log(QStringLiteral("MIDI send failed: %1").arg(QString::fromStdString(e.getMessage())));
            return false;
        }
        return !errors.failed;
    }
};

class RtInput : public MidiBackend::Input
{
public:
    std::unique_ptr<RtMidiIn> in;
    ErrorSink errors;
    MidiBackend::Receiver receiver;

    static void onMessage(double, std::vector<unsigned char> *message, void *user)
    {
        auto *self = static_cast<RtInput *>(user);
        if (message && !message->empty() && self->receiver)
            self->receiver(QByteArray(reinterpret_cast<const char *>(message->data()), qsizetype(message->size())));
    }

    ~RtInput() override
    {
        if (in) {
            try {
                in->cancelCallback();
                in->closePort();
            } catch (...) {
            }
        }
    }
};

}  // namespace

// The platform's own service, used when no JACK server runs. Named outright: left to choose, RtMidi
// would settle on the last service it tried when none has ports yet (and would open JACK clients
// of its own, one per port object).
constexpr RtMidi::Api kPlatformApi =
#if defined(__APPLE__)
    RtMidi::MACOSX_CORE;
#elif defined(_WIN32)
    RtMidi::WINDOWS_MM;
#else
    RtMidi::LINUX_ALSA;
#endif

struct RtMidiBackend::State
{
    RtMidi::Api api = kPlatformApi;
    bool available = false;
    QString apiText = QStringLiteral("none");
    // The editor's JACK client, when a JACK server runs; everything then goes through it.
    std::unique_ptr<JackMidiBackend> jack;
    // Kept open for the listings of the platform's service.
    std::unique_ptr<RtMidiIn> probeIn;
    std::unique_ptr<RtMidiOut> probeOut;
    ErrorSink errors;

    template <typename Port> std::unique_ptr<Port> make(const QString &client)
    {
        try {
            auto port = std::make_unique<Port>(api, client.toStdString());
            return port;
        } catch (const RtMidiError &e) {
            Diagnostics::log(QStringLiteral("MIDI client failed: %1").arg(QString::fromStdString(e.getMessage())));
            return nullptr;
        }
    }
};

bool RtMidiBackend::jackServerRunning() { return JackMidiBackend::serverRunning(); }

RtMidiBackend::RtMidiBackend() : d(std::make_unique<State>())
{
    // The JACK client opened here is the one the editor keeps: no separate probe.
    d->jack = JackMidiBackend::connect(ClientName);
    if (d->jack) {
        d->apiText = d->jack->apiName();
        d->available = true;
        return;
    }
    d->probeIn = d->make<RtMidiIn>(ClientName);
    d->probeOut = d->make<RtMidiOut>(ClientName);
    if (d->probeIn && d->probeOut) {
        d->probeIn->setErrorCallback(&ErrorSink::callback, &d->errors);
        d->probeOut->setErrorCallback(&ErrorSink::callback, &d->errors);
        d->api = d->probeOut->getCurrentApi();
        d->apiText = QString::fromStdString(RtMidi::getApiDisplayName(d->api));
        d->available = true;
    } else {
        d->probeIn.reset();
        d->probeOut.reset();
        d->apiText = QStringLiteral("none");
    }
}

RtMidiBackend::~RtMidiBackend() = default;

// The platform's services tell nothing through RtMidi: their lists are asked again after a while.
std::optional<bool> RtMidiBackend::takePortsChanged() { return d->jack ? d->jack->takePortsChanged() : std::nullopt; }

QString RtMidiBackend::apiName() const { return d->apiText; }

bool RtMidiBackend::isAvailable() const { return d->jack ? d->jack->isAvailable() : d->available; }

QStringList RtMidiBackend::sources() { return d->jack ? d->jack->sources() : portNames(d->probeIn.get()); }

QStringList RtMidiBackend::destinations() { return d->jack ? d->jack->destinations() : portNames(d->probeOut.get()); }

namespace {

std::unique_ptr<RtOutput> prepareOutput(std::unique_ptr<RtMidiOut> out)
{
    if (!out)
        return nullptr;
    auto port = std::make_unique<RtOutput>();
    port->out = std::move(out);
    port->out->setErrorCallback(&ErrorSink::callback, &port->errors);
    return port;
}

std::unique_ptr<RtInput> prepareInput(std::unique_ptr<RtMidiIn> in, MidiBackend::Receiver receiver)
{
    if (!in)
        return nullptr;
    auto port = std::make_unique<RtInput>();
    port->in = std::move(in);
    port->receiver = std::move(receiver);
    port->in->setErrorCallback(&ErrorSink::callback, &port->errors);
    port->in->ignoreTypes(false, false, false);
    port->in->setCallback(&RtInput::onMessage, port.get());
    return port;
}

// Opens a port of an RtMidi object: the named port of another program, or (with an empty
// name to find) a virtual port. False, with a log line, when it cannot be opened.
template <typename Port> bool openPort(Port &port, const QString &find, const char *portName, const char *what)
{
    try {
        if (find.isEmpty()) {
            port.openVirtualPort(portName);
        } else {
            const int index = indexOf(port, find);
            if (index < 0)
                return false;
            port.openPort(unsigned(index), portName);
        }
    } catch (const RtMidiError &e) {
        Diagnostics::log(QStringLiteral("MIDI %1 failed: %2").arg(QLatin1String(what), QString::fromStdString(e.getMessage())));
        return false;
    }
    return find.isEmpty() || port.isPortOpen();
}

}  // namespace

std::unique_ptr<MidiBackend::Output> RtMidiBackend::openOutput(const QString &destination)
{
    if (d->jack)
        return d->jack->openOutput(destination);
    auto port = d->available ? prepareOutput(d->make<RtMidiOut>(ClientName)) : nullptr;
    if (!port || destination.isEmpty() || !openPort(*port->out, destination, "outport", "output"))
        return nullptr;
    return port;
}

std::unique_ptr<MidiBackend::Input> RtMidiBackend::openInput(const QString &source, Receiver receiver)
{
    if (d->jack)
        return d->jack->openInput(source, std::move(receiver));
    auto port = d->available ? prepareInput(d->make<RtMidiIn>(ClientName), std::move(receiver)) : nullptr;
    if (!port || source.isEmpty() || !openPort(*port->in, source, "inport", "input"))
        return nullptr;
    return port;
}

std::unique_ptr<MidiBackend::Output> RtMidiBackend::openVirtualSource(const QString &name)
{
    if (d->jack)
        return d->jack->openVirtualSource(name);
    auto port = d->available ? prepareOutput(d->make<RtMidiOut>(name)) : nullptr;
    if (!port || !openPort(*port->out, QString(), name.toStdString().c_str(), "virtual source"))
        return nullptr;
    return port;
}

std::unique_ptr<MidiBackend::Input> RtMidiBackend::openVirtualDestination(const QString &name, Receiver receiver)
{
    if (d->jack)
        return d->jack->openVirtualDestination(name, std::move(receiver));
    auto port = d->available ? prepareInput(d->make<RtMidiIn>(name), std::move(receiver)) : nullptr;
    if (!port || !openPort(*port->in, QString(), name.toStdString().c_str(), "virtual destination"))
        return nullptr;
    return port;
}
