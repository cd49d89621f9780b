#include "Folders.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace {

const QString kDataFolderName = QStringLiteral("VyxK Data");

QString home() { return qEnvironmentVariable("VYX_HOME"); }

// The executable's own folder; in a bundle that is inside the application.
QString executableFolder()
{
    const QString dir = QCoreApplication::instance() ? QCoreApplication::applicationDirPath() : QString();
    return dir.isEmpty() ? QString() : QDir(dir).absolutePath();
}

// The folder of UseTestResources.
QString testResources;

bool writableFolder(const QString &path)
{
    const QFileInfo info(path);
    return info.isDir() && info.isWritable();
}

}  // namespace

namespace Folders {

QString HoldingFolder(const QString &executableFolder)
{
    if (executableFolder.isEmpty())
        return {};
    // Names only: the folders need not exist where the question is asked.
    const QString dir = QDir::cleanPath(executableFolder);
    const QFileInfo macOS(dir);
    const QFileInfo contents(macOS.path());
    const QFileInfo bundle(contents.path());
    // A macOS application is the bundle "Name.app", whose executable lies in Contents/MacOS.
    if (macOS.fileName() == QLatin1String("MacOS") && contents.fileName() == QLatin1String("Contents")
        && bundle.fileName().size() > 4
        && bundle.fileName().endsWith(QLatin1String(".app"), Qt::CaseInsensitive))
        return bundle.path();
    return dir;
}

QString preferences()
{
    if (!home().isEmpty())
        return QDir(home()).absoluteFilePath(QStringLiteral("Preferences"));
    return QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation);
}

QString data()
{
    if (!home().isEmpty())
        return QDir(home()).absoluteFilePath(kDataFolderName);
    // Beside the application (in the folder that holds the bundle, never inside it) when that is
    // writable, as the instrument's users expect; otherwise in the user's application data folder.
    const QString app = HoldingFolder(executableFolder());
    if (!app.isEmpty() && writableFolder(app))
        return QDir(app).absoluteFilePath(kDataFolderName);
    return QDir(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)).absoluteFilePath(kDataFolderName);
}

void UseTestResources(const QString &folder)
{
    testResources = folder;
}

QString resources()
{
    if (!testResources.isEmpty() && QFileInfo(testResources).isDir())
        return QDir(testResources).absolutePath();
    const QString app = executableFolder();
    if (!app.isEmpty()) {
        // The bundle's place: "Resources" in the parent of the executable's folder.
        QDir parent(app);
        if (parent.cdUp()) {
            const QString bundled = parent.absoluteFilePath(QStringLiteral("Resources"));
            if (QFileInfo(bundled).isDir())
                return bundled;
        }
        // A build run where it was made still finds its factory files.
        const QString beside = QDir(app).absoluteFilePath(QStringLiteral("resources"));
        if (QFileInfo(beside).isDir())
            return beside;
    }
    return QDir(QStringLiteral(VYX_RESOURCES_DIR)).absolutePath();
}

bool ensure()
{
    bool ok = true;
    for (const QString &path : {preferences(), data()})
        ok = QDir().mkpath(path) && ok;
    return ok;
}

}  // namespace Folders
