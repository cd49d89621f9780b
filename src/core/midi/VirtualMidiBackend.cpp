/*
 * Runs MIDI ports inside the process, with no system service behind them. The backend owns one
 * hub, the hub owns the peers, and peers and open ports refer back by weak pointers. A message
 * from the editor goes through an output into the peer's record and on to its responder; a
 * delivery from a peer goes through the hub to the receivers of the inputs opened on that peer.
 * Both happen inside the sender's own call.
 */
#include "VirtualMidiBackend.h"

#include <mutex>
#include <vector>

#include "MIDI_Module.h"
#include "MIDI_OSX_Module.h"
#include "app/MacModule.h"

// The shared state of one backend's ports. Ports and peers hold it by pointer, so a port that
// outlives its backend (or a peer that was unplugged) fails quietly instead of dangling.
class VirtualMidiHub
{
public:
    // One open input of the editor. The entry lives as long as its VirtualInput, even when the
    // peer is unplugged before that.
    struct Listener
    {
        int id;
        std::weak_ptr<VirtualMidiPeer> peer;  // empty for the editor's virtual destination
        bool virtualDestination;
        MidiBackend::Receiver receiver;
    };

    // Recursive because deliver holds it while receivers run, and a receiver that opens or closes
    // a port locks it again on the same thread. openInput also holds it when it calls addListener.
    std::recursive_mutex mutex;
    std::vector<std::shared_ptr<VirtualMidiPeer>> peers;
    std::vector<Listener> listeners;
    QList<QByteArray> virtualSent;
    // Ids are not reused: after inputs 1 and 2 are opened and 1 is closed, the next gets 3, so
    // closing an input removes its own entry alone.
    int nextId = 1;
    bool portsChanged = true;  // a device was plugged in or unplugged since the last listing

    // Takes no lock itself: the caller must hold the mutex. A peer of the right name that lacks
    // the wanted direction does not count as found.
    std::shared_ptr<VirtualMidiPeer> find(const QString &name, bool source)
    {
        for (const auto &p : peers)
            if (p->name_ == name && (source ? p->hasSource_ : p->hasDestination_))
                return p;
        return {};
    }

    // The names of the peers with a source, or with source false, with a destination.
    QStringList names(bool source)
    {
        std::lock_guard lock(mutex);
        QStringList result;
        for (const auto &p : peers)
            if (source ? p->hasSource_ : p->hasDestination_)
                result << p->name_;
        return result;
    }

    // A null sender stands for another program and reaches the virtual destinations; otherwise
    // only inputs opened on that very peer get the bytes.
    void deliver(const VirtualMidiPeer *from, const QByteArray &bytes)
    {
        std::lock_guard lock(mutex);
        const auto copy = listeners;  // a receiver may open or close ports
        for (const auto &l : copy) {
            // Peers are compared by address, not name, so an input opened on a replaced device
            // does not hear its successor. An unplugged peer locks to null and matches no sender.
            const bool match = from ? (!l.virtualDestination && l.peer.lock().get() == from) : l.virtualDestination;
            if (match && l.receiver)
                l.receiver(bytes);
        }
    }

    int addListener(std::weak_ptr<VirtualMidiPeer> peer, bool virtualDestination, MidiBackend::Receiver r)
    {
        std::lock_guard lock(mutex);
        const int id = nextId++;
        listeners.push_back({id, std::move(peer), virtualDestination, std::move(r)});
        return id;
    }

    // The editor sends to a device: it keeps the message and may answer at once.
    static bool sendTo(const std::shared_ptr<VirtualMidiPeer> &peer, const QByteArray &bytes)
    {
        if (!peer)
            return false;
        // Copied under the lock but called after this block has released it, since the responder
        // may answer through send(), which runs the editor's receivers before returning.
        std::function<void(const QByteArray &)> responder;
        if (auto hub = peer->hub_.lock()) {
            std::lock_guard lock(hub->mutex);
            peer->received_.append(bytes);
            responder = peer->responder_;
        }
        if (responder)
            responder(bytes);
        return true;
    }

