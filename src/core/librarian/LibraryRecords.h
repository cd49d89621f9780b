#pragma once
#include <QByteArray>
#include <QHash>
#include <QList>
#include <QMap>
#include <QSet>
#include <QString>
#include <QStringList>

#include "Lib_Prg_Module.h"

// The records of the program library file as they are cut from its text, in either form: the tags
// that frame them, what a reading takes and what it names as left out. Shared by the current form's
// cut (LibraryRecords.cpp), the earlier form's (LibraryEarlierRecords.cpp) and the loads and the
// salvage built on them (Lib_Prg_LibraryFile.cpp); nothing outside the library file uses it.
namespace Lib_Prg_Module::LibraryRecords {

inline constexpr char kOpener[] = "<VyxPr_Lib";
inline constexpr char kCloser[] = "VyxPr_Lib>";
inline constexpr char kOldOpener[] = "<VyxPrgLib";
inline constexpr char kOldCloser[] = "VyxPrgLib>";
inline constexpr int kTag = 10;
inline constexpr int kIndexDigits = 5;

QString indexText(qint64 index);

// What a record's tags frame: the bytes between its opener with its index and its closer, and
// where the two stand. The earlier form's bytes are a program record, the current form's an image.
struct Framed
{
    QByteArray payload;
    qsizetype at;
    qsizetype close;
    bool earlier;
};

// A record left out, or a tag that no record accounts for: its words, where its tag stands (-1
// for a record that left no tag) and the indexes it stands for.
struct Problem
{
    QString text;
    qsizetype at;
    QList<int> names;
};

struct Records
{
    QMap<int, Framed> framed;  // by index
    QList<Problem> problems;
    // Indexes that a damaged record, named already, stands for: they are not named again as missing.
    QSet<int> named;

    void leaveOut(const QString &text, qsizetype at, const QList<int> &names = {})
    {
        for (const int index : names)
            named << index;
        problems.append({ text, at, names });
    }
    QStringList texts() const
    {
        QStringList out;
        for (const Problem &p : problems)
            out << p.text;
        return out;
    }
};

// The tags of a form in file order: every opener, with an index or not, and the closers with an
// index, both also by index. Found once, they make every search of the readers a look-up, so that
// no file, however its tags are strewn, makes a reader search it over and over.
struct Tags
{
    QList<qsizetype> openers;
    QHash<int, QList<qsizetype>> openersOf;
    QList<qsizetype> closers;
    QHash<int, QList<qsizetype>> closersOf;
};

// A record whose index digits run on alike behind both tags: five of them are its index and the
// rest begins its image, or it is a record of a longer index, whose image was cut with the rest of
// it at its front. Which of the two it is, the other records of the file tell.
struct LongIndex
{
    qsizetype problem;  // its entry in the problems, until it is known to be whole
    int index;  // by its first five digits
    Framed record;  // by its first five digits
};

Tags tagsOf(const QByteArray &text, const char *opener, const char *closer);
qsizetype placeFrom(const QList<qsizetype> &positions, qsizetype from);
qsizetype firstFrom(const QList<qsizetype> &positions, qsizetype from);
qsizetype closerOfUnindexed(const Tags &t, qsizetype pos);
void nameUnopened(Records &r, const QByteArray &text, const Tags &t, const QSet<qsizetype> &accounted);
void settleLongIndexes(Records &r, QList<LongIndex> &longIndexes);
void takeRecord(Records &r, QList<LongIndex> &longIndexes, const QByteArray &text, qsizetype pos, int index,
    qsizetype start, qsizetype close, bool earlier);
void nameGaps(Records &r);
QString noIndex(qsizetype pos);
QString notClosed(int index, qsizetype pos);
QString endsWithAnothersCloser(int index, qsizetype pos, int closed);

// Where a payload of the earlier form begins: behind its opener and index, or behind an opener
// that has lost its index.
qsizetype earlierPayloadStart(const QByteArray &text, qsizetype opener);

// An earlier-form record: its opener and the closer of its own index.
struct Span
{
    qsizetype at;
    qsizetype close;
};

// What the search for the earlier form's whole records finds: the records, in file order; by
// opener, why the span from it to the first closer of its index is none, where that span was tried;
// and by record, the openers of the records it runs over.
struct EarlierSearch
{
    QList<Span> records;
    QHash<qsizetype, QString> refused;
    QHash<qsizetype, QList<qsizetype>> overrun;
};
EarlierSearch searchEarlierRecords(const QByteArray &text, const Tags &t);

// The two forms' cuts of a whole text.
Records cutRecords(const QByteArray &text);
Records cutEarlierRecords(const QByteArray &text);

// The program of an earlier-form record, or a problem naming it.
bool readEarlier(ObjProgramClass &program, const QByteArray &payload, int index, QStringList &problems);

}  // namespace Lib_Prg_Module::LibraryRecords
