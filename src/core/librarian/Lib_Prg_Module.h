#pragma once
#include <QByteArray>

// The program library.
namespace Lib_Prg_Module {

// The library has been used in this run; shut-down saves it only then.
inline bool LIB_PRG_On = false;

// The library in memory holds what the user's library file held at start-up (or there was no
// such file). Only then may shut-down write it over that file: a library that was never read
// from it would replace the user's library by an empty one. Set by the library's loader; nothing
// loads the library yet, so it stays false.
inline bool LIB_PRG_Loaded = false;

// The whole library as text (categories in order, one tagged record per entry).
inline QByteArray F_Collect_Library_Program() { return {}; }

}  // namespace Lib_Prg_Module

#include <array>
#include <vector>

#include "model/ObjProgramClass.h"

// The library's programs: one row of images per category (rows 0-25; the librarian shows 0-20).
namespace Lib_Prg_Module {

inline constexpr int kRows = 26;
inline constexpr int kShownRows = 21;
inline constexpr int kRowEntries = 32001;  // positions 0-32000

inline std::array<std::vector<ObjProgramClass>, kRows> LIB_PRG;
// The number of entries of each row.
inline std::array<int, kRows> LIB_PRG_SIZE {};
// The category row the librarian shows (0-20).
inline int Cur_LPrgCat = 0;

// Appends a copy of the image to a row, as an entry of its own with that category; false when the
// row is outside the shown rows or full.
inline bool Append(int row, const ObjProgramClass &image)
{
    if (row < 0 || row >= kShownRows || LIB_PRG_SIZE[size_t(row)] >= kRowEntries)
        return false;
    ObjProgramClass entry;
    entry.CopyFrom(image.DATA);
    entry.ReCatM(row);
    LIB_PRG[size_t(row)].push_back(entry);
    LIB_PRG_SIZE[size_t(row)] = int(LIB_PRG[size_t(row)].size());
    return true;
}

// Adds a copy of a program image at the end of its category's list; an image without data is left
// out, and an equal entry already there is not looked for. The library file is not read first: the
// library's loader is not built yet, so the library starts empty in every run.
inline void Add_Program_To_Lib(const ObjProgramClass &image, qint64 category)
{
    if (!image.OK())
        return;
    LIB_PRG_On = true;
    Append(int(category), image);
}

}  // namespace Lib_Prg_Module
