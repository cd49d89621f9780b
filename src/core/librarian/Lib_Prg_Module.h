#pragma once
#include <QByteArray>

// The program library.
namespace Lib_Prg_Module {

// The library has been used in this run; shut-down saves it only then.
inline bool LIB_PRG_On = false;

// The whole library as text (categories in order, one tagged record per entry).
inline QByteArray F_Collect_Library_Program() { return {}; }

}  // namespace Lib_Prg_Module
