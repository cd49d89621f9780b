#pragma once
#include <QByteArray>
#include <QtGlobal>
#include <optional>

#include "EditHeader.h"

class ProgressView;

// Dump requests of the edit protocol: each asks the instrument for one block of an edit buffer
// (ID 0; where = the channel, or 0 for the setup and master buffers) or of a stored object
// (where = 20h). Every request is the 12-byte message F0 07 model device domain bank number where
// segment instance 00 F7, sent at once, outside the send queue; the reply reaches the receive
// dispatcher. Nothing here waits for it; EditReads asks a read of an edit buffer again while its
// answer does not come.
namespace DumpReq_Module {

inline constexpr int kStored = 0x20;

// Bank and number of an object ID: ID div 128 and ID mod 128.
qint64 GET_BANK_N(qint64 id);
qint64 GET_PROG_N(qint64 id);

// The 12-byte request, built; and built and sent through the one sender.
QByteArray Request_Message(qint64 id, qint64 domain, qint64 where, qint64 segment, qint64 instance);
// The header of a message that is such a request for a block of an edit buffer (ID 0, a place
// other than the stored objects'); none for any other message.
std::optional<EditHeader> EditBufferRead(const QByteArray &message);
void Dump_Request(qint64 id, qint64 domain, qint64 where, qint64 segment, qint64 instance);

// The requests, as bytes: each builder is pure and its ASK_ name below builds it, then hands it to
// the one sender. Program edit buffer of a channel (id 0) or stored program id; the channel is
// not part of a stored program's request.
QByteArray ProgramCommonRequest(qint64 id, qint64 channel);
QByteArray ProgramLayerRequest(qint64 id, qint64 channel, qint64 layer);
QByteArray ProgramQrnRequest(qint64 id, qint64 channel);
QByteArray ProgramSummaryRequest(qint64 id, qint64 channel);
QByteArray ProgramInfoRequest(qint64 id, qint64 channel);
QByteArray ProgramVPTRequest(qint64 id, qint64 channel);
// The algorithm of a layer of a channel's edit buffer (id 0), or stored algorithm id.
QByteArray AlgorithmRequest(qint64 id, qint64 channel, qint64 layer);
// An FX chain edit buffer of a channel by chain context (id 0), or stored chain id.
QByteArray FXChainRequest(qint64 id, qint64 channel, qint64 chain);
QByteArray FXChainBoxRequest(qint64 id, qint64 channel, qint64 box, qint64 chain);
// A stored FX preset; empty (nothing to send) for id 0.
QByteArray FXPresetRequest(qint64 id);
// Setup edit buffer (id 0) or stored setup id.
QByteArray SetupBaseRequest(qint64 id);
QByteArray SetupFXRequest(qint64 id);
QByteArray SetupZoneRequest(qint64 id, qint64 zone);
QByteArray SetupSummaryRequest(qint64 id);
// Master blocks: MIDI, FX, and the volume/program block.
QByteArray MasterMIDIRequest();
QByteArray MasterFXRequest();
QByteArray MasterVolPRequest();
// The store of the master settings.
QByteArray MasterStore();

void ASK_PROGRAM_COMM(qint64 id, qint64 channel);
void ASK_PROGRAM_LAYER(qint64 id, qint64 channel, qint64 layer);
void ASK_PROGRAM_Qrn(qint64 id, qint64 channel);
void ASK_SUMMARY_PROGRAM(qint64 id, qint64 channel);
void ASK_PROGRAM_INFO(qint64 id, qint64 channel);
void ASK_PROGRAM_VPT(qint64 id, qint64 channel);
void ASK_ALG(qint64 id, qint64 channel, qint64 layer);
void ASK_FX_CHAIN(qint64 id, qint64 channel, qint64 chain);
void ASK_FX_CHAINBOX(qint64 id, qint64 channel, qint64 box, qint64 chain);
// Nothing for id 0; the other two arguments never matter.
void ASK_FX_PRESET(qint64 id, qint64 = 0, qint64 = 0);
void ASK_SETUP_BASE(qint64 id);
void ASK_SETUP_FX(qint64 id);
void ASK_SETUP_ZONE(qint64 id, qint64 zone);
void ASK_SUMMARY_SETUP(qint64 id);
void ASK_MASTER_MIDI();
void ASK_MASTER_FX();
// The current program of every channel.
void ASK_MASTER_VOLP();

// Reads one stored object back through the transfer-progress window; an ID below 1 does nothing.
void ASK_ROM_PROGRAM(qint64 id);
void ASK_ROM_SETUP(qint64 id);
void ASK_ROM_FXCHAIN(qint64 id);
void ASK_ROM_ALG(qint64 id);

// Reads a just-written FX chain back through the FX chain write dialog's own status line, progress
// bar and close timer; returns at once, the dialog ends with the transfer.
void ASK_ROM_FXCHAIN_WRITE(qint64 id, ProgressView *dialog);

// Stores the master settings on the instrument.
void WRITE_MASTER();

}  // namespace DumpReq_Module
