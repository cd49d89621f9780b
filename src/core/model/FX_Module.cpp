#include "FX_Module.h"

#include <QFile>

#include "app/Diagnostics.h"
#include "app/Folders.h"

namespace FX_Module {

namespace {

constexpr qsizetype kNameRecord = 34;
constexpr qsizetype kParameterRecord = 45;
constexpr qsizetype kTag = 7;
// The closing tag's search starts at the text's byte 15, counted from 1.
constexpr qsizetype kCloseSearchFrom = 14;

}  // namespace

QByteArray LoadResource(const QString &name)
{
    QFile file(Folders::resources() + QLatin1Char('/') + name);
    if (!file.open(QIODevice::ReadOnly)) {
        Diagnostics::log(QStringLiteral("FX algorithm definitions: %1 cannot be read").arg(name));
        return {};
    }
    return file.readAll();
}

const QByteArray &FXAlgNameCDat()
{
    static const QByteArray text = LoadResource(QStringLiteral("FXAlgNameCDat.dat"));
    return text;
}

QByteArray GETFXNAME(int id)
{
    return NameRecordIn(FXAlgNameCDat(), id);
}

QByteArray NameRecordIn(const QByteArray &table, qint64 id)
{
    if (id < 0 || id > 99999)
        return {};
    const QByteArray key = QByteArray::number(id).rightJustified(5, '0');
    // Only where a record begins: the same five digits inside an earlier record (a name, a count)
    // are not the id.
    for (qsizetype at = 0; at + key.size() <= table.size(); at += kNameRecord)
        if (table.mid(at, key.size()) == key)
            return table.mid(at, kNameRecord);
    return {};
}

const QByteArray &FXAlgParDat()
{
    static const QByteArray text = LoadResource(QStringLiteral("FXAlgParDat.dat"));
    return text;
}

QByteArray GETFXPAR(int id, int index)
{
    return ParameterRecordIn(FXAlgParDat(), id, index);
}

QByteArray ParameterRecordIn(const QByteArray &table, qint64 id, qint64 index)
{
    if (id < 0 || id > 999 || index < 0)
        return {};
    const QByteArray digits = QByteArray::number(id).rightJustified(3, '0');
    const qsizetype open = table.indexOf("<FXP" + digits);
    if (open < 0)
        return {};
    // The closing tag is looked for from the text's fifteenth byte, wherever the section opens:
    // a closing tag before its opening one leaves the section empty, as one before that byte does.
    const qsizetype close = table.indexOf(">FXP" + digits, kCloseSearchFrom);
    if (close <= open)
        return {};
    if (index > table.size() / kParameterRecord)
        return {};
    const qsizetype start = index * kParameterRecord;
    const qsizetype length = close - (open + kTag);
    if (start >= length)
        return {};
    return table.mid(open + kTag + start, qMin(kParameterRecord, length - start));
}

}  // namespace FX_Module
