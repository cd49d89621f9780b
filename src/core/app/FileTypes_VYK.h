#pragma once
#include <iterator>
#include <memory>

#include "FileType.h"

// The sixteen kinds of file in which the editor keeps instrument data. Built and registered once
// at start-up; each accessor returns its shared type, or null before the build.
namespace FileTypes_VYK {

struct Entry
{
    const char *entry;       // accessor name
    const char *name;        // the type's Name
    const char *extension;   // its one extension, with the leading dot
    int dialogKind;          // the kind under which the file dialogs use it
};

inline constexpr Entry kTypes[] = {
    {"ApplicationHalvornehvy", "VyxK All Data", ".hvy", 7},
    {"ApplicationHalvornevpb", "VyxK Program Bank", ".vpb", 10},
    {"ApplicationHalvornevpr", "VyxK Program", ".vpr", 13},
    {"ApplicationHalvornevab", "VyxK Algorithm Bank", ".vab", 1},
    {"ApplicationHalvornevxb", "VyxK FX Chain Bank", ".vxb", 3},
    {"ApplicationHalvornevfx", "VyxK FX Chain", ".vfx", 5},
    {"ApplicationHalvornevsb", "VyxK Setup Bank", ".vsb", 15},
    {"ApplicationHalvornevss", "VyxK Setup", ".vss", 16},
    {"ApplicationHalvornevag", "VyxK Algorithm", ".vag", 2},
    {"ApplicationHalvornevxf", "VyxK FX Preset Bank ", ".vxf", 4},   // the name ends in a space
    {"ApplicationHalvorneQrn", "VyxK Qrn Program", ".qrn", 6},
    {"ApplicationHalvornevly", "VyxK Program Layer", ".vly", 11},
    {"ApplicationHalvornevprl", "VyxK Program Library", ".vprl", 12},
    {"VyxMixerLibraryvmix", "VyxK Mixer Library", ".vmix", 8},
    {"VyxSetupArrangement", "VyxK Setup Arrangement", ".vstp", 14},
    {"VyxProgramArrangement", "VyxK Program Arrangement", ".vprg", 9},
};
inline constexpr int kTypeCount = int(std::size(kTypes));

// Builds the sixteen types in table order and registers each.
void _Initialize();

// The type of a row of the table (0-15); null before the build or for another row.
FileType *Type(int row);

FileType *ApplicationHalvornehvy();
FileType *ApplicationHalvornevpb();
FileType *ApplicationHalvornevpr();
FileType *ApplicationHalvornevab();
FileType *ApplicationHalvornevxb();
FileType *ApplicationHalvornevfx();
FileType *ApplicationHalvornevsb();
FileType *ApplicationHalvornevss();
FileType *ApplicationHalvornevag();
FileType *ApplicationHalvornevxf();
FileType *ApplicationHalvorneQrn();
FileType *ApplicationHalvornevly();
FileType *ApplicationHalvornevprl();
FileType *VyxMixerLibraryvmix();
FileType *VyxSetupArrangement();
FileType *VyxProgramArrangement();

}  // namespace FileTypes_VYK
