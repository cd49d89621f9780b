#pragma once
#include <QList>
#include <QString>
#include <QStringList>
#include <QtGlobal>

class ObjProgramClass;
class VyxClass;

// The rows the spoken layer and zone copy dialog speaks: the stored programs or setups it offers
// as a source, and the layers of the program chosen.
namespace WinCopyVIMRows {

inline constexpr qint64 kLastId = 2560;  // IDs beyond are never offered

struct Row
{
    qint64 id;
    QString text;  // the ID in decimal, a blank and the stored name: "7 Grand Piano"
};
// Every stored program (setup) of ID 1 to kLastId that holds data, lowest ID first.
QList<Row> Programs(VyxClass &store);
QList<Row> Setups(VyxClass &store);

// "1 Layer name" for each whole layer of a stored program, the layer counted from 1.
QStringList Layers(const ObjProgramClass &program);

}  // namespace WinCopyVIMRows