    void removeListener(int id)
    {
        std::lock_guard lock(mutex);
        std::erase_if(listeners, [id](const Listener &l) { return l.id == id; });
    }
};

namespace {

// Holds the registration of a listener: destroying it stops the deliveries. If the hub has gone
// first, there is nothing left to remove.
class VirtualInput : public MidiBackend::Input
{
public:
    VirtualInput(std::weak_ptr<VirtualMidiHub> hub, int id) : hub_(std::move(hub)), id_(id) {}
    ~VirtualInput() override
    {
        if (auto hub = hub_.lock())
            hub->removeListener(id_);
    }

private:
    std::weak_ptr<VirtualMidiHub> hub_;
    int id_;
};

// Keeps only a weak pointer, so an open output does not keep an unplugged device alive; the
// pointer then locks to null and send returns false.
class PeerOutput : public MidiBackend::Output
{
public:
    explicit PeerOutput(std::weak_ptr<VirtualMidiPeer> peer) : peer_(std::move(peer)) {}
    bool send(const QByteArray &bytes) override { return VirtualMidiHub::sendTo(peer_.lock(), bytes); }

private:
    std::weak_ptr<VirtualMidiPeer> peer_;
};

class VirtualSourceOutput : public MidiBackend::Output
{
public:
    explicit VirtualSourceOutput(std::weak_ptr<VirtualMidiHub> hub) : hub_(std::move(hub)) {}
    bool send(const QByteArray &bytes) override
    {
        auto hub = hub_.lock();
        if (!hub)
            return false;
        std::lock_guard lock(hub->mutex);
        hub->virtualSent.append(bytes);
        return true;
    }

private:
    std::weak_ptr<VirtualMidiHub> hub_;
};

}  // namespace

// --- VirtualMidiPeer

VirtualMidiPeer::VirtualMidiPeer(std::weak_ptr<VirtualMidiHub> hub, QString name, bool source, bool destination)
    : hub_(std::move(hub)), name_(std::move(name)), hasSource_(source), hasDestination_(destination)
{
}

QList<QByteArray> VirtualMidiPeer::received() const
{
    if (auto hub = hub_.lock()) {
        std::lock_guard lock(hub->mutex);
        return received_;
    }
    return received_;
}

QList<QByteArray> VirtualMidiPeer::takeReceived()
{
    auto hub = hub_.lock();
    // Declared outside the if so that the lock, once taken, still holds while the list is swapped
    // out below.
    std::unique_lock<std::recursive_mutex> lock;
    if (hub)
        lock = std::unique_lock(hub->mutex);
    return std::exchange(received_, {});
}

void VirtualMidiPeer::clearReceived() { takeReceived(); }

void VirtualMidiPeer::setResponder(std::function<void(const QByteArray &)> responder)
{
    responder_ = std::move(responder);
}

// The receivers run on the calling thread before this returns. A peer without a source drops the
// delivery.
void VirtualMidiPeer::send(const QByteArray &delivery)
{
    if (!hasSource_)
        return;
    if (auto hub = hub_.lock())
        hub->deliver(this, delivery);
}

bool VirtualMidiPeer::isListenedTo() const
{
    auto hub = hub_.lock();
    if (!hub)
        return false;
    std::lock_guard lock(hub->mutex);
    for (const auto &l : hub->listeners)
        if (!l.virtualDestination && l.peer.lock().get() == this)
            return true;
    return false;
}

// --- VirtualMidiBackend

VirtualMidiBackend::VirtualMidiBackend() : hub_(std::make_shared<VirtualMidiHub>()) {}

VirtualMidiBackend::~VirtualMidiBackend() = default;

VirtualMidiBackend &VirtualMidiBackend::install()
{
    auto backend = std::make_unique<VirtualMidiBackend>();
    // Taken before the move, which leaves the unique_ptr empty; the backend itself stays where it
    // is.
    VirtualMidiBackend &ref = *backend;
    MidiBackend::install(std::move(backend));
    return ref;
}

