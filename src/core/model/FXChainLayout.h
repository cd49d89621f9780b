#pragma once
#include <QByteArray>
#include <array>

// The two forms of an FX chain and the conversion between them.
//
// Stored form (the object image): 20-byte name, then the body; somewhere in the body the
// 200-byte base block, found by the bytes 00 00 14h, then the boxes back to back, then an info
// part that the chain classes pass on unread.
// Edit form (what the instrument exchanges for its chain edit buffer): one base block, whose
// offsets 2-201 are the stored base shifted by two and which carries the FX preset id of every
// box from offset 202, and one block per box, the stored box without its preset id.
//
// Multi-byte fields are big-endian. Nothing here reads beyond the block it is given.
namespace FXChainLayout {

inline constexpr int kNameLength = 20;
inline constexpr int kBaseSize = 200;           // stored base block
inline constexpr int kEditBaseSize = 234;       // edit base built from a stored image
inline constexpr int kBaseLocator = 0x14;       // first byte of every base block
inline constexpr int kStoredBoxCount = 199;     // in the stored base
inline constexpr int kEditBoxCount = 201;       // in the edit base
inline constexpr int kEditPresetIds = 202;      // edit base: preset id of box n at 202 + 2n
inline constexpr int kMaxBoxes = 16;
inline constexpr int kMaxBoxParams = 71;
inline constexpr int kModSlots = 15;
inline constexpr int kModFirst = 50;            // edit base: modulation slot n at 50 + 10n
inline constexpr int kModSize = 10;
inline constexpr int kStoredBoxHeader = 8;      // preset id, 2 bytes kept, algorithm, W
inline constexpr int kEditBoxHeader = 6;        // the same without the preset id

// Byte at pos read unsigned; 0 beyond the block.
int Byte(const QByteArray &block, qsizetype pos);
// Unsigned 16-bit big-endian word at pos; 0 when it does not fit in the block.
int Word(const QByteArray &block, qsizetype pos);
// A box parameter word: a raw value above 32000 stands for raw - 65536.
int SignedWord(int raw);
// A sign byte and a low byte: low - 256 when the top bit of the sign byte is set, else low.
int SignByteValue(int signByte, int lowByte);
// Writes v (-256..255) as sign byte and low byte; outside that range the upper bits are lost.
void PutSignByte(QByteArray &block, qsizetype pos, int v);

// First position p from 20 on where byte p is 14h and bytes p-1 and p-2 are 0; 0 when none.
int BaseOffset(const QByteArray &image);

// The boxes of a stored image. count is what the image really holds: the count of the base,
// limited to the 16 boxes the tables have and to the boxes that lie wholly inside the image;
// declared is the count as stored, so a reader can tell a malformed image.
struct Boxes
{
    int count = 0;
    int declared = 0;                               // box count byte as stored
    std::array<int, kMaxBoxes> offset{};            // start of box n in the image
    std::array<int, kMaxBoxes> length{};            // 8 + 2W
    std::array<int, kMaxBoxes> presetId{};
    int infoOffset = 0;                             // behind the last box; 0 without a base
};
Boxes WalkBoxes(const QByteArray &image);

// Edit form of the base block built from a stored image: 234 bytes, empty without a base.
QByteArray EditBase(const QByteArray &image);
// Box n of a stored image in edit form; empty when the image has no such box.
QByteArray EditBox(const QByteArray &image, const Boxes &boxes, int n);

// The parameter values of a box in edit form: the signed words from byte 6 + 2 * wordOffset
// on, each starting no later than three bytes before the block's end (so the last word of a
// block of exact length is not read), at most 71 of them.
int BoxParams(const QByteArray &editBox, int wordOffset, std::array<int, kMaxBoxParams> &values);

// The fields of an FX algorithm name record that the chain classes read (1-based positions
// 27-28 parameter count, 29-30 word offset, 31-34 category code).
struct AlgFields
{
    int params = 0;
    int wordOffset = 0;
    QByteArray category;    // empty when the code reads as the number 5
};
AlgFields ReadAlgRecord(const QByteArray &record);
// The decimal number that a text field begins with; 0 when it does not begin with a digit.
int LeadingNumber(const QByteArray &field);

}  // namespace FXChainLayout
