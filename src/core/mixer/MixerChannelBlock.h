#pragma once
#include <QByteArray>
#include <QString>
#include <QtGlobal>
#include <array>
#include <optional>
#include <vector>

// The mixer's byte format: the 100-byte channel block of one channel, and the mixer library
// record of all sixteen between "<VyxMixerCh0000" and ">VyxMixerCh0000" (1630 bytes), which is the
// whole of a .vmix file and of the all-channels clipboard.
namespace MixerChannelBlock {

inline constexpr int kBlockSize = 100;
inline constexpr int kTagSize = 15;
inline constexpr int kRecordSize = kTagSize + 16 * kBlockSize + kTagSize;  // 1630
// Only bytes 6-26 of a block carry anything a channel takes.
inline constexpr int kBlockUsed = 27;

// What a block holds of one channel: the program, the organ flag, the two send types (common
// parameters 176 and 177) and the values of the thirteen strip controls in strip order.
struct Channel
{
    int program = 0;
    bool organ = false;
    qint64 sendType1 = 0, sendType2 = 0;
    std::array<qint64, 13> values {};
};

QByteArray ChannelGet(int channel, const Channel &state);
// The channel a block holds; nullopt for a block shorter than the bytes it is read from.
std::optional<Channel> Decode(const QByteArray &block);

// "<VyxMixerCh" (open) or ">VyxMixerCh" (close) and the record number in four digits.
QByteArray Tag(int record, bool open);
QByteArray PackMixer(int record, const std::array<Channel, 16> &channels);

// The blocks of a record found in a text, channel 0 first. A text without the record's opening tag
// gives neither blocks nor a message. The closing tag is not read. A record cut short gives its
// blocks up to the first one that lacks a byte a channel takes (bytes 6-26), and the message that
// names the channels it lost.
struct Found
{
    std::vector<QByteArray> blocks;
    QString error;
};
Found FindRecord(const QByteArray &text, int record);

}  // namespace MixerChannelBlock
