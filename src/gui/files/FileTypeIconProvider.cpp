#include "FileTypeIconProvider.h"

#include <QMimeDatabase>

namespace {

// The kind a file's extension names, without opening it; the default kind when none does.
QMimeType kindByName(const QFileInfo &info)
{
    return QMimeDatabase().mimeTypeForFile(info, QMimeDatabase::MatchExtension);
}

}  // namespace

QIcon FileTypeIconProvider::icon(const QFileInfo &info) const
{
    // Folders, drives and links are told apart by their entry alone.
    if (!info.isFile())
        return QFileIconProvider::icon(info);
    const QIcon plain = QFileIconProvider::icon(File);
    const QMimeType kind = kindByName(info);
    return kind.isDefault() ? plain : QIcon::fromTheme(kind.iconName(), plain);
}

QString FileTypeIconProvider::type(const QFileInfo &info) const
{
    if (!info.isFile())
        return QFileIconProvider::type(info);
    const QMimeType kind = kindByName(info);
    if (kind.isDefault()) {
        const QString suffix = info.suffix();
        return suffix.isEmpty() ? QStringLiteral("File") : suffix.toUpper() + QStringLiteral(" File");
    }
    return kind.comment().isEmpty() ? kind.name() : kind.comment();
}