// The device must be plugged in and the port names set before Open_Ports runs.
VirtualMidiPeer &VirtualMidiBackend::installWithInstrument(const QString &name)
{
    VirtualMidiPeer &peer = install().addPeer(name);
    MacModule::MACX = true;  // as the editor's start-up sets it before the MIDI start-up
    MIDI_Module::MIDI_OUT_STRING = name;
    MIDI_Module::MIDI_IN_STRING = name;
    MIDI_Module::MIDI_KBD_STRING.clear();
    MIDI_OSX_Module::Open_Ports();
    return peer;
}

// The reference stays valid while the device is plugged in; adding others does not move it, as the
// list holds pointers.
VirtualMidiPeer &VirtualMidiBackend::addPeer(const QString &name, bool hasSource, bool hasDestination)
{
    removePeer(name);
    std::lock_guard lock(hub_->mutex);
    hub_->peers.push_back(std::shared_ptr<VirtualMidiPeer>(new VirtualMidiPeer(hub_, name, hasSource, hasDestination)));
    hub_->portsChanged = true;
    return *hub_->peers.back();
}

// Destroys the peer, so references and pointers to it must not be used afterwards. An unknown name
// changes nothing and raises no flag.
void VirtualMidiBackend::removePeer(const QString &name)
{
    std::lock_guard lock(hub_->mutex);
    if (std::erase_if(hub_->peers, [&](const auto &p) { return p->name_ == name; }) > 0)
        hub_->portsChanged = true;
}

// Reading clears the flag: the first call gives true even with no device, the next gives false
// until one is plugged in or unplugged.
std::optional<bool> VirtualMidiBackend::takePortsChanged()
{
    std::lock_guard lock(hub_->mutex);
    return std::exchange(hub_->portsChanged, false);
}

VirtualMidiPeer *VirtualMidiBackend::peer(const QString &name)
{
    std::lock_guard lock(hub_->mutex);
    for (const auto &p : hub_->peers)
        if (p->name_ == name)
            return p.get();
    return nullptr;
}

QList<QByteArray> VirtualMidiBackend::virtualSourceSent() const
{
    std::lock_guard lock(hub_->mutex);
    return hub_->virtualSent;
}

void VirtualMidiBackend::clearVirtualSourceSent()
{
    std::lock_guard lock(hub_->mutex);
    hub_->virtualSent.clear();
}

void VirtualMidiBackend::sendToVirtualDestination(const QByteArray &delivery) { hub_->deliver(nullptr, delivery); }

QString VirtualMidiBackend::apiName() const { return QStringLiteral("virtual"); }

QStringList VirtualMidiBackend::sources() { return hub_->names(true); }

QStringList VirtualMidiBackend::destinations() { return hub_->names(false); }

// Null when no peer of that name has a destination, even if one has a source.
std::unique_ptr<MidiBackend::Output> VirtualMidiBackend::openOutput(const QString &destination)
{
    std::lock_guard lock(hub_->mutex);
    auto peer = hub_->find(destination, false);
    if (!peer)
        return nullptr;
    return std::make_unique<PeerOutput>(peer);
}

std::unique_ptr<MidiBackend::Input> VirtualMidiBackend::openInput(const QString &source, Receiver receiver)
{
    std::lock_guard lock(hub_->mutex);
    auto peer = hub_->find(source, true);
    if (!peer)
        return nullptr;
    return std::make_unique<VirtualInput>(hub_, hub_->addListener(peer, false, std::move(receiver)));
}

// The name is not used: every virtual source opened here appends to the same list.
std::unique_ptr<MidiBackend::Output> VirtualMidiBackend::openVirtualSource(const QString &)
{
    return std::make_unique<VirtualSourceOutput>(hub_);
}

std::unique_ptr<MidiBackend::Input> VirtualMidiBackend::openVirtualDestination(const QString &, Receiver receiver)
{
    // The empty peer and the true flag make this entry match only deliveries with a null sender.
    return std::make_unique<VirtualInput>(hub_, hub_->addListener({}, true, std::move(receiver)));
}
