#pragma once
#include <QtGlobal>
#include <functional>

// The intonation-table selector window. ShowMe(mode) opens it modally; with mode 14 a chosen
// table becomes master parameter 12 ("Intonation"). The window installs it; until it does,
// nothing opens.
namespace PatIntEdit {

inline std::function<void(qint64 mode)> ShowMe;

}  // namespace PatIntEdit
