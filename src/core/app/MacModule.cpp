#include "MacModule.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryFile>
#include <filesystem>
#include <system_error>
#ifdef Q_OS_UNIX
#include <unistd.h>
#endif

#include "Declaration_Module.h"
#include "Diagnostics.h"
#include "Folders.h"

namespace MacModule {

namespace {

QString withSeparator(const QString &folder)
{
    return folder.endsWith(QLatin1Char('/')) ? folder : folder + QLatin1Char('/');
}

void pad(QByteArray &s, qint64 n, char filler)
{
    if (n < 0)
        n = 0;
    if (s.size() < n)
        s.append(QByteArray(n - s.size(), filler));
    if (s.size() > n)
        s.truncate(n);
}

}  // namespace

QString FolderOfPath(const QString &path, QChar separator)
{
    const qsizetype last = path.lastIndexOf(separator);
    return last < 0 ? QString() : path.left(last + 1);
}

void GetSystemFolders()
{
    // The data folder "VyxK Data" sits in the application folder; Folders knows where that is
    // (the folder that holds the application when writable, else the user's application data
    // folder, or VYX_HOME).
    const QString app = FolderOfPath(QDir::cleanPath(Folders::data()), QLatin1Char('/'));
    const QString pref = withSeparator(QDir::cleanPath(Folders::preferences()));
    QDir().mkpath(pref);
    app_App_Path = app;
    app_pref_path = pref;
}

void FileHistory(const QString &mode)
{
    const QString path = app_pref_path + kFileHistoryName;
    if (mode == QLatin1String("R")) {
        QFile file(path);
        const bool open = file.open(QIODevice::ReadOnly);
        Declaration_Module::Vyx_File_Hist.clear();
        if (!open)
            return;
        while (!file.atEnd()) {
            QByteArray line = file.readLine();
            if (line.endsWith('\n'))
                line.chop(1);
            if (line.endsWith('\r'))
                line.chop(1);
            if (!line.isEmpty())
                Declaration_Module::Vyx_File_Hist.append(line);
        }
    } else if (mode == QLatin1String("W")) {
        QByteArray text;
        for (const QByteArray &entry : std::as_const(Declaration_Module::Vyx_File_Hist))
            text += entry + '\n';
        if (!Save_File(path, text))
            Diagnostics::log(QStringLiteral("recent-files log not written: ") + path);
    }
}

QString SaveTemporaryTemplate(const QString &path)
{
    return path + QStringLiteral(".vyx-save-XXXXXX.tmp");
}

bool IsSaveTemporaryOf(const QString &name, const QString &target)
{
    // The six characters QTemporaryFile puts in place of the X's: letters and digits.
    static const QRegularExpression tail(QStringLiteral("^\\.vyx-save-[A-Za-z0-9]{6}\\.tmp$"));
    return name.startsWith(target) && tail.match(QStringView(name).mid(target.size())).hasMatch();
}

bool Save_File(const QString &path, const QByteArray &data)
{
    if (path.isEmpty())
        return false;
    // Write to a temporary file beside the target and rename it over the old one, so a failure
    // half-way leaves the previous file as it was. The temporary's name has a form of its own,
    // which no file a user keeps beside the data files is given, so that one a killed save left
    // behind can be known for what it is and removed at the next start.
    const auto fail = [&](const QString &why) {
        Diagnostics::log(QStringLiteral("cannot write %1: %2").arg(path, why));
        return false;
    };
    QTemporaryFile file(SaveTemporaryTemplate(path));
    if (!file.open())
        return fail(file.errorString());
    const QFileInfo target(path);
    file.setPermissions(target.exists() ? target.permissions()
                                        : QFileDevice::ReadOwner | QFileDevice::WriteOwner
                                | QFileDevice::ReadGroup | QFileDevice::ReadOther);
    if (file.write(data) != data.size() || !file.flush())
        return fail(file.errorString());
#ifdef Q_OS_UNIX
    // On the disk before the rename, so that a crash leaves the old file or the new one whole.
    if (::fsync(file.handle()) != 0)
        return fail(QStringLiteral("the data did not reach the disk"));
#endif
    file.close();
    std::error_code error;
    std::filesystem::rename(QFile::encodeName(file.fileName()).toStdString(),
        QFile::encodeName(path).toStdString(), error);
    if (error)
        return fail(QString::fromStdString(error.message()));
    file.setAutoRemove(false);
    return true;
}

bool Save_File_Folder(const QString &folder, const QString &name, const QByteArray &data)
{
    if (folder.isEmpty() || name.isEmpty())
        return false;
    const QString folderPath = app_App_Path + folder;
    if (!QFileInfo(folderPath).isDir() && !QDir().mkpath(folderPath)) {
        Diagnostics::log(QStringLiteral("cannot create folder ") + folderPath);
        return false;
    }
    const QChar separator = MACX ? QLatin1Char('/') : QLatin1Char('\\');
    return Save_File(folderPath + separator + name, data);
}

void NameStrN(QByteArray &s, qint64 n) { pad(s, n, '\0'); }

void NameStr(QByteArray &s, qint64 n) { pad(s, n, ' '); }

QByteArray FixName(const QByteArray &name)
{
    QByteArray field = name.left(16);
    field.append(QByteArray(18 - field.size(), '\0'));
    return field;
}

void MidStr(QByteArray &s, qint64 a, qint64 b, const QByteArray &t)
{
    if (s.size() < t.size() || s.size() < a || a < 1)
        return;
    if (b < 0)
        b = 0;
    const QByteArray tail = a - 1 + b < s.size() ? s.mid(a - 1 + b) : QByteArray();
    s = s.left(a - 1) + t.left(b) + tail;
}

}  // namespace MacModule
