/*
 * Opens, closes and watches the editor's ports on the installed MidiBackend and sends outgoing
 * messages through them. Open_Ports lists the endpoints into 1-based name tables and 0-based
 * lists, looks up the saved names there and hands the resulting numbers to the ACTIVATE functions.
 * A number is an index into the last listing and -1 means none, so the tables must be filled
 * before a port is activated. Messages go to outport and, where the echo settings allow, are
 * copied to CSourceVI. The port watch closes endpoints that have left the service's listing.
 */
#include "MIDI_OSX_Module.h"

#include "MIDI_Module.h"
#include "MIDI_PC_Module.h"
#include "MIDI_Timers.h"
#include "OffLineNotice.h"
#include "RtMidiBackend.h"
#include "app/Diagnostics.h"
#include "app/Notify.h"
#include "app/UserInterface.h"

namespace MIDI_OSX_Module {

namespace {

QString hexOf(const QByteArray &bytes, int max = 16)
{
    // Twenty bytes come out as the first 16 in hex followed by " ...", which keeps the text short
    // for a long SysEx.
    QString text = QString::fromLatin1(bytes.left(max).toHex(' ').toUpper());
    return bytes.size() > max ? text + QStringLiteral(" ...") : text;
}

// Puts one direction's listing into its tables; the name table keeps at most MaxPorts entries.
void fillTable(const QStringList &ports, QStringList &real, int &count, std::array<QString, MIDI_Module::MaxPorts + 1> &names,
               const char *direction)
{
    real.clear();
    count = int(ports.size());
    // An empty listing leaves the old names in the table, so only entries 1 to count are valid.
    if (count == 0)
        return;
    // The names array has MaxPorts + 1 elements, so the count is cut before the loop writes up to
    // names[count].
    if (count > MIDI_Module::MaxPorts) {
        Diagnostics::log(QStringLiteral("%1 MIDI %2 found, only the first %3 are listed")
                             .arg(count)
                             .arg(QLatin1String(direction))
                             .arg(MIDI_Module::MaxPorts));
        count = MIDI_Module::MaxPorts;
    }
    for (int i = 0; i < count; ++i) {
        // Port 0 goes to names[1] but to real[0]; this shift is the + 1 seen wherever a number is
        // turned into a name.
        names[i + 1] = ports[i];
        real << ports[i];
    }
}

// Looks up a saved name in a name table; the last match wins; case is ignored.
int findSaved(const QString &saved, int count, const std::array<QString, MIDI_Module::MaxPorts + 1> &names)
{
    // The result is the 0-based port number, not the table position: a match in names[3] gives 2.
    // An empty saved name never enters the loop and gives -1.
    int found = -1;
    for (int i = 0; i < count && !saved.isEmpty(); ++i)
        if (names[i + 1].compare(saved, Qt::CaseInsensitive) == 0)
            found = i;
    return found;
}

// The endpoint a chosen number stands for, or none when the number is negative or past the table.
bool endpointFor(qint64 number, const QStringList &real, QString &endpoint, const char *what)
{
    if (number < 0)
        return false;
    // fillTable leaves at most MaxPorts names in real, so a number that passes here is also valid
    // for names[number + 1].
    if (number >= real.size()) {
        Diagnostics::log(QStringLiteral("MIDI %1 port %2 is not in the list of %3 ports").arg(QLatin1String(what)).arg(number).arg(real.size()));
        return false;
    }
    endpoint = real[number];
    return true;
}

}  // namespace

void Initialize_MIDI_OSX()
{
    // The saved names must be read first, since Open_Ports matches them against the listing.
    MIDI_Module::ReadWriteMIDI(QStringLiteral("R"));
    Open_Ports();
}

void Open_Ports()
{
    if (!MidiBackend::current())
        MidiBackend::install(std::make_unique<RtMidiBackend>());
    MidiBackend *backend = MidiBackend::current();

    // New port objects: whatever the earlier ones had collected is dropped with them.
    MIDIOSXPortIN = std::make_unique<MIDIInPortInClass>();
    MIDIOSXPortKbd = std::make_unique<MIDIInPortKbdClass>();
    // The output is opened anew too: a saved port that is not found leaves nothing connected.
    outport.reset();
    currentDest.clear();
    currentSource.clear();
    currentSourceKBD.clear();
    if (!backend->isAvailable()) {
        Diagnostics::log(QStringLiteral("Couldn't create a MIDI Client..."));
        UI().message(QStringLiteral("Couldn't create a MIDI Client..."));
    } else {
        Diagnostics::log(QStringLiteral("MIDI service: %1").arg(backend->apiName()));
    }
    CreateVSource();
    CreateVDest();
    GetDeviceNamesOSX();

    using namespace MIDI_Module;
    MIDI_IN_NUMBER = findSaved(MIDI_IN_STRING, MIDIPORT_IN_COUNT, MIDIPORT_IN_NAME);
    MIDI_KBD_NUMBER = findSaved(MIDI_KBD_STRING, MIDIPORT_IN_COUNT, MIDIPORT_IN_NAME);
    MIDI_OUT_NUMBER = findSaved(MIDI_OUT_STRING, MIDIPORT_OUT_COUNT, MIDIPORT_OUT_NAME);
    // A name not found gives -1 and skips the activation. Activating with -1 would clear the saved
    // name, so this check keeps the name of an unplugged device.
    if (MIDI_OUT_NUMBER >= 0)
        MIDI_OUT_OSX_ACTIVATE();
    if (MIDI_IN_NUMBER >= 0)
        MIDI_IN_OSX_ACTIVATE();
    if (MIDI_KBD_NUMBER >= 0)
        MIDI_KBD_OSX_ACTIVATE();
    MIDI_Timers::PortWatch().setMode(MidiTimer::Multiple);
}

void GetDeviceNamesOSX()
{
    MSBSetupDestinations();
    MSBSetupSources();
}

void MSBSetupDestinations()
{
    MidiBackend *backend = MidiBackend::current();
    fillTable(backend ? backend->listing().destinations : QStringList{}, realDestinations, MIDI_Module::MIDIPORT_OUT_COUNT,
              MIDI_Module::MIDIPORT_OUT_NAME, "destinations");
}

void MSBSetupSources()
{
    MidiBackend *backend = MidiBackend::current();
    fillTable(backend ? backend->listing().sources : QStringList{}, realSources, MIDI_Module::MIDIPORT_IN_COUNT,
              MIDI_Module::MIDIPORT_IN_NAME, "sources");
}

void MIDI_OUT_OSX_ACTIVATE()
{
    // The old output is closed before the new number is looked at, so an early return leaves no
    // output open.
    MIDI_OUT_OSX_DEACTIVATE();
    QString endpoint;
    if (!endpointFor(MIDI_Module::MIDI_OUT_NUMBER, realDestinations, endpoint, "output")) {
        currentDest.clear();
        // Only a negative number, meaning no port, erases the saved name; a number past the list
        // keeps it.
        if (MIDI_Module::MIDI_OUT_NUMBER < 0)
            MIDI_Module::MIDI_OUT_STRING.clear();
        return;
    }
    currentDest = endpoint;
    if (MidiBackend *backend = MidiBackend::current())
        outport = backend->openOutput(endpoint);
    if (!outport)
        Diagnostics::log(QStringLiteral("MIDI output \"%1\" could not be opened").arg(endpoint));
    else {
        ++MIDI_Module::OutputOpenings;
        OffLineNotice::Reset();
    }
    // The name is stored even when opening failed, so the choice survives while outport is null.
    // Number 2 takes table entry 3.
    MIDI_Module::MIDI_OUT_STRING = MIDI_Module::MIDIPORT_OUT_NAME[MIDI_Module::MIDI_OUT_NUMBER + 1];
}

namespace {

// Serves both the instrument and the keyboard input: the caller's current endpoint and saved name
// are updated in place. A null port is logged like one that could not be opened.
void activateInput(MidiInputPort *port, qint64 number, QString &current, QString &string, const char *what)
{
    if (port)
        port->DisconnectSource();
    QString endpoint;
    if (!endpointFor(number, realSources, endpoint, what)) {
        current.clear();
        if (number < 0)
            string.clear();
        return;
    }
    current = endpoint;
    if (!port || !port->ConnectSource(endpoint))
        Diagnostics::log(QStringLiteral("MIDI input \"%1\" could not be opened").arg(endpoint));
    string = MIDI_Module::MIDIPORT_IN_NAME[number + 1];
}

}  // namespace

void MIDI_IN_OSX_ACTIVATE()
{
    activateInput(MIDIOSXPortIN.get(), MIDI_Module::MIDI_IN_NUMBER, currentSource, MIDI_Module::MIDI_IN_STRING, "input");
}

void MIDI_KBD_OSX_ACTIVATE()
{
    activateInput(MIDIOSXPortKbd.get(), MIDI_Module::MIDI_KBD_NUMBER, currentSourceKBD, MIDI_Module::MIDI_KBD_STRING,
                  "keyboard");
}

void MIDI_OUT_OSX_DEACTIVATE() { outport.reset(); }

void MIDI_IN_OSX_DEACTIVATE()
{
    if (MIDIOSXPortIN)
        MIDIOSXPortIN->DisconnectSource();
}

void MIDI_KBD_OSX_DEACTIVATE()
{
    if (MIDIOSXPortKbd)
        MIDIOSXPortKbd->DisconnectSource();
}

bool Close_Vanished_Ports()
{
    MidiBackend *backend = MidiBackend::current();
    if (!backend)
        return false;
    // The service's listing, not the tables: those stay as the window last showed them.
    const MidiBackend::Listing &ports = backend->listing();
    const QStringList &destinations = ports.destinations;
    const QStringList &sources = ports.sources;
    bool closed = false;
    const auto check = [&](QString &current, const QStringList &present, qint64 &number, void (*deactivate)(),
                           const char *what) {
        // Endpoints are compared by exact name, so of two devices sharing a name the port stays
        // open while either is present. An empty current means nothing is chosen, which also keeps
        // a closed port from being reported again at the next tick.
        if (current.isEmpty() || present.contains(current))
            return;
        Diagnostics::log(QStringLiteral("MIDI %1 \"%2\" has gone; closed").arg(QLatin1String(what), current));
        deactivate();
        current.clear();
        // The saved name is left alone, so a later Open_Ports can find the device again.
        number = -1;
        closed = true;
    };
    check(currentDest, destinations, MIDI_Module::MIDI_OUT_NUMBER, &MIDI_OUT_OSX_DEACTIVATE, "output");
    check(currentSource, sources, MIDI_Module::MIDI_IN_NUMBER, &MIDI_IN_OSX_DEACTIVATE, "input");
    check(currentSourceKBD, sources, MIDI_Module::MIDI_KBD_NUMBER, &MIDI_KBD_OSX_DEACTIVATE, "keyboard input");
    return closed;
}

void Watch_Ports()
{
    if (!Close_Vanished_Ports())
        return;
    // The instrument can no longer answer over the port that went away.
    MIDI_Module::Set_OnOffLine(false);
    emit NOTIFY().midiOffLine();
}

void KillMIDI_OSX()
{
    // Each step on its own: a failure in one must not keep the others (or the rest of the
    // editor's shut-down) from running.
    const auto step = [](const char *what, auto &&fn) {
        try {
            fn();
        } catch (const std::exception &e) {
            Diagnostics::log(QStringLiteral("MIDI shut-down, %1: %2").arg(QLatin1String(what), QString::fromUtf8(e.what())));
        } catch (...) {
            Diagnostics::log(QStringLiteral("MIDI shut-down, %1 failed").arg(QLatin1String(what)));
        }
    };
    step("settings", [] { MIDI_Module::ReadWriteMIDI(QStringLiteral("W")); });
    step("output", [] { MIDI_OUT_OSX_DEACTIVATE(); });
    step("input", [] { MIDI_IN_OSX_DEACTIVATE(); });
    step("keyboard", [] { MIDI_KBD_OSX_DEACTIVATE(); });
    step("virtual output", [] { MIDI_VOUT_OSX_DEACTIVATE(); });
    step("virtual input", [] { outportVIR.reset(); });
    // This timer repeats, so Watch_Ports would go on being called if it were not switched off
    // here.
    step("port watch", [] { MIDI_Timers::PortWatch().setMode(MidiTimer::Off); });
    // The Windows layer's devices, when a build used them (their settings were written above).
    step("Windows devices", [] {
        MIDI_PC_Module::MIDI_IN_PC_DEACTIVATE();
        MIDI_PC_Module::MIDI_OUT_PC_DEACTIVATE();
        MIDI_PC_Module::MIDI_KBD_PC_DEACTIVATE();
    });
}

void MSBMIDIActionOutSYX(bool echo, const QByteArray &message)
{
    // Without an output the message is only noted and the echo below still takes place, unlike
    // after a failed send.
    if (!outport) {
        OffLineNotice::NotSent(QStringLiteral("no MIDI output: SysEx of %1 bytes not sent (%2)")
                                   .arg(message.size())
                                   .arg(hexOf(message)));
    } else if (!outport->send(message)) {
        // A send that failed is not echoed either.
        Diagnostics::log(QStringLiteral("MIDI output failed: SysEx of %1 bytes not sent").arg(message.size()));
        return;
    }
    if (echo && MIDI_Module::VF_SysexOn && CSourceVI)
        CSourceVI->send(message);
}

void MSBMIDIActionOutCC(bool echo, int status, int data1, int data2)
{
    const QByteArray all = MIDI_Module::ShortBlock(status, data1, data2);
    const QByteArray message = all.left(MIDI_Module::ShortMessageLength(status));
    if (!outport) {
        OffLineNotice::NotSent(
            QStringLiteral("no MIDI output: short message %1 not sent").arg(hexOf(message)));
    } else if (!outport->send(message)) {
        Diagnostics::log(QStringLiteral("MIDI output failed: short message %1 not sent").arg(hexOf(message)));
        return;
    }
    if (!echo || !CSourceVI)
        return;
    // The low byte selects the filter: 0x95 follows VFO_NoteOn, 0xB0 to 0xCF (control and program
    // changes) follow VFO_CCOn, and 0xF8 follows VFO_ClockOn. Statuses 0xA0 to 0xAF and 0xD0 to
    // 0xEF, such as pitch bend at 0xE0, match no case and are echoed.
    const int s = status & 0xFF;
    bool pass = true;
    if (s >= 0x80 && s <= 0x9F)
        pass = MIDI_Module::VFO_NoteOn;
    else if (s >= 0xB0 && s <= 0xCF)
        pass = MIDI_Module::VFO_CCOn;
    else if (s >= 0xF0)
        pass = MIDI_Module::VFO_ClockOn;
    if (pass)
        CSourceVI->send(message);
}

void CreateVSource()
{
    // The old virtual source is released before one of the same name is opened. If the service is
    // unavailable, CSourceVI stays null and echoes are skipped.
    CSourceVI.reset();
    if (MidiBackend *backend = MidiBackend::current(); backend && backend->isAvailable())
        CSourceVI = backend->openVirtualSource(VirtualOutputName);
}

void CreateVDest()
{
    // The assignment destroys the previous port object before the new one connects under the same
    // name. The object exists even when the service is unavailable, only unconnected.
    outportVIR = std::make_unique<MIDIInVirtual>();
    if (MidiBackend *backend = MidiBackend::current(); backend && backend->isAvailable())
        outportVIR->ConnectVirtualDestination(VirtualInputName);
}

void MIDI_VOUT_OSX_DEACTIVATE() { CSourceVI.reset(); }

}  // namespace MIDI_OSX_Module
