#pragma once
#include <QtGlobal>
#include <functional>

// The intonation-table selector window. ShowMe(mode) opens it modally; with mode 14 a chosen
// table becomes master parameter 12 ("Intonation"). Install puts in its stand-in: the window is
// not built yet, so the request is noted in the diagnostics log.
namespace PatIntEdit {

inline std::function<void(qint64 mode)> ShowMe;

void Install();

}  // namespace PatIntEdit
