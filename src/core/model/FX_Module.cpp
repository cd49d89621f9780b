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
    const QByteArray key = QByteArray::number(id).rightJustified(5, '0');
    const QByteArray &table = FXAlgNameCDat();
    const qsizetype at = table.indexOf(key);
    return at < 0 ? QByteArray() : table.mid(at, 34);
}

const QByteArray &FXAlgParDat()
{
    static const QByteArray text = [] {
        QFile file(Folders::resources() + QStringLiteral("/FXAlgParDat.dat"));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }();
    return text;
}

QByteArray GETFXPAR(int id, int index)
{
    constexpr int kRecord = 45;
    if (id < 0 || id > 999 || index < 0)
        return {};
    const QByteArray digits = QByteArray::number(id).rightJustified(3, '0');
    const QByteArray &table = FXAlgParDat();
    const qsizetype open = table.indexOf("<FXP" + digits);
    const qsizetype close = table.indexOf(">FXP" + digits, 14);
    if (open < 0 || close < open + 7)
        return {};
    const QByteArray body = table.mid(open + 7, close - (open + 7));
    if (qint64(index) * kRecord >= body.size())
        return {};
    return body.mid(qsizetype(index) * kRecord, kRecord);
}

}  // namespace FX_Module
