#pragma once
#include <QByteArray>
#include <QString>
#include <QtGlobal>

// The editor's folders, its settings file, the recent-files log, the whole-file writers and the
// fixed-width name helpers that object names pass through.
namespace MacModule {

// Folder of the application; the data folder "VyxK Data" lives in it. Ends with a separator.
inline QString app_App_Path;
// The user's preferences folder: settings files, recent-files log, program library. Ends with a separator.
inline QString app_pref_path;
// File name of the settings file in the preferences folder.
inline QString INI_FILE;
// True on every platform but Windows: selects the macOS variant of a step that has two.
inline bool MACX = false;
// What the start-up gives MACX on the platform the editor was built for.
#ifdef Q_OS_WIN
inline constexpr bool StartUpMACX = false;
#else
inline constexpr bool StartUpMACX = true;
#endif
// True only on macOS, whose own interface supplies what the editor leaves out there (the window's
// full-screen menu among them). MACX cannot tell it: it is true on every platform but Windows.
#ifdef Q_OS_MACOS
inline constexpr bool RunsOnMacOS = true;
#else
inline constexpr bool RunsOnMacOS = false;
#endif
// Never changed; windows give themselves a dark background only when it is true.
inline bool FLICKER = false;

// File name of the recent-files log. The carriage return belongs to the name on disk.
inline const QString kFileHistoryName = QStringLiteral("vyxfiles.log\r");

// The folder part of a file path: everything up to and including the last separator;
// empty when the path holds none.
QString FolderOfPath(const QString &path, QChar separator);

// Finds the application folder and the preferences folder and sets both paths together.
void GetSystemFolders();
// "R" reads the recent-files log into Declaration_Module::Vyx_File_Hist, "W" writes it back;
// any other mode does nothing. Errors are dropped.
void FileHistory(const QString &mode);

// Writes a whole file: exactly these bytes, replacing whatever was there. False on any failure.
// The bytes go to a temporary file beside it first ("<name>.vyx-save-XXXXXX.tmp"), renamed over
// the file once whole.
bool Save_File(const QString &path, const QByteArray &data);
// The temporary file name a save of that path writes to, with the six X's to fill.
QString SaveTemporaryTemplate(const QString &path);
// Whether a file name is that of a save's temporary for the file named target (names, not paths).
bool IsSaveTemporaryOf(const QString &name, const QString &target);
// Writes a whole file into a folder of the application folder, creating the folder when missing.
bool Save_File_Folder(const QString &folder, const QString &name, const QByteArray &data);

// The string becomes exactly n bytes: padded with zero bytes, or cut.
void NameStrN(QByteArray &s, qint64 n);
// The string becomes exactly n bytes: padded with spaces, or cut.
void NameStr(QByteArray &s, qint64 n);
// The 18-byte name field of object-transfer messages: at most 16 name bytes, then zero bytes.
QByteArray FixName(const QByteArray &name);
// Replaces the b bytes of s from 1-based position a by the first b bytes of t; does nothing
// when s is shorter than t or than a.
void MidStr(QByteArray &s, qint64 a, qint64 b, const QByteArray &t);

}  // namespace MacModule
