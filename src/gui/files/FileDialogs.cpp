#include "FileDialogs.h"

#include <QApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QPointer>
#include <QStandardPaths>
#include <QWindow>

#include "FileTypeIconProvider.h"
#include "app/Diagnostics.h"

namespace FileDialogs {

namespace {

// The folder of the last file chosen, for the next dialog.
QString &lastFolder()
{
    static QString folder;
    return folder;
}

// The user's documents folder the first time, the folder used last afterwards.
QString startFolder()
{
    if (!lastFolder().isEmpty() && QFileInfo(lastFolder()).isDir())
        return lastFolder();
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return !documents.isEmpty() && QFileInfo(documents).isDir() ? documents : QDir::homePath();
}

// A window the user works in, with its own frame: not a pop-up, a tip, the start-up picture or a
// frameless strip or field that only stands over another window for a moment.
bool workedIn(const QWidget *w)
{
    if (!w || !w->isVisible())
        return false;
    const Qt::WindowType type = w->windowType();
    return type != Qt::Popup && type != Qt::ToolTip && type != Qt::SplashScreen
        && !w->windowFlags().testFlag(Qt::FramelessWindowHint);
}

QString run(QFileDialog::AcceptMode mode, const QString &title, const QString &suggestedName,
    const QStringList &filters)
{
    // Outlives the dialog, which is deleted before the end.
    FileTypeIconProvider icons;
    // Made in the folder it starts in, so that it lists no other one (the editor's working folder)
    // before it has its own icon provider. No Qt parent: it stands over its owner as a transient
    // window, so it outlives an owner that deletes itself.
    QPointer<QFileDialog> guard = new QFileDialog(nullptr, title, startFolder());
    QFileDialog &dialog = *guard;
    const QPointer<QWidget> back = StandOver(dialog, Owner());
    dialog.setObjectName(QStringLiteral("FileDialog"));
    // Nothing else of the editor runs while a file is being chosen: a menu action in between
    // could change what is about to be saved.
    dialog.setWindowModality(Qt::ApplicationModal);
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    // A folder is listed without opening its files: one whose read never answers cannot hold up
    // the editor.
    dialog.setIconProvider(&icons);
    dialog.setAcceptMode(mode);
    dialog.setFileMode(mode == QFileDialog::AcceptOpen ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    dialog.setNameFilters(filters);
    if (!suggestedName.isEmpty())
        dialog.selectFile(suggestedName);
    const bool accepted = dialog.exec() == QDialog::Accepted;
    // Whatever took the dialog away while it was open took its answer with it.
    const QStringList files = guard && accepted ? guard->selectedFiles() : QStringList();
    delete guard.data();
    BringBack(back);
    if (files.isEmpty())
        return {};
    const QString chosen = files.constFirst();
    const QFileInfo file(chosen);
    // Only a file in an existing folder is a choice: a folder or a name the dialog could not place
    // is never turned into a file beside it.
    if (chosen.isEmpty() || file.isDir() || file.fileName().isEmpty() || !file.absoluteDir().exists()) {
        Diagnostics::log(
            QStringLiteral("file dialog: \"%1\" is not a file to use; nothing chosen").arg(chosen));
        return {};
    }
    lastFolder() = file.absolutePath();
    return file.absoluteFilePath();
}

}  // namespace

QWidget *Owner()
{
    // While a modal window is up every other one is blocked: a box can only come from it.
    if (QWidget *modal = QApplication::activeModalWidget(); modal && modal->isVisible())
        return modal->window();
    // Else from the window the user is in: a box over any other would bring that one to the front.
    if (QWidget *active = QApplication::activeWindow(); workedIn(active))
        return active;
    for (QWidget *w : QApplication::topLevelWidgets())
        if (w->isVisible() && w->inherits("HMAINWindow"))
            return w;
    return nullptr;
}

QPointer<QWidget> StandOver(QWidget &box, QWidget *owner)
{
    if (!owner)
        return nullptr;
    QWidget *window = owner->window();
    QWindow *over = window->windowHandle();
    if (!over)
        return nullptr;
    box.winId();  // the box's own window, so that it can name the one it stands over
    if (QWindow *own = box.windowHandle())
        own->setTransientParent(over);
    return window == QApplication::activeWindow() ? window : nullptr;
}

void BringBack(const QPointer<QWidget> &window)
{
    if (window && window->isVisible()) {
        window->raise();
        window->activateWindow();
    }
}

QString ChooseOpen(const QString &title, const QStringList &filters)
{
    return run(QFileDialog::AcceptOpen, title, QString(), filters);
}

QString ChooseSave(const QString &title, const QString &suggestedName, const QStringList &filters)
{
    return run(QFileDialog::AcceptSave, title, suggestedName, filters);
}

void ForgetLastFolder()
{
    lastFolder().clear();
}

}  // namespace FileDialogs
