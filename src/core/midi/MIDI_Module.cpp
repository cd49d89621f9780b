#include "MIDI_Module.h"

#include "app/Diagnostics.h"
#include "app/Global_Module.h"

// Minimal sender until the port layer is wired in: nothing leaves, and the log says so.
namespace MIDI_Module {

void Send_sysex(bool, const QByteArray &message)
{
    SysexSend = message;
    Diagnostics::log(QStringLiteral("no output port: SysEx of %1 bytes not sent").arg(message.size()));
}

void Send_CC(bool, int status, int, int)
{
    Diagnostics::log(QStringLiteral("no output port: short message %1 not sent").arg(status, 2, 16, QLatin1Char('0')));
}

void POLL()
{
    Set_OnOffLine(false);
    Send_sysex(true, QByteArray::fromHex("F07E7F0601F7"));
}

void Set_Silence()
{
    for (int n = 0; n < 16; ++n)
        Send_CC(true, 0xB0 + n, 123, 0);
}

void Set_OnOffLine(bool connected) { Global_Module::offline = connected; }

}  // namespace MIDI_Module
