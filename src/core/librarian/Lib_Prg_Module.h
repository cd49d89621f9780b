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
