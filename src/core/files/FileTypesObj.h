#pragma once
#include <array>
#include <iterator>
#include <memory>

#include "app/FileType.h"

// The file types of the bank data of key maps, songs, patterns, intonation tables and samples.
namespace FileTypesObj {

inline constexpr const char *kTypes[][2] = {
    {"Key Map Bank Data", ".hmap"},       {"Song Bank Data", ".hsng"},
    {"Shift Pattern Bank Data", ".hspb"}, {"Velocity Pattern Bank Data", ".hvsb"},
    {"Intonation Bank Data", ".hint"},    {"Sample Bank Data", ".hsmp"},
};
inline std::array<std::unique_ptr<FileType>, std::size(kTypes)> types;

// Builds the six types in order and registers each.
inline void _Initialize()
{
    for (size_t row = 0; row < std::size(kTypes); ++row) {
        auto type = std::make_unique<FileType>();
        type->SetName(QString::fromLatin1(kTypes[row][0]));
        type->SetExtensions(QString::fromLatin1(kTypes[row][1]));
        type->SetImported(true);
        type->FilterText();
        types[row] = std::move(type);
    }
}

inline FileType *KeyMapBankData() { return types[0].get(); }
inline FileType *SongBankData() { return types[1].get(); }
inline FileType *ShiftPatternBankData() { return types[2].get(); }
inline FileType *VelocityPatternBankData() { return types[3].get(); }
inline FileType *IntonationBankData() { return types[4].get(); }
inline FileType *SampleBankData() { return types[5].get(); }

}  // namespace FileTypesObj
