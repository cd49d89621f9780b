#pragma once
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <array>
#include <functional>
#include <vector>

#include "model/ObjProgramClass.h"

// The program library: programs kept on disk outside the instrument, one row of images per main
// program category, read from and written to the library file (".vprl"; the editor's own copy is
// "hvy.vprl" in the preferences folder).
namespace Lib_Prg_Module {

inline constexpr int kRows = 26;
inline constexpr int kShownRows = 21;  // categories 0-20; rows 21-25 are never listed or saved
inline constexpr int kRowEntries = 32001;  // positions 0-32000

// The library's programs; LIB_PRG[c][k] for k below LIB_PRG_SIZE[c] are category c's entries.
inline std::array<std::vector<ObjProgramClass>, kRows> LIB_PRG;
// The number of live entries of each row; positions past it mean nothing.
inline std::array<int, kRows> LIB_PRG_SIZE {};
// The category row the librarian shows (0-20).
inline int Cur_LPrgCat = 0;
// 1 while the librarian window is open; only then do library changes reach it.
inline qint64 Win_Lib = 0;

// The library has been used in this run; shut-down saves it only then.
inline bool LIB_PRG_On = false;

// The library in memory holds what the user's library file held (or there was no such file).
// Only then may shut-down write it over that file: a library that was never read from it would
// replace the user's library by a smaller one. Set by a successful read of the preferences file.
inline bool LIB_PRG_Loaded = false;

// The librarian window's refreshes, registered by that window while it is open (ViewRegistry):
// all counts and the shown category after a read; one category after an add (its list when
// shown, else its count label).
class LibraryView
{
public:
    virtual ~LibraryView() = default;
    virtual void RefreshAll() = 0;
    virtual void RefreshCategory(int category) = 0;
};
// The open librarian window's refreshes; a window the core believes open and nobody registered
// is reported as missing.
void RefreshAll();
void RefreshCategory(int category);

// Empties the library and puts every state back to its start (the librarian's new library,
// tests).
void Reset();

// Appends a copy of the image to a row, as an entry of its own with that category; false when the
// row is outside the shown rows or full, the library is full, or the image cannot be kept
// (ImageRefusal); `why` then says which, in words for the user ("it holds 40 bytes, ...").
bool Append(int row, const ObjProgramClass &image, QString *why = nullptr);

// The number of programs the library holds, over all rows.
int Entries();

// The three adders. Libra_Program_AddItem: no duplicate in the category, image of 100 bytes or
// more; puts the library in use and refreshes the window. Add_Program_To_Lib: reads the
// preferences library first while the library is not in use, then adds any non-empty image.
// AddPresetToLibLg: no duplicate, non-empty image; leaves the in-use flag and the window alone.
// An empty image is passed over without a word. An image the library file could not give back
// (ImageRefusal), or one past the library's room, is refused by all three with a message naming
// the program.
void Libra_Program_AddItem(const ObjProgramClass &program, qint64 category);
void Add_Program_To_Lib(const ObjProgramClass &program, qint64 category);
void AddPresetToLibLg(const ObjProgramClass &program, qint64 category);

// True when the category holds an entry of the same name and byte-identical image.
bool Already_In_Lib(const ObjProgramClass &program, qint64 category);

// The library never holds factory programs.
inline bool is_ROM(qint64)
{
    return false;
}

// The library file. A record is "<VyxPr_Lib" + the index in five digits + the raw image +
// "VyxPr_Lib>" + the same five digits; indexes run from 00000 to at most 32000, across categories
// 0-20. The earlier form has the tags "<VyxPrgLib"/"VyxPrgLib>" around a tagged program record.
inline constexpr int kShortestLibrary = 100;
inline constexpr int kShortestImage = 31;  // up to and including the category byte (byte 30)
inline constexpr int kLibraryEntries = 32001;  // what one file's indexes can number

// Why an image cannot be kept in the library so that its file gives it back, in words for the
// user; empty when it can. Too short to carry its category byte, or holding the closing or the
// opening tag with an index.
QString ImageRefusal(const QByteArray &image);

// The whole library as file text; empty for an empty library. A library whose records come to
// fewer than kShortestLibrary bytes (one short program) is followed by spaces up to that length,
// which the readers pass over, so that the text is read back as a library.
QByteArray F_Collect_Library_Program();

// Appends the records of a library text to the library, in index order, each under the category
// its image carries; a category byte above 20 files the program under 0 with its bytes as they
// are. A library is taken whole or not at all: a record without its index or its closing tag, one
// whose closing index differs from its opening one, an index of more than five digits, an index
// twice or beyond 32000, a missing index, an image the library cannot keep, or more
// programs than the library has room for refuses the text, and `problems` names each fault
// found (also the diagnostics log); nothing changes then. False for a refused text or one under
// 100 bytes; otherwise the library is in use afterwards and the window is refreshed. A text is
// the earlier form when an earlier-form opener comes before any current one; the whole records of
// the other form that lie outside its own are its records as well.
bool F_Load_Library_Program(const QByteArray &text, QStringList *problems = nullptr);
bool F_Load_Library_Program_old(const QByteArray &text, QStringList *problems = nullptr);

// Appends every whole record of a library text (current or earlier form) to the library, as the
// readers file them, and leaves out the others: a record that is not whole, stands twice, has an
// index beyond 32000 or of more than five digits, an image the library cannot keep, or no room.
// Where the text read in its own form leaves records out, the whole records that the other form's
// tags frame are taken as well (one changed byte in an opener reads a record, or the whole file, as
// the other form). `leftOut` names each record left out and each index missing. Returns how many
// programs were taken; with any, the library is in use and the window is refreshed.
int F_Salvage_Library_Program(const QByteArray &text, QStringList &leftOut);

// The user's message for a library text that was refused, naming the file and its faults.
QString RefusalMessage(const QString &fileName, const QStringList &problems);
// The user's message for a library text of which only the whole records were taken.
QString SalvageMessage(const QString &fileName, int taken, const QStringList &leftOut);

// The bytes between the first opener and the first closer found after it; empty when either is
// missing.
QByteArray F_GET_DATA_FROM_FILE(const QByteArray &opener, const QByteArray &closer, const QByteArray &text);

// The preferences library file and its first read: reads it while the library is not in use and
// marks the library loaded when the file held a library, was under 100 bytes (empty included) or
// was not there at all; a file too short to be a library is left in place without a word. A file
// that cannot be read whole is moved aside (".damaged") as it is, so that shut-down writes a new
// library beside it instead of over it, and its whole records are still taken; the message names
// what was left out. One that cannot be moved keeps the library unloaded.
QString PreferencesLibraryPath();
bool Load_Preferences_Library();

// The load command's read of a library file the user chose, added to the library held: a whole
// one without a word; of a damaged one every whole record, with a message naming what was left
// out (or that nothing was loaded). The file itself is never touched. False when nothing of a
// damaged file could be taken.
bool Load_Library_File(const QByteArray &text, const QString &fileName);

}  // namespace Lib_Prg_Module
