/*
 * Builds one file type per kTypes row and lends each out as a raw pointer, null until _Initialize
 * has run.
 */
#include "FileTypesObj.h"

#include <array>
#include <iterator>
#include <memory>

namespace FileTypesObj {

namespace {
std::array<std::unique_ptr<FileType>, std::size(kTypes)> types;
}  // namespace

void _Initialize()
{
    // Running this again destroys the earlier types, so pointers already handed out would dangle.
    for (size_t row = 0; row < std::size(kTypes); ++row)
        types[row] = FileType::Imported(kTypes[row].name, kTypes[row].extension);
}

FileType *KeyMapBankData()
{
    // The index is the row in kTypes, so reordering that table means renumbering these accessors.
    return types[0].get();
}
FileType *SongBankData()
{
    return types[1].get();
}
FileType *ShiftPatternBankData()
{
    return types[2].get();
}
FileType *VelocityPatternBankData()
{
    return types[3].get();
}
FileType *IntonationBankData()
{
    return types[4].get();
}
FileType *SampleBankData()
{
    return types[5].get();
}

}  // namespace FileTypesObj
