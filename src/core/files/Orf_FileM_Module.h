#pragma once
#include <QByteArray>
#include <QString>
#include <QStringList>

// The file dialogs of every data file: a dialog kind (1-22) selects the file type, its title and
// default extension; the user's choice comes through UserInterface's file choice, and the file is
// read or written whole.
namespace Orf_FileM_Module {

// Larger than any data file the editor writes; a bigger file is not one of ours.
inline constexpr qint64 kLargestFile = qint64(1) << 30;

// The text of the last dialog: the file read by an open, the text written by a save. Kept for the
// callers outside the data files; the file operations keep their own text.
inline QByteArray FILEMANData;
inline QString FILEMANFileName;
inline QString FILEMANDialogTitle;
inline QString DefExt;

struct DialogKind
{
    int kind;
    const char *name;  // the file type's display name
    const char *extension;  // the file type's extension
    const char *defaultExt;  // added to saved names
};
// The dialog kind's row; null outside 1-22.
const DialogKind *Kind(int kind);

// Open (mode 1) or save (mode 2) through the dialog of a kind: an open leaves the file in
// FILEMANData, a save writes FILEMANData. True when read or written.
bool SetFileDial(int kind, int mode, const QString &name);
bool SetFileDial_VYK(int kind, int mode, const QString &name);

// The dialog's own steps, for the file operations: the user picks a file of the kind to open
// (path empty on cancel); text is the file's bytes.
bool Open(int kind, QByteArray &text, QString &path);
// The user picks where to save (the suggested name offered without wildcards); the default
// extension is added unless the name ends in a known one. Writes the text; false on cancel or failure.
bool Save(int kind, const QString &suggested, const QByteArray &text);
// The path the user picks in the save dialog of a kind, as Save takes it; empty on cancel.
QString ChooseSave(int kind, const QString &suggested);
// Writes a whole file; a failure is told to the user, naming the file.
bool WriteFile(const QString &path, const QByteArray &text);

// A file operation's read: through the open dialog of the kind when asked or when the path is
// empty, otherwise the file at the path. text gets the bytes and name the file's name for
// messages; false when the dialog was cancelled or there is nothing to read.
bool ReadChosen(int kind, bool showDialog, const QString &path, QByteArray &text, QString &name);
// A file operation's write: through the save dialog of the kind (path as the suggested name) when
// asked or when the path is empty, otherwise to the path.
bool WriteChosen(int kind, bool showDialog, const QString &path, const QByteArray &text);
// The path WriteChosen writes to, chosen before the text is made (a writer that keeps what the
// file held reads it first); empty when the dialog was cancelled.
QString WritePath(int kind, bool showDialog, const QString &path);
// Tells the user that a file was refused and why; nothing of it was taken.
void Refuse(const QString &name, const QString &why);

// "Load " or "Save " + display name (+ " As..." for a save).
QString Title(int kind, int mode);
// The dialog filter: display name and the patterns of the kind's extensions.
QStringList Filters(int kind);
// The path a chosen save name becomes.
QString SavedPath(int kind, const QString &chosen);

// A file's whole bytes; empty when it is missing, empty or unreadable.
QByteArray Load_File(const QString &path);
// The same, telling a file that cannot be read (false) from an empty one (true, no bytes).
bool ReadWholeFile(const QString &path, QByteArray &bytes);
// The first occurrence of each of / \ , . ; : ' ' ? * blanked, in that order.
QString GetRidOdWildCh(const QString &name);
// True for the extension of one of the editor's file types.
bool CheckExtensions(const QString &text);

}  // namespace Orf_FileM_Module
