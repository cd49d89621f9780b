#include "MIDIInThruClass.h"

#include "MIDI_Module.h"
#include "MidiListeners.h"
#include "Vyx_MIDI_Module.h"
#include "app/Diagnostics.h"
#include "app/ViewRegistry.h"

namespace {

uchar byteAt(const QByteArray &packet, int i) { return i < packet.size() ? uchar(packet[i]) : 0; }

}  // namespace

void MIDIInThruClass::Event_Read(const QList<QByteArray> &packets)
{
    for (const QByteArray &packet : packets) {
        if (packet.isEmpty())
            continue;
        const uchar b = byteAt(packet, 0);
        Kind kind;
        if (b < 0x80 || b == 0xF0 || b == 0xF7)
            kind = Kind::Sysex;
        else if (b >= 0xF1)
            kind = Kind::System;
        else if (b < 0xA0)
            kind = Kind::Note;
        else if (b < 0xB0)
            kind = Kind::PolyPressure;
        else if (b < 0xC0)
            kind = Kind::Control;
        else if (b < 0xD0)
            kind = Kind::Program;
        else
            kind = Kind::PressureOrBend;
        const Action action = Rule(kind);
        if (action == Action::Stop)
            return;
        if (action == Action::Skip)
            continue;
        if (kind == Kind::Sysex) {
            SysFilt(packet);
            continue;
        }
        if (kind == Kind::Control)
            if (auto *listener = ViewRegistry::Require<MidiListeners::EditorListener>("the thru controller"))
                listener->ThruController(int(byteAt(packet, 1)));
        // The send hands the player's controllers and program changes to the editor as well, so
        // it follows them as it follows the instrument's own.
        MIDI_Module::Send_CC(action == Action::PassEcho, b, byteAt(packet, 1), byteAt(packet, 2));
    }
}

void MIDIInThruClass::SysFilt(const QByteArray &message)
{
    if (message.isEmpty())
        return;
    const uchar b = uchar(message.front());
    if (b == 0xF0 || b < 0x80 || b == 0xF7) {
        const qsizetype total = (b == 0xF0 ? 0 : VMIDIMes.size()) + message.size();
        if (total > Vyx_MIDI_Module::MaxSysexBytes) {
            Diagnostics::log(QStringLiteral("thru: SysEx longer than %1 bytes dropped").arg(Vyx_MIDI_Module::MaxSysexBytes));
            VMIDIMes.clear();
            return;
        }
        if (b == 0xF0)
            VMIDIMes = message;
        else
            VMIDIMes += message;
    } else {
        return;
    }
    if (uchar(VMIDIMes.back()) != 0xF7)
        return;
    MinmV = std::exchange(VMIDIMes, {});
    if (uchar(MinmV.front()) != 0xF0) {
        Diagnostics::log(QStringLiteral("thru: %1 bytes of SysEx without a start dropped").arg(MinmV.size()));
        return;
    }
    MIDI_Module::Send_sysex(SysexEcho(), MinmV);
}
