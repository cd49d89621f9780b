/*
 * Runs the ports by device index and routes what arrives on them. GetDeviceNamesPC fills the
 * shared name tables, and the ACTIVATE functions then turn a chosen number into a name and open
 * it, so the listing has to come first. Packets from the instrument input end up in SysexFilter,
 * short or long. Keyboard packets are sent on through MIDI_PC_OUTPUT_OUT, and their notes are
 * announced to the virtual piano.
 */
#include "MIDI_PC_Module.h"

#include "MIDI_Module.h"
#include "MidiListeners.h"
#include "Vyx_MIDI_Module.h"
#include "app/Diagnostics.h"
#include "app/Notify.h"
#include "app/ViewRegistry.h"

namespace {

// Bytes missing from a short packet read as 0, so a two-byte message can be passed on as three
// values.
uchar byteAt(const QByteArray &packet, int i) { return i < packet.size() ? uchar(packet[i]) : 0; }

bool isLong(const QByteArray &packet)
{
    // Besides the SysEx start 0xF0 and end 0xF7, a first byte below 0x80 counts as long: it is a
    // data byte, as in a later piece of a split SysEx. An empty packet would read as 0 and count
    // too, so the callers skip those first.
    const uchar b = byteAt(packet, 0);
    return b == 0xF0 || b == 0xF7 || b < 0x80;
}

// The name of device index, or empty when the index is outside the last listing.
QString deviceName(qint64 index, qint64 count, const std::array<QString, MIDI_Module::MaxPorts + 1> &names)
{
    if (index < 0 || index >= count || index >= MIDI_Module::MaxPorts)
        return {};
    return names[index + 1];
}

}  // namespace

void MyWindowsMIDIInputMBS::Event_Read(const QList<QByteArray> &packets)
{
    for (const QByteArray &packet : packets) {
        if (packet.isEmpty())
            continue;
        if (isLong(packet))
            DeviceLongData(packet);
        else
            DeviceData(byteAt(packet, 0), byteAt(packet, 1), byteAt(packet, 2));
    }
}

void MyWindowsMIDIInputMBS::DeviceData(int status, int data1, int data2)
{
    if (status >= 0xF0 && status <= 0xF7 && !MIDI_Module::MI_ClockOn)
        return;
    // ShortBlock turns the three values into one byte block, so short messages enter SysexFilter
    // the same way as long ones.
    Vyx_MIDI_Module::SysexFilter(MIDI_Module::ShortBlock(status, data1, data2));
}

void MyWindowsMIDIInputMBS::DeviceLongData(const QByteArray &message) { Vyx_MIDI_Module::SysexFilter(message); }

void MyWindowsMIDIKeyboardMBS::Event_Read(const QList<QByteArray> &packets)
{
    for (const QByteArray &packet : packets) {
        if (packet.isEmpty())
            continue;
        // The connection to the instrument output passes everything on, as played.
        if (MIDI_PC_Module::MIDI_PC_OUTPUT_OUT)
            MIDI_PC_Module::MIDI_PC_OUTPUT_OUT->send(packet);
        if (!isLong(packet))
            DeviceData(byteAt(packet, 0), byteAt(packet, 1), byteAt(packet, 2));
    }
}

void MyWindowsMIDIKeyboardMBS::DeviceData(int status, int data1, int)
{
    // The high half of the status is the kind and the low half the channel. Status 0x93 with data1
    // 60 is a note-on on channel 3 (counted from 0) and announces key 60 as pressed, provided the
    // listener follows that channel.
    const int kind = status & 0xF0;
    if (kind != 0x80 && kind != 0x90)
        return;
    auto *listener = ViewRegistry::Require<MidiListeners::EditorListener>("the virtual piano");
    if (listener && listener->PianoListensTo(status & 0x0F))
        emit NOTIFY().virtualPianoKey(data1, kind == 0x90);
}

