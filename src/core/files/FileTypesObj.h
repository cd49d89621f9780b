#pragma once
#include "app/FileType.h"

// The file types of the bank data of key maps, songs, patterns, intonation tables and samples:
// documents the editor opens, created at start-up before the editor's own types.
namespace FileTypesObj {

struct Entry
{
    const char *name;
    const char *extension;
};

inline constexpr Entry kTypes[] = {
    { "Key Map Bank Data", ".hmap" },
    { "Song Bank Data", ".hsng" },
    { "Shift Pattern Bank Data", ".hspb" },
    { "Velocity Pattern Bank Data", ".hvsb" },
    { "Intonation Bank Data", ".hint" },
    { "Sample Bank Data", ".hsmp" },
};

// Builds and registers the six types in the order of the table.
void _Initialize();

FileType *KeyMapBankData();
FileType *SongBankData();
FileType *ShiftPatternBankData();
FileType *VelocityPatternBankData();
FileType *IntonationBankData();
FileType *SampleBankData();

}  // namespace FileTypesObj
