/*
 * Loads the algorithm name table from the resources folder once, on first use, and cuts from it
 * the 34 bytes that begin at an algorithm's id.
 */
#include "FX_Module.h"

#include <QFile>

#include "app/Folders.h"

namespace FX_Module {

const QByteArray &FXAlgNameCDat()
{
    static const QByteArray text = [] {
        QFile file(Folders::resources() + QStringLiteral("/FXAlgNameCDat.dat"));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }();
    return text;
}

QByteArray GETFXNAME(int id)
{
    if (id < 0 || id > 99999)
        return {};
    // Id 42 is searched as "00042"; the digits stay at the front of the result.
    const QByteArray key = QByteArray::number(id).rightJustified(5, '0');
    const QByteArray &table = FXAlgNameCDat();
    const qsizetype at = table.indexOf(key);
    return at < 0 ? QByteArray() : table.mid(at, 34);
}

}  // namespace FX_Module