namespace MIDI_PC_Module {

void GetDeviceNamesPC()
{
    MIDI_PC_CLIENT = true;
    MidiBackend *backend = MidiBackend::current();
    const QStringList ins = backend ? backend->listing().sources : QStringList{};
    const QStringList outs = backend ? backend->listing().destinations : QStringList{};
    // Names beyond the new counts stay as they were.
    MIDI_Module::MIDIPORT_IN_COUNT = std::min<qint64>(ins.size(), MIDI_Module::MaxPorts);
    // The count is already limited to MaxPorts, so i + 1 stays inside the table; device 0 is
    // stored in entry 1.
    for (qint64 i = 0; i < MIDI_Module::MIDIPORT_IN_COUNT; ++i)
        MIDI_Module::MIDIPORT_IN_NAME[i + 1] = ins[i];
    MIDI_Module::MIDIPORT_OUT_COUNT = std::min<qint64>(outs.size(), MIDI_Module::MaxPorts);
    for (qint64 j = 0; j < MIDI_Module::MIDIPORT_OUT_COUNT; ++j)
        MIDI_Module::MIDIPORT_OUT_NAME[j + 1] = outs[j];
}

void MIDI_IN_PC_ACTIVATE()
{
    using namespace MIDI_Module;
    MIDI_IN_PC_DEACTIVATE();
    if (MIDI_IN_NUMBER < 0)
        return;
    MIDI_PC_INPUT_IN = std::make_unique<MyWindowsMIDIInputMBS>();
    const QString name = deviceName(MIDI_IN_NUMBER, MIDIPORT_IN_COUNT, MIDIPORT_IN_NAME);
    // After a failure MIDI_IN_STRING keeps its earlier name, as it is replaced only once the
    // device is connected.
    if (name.isEmpty() || !MIDI_PC_INPUT_IN->ConnectSource(name)) {
        Diagnostics::log(QStringLiteral("MIDI input device %1 could not be opened").arg(MIDI_IN_NUMBER));
        return;
    }
    MIDI_IN_STRING = name;
}

void MIDI_IN_PC_DEACTIVATE()
{
    if (MIDI_PC_INPUT_IN)
        MIDI_PC_INPUT_IN->DisconnectSource();
}

void MIDI_OUT_PC_ACTIVATE()
{
    using namespace MIDI_Module;
    MIDI_OUT_PC_DEACTIVATE();
    if (MIDI_OUT_NUMBER < 0)
        return;
    const QString name = deviceName(MIDI_OUT_NUMBER, MIDIPORT_OUT_COUNT, MIDIPORT_OUT_NAME);
    MidiBackend *backend = MidiBackend::current();
    if (!name.isEmpty() && backend)
        MIDI_PC_OUTPUT_OUT = backend->openOutput(name);
    // The deactivation above emptied the pointer, so null here covers an unknown number, no
    // backend and a refused opening alike.
    if (!MIDI_PC_OUTPUT_OUT) {
        Diagnostics::log(QStringLiteral("MIDI output device %1 could not be opened").arg(MIDI_OUT_NUMBER));
        return;
    }
    ++OutputOpenings;
    MIDI_OUT_STRING = name;
}

// Keyboard packets test this pointer before sending, so releasing the output also ends the
// pass-through.
void MIDI_OUT_PC_DEACTIVATE() { MIDI_PC_OUTPUT_OUT.reset(); }

void MIDI_KBD_PC_ACTIVATE()
{
    using namespace MIDI_Module;
    // Both numbers index the same input list, so equal numbers mean one device, which is not
    // opened a second time as the keyboard.
    if (MIDI_KBD_NUMBER < 0 || MIDI_KBD_NUMBER == MIDI_IN_NUMBER)
        return;
    MIDI_KBD_PC_DEACTIVATE();
    MIDI_PC_INPUT_KBD = std::make_unique<MyWindowsMIDIKeyboardMBS>();
    const QString name = deviceName(MIDI_KBD_NUMBER, MIDIPORT_IN_COUNT, MIDIPORT_IN_NAME);
    if (name.isEmpty() || !MIDI_PC_INPUT_KBD->ConnectSource(name)) {
        Diagnostics::log(QStringLiteral("MIDI keyboard device %1 could not be opened").arg(MIDI_KBD_NUMBER));
        return;
    }
    MIDI_KBD_STRING = name;
}

void MIDI_KBD_PC_DEACTIVATE()
{
    // The object itself stays until the next activation replaces it.
    if (MIDI_PC_INPUT_KBD)
        MIDI_PC_INPUT_KBD->DisconnectSource();
}

void KillMIDI_PC()
{
    MIDI_Module::ReadWriteMIDI(QStringLiteral("W"));
    MIDI_IN_PC_DEACTIVATE();
    MIDI_OUT_PC_DEACTIVATE();
    MIDI_KBD_PC_DEACTIVATE();
}

}  // namespace MIDI_PC_Module
