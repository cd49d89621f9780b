#pragma once
#include <QByteArray>
#include <QString>
#include <QtGlobal>

// The field encodings of the chunked object protocol, shared by the editor's requests and the
// reading of the instrument's replies. A message is F0 07 model device 5A command 00, the kind
// code and the ID as two septets each, then the command's own fields and F7.
namespace ObjectMessages {

inline constexpr int kProtocol = 0x5A;
inline constexpr int kProtocolReply = 0x5B;  // replies may carry either value

// Commands the editor sends.
inline constexpr int kRead = 0x00;
inline constexpr int kWrite = 0x01;
inline constexpr int kPrepare = 0x06;
inline constexpr int kDelete = 0x07;
inline constexpr int kOpen = 0x20;
inline constexpr int kSave = 0x21;
inline constexpr int kSaveAs = 0x22;

// Replies of the instrument.
inline constexpr int kData = 0x01;
inline constexpr int kDack = 0x02;
inline constexpr int kNack = 0x03;
inline constexpr int kInfo = 0x05;

// Byte positions shared by every message.
inline constexpr int kCommandAt = 5;
inline constexpr int kTypeAt = 7;
inline constexpr int kIdAt = 9;
inline constexpr int kFieldsAt = 11;      // offset (data, read, write) or size (info, prepare)
inline constexpr int kSizeAt = 14;        // size of a piece (data, read, write)
inline constexpr int kPackedAt = 17;      // packed bytes of a data reply or write chunk
inline constexpr int kInfoNameAt = 15;    // the 20 name bytes of an info reply
inline constexpr int kNackCodeAt = 11;    // the refusal code, where the instrument sends one
inline constexpr int kNameField = 18;     // name field of prepare and save-as

// Refusal codes.
inline constexpr int kNackBadChecksum = 2;
inline constexpr int kNackObjectNotFound = 4;
inline constexpr int kNackObjectNotPrepared = 6;

// v as `count` septets, lowest first.
void appendSeptets(QByteArray &message, qint64 v, int count);
// The number written as `count` septets from position pos; the caller checks the length.
qint64 readSeptets(const QByteArray &message, int pos, int count);
// The message is long enough to name a kind and an ID (and F7 after them), and names these.
bool Names(const QByteArray &message, qint64 type, qint64 id);
// F0 07 model device 5A command 00 type id, with the model and device bytes of Model_Module.
QByteArray Head(int command, qint64 type, qint64 id);
// The open request of an object (the instrument answers with its info), and the read request of
// size raw bytes from offset of the opened object; built, not sent.
QByteArray OpenRequest(qint64 type, qint64 id);
QByteArray ReadRequest(qint64 type, qint64 id, qint64 offset, qint64 size);
// The 14-bit checksum of a write chunk or data reply: the sum of the packed bytes mod 16384.
qint64 CheckSum(const QByteArray &packed);
// How many packed bytes n raw bytes become.
qint64 PackedSize(qint64 raw);
// The name the editor keeps for a refusal code, or "Nack code n" for an unknown one.
QString NackName(int code);

}  // namespace ObjectMessages
