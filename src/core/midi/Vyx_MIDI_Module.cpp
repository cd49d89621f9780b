#include "Vyx_MIDI_Module.h"

#include "Vyx_MIDI_Declarations_Module.h"
#include "app/Diagnostics.h"

namespace Vyx_MIDI_Module {

namespace {

uchar byteAt(const QByteArray &message, int i) { return i < message.size() ? uchar(message[i]) : 0; }

// Appends or restarts the collection; hands a complete message to the dispatcher.
void collectSysex(const QByteArray &delivery, bool start)
{
    if (start) {
        MIDImex = delivery;
    } else {
        if (MIDImex.size() + delivery.size() > MaxSysexBytes) {
            Diagnostics::log(QStringLiteral("SysEx longer than %1 bytes dropped").arg(MaxSysexBytes));
            MIDImex.clear();
            return;
        }
        MIDImex += delivery;
    }
    if (MIDImex.size() > MaxSysexBytes) {
        Diagnostics::log(QStringLiteral("SysEx longer than %1 bytes dropped").arg(MaxSysexBytes));
        MIDImex.clear();
        return;
    }
    if (uchar(MIDImex.back()) != 0xF7)
        return;
    // Emptied before the dispatcher runs: a message that a handler feeds back in starts afresh.
    const QByteArray message = std::exchange(MIDImex, {});
    if (uchar(message.front()) != 0xF0) {
        Diagnostics::log(QStringLiteral("%1 bytes ending in F7 without a SysEx start dropped").arg(message.size()));
        return;
    }
    MINM = message;
    if (!Vyx_MIDI_Declarations_Module::FIFO)
        Vyx_MIDI_Declarations_Module::Reset_FIFO();
    Vyx_MIDI_Declarations_Module::FIFO->Receive(message);
}

}  // namespace

void SysexFilter(const QByteArray &message)
{
    if (message.isEmpty())
        return;
    const uchar s = byteAt(message, 0);
    if (s == 0xF0) {
        collectSysex(message, true);
        return;
    }
    if (s < 0x80 || s == 0xF7) {
        collectSysex(message, false);
        return;
    }
    const int n = s & 0x0F;
    switch (s & 0xF0) {
    case 0xB0:
        Accept_CC(message.left(3));
        break;
    case 0xC0:
        Accept_PC(message.left(2));
        break;
    default:
        break;
    }
    (void)n;
}

void Accept_CC(const QByteArray &block)
{
    if (block.size() < 3) {
        Diagnostics::log(QStringLiteral("controller message of %1 bytes dropped").arg(block.size()));
        return;
    }
    const int n = byteAt(block, 0) % 16;
    const int c = byteAt(block, 1);
    const int v = byteAt(block, 2);
    if (c == 32)
        MIDI_bn[n] = v;
    else if (c != 0)
        UpdateCCcontrols(n, c, v);
}

void Accept_PC(const QByteArray &block)
{
    if (block.size() < 2) {
        Diagnostics::log(QStringLiteral("program change of %1 bytes dropped").arg(block.size()));
        return;
    }
    const int n = byteAt(block, 0) % 16;
    MIDI_Pr[n] = byteAt(block, 1);
}

void Accept_NT(int, int, int) {}

void UpdateCCcontrols(int channel, int controller, int value)
{
    if (channel < 0 || channel > 15 || controller < 0 || controller > 127)
        return;
    CC_DATA[channel][controller] = value;
}

}  // namespace Vyx_MIDI_Module
