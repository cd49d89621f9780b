#pragma once
#include <QByteArray>
#include <QElapsedTimer>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <optional>

// What the editor needs of the computer's MIDI service: lists of the ports of other programs and
// devices, an output to one destination, an input from one source, and the editor's own virtual
// source and destination that other programs see. A port is known by its name alone.
//
// Two implementations: RtMidiBackend (the real ports) and VirtualMidiBackend (in-process ports for
// tests and the simulated instrument). The MIDI layer (MIDI_OSX_Module) uses whichever is installed.
//
// Threading: a Receiver may be called on any thread (RtMidi calls it on its own). The MIDI layer
// posts every delivery to the GUI thread before anything else looks at the bytes.
class MidiBackend
{
public:
    // One delivery of an input: one short message, one whole SysEx message or a piece of one.
    using Receiver = std::function<void(const QByteArray &delivery)>;

    // An open output. send() hands the bytes over at once, unchanged, as one message;
    // false when they could not be handed over (the port is gone, the service failed).
    class Output
    {
    public:
        virtual ~Output() = default;
        virtual bool send(const QByteArray &bytes) = 0;
    };

    // An open input: delivers to its Receiver until it is destroyed.
    class Input
    {
    public:
        virtual ~Input() = default;
    };

    virtual ~MidiBackend() = default;

    // The client name of every port the editor opens on the computer's MIDI service.
    static inline const QString ClientName = QStringLiteral("Vyx Editor");
    // True for a port of the editor, this copy or another one running: the lists leave them out.
    static bool isEditorPort(const QString &name);

    // A short name of the service in use, for the diagnostics log ("JACK", "ALSA", "virtual", "none").
    virtual QString apiName() const = 0;
    // False when the service could not be reached at all (no MIDI on this computer); the backend
    // then lists nothing and opens nothing.
    virtual bool isAvailable() const = 0;

    // The sources the editor can read from and the destinations it can send to, in the service's
    // order, asked of the service now. The editor's own virtual ports never appear here.
    virtual QStringList sources() = 0;
    virtual QStringList destinations() = 0;

    // Both lists as the last listing found them: what the port watch, the MIDI settings window and
    // the start-up use, so that everything one timer tick does shares one listing. The service is
    // asked anew only when it has told of ports coming or going since; a service that tells nothing
    // is asked anew once the last listing is older than UntoldListingLifeMs (GUI thread only).
    struct Listing
    {
        QStringList sources;
        QStringList destinations;
    };
    const Listing &listing();
    static constexpr int UntoldListingLifeMs = 200;
    // Whether ports may have come or gone since the last call: true at the first call and after
    // every change the service told of (on any thread); nullopt from a service that tells nothing.
    // Only listing() asks it.
    virtual std::optional<bool> takePortsChanged() { return std::nullopt; }

    // Null when the port does not exist (any more) or cannot be opened.
    virtual std::unique_ptr<Output> openOutput(const QString &destination) = 0;
    virtual std::unique_ptr<Input> openInput(const QString &source, Receiver receiver) = 0;

    // The editor's own ports that other programs see: a source it sends copies to, and a
    // destination other programs send to. Null when the service cannot make them.
    virtual std::unique_ptr<Output> openVirtualSource(const QString &name) = 0;
    virtual std::unique_ptr<Input> openVirtualDestination(const QString &name, Receiver receiver) = 0;

    // The backend the MIDI layer uses. Null until one is installed; the MIDI start-up installs the
    // real one (RtMidiBackend) when none is installed. Tests install a VirtualMidiBackend before
    // the start-up. Ports already open keep working after a replacement, but the MIDI layer only
    // lists and opens ports through the new one.
    static MidiBackend *current();
    static void install(std::unique_ptr<MidiBackend> backend);

private:
    Listing listing_;
    QElapsedTimer listedAt_;  // invalid until the first listing
};
