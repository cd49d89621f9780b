#pragma once
#include <QByteArray>
#include <QtGlobal>
#include <functional>

// The program chooser window. ShowMe(mode text, number, current value) opens it; "Szone" with a
// zone number chooses that setup zone's program. The window installs it; until it does, nothing
// opens.
namespace ProgSelect {

inline std::function<void(const QByteArray &mode, qint64 number, qint64 value)> ShowMe;

}  // namespace ProgSelect
