#pragma once
#include <QList>
#include <memory>

#include "MidiBackend.h"

class VirtualMidiHub;

// One device plugged into a VirtualMidiBackend, as the editor sees it: a source and/or a destination
// of the same name. Tests and the simulated instrument use it to see what the editor sent and to
// send bytes to the editor's input.
class VirtualMidiPeer
{
public:
    // Every message the editor sent to this device, one entry per send, oldest first.
    QList<QByteArray> received() const;
    // The same, and forgets them.
    QList<QByteArray> takeReceived();
    void clearReceived();

    // Called with each message the editor sends to this device, right inside the editor's send
    // (GUI thread). A simulated instrument answers from here through send().
    void setResponder(std::function<void(const QByteArray &message)> responder);

    // One delivery from this device to every editor input connected to its source. The editor sees
    // it once the GUI thread's event loop runs (QCoreApplication::processEvents(), QTRY_..., or
    // QSignalSpy::wait): as with real ports, received bytes always reach the editor by a posted call.
    // A long SysEx message may be sent in pieces by calling this once per piece.
    void send(const QByteArray &delivery);

    // True while an editor input is connected to this device's source.
    bool isListenedTo() const;

    QString name() const { return name_; }

private:
    friend class VirtualMidiHub;
    friend class VirtualMidiBackend;
    VirtualMidiPeer(std::weak_ptr<VirtualMidiHub> hub, QString name, bool source, bool destination);

    std::weak_ptr<VirtualMidiHub> hub_;
    QString name_;
    bool hasSource_;
    bool hasDestination_;
    QList<QByteArray> received_;
    std::function<void(const QByteArray &)> responder_;
};

// In-process MIDI ports: the backend of every test that talks to the editor without real ports.
//
// How a test talks to the editor over it:
//
//     VirtualMidiPeer &vyx = VirtualMidiBackend::installWithInstrument("VyxK");
//     MIDI_Module::Send_sysex(true, bytes("F0 7E 7F 06 01 F7"));
//     EXPECT_EQ(vyx.takeReceived(), QList<QByteArray>{bytes("F0 7E 7F 06 01 F7")});
//     vyx.send(bytes("F0 7E 00 06 02 ... F7"));         // a reply to the editor's input
//     QCoreApplication::processEvents();                  // now FIFOClass::Receive has run with it
//
// installWithInstrument() installs a fresh backend (dropping every earlier peer), adds the device and
// opens the editor's instrument output and input on it, as the MIDI start-up does with saved port
// names, without touching the settings file (it also sets MacModule::MACX, as the start-up does). For other set-ups, install() a bare backend, add peers,
// set the port names in MIDI_Module and run MIDI_OSX_Module::Open_Ports() or the full start-up.
//
// The editor's own virtual ports are reachable too: virtualSourceSent() holds what the editor echoed
// to its virtual output, sendToVirtualDestination() plays the part of another program sending to
// the editor's virtual input.
class VirtualMidiBackend : public MidiBackend
{
public:
    VirtualMidiBackend();
    ~VirtualMidiBackend() override;

    // Installs a fresh VirtualMidiBackend as the current backend and returns it.
    static VirtualMidiBackend &install();
    // install(), addPeer(name) and the editor's instrument ports opened on that device.
    static VirtualMidiPeer &installWithInstrument(const QString &name = QStringLiteral("VyxK"));

    // Plugs in a device. A name already present is replaced (the old device is unplugged first).
    VirtualMidiPeer &addPeer(const QString &name, bool hasSource = true, bool hasDestination = true);
    // Unplugs a device: it leaves the lists, the editor's outputs to it fail, inputs from it go quiet.
    void removePeer(const QString &name);
    VirtualMidiPeer *peer(const QString &name);

    // What the editor sent to its own virtual source, oldest first; and forgetting it.
    QList<QByteArray> virtualSourceSent() const;
    void clearVirtualSourceSent();
    // Sends a delivery to the editor's own virtual destination, as another program would.
    void sendToVirtualDestination(const QByteArray &delivery);

    QString apiName() const override;
    bool isAvailable() const override { return true; }
    QStringList sources() override;
    QStringList destinations() override;
    std::unique_ptr<Output> openOutput(const QString &destination) override;
    std::unique_ptr<Input> openInput(const QString &source, Receiver receiver) override;
    std::unique_ptr<Output> openVirtualSource(const QString &name) override;
    std::unique_ptr<Input> openVirtualDestination(const QString &name, Receiver receiver) override;
    std::optional<bool> takePortsChanged() override;

private:
    std::shared_ptr<VirtualMidiHub> hub_;
};
