#include "GEN_StrLayer_Module.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>
#include <algorithm>

#include "ColStrClass.h"
#include "LayerCatalogue.h"
#include "app/Diagnostics.h"
#include "app/Folders.h"
#include "app/MacModule.h"

namespace GEN_StrLayer_Module {

namespace {

constexpr int kAltInput = 301;        // "Alg Alt Input"
constexpr qint64 kAltInputNone = 127; // its stored "None"

const QString kFavouritesFile = QStringLiteral("hvyxlfav.ini");

bool isLayerParam(qint64 number) { return number >= 0 && number < kLayerParams; }

// The five numbers of an entry written in decimal, the form an entry takes when one of its numbers
// does not fit a byte of a text line.
bool decimalColumns(const QString &entry, std::array<qint64, kColumns> &columns)
{
    const QStringList parts = entry.split(QLatin1Char(' '));
    if (parts.size() != kColumns)
        return false;
    std::array<qint64, kColumns> parsed {};
    for (int k = 0; k < kColumns; ++k) {
        const QString &part = parts[k];
        if (part.isEmpty() || !std::all_of(part.begin(), part.end(), [](QChar c) {
                return c.isDigit() && c.unicode() < 128;
            }))
            return false;
        bool ok = false;
        const qint64 n = part.toLongLong(&ok);
        if (!ok || !isLayerParam(n))
            return false;
        parsed[std::size_t(k)] = n;
    }
    columns = parsed;
    return true;
}

// The first `count` characters of an entry as columns 0 to count - 1, written only when every one
// of them is a byte; the columns past them keep what they hold.
bool byteColumns(const QString &entry, qsizetype count, std::array<qint64, kColumns> &columns)
{
    std::array<qint64, kColumns> parsed = columns;
    for (qsizetype k = 0; k < count; ++k) {
        const ushort byte = entry[k].unicode();
        if (byte > 255)
            return false;
        parsed[std::size_t(k)] = byte;
    }
    columns = parsed;
    return true;
}

// A number a favourites line carries as one byte: the line ends (10 and 13) cannot.
bool fitsAByte(qint64 n)
{
    return n >= 0 && n <= 255 && n != 10 && n != 13;
}

}  // namespace

void LoadKLYRLabels()
{
    if (LoadKLAYLabels_OK)
        return;
    LoadKLAYLabels_OK = true;
    for (const LayerCatalogue::Entry &e : LayerCatalogue::kEntries) {
        LR_Label[std::size_t(e.number)] = QString::fromUtf8(e.name);
        LR_Min[std::size_t(e.number)] = e.min;
        LR_Max[std::size_t(e.number)] = e.max;
    }
}

QString LayerParamName(qint64 number)
{
    return isLayerParam(number) ? LR_Label[std::size_t(number)] : QString();
}

qint64 LayerValueOfStep(qint64 number, qint64 step)
{
    if (number == kAltInput && step == LR_Max[kAltInput] && LoadKLAYLabels_OK)
        return kAltInputNone;
    return step;
}

qint64 LayerStepOfValue(qint64 number, qint64 value)
{
    if (number == kAltInput && value == kAltInputNone && LoadKLAYLabels_OK)
        return LR_Max[kAltInput];
    return value;
}

QString FavouriteEntry(const std::array<qint64, kColumns> &columns)
{
    if (std::all_of(columns.begin(), columns.end(), fitsAByte)) {
        QString bytes;
        for (qint64 n : columns)
            bytes += QChar(ushort(n));
        return bytes;
    }
    QStringList parts;
    for (qint64 n : columns)
        parts << QString::number(n);
    return parts.join(QLatin1Char(' '));
}

bool FavouriteColumns(const QString &entry, std::array<qint64, kColumns> &columns)
{
    if (decimalColumns(entry, columns))
        return true;
    return entry.size() >= kColumns && byteColumns(entry, kColumns, columns);
}

bool FavouriteColumnsOver(const QString &entry, std::array<qint64, kColumns> &columns)
{
    if (FavouriteColumns(entry, columns))
        return true;
    return !entry.isEmpty() && entry.size() < kColumns && byteColumns(entry, entry.size(), columns);
}

QString FavouriteText(const QString &entry)
{
    std::array<qint64, kColumns> columns{};
    QStringList names;
    if (FavouriteColumns(entry, columns)) {
        for (qint64 n : columns)
            names << LayerParamName(n);
    } else {
        // An entry of fewer than five bytes names the columns its bytes give; the missing ones
        // stay empty.
        for (int k = 0; k < kColumns; ++k) {
            const ushort byte = k < entry.size() ? entry[k].unicode() : 0xFFFF;
            names << (byte <= 255 ? LayerParamName(byte) : QString());
        }
    }
    return names.join(QStringLiteral(" | "));
}

QString FavouritesPath()
{
    QString folder = MacModule::app_pref_path;
    if (folder.isEmpty())
        folder = Folders::preferences();
    if (folder.isEmpty())
        return {};
    return QDir(folder).filePath(kFavouritesFile);
}

bool ReadWriteLayF(const QString &mode, std::unique_ptr<ColStrClass> &LFav)
{
    if (mode == QLatin1String("R")) {
        const QString path = FavouritesPath();
        if (path.isEmpty())
            return false;
        auto list = std::make_unique<ColStrClass>();
        QFile file(path);
        if (file.exists() && file.open(QIODevice::ReadOnly)) {
            // Line by line, up to the first entry the list has no room for: however long the
            // file, the entries it begins with are kept, and nothing past them is read.
            bool full = false;
            while (!full && !file.atEnd()) {
                QByteArray chunk = file.readLine();
                chunk.replace('\r', '\n');
                // Every line that is not empty is one entry, taken whole.
                for (const QByteArray &line : chunk.split('\n')) {
                    if (line.isEmpty())
                        continue;
                    if (!list->Add(QString::fromLatin1(line))) {
                        Diagnostics::log(QStringLiteral("favourites: list full, later lines ignored"));
                        full = true;
                        break;
                    }
                }
            }
        }
        LFav = std::move(list);
        return true;
    }
    if (mode == QLatin1String("W")) {
        if (!LFav)
            return true;
        const QString path = FavouritesPath();
        if (path.isEmpty() || !QDir().mkpath(QFileInfo(path).absolutePath()))
            return false;
        QByteArray text;
        for (qint64 i = 0; i < LFav->Count; ++i)
            text += LFav->A[std::size_t(i)].toLatin1() + '\n';
        if (!MacModule::Save_File(path, text)) {
            Diagnostics::log(QStringLiteral("favourites: cannot write %1").arg(path));
            return false;
        }
        return true;
    }
    return true;
}

}  // namespace GEN_StrLayer_Module
