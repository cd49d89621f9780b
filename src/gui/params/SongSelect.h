#pragma once
#include <QString>
#include <QtGlobal>
#include <functional>

// The song chooser window. ShowMe(mode, a, b, c, d) opens it, not modally: with mode "MSTS" a
// chosen song is sent as master parameter 32 ("Default Sequence"), whatever its ID, and not kept
// among the master page's values; with "PRGR" (channel, zone, ...) it picks the song of a
// channel's program.
// The window installs it; until it does, nothing opens.
namespace SongSelect {

inline std::function<void(const QString &mode, qint64 a, qint64 b, qint64 c, qint64 d)> ShowMe;

}  // namespace SongSelect
