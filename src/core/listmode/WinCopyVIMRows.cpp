/*
 * Turns stored programs, setups and layers into rows of number, blank and name; Programs and
 * Setups share one scan and differ only in the accessor passed.
 */
#include "WinCopyVIMRows.h"

#include "model/ObjProgramClass.h"
#include "model/ObjSetupClass.h"
#include "model/VyxClass.h"

namespace WinCopyVIMRows {

namespace {

template <typename Image> QList<Row> stored(Image &(VyxClass::*at)(int), VyxClass &store)
{
    QList<Row> rows;
    // The smaller limit ends the scan, and ID 0 is never read.
    for (qint64 id = 1; id <= kLastId && id < VyxClass::kStoreEntries; ++id) {
        const Image &image = (store.*at)(int(id));
        if (image.OK())
            rows.append({ id, QString::number(id) + QLatin1Char(' ') + QString::fromLatin1(image.Name()) });
    }
    return rows;
}

}  // namespace

QList<Row> Programs(VyxClass &store)
{
    return stored(&VyxClass::Program, store);
}

QList<Row> Setups(VyxClass &store)
{
    return stored(&VyxClass::Setup, store);
}

QStringList Layers(const ObjProgramClass &program)
{
    QStringList rows;
    // Layer 0 is spoken as "1", layer 1 as "2".
    for (int j = 0; j < program.WholeLayers(); ++j)
        rows << QString::number(j + 1) + QLatin1Char(' ') + QString::fromLatin1(program.Name_Layer(j));
    return rows;
}

}  // namespace WinCopyVIMRows
