#pragma once
#include <QByteArray>
#include <QString>
#include <optional>

// Template files on disk: which names the dialogs accept, reading a file whole and writing one
// safely.
namespace KitFiles {

inline constexpr auto kExtension = ".vyt";
// Files shorter than this hold no template and are left alone.
inline constexpr qint64 kShortest = 10;

// The path chosen in the open dialog when it ends in ".vyt" (any letter case); empty otherwise.
QString AcceptedLoadName(const QString &path);
// The path chosen in the save dialog, with ".vyt" appended unless it ends so already.
QString SaveName(const QString &path);

// The whole file as raw bytes; empty for a missing or empty file, nothing for one that cannot be
// opened for reading.
std::optional<QByteArray> Kit_Open_File(const QString &path);
// Replaces the file with one holding exactly the text; the old file stays whole until the new
// one is complete. False when it could not be written.
bool Kit_Save_File(const QString &path, const QByteArray &text);

}  // namespace KitFiles
