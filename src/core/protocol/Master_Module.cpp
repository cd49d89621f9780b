#include "Master_Module.h"

#include <QByteArray>

#include "Model_Module.h"
#include "midi/MIDI_Module.h"

namespace Master_Module {

namespace {

void sendCommand(int command)
{
    const char message[] = {char(0xF0), 0x07, char(Model_Module::Model_ID), char(Model_Module::Device_ID),
                            char(command), char(0xF7)};
    MIDI_Module::Send_sysex(true, QByteArray(message, sizeof message));
}

}  // namespace

void COM_Mode(qint64 mode)
{
    if (mode == 0)
        sendCommand(0x30);
    else if (mode == 1)
        sendCommand(0x31);
}

void COM_GetChannel() { sendCommand(0x33); }

}  // namespace Master_Module
