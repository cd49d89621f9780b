/*
 * Fills an array of owned file types from the kTypes table and hands out plain pointers into it by
 * row number. The named accessors are fixed row numbers, so moving or inserting a row in kTypes
 * means renumbering them here too.
 */
#include "FileTypes_VYK.h"

#include <array>

namespace FileTypes_VYK {

namespace {
std::array<std::unique_ptr<FileType>, kTypeCount> types;
}  // namespace

void _Initialize()
{
    // A second run would destroy the types built by the first, and pointers already handed out
    // would dangle.
    for (int row = 0; row < kTypeCount; ++row)
        types[row] = FileType::Imported(kTypes[row].name, kTypes[row].extension);
}

FileType *Type(int row) { return row >= 0 && row < kTypeCount ? types[row].get() : nullptr; }

FileType *ApplicationHalvornehvy() { return Type(0); }
FileType *ApplicationHalvornevpb() { return Type(1); }
FileType *ApplicationHalvornevpr() { return Type(2); }
FileType *ApplicationHalvornevab() { return Type(3); }
FileType *ApplicationHalvornevxb() { return Type(4); }
FileType *ApplicationHalvornevfx() { return Type(5); }
FileType *ApplicationHalvornevsb() { return Type(6); }
FileType *ApplicationHalvornevss() { return Type(7); }
FileType *ApplicationHalvornevag() { return Type(8); }
FileType *ApplicationHalvornevxf() { return Type(9); }
FileType *ApplicationHalvorneQrn() { return Type(10); }
FileType *ApplicationHalvornevly() { return Type(11); }
FileType *ApplicationHalvornevprl() { return Type(12); }
FileType *VyxMixerLibraryvmix() { return Type(13); }
FileType *VyxSetupArrangement() { return Type(14); }
FileType *VyxProgramArrangement() { return Type(15); }

}  // namespace FileTypes_VYK
