#pragma once
#include <QList>
#include <QString>
#include <QtGlobal>
#include <functional>

// The key maps the key-map selector offers per instrument category: 26 fixed lists that sort the
// instrument's key maps 1-899 into families, in the order the instrument's own manual lists them,
// and two lists made from the store every time ("User": named key maps 1-2560 in no fixed list,
// "Other...": named key maps 2561-5120).
namespace KeyMapLists {

inline constexpr qint64 kLastUser = 2560;
inline constexpr qint64 kLastKeyMap = 5120;

// The name of the key map stored under an ID ("" where none is stored).
using NameOf = std::function<QString(qint64 id)>;

// The category texts with a list of their own, in the selector's order of tests: the 26 fixed
// ones, then "User" and "Other...".
QList<QString> CategoryNames();
// The fixed list of a category text; empty for "User", "Other..." and any other text.
QList<qint64> Fixed(const QString &category);
// Whether an ID stands in one of the fixed lists.
bool Known(qint64 id);
QList<qint64> F_User(const NameOf &name);
QList<qint64> F_Other(const NameOf &name);
// Any of the 28 lists; "User" and "Other..." read the names.
QList<qint64> Category(const QString &category, const NameOf &name);

// The rows the selector shows for a category text: a list's named key maps in list order;
// "Silence" the one row 999 "Silence"; "Found" every ID 1-5120 whose image holds data; "All" every
// ID 1-5120, unnamed where nothing is stored; nothing for any other text.
struct Row
{
    qint64 id;
    QString name;
};
using HasData = std::function<bool(qint64 id)>;
QList<Row> Rows(const QString &category, const NameOf &name, const HasData &held);

}  // namespace KeyMapLists
