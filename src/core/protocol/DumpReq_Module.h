#pragma once

// Dump requests of the edit protocol: each asks the instrument for one block of an edit buffer
// (ID 0, where = the channel) or of a stored object (where = 20h). Every request is the 12-byte
// message F0 07 model device type bank number where sub idx 00 F7; the reply reaches the receive
// dispatcher.
namespace DumpReq_Module {

inline constexpr int kStored = 0x20;

void Dump_Request(int id, int type, int where, int sub, int idx);

void ASK_PROGRAM_COMM(int id, int channel);
void ASK_PROGRAM_LAYER(int id, int channel, int layer);
void ASK_PROGRAM_Qrn(int id, int channel);
void ASK_PROGRAM_INFO(int id, int channel);
void ASK_PROGRAM_VPT(int id, int channel);
void ASK_SUMMARY_PROGRAM(int id, int channel);
void ASK_SETUP_BASE(int id);
void ASK_SETUP_FX(int id);
void ASK_SETUP_ZONE(int id, int zone);
void ASK_ALG(int id, int channel, int layer);
void ASK_FX_CHAIN(int id, int channel, int context);
void ASK_FX_CHAINBOX(int id, int channel, int box, int context);
void ASK_FX_PRESET(int id, int, int);
void ASK_MASTER_MIDI();
// The master volume/program block: the current program of every channel.
void ASK_MASTER_VOLP();

}  // namespace DumpReq_Module
