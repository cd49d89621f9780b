#include "DumpReq_Module.h"

#include <QByteArray>

#include "Model_Module.h"
#include "midi/MIDI_Module.h"

namespace DumpReq_Module {

void ASK_MASTER_VOLP()
{
    // Type 4, id 0, where 0, sub 3, index 0.
    const char message[] = {char(0xF0), 0x07, char(Model_Module::Model_ID), char(Model_Module::Device_ID),
                            0x04, 0x00, 0x00, 0x00, 0x03, 0x00, 0x00, char(0xF7)};
    MIDI_Module::Send_sysex(true, QByteArray(message, sizeof message));
}

}  // namespace DumpReq_Module
