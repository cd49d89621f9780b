#pragma once
#include <QString>
#include <array>
#include <memory>

#include "VyxProgClass.h"
#include "VyxSetupClass.h"

// The edit buffers of the instrument model and the category name tables.
namespace Program_Banks_Module {

inline constexpr int kChannels = 16;
// Program edit buffers by MIDI channel (channel 1 = entry 0); entry 16 stays empty.
inline std::array<std::unique_ptr<VyxProgClass>, kChannels + 1> VyxEDIT;
// The setup edit buffer.
inline std::unique_ptr<VyxSetupClass> VyxSET;

inline constexpr int kCategoryNames = 257;  // entries 0-256
inline constexpr int kCategoryRows = 31;  // sub-category rows 0-30
using CategoryNames = std::array<QString, kCategoryNames>;
inline CategoryNames CategoryPrg_M;
inline std::array<CategoryNames, kCategoryRows> CategoryPrg_S;
inline CategoryNames CategoryPrg_L;
inline CategoryNames CategorySet;

// --- Bank names and ranges: the one place that knows how program IDs group into banks.

// Short (at most three characters) and long names of a program bank index; empty for an index
// the table does not name.
QString BankNameSM(qint64 bank);
QString BankNameLG(qint64 bank);
// The bank a program label numbers an ID in: up to 2560 bank k holds 128k + 1 to 128k + 128 (bank
// 0 also 0), above that ID div 128.
qint64 DisplayBank(qint64 id);

struct IdRange
{
    qint64 first = 0;
    qint64 last = -1;
    qint64 count() const { return last - first + 1; }
    bool contains(qint64 id) const { return id >= first && id <= last; }
};
// What a bank button lists: bank n holds n * 128 + 1 to n * 128 + 128, except the expansion boards'
// factory ranges (25: 3200-3590, 28: 3700-3739), the General MIDI bank (32: 4096-4223) and its drum
// kits (33: 951-958).
IdRange BrowserBank(qint64 bank);
// The heading of a grid that lists a bank.
QString BrowserBankHeading(qint64 bank);
// The IDs a program bank file holds for a bank: n * 128 + 1 to n * 128 + 128, 4096-4223 for bank 32.
IdRange FileBank(qint64 bank);
inline constexpr qint64 kGeneralMidiBank = 32;

// Category names by the stored bytes; empty where the tables have no entry (main categories above
// the sub-category rows, bytes from files or the instrument).
QString CategoryMainName(qint64 main);
QString CategorySubName(qint64 main, qint64 sub);

// The program edit buffer of a channel 0-15; throws std::out_of_range for any other channel or
// before the model exists.
VyxProgClass &EditBuffer(int channel);

// True when the channel's edit buffer holds an organ program, whose layer only the organ window
// shows; false for a channel outside 0-15 or without a buffer.
inline bool HoldsOrganProgram(qint64 channel)
{
    return channel >= 0 && channel < kChannels && VyxEDIT[size_t(channel)] && VyxEDIT[size_t(channel)]->Qrnon;
}

}  // namespace Program_Banks_Module
