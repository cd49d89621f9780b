#include "FileDialogs.h"

#include <QApplication>
#include <QFileDialog>
#include <QFileInfo>

#include "app/Folders.h"

namespace FileDialogs {

namespace {

// The folder of the last file chosen, for the next dialog.
QString &lastFolder()
{
    static QString folder;
    return folder;
}

QString run(QFileDialog::AcceptMode mode, const QString &title, const QString &suggestedName,
    const QStringList &filters)
{
    QFileDialog dialog(QApplication::activeWindow(), title);
    dialog.setObjectName(QStringLiteral("FileDialog"));
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(mode);
    dialog.setFileMode(mode == QFileDialog::AcceptOpen ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    dialog.setNameFilters(filters);
    dialog.setDirectory(lastFolder().isEmpty() ? Folders::preferences() : lastFolder());
    if (!suggestedName.isEmpty())
        dialog.selectFile(suggestedName);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    const QString chosen = dialog.selectedFiles().constFirst();
    lastFolder() = QFileInfo(chosen).absolutePath();
    return chosen;
}

}  // namespace

QString ChooseOpen(const QString &title, const QStringList &filters)
{
    return run(QFileDialog::AcceptOpen, title, QString(), filters);
}

QString ChooseSave(const QString &title, const QString &suggestedName, const QStringList &filters)
{
    return run(QFileDialog::AcceptSave, title, suggestedName, filters);
}

}  // namespace FileDialogs
