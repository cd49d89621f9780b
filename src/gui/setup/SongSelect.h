#pragma once
#include <QString>
#include <QtGlobal>
#include <functional>

// The song chooser window. ShowMe(context, channel, zone, and two further numbers) opens it for a
// context ("PRGR": the song of a channel's program). The window installs it; until it does,
// nothing opens.
namespace SongSelect {

inline std::function<void(const QString &context, qint64 channel, qint64 zone, qint64 a, qint64 b)> ShowMe;

}  // namespace SongSelect
