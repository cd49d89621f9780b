/*
 * Checks template file names by their last four characters and moves whole files between disk and
 * memory, logging failures with the path and the system's error text.
 */
#include "KitFiles.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include "app/Diagnostics.h"

namespace KitFiles {

namespace {

bool endsWithExtension(const QString &path)
{
    // Lower-cased before comparing, so "Kit.VYT" counts as having the extension and SaveName
    // leaves it alone, while "Kit" becomes "Kit.vyt".
    return path.right(4).toLower() == QLatin1String(kExtension);
}

}  // namespace

QString AcceptedLoadName(const QString &path)
{
    return !path.isEmpty() && endsWithExtension(path) ? path : QString();
}

QString SaveName(const QString &path)
{
    if (path.isEmpty() || endsWithExtension(path))
        return path;
    return path + QLatin1String(kExtension);
}

std::optional<QByteArray> Kit_Open_File(const QString &path)
{
    QFile file(path);
    // A missing file also has size 0, so it returns empty here and never reaches the error log.
    if (path.isEmpty() || file.size() == 0)
        return QByteArray();
    if (!file.open(QIODevice::ReadOnly)) {
        Diagnostics::log(QStringLiteral("cannot read %1: %2").arg(path, file.errorString()));
        return std::nullopt;
    }
    return file.readAll();
}

bool Kit_Save_File(const QString &path, const QByteArray &text)
{
    QSaveFile file(path);
    // The order matters: commit() alone replaces the old file, and a failed open or short write
    // stops before it.
    if (!file.open(QIODevice::WriteOnly) || file.write(text) != text.size() || !file.commit()) {
        Diagnostics::log(QStringLiteral("cannot write %1: %2").arg(path, file.errorString()));
        return false;
    }
    return true;
}

}  // namespace KitFiles
