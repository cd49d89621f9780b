#pragma once
#include <QtGlobal>
#include <functional>

// The intonation-table selector window. ShowMe(mode) opens it modally; with mode 14 a chosen
// table becomes master parameter 12 ("Intonation"). Install puts in the window.
namespace PatIntEdit {

inline std::function<void(qint64 mode)> ShowMe;

void Install();

}  // namespace PatIntEdit
