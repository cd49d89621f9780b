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
constexpr qint64 kLargestFavouritesFile = 4 * 1024 * 1024;

bool isLayerParam(qint64 number) { return number >= 0 && number < kLayerParams; }

// A line of the favourites file as an entry. Lines hold five decimal numbers; files written by
// earlier versions hold one byte per column instead, and their lines are read that way.
bool entryOfLine(const QByteArray &line, QString &entry)
{
    const QList<QByteArray> tokens = line.split(' ');
    const bool decimal = tokens.size() == kColumns && std::all_of(tokens.begin(), tokens.end(), [](const QByteArray &t) {
        return !t.isEmpty() && std::all_of(t.begin(), t.end(), [](char c) { return c >= '0' && c <= '9'; });
    });
    std::array<qint64, kColumns> columns{};
    if (decimal) {
        if (!FavouriteColumns(QString::fromLatin1(line), columns))
            return false;
    } else {
        if (line.size() < kColumns)
            return false;
        for (int k = 0; k < kColumns; ++k)
            columns[std::size_t(k)] = uchar(line[k]);
    }
    entry = FavouriteEntry(columns);
    return true;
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
    QStringList parts;
    for (qint64 n : columns)
        parts << QString::number(n);
    return parts.join(QLatin1Char(' '));
}

bool FavouriteColumns(const QString &entry, std::array<qint64, kColumns> &columns)
{
    const QStringList parts = entry.split(QLatin1Char(' '));
    if (parts.size() != kColumns)
        return false;
    std::array<qint64, kColumns> parsed{};
    for (int k = 0; k < kColumns; ++k) {
        bool ok = false;
        const qint64 n = parts[k].toLongLong(&ok);
        if (!ok || !isLayerParam(n))
            return false;
        parsed[std::size_t(k)] = n;
    }
    columns = parsed;
    return true;
}

QString FavouriteText(const QString &entry)
{
    std::array<qint64, kColumns> columns{};
    QStringList names;
    const bool valid = FavouriteColumns(entry, columns);
    for (qint64 n : columns)
        names << (valid ? LayerParamName(n) : QString());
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
            if (file.size() > kLargestFavouritesFile) {
                Diagnostics::log(QStringLiteral("favourites file of %1 bytes ignored").arg(file.size()));
            } else {
                QByteArray all = file.readAll();
                all.replace('\r', '\n');
                for (const QByteArray &line : all.split('\n')) {
                    if (line.isEmpty())
                        continue;
                    QString entry;
                    if (!entryOfLine(line, entry)) {
                        Diagnostics::log(QStringLiteral("favourites: skipped a malformed line of %1 bytes").arg(line.size()));
                        continue;
                    }
                    if (!list->Add(entry)) {
                        Diagnostics::log(QStringLiteral("favourites: list full, later lines ignored"));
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
