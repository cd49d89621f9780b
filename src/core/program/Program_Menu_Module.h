#pragma once
#include <QByteArray>
#include <QList>
#include <QString>
#include <QtGlobal>

class VyxProgClass;

// The File and Edit menus of the program-common window and the organ window: their rows, made
// afresh from the program and the clipboards at every call, and the commands that need no window.
namespace Program_Menu_Module {

// One row: "-" is a separator; tag 0 is no command (an empty row stands for a paste with
// nothing to paste).
struct MenuRow
{
    QString text;
    int tag = 0;
    bool operator==(const MenuRow &) const = default;
};

// Tags of the commands.
enum FileTag { kSaveArrangement = 1, kLoadArrangement = 2, kInitialProgram = 3 };
enum EditTag { kCopyCommon = 1, kPasteCommon = 2, kCopyProgram = 3, kPasteProgram = 4, kAddToLibrary = 10 };

// The program the initial program command selects.
inline constexpr int kInitialProgramId = 999;

QList<MenuRow> FileRows(const QByteArray &programName);
QList<MenuRow> EditRows(const QByteArray &programClip, const QByteArray &commonClip);
QList<MenuRow> QrnFileRows(const QByteArray &programName);
QList<MenuRow> QrnEditRows(const QByteArray &programClip);

// The name a program-common clip carries (up to its first NUL, blanks trimmed).
QByteArray CommonClipName(const QByteArray &commonClip);

// Reads a program clipboard entry (the 20-byte name and category byte, then the record), whether
// it was copied from an edit buffer or from the stored banks. False when it holds no program.
bool ReadProgramClip(const QByteArray &entry, VyxProgClass &program);

// Flags the program-common window and the organ window read at their next activation: set while
// their File menu is up, so returning from it (or from a file dialog it opened) does not ask the
// instrument for the program again. A dismissed menu clears them.
inline bool PrgCOMM_NoDump = false;
inline bool QrnWin_NoDump = false;

// Edit commands on a channel's edit buffer.
// The program clipboard's entry sent whole into the channel's edit buffer; nothing without one.
void PasteProgram(qint64 channel);
// A program clipboard entry sent whole into the channel's edit buffer, read from either form the
// clipboard holds (an edit buffer's sections or a stored image); nothing for an empty entry.
void PasteProgramEntry(const QByteArray &entry, qint64 channel);
// The channel's common block (as the page holds it) becomes the program-common clipboard.
void CopyProgramCommon(qint64 channel);
// The program-common clipboard sent into the channel's edit buffer, keeping the channel's own
// program name and layer count; nothing when the clipboard is empty.
void PasteEditProg(qint64 channel);

}  // namespace Program_Menu_Module
