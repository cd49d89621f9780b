#include "DumpReq_Module.h"

#include "Model_Module.h"
#include "midi/MIDI_Module.h"

namespace DumpReq_Module {

namespace {

enum Type { Program = 2, Master = 4, Algorithm = 5, Setup = 11, FXPreset = 12, FXChain = 13 };

// A stored object when the ID is not 0, otherwise the edit buffer of the channel.
void ask(int id, int type, int channel, int sub, int idx)
{
    if (id != 0)
        Dump_Request(id, type, kStored, sub, idx);
    else
        Dump_Request(0, type, channel, sub, idx);
}

}  // namespace

void Dump_Request(int id, int type, int where, int sub, int idx)
{
    MIDI_Module::Send_sysex(true, Model_Module::Dump_Print(id, type, where, sub, idx, QByteArray(1, char(0xF7)), 0));
}

void ASK_PROGRAM_COMM(int id, int channel) { ask(id, Program, channel, 0, 0); }
void ASK_PROGRAM_LAYER(int id, int channel, int layer) { ask(id, Program, channel, 1, layer); }
void ASK_PROGRAM_Qrn(int id, int channel) { ask(id, Program, channel, 2, 0); }
void ASK_SUMMARY_PROGRAM(int id, int channel) { ask(id, Program, channel, 3, 0); }
void ASK_PROGRAM_INFO(int id, int channel) { ask(id, Program, channel, 4, 0); }
void ASK_PROGRAM_VPT(int id, int channel) { ask(id, Program, channel, 5, 0); }
void ASK_SETUP_BASE(int id) { ask(id, Setup, 0, 0, 0); }
void ASK_SETUP_FX(int id) { ask(id, Setup, 0, 1, 0); }
void ASK_SETUP_ZONE(int id, int zone) { ask(id, Setup, 0, 2, zone); }
void ASK_MASTER_MIDI() { Dump_Request(0, Master, 0, 0, 0); }
void ASK_MASTER_VOLP() { Dump_Request(0, Master, 0, 3, 0); }

void ASK_ALG(int id, int channel, int layer)
{
    if (id != 0)
        Dump_Request(id, Algorithm, kStored, 0, 0);
    else
        Dump_Request(0, Algorithm, channel, 1, layer);
}

void ASK_FX_CHAIN(int id, int channel, int context)
{
    if (id != 0)
        Dump_Request(id, FXChain, kStored, 0, 0);
    else
        Dump_Request(0, FXChain, channel, 0, context);
}

void ASK_FX_CHAINBOX(int id, int channel, int box, int context)
{
    if (id != 0)
        Dump_Request(id, FXChain, kStored, 0x10 + box, 0);
    else
        Dump_Request(0, FXChain, channel, 0x10 + box, context);
}

void ASK_FX_PRESET(int id, int, int)
{
    if (id != 0)
        Dump_Request(id, FXPreset, kStored, 2, 0);
}

}  // namespace DumpReq_Module
