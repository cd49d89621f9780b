#pragma once
#include <QByteArray>
#include <memory>

class SpoolClass;

// Storing into instrument IDs and the send queue the object senders fill.
namespace Write_Module {

// The transfer head of the info-page and virtual-parameter-table forms: 00, 00, then the
// block's length as 16 bits, high byte first.
QByteArray IPVP_Header(const QByteArray &block);

// Fillers that stand for an absent layer or organ segment when a program is sent segment by
// segment: a layer of 364 zero bytes, an organ segment of 106 (then F7), type 2, operation 3.
QByteArray Print_ZeroLayer(qint64 id, qint64 layer);
QByteArray Print_ZeroQrn(qint64 id);
QByteArray Print_Edit_ZeroLayer(qint64 channel, qint64 layer, qint64 op);
QByteArray Print_Edit_ZeroQrn(qint64 channel, qint64 op);

// The current send queue; a sender replaces it by a new one, fills it and starts it.
inline std::shared_ptr<SpoolClass> SendSpool;
// True while a queue runs: acknowledgements release its next message only while it is set.
inline bool SendSpoolON = false;

// Stores the algorithm of a layer of a channel's edit buffer on the instrument under id (the
// algorithm-save message), makes id the layer's algorithm and asks once for the stored algorithm.
// An id below 1 is refused with a message.
void Write_Alg_As(qint64 channel, qint64 layer, qint64 id);

// Renaming and recategorising stored objects: the store takes the change and the object goes to
// its ID on the instrument. A missing or empty object changes nothing.
void Change_ProgNameRom(qint64 id, const QByteArray &name);
void Change_ProgCatMRom(qint64 id, qint64 category);
void Change_SetupNameRom(qint64 id, const QByteArray &name);

}  // namespace Write_Module
