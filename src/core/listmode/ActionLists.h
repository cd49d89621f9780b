#pragma once
#include <QByteArray>
#include <QList>
#include <QString>

// The spoken action lists: the commands of a program's or setup's bank menu, of one layer and of
// one zone, as rows the list mode can speak. Each row carries the item code of the context menu
// it stands for, so running it calls the same handler with the same code.
namespace ActionLists {

enum class Kind { None, Program, Setup, Layer, Zone };

struct Row
{
    QString text;
    qint64 code = 0;
};

// The kind a list title names ("Program Menu", "Setup Menu", "Layer Menu", "Zone Menu").
Kind KindOf(const QString &title);

// The rows of a list for object n (a program or setup ID, a layer or zone index from 0), with the
// stored object's name and the first entry of the kind's clipboard (empty when there is none).
QList<Row> Rows(Kind kind, qint64 n, const QString &objectName, const QByteArray &clipboard);

// What a row that ran must ask the instrument for again, so the list mode shows the change.
enum class Refresh { None, Program, Setup };
Refresh AfterRow(Kind kind, qint64 code);

}  // namespace ActionLists
