#pragma once
#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

class VyxClass;

// The whole-instrument data window's loaders: the user programs, setups, FX chains and algorithms
// of a whole-instrument file (.hvy) into the window's own object set, with every factory object
// flagged ROM, and the counts and lists of what the set holds.
namespace Loader_Functions {

// A file this short holds no objects.
inline constexpr qsizetype kSmallestFile = 501;

// What a load could not take: one line per record skipped, naming it and why.
struct LoadReport
{
    QStringList skipped;
};

// Programs and setups count by ID: 1-1023 are flagged factory and nothing of them is read; 1024-2047
// are read. FX chains (1-7000) and algorithms (1-2560) count by content: one is flagged factory
// exactly when it equals the factory set's object of its ID. Each ID is taken from its first
// record; a record that is not closed before the next one begins, is damaged, holds a section
// tag, stands a second time or carries an ID no file of its kind keeps is skipped and named in
// the report, and the records after it are still read; an empty record is skipped quietly and
// leaves its ID empty, a later record of that ID being a repeat. The target is expected fresh:
// nothing is cleared here.
void LoadTo_USER_Program_All(VyxClass &target, const QByteArray &section, LoadReport &report);
void LoadTo_USER_Setup_All(VyxClass &target, const QByteArray &section, LoadReport &report);
void LoadTo_USER_FXChain_All(
    VyxClass &target, VyxClass *factory, const QByteArray &section, LoadReport &report);
void LoadTo_USER_Alg_All(VyxClass &target, VyxClass *factory, const QByteArray &section, LoadReport &report);

// The first bank opener or closer of any kind inside a record's payload; empty when there is none.
// A whole-instrument file finds its sections by these tags, so a file holding such an object
// could not be read back.
QByteArray SectionTagIn(const QByteArray &payload);

// The bytes between the first bank opener of the kind and the first bank closer after it; empty
// when either is missing.
QByteArray Section(const QByteArray &file, int kind);

// All four kinds of a whole file: programs, setups, FX chains, algorithms.
LoadReport Load_ALL_User(VyxClass &target, VyxClass *factory, const QByteArray &file);

// The kind listed at a position of the window's kind selector: 0 setups ("Multi"), 1 programs,
// 2 FX chains, 3 algorithms (the four it offers), then 4 songs, 5 key maps, 6 samples, 7 shift
// patterns, 8 velocity patterns, 9 intonation tables; 0 for any other position.
int KindAt(qint64 index);
// The kind's highest ID (the loops over a kind run from 1 to it); 0 for a kind without a bound.
int Bound(int kind);
// How many objects of the kind the set holds; of setups, programs, FX chains and algorithms the
// factory-flagged ones are left out. 0 for FX presets or a code that is no kind.
qint64 Display_NofO(VyxClass &set, int kind);
// The objects counted, ascending: ID and the name the lists show (an algorithm "Alg 0012").
QList<QPair<int, QString>> UserObjects(VyxClass &set, int kind);
// One line per object counted, as UserObjects counts it: the ID in four digits, a blank and the
// name; an algorithm "0012 Alg 0012". Empty for FX presets or a code that is no kind.
QStringList DisplayObjElse(VyxClass &set, int kind);

}  // namespace Loader_Functions
