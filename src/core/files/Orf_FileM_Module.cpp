#include "Orf_FileM_Module.h"

#include <QFile>
#include <QFileInfo>

#include "FileTypesObj.h"
#include "app/Diagnostics.h"
#include "app/FileTypes_VYK.h"
#include "app/MacModule.h"
#include "app/UserInterface.h"

namespace Orf_FileM_Module {

namespace {

constexpr DialogKind kKinds[] = {
    { 1, "VyxK Algorithm Bank", ".vab", ".vab" },
    { 2, "VyxK Algorithm", ".vag", ".vag" },
    { 3, "VyxK FX Chain Bank", ".vxb", ".vxb" },
    { 4, "VyxK FX Preset Bank ", ".vxf", ".vxf" },
    { 5, "VyxK FX Chain", ".vfx", ".vfx" },
    { 6, "VyxK Qrn Program", ".qrn", ".qrn" },
    { 7, "VyxK All Data", ".hvy", ".hvy" },
    { 8, "VyxK Mixer Library", ".vmix", ".vmix" },
    { 9, "VyxK Program Arrangement", ".vprg", ".vprg" },
    { 10, "VyxK Program Bank", ".vpb", ".vpb" },
    { 11, "VyxK Program Layer", ".vly", ".vly" },
    { 12, "VyxK Program Library", ".vprl", ".vprl" },
    { 13, "VyxK Program", ".vpr", ".vpr" },
    { 14, "VyxK Setup Arrangement", ".vstp", ".vstp" },
    { 15, "VyxK Setup Bank", ".vsb", ".vsb" },
    { 16, "VyxK Setup", ".vss", ".vss" },
    { 17, "Key Map Bank Data", ".hmap", ".hmap" },
    { 18, "Intonation Bank Data", ".hint", ".hint" },
    { 19, "Shift Pattern Bank Data", ".hspb", ".hspb" },
    // Velocity pattern banks are saved as ".hvpb" although their type says ".hvsb"; both open.
    { 20, "Velocity Pattern Bank Data", ".hvsb", ".hvpb" },
    { 21, "Song Bank Data", ".hsng", ".hsng" },
    { 22, "Sample Bank Data", ".hsmp", ".hsmp" },
};

// One of the editor's own extensions; the bank-data extensions are not among them, so a bank-data
// save always gets its default extension.
bool isEditorExtension(const QString &text, Qt::CaseSensitivity cs)
{
    for (const FileTypes_VYK::Entry &e : FileTypes_VYK::kTypes)
        if (text.compare(QLatin1String(e.extension), cs) == 0)
            return true;
    return false;
}

}  // namespace

const DialogKind *Kind(int kind)
{
    for (const DialogKind &k : kKinds)
        if (k.kind == kind)
            return &k;
    return nullptr;
}

QString Title(int kind, int mode)
{
    const DialogKind *k = Kind(kind);
    if (!k)
        return {};
    const QString name = QLatin1String(k->name);
    return mode == 2 ? QStringLiteral("Save ") + name + QStringLiteral(" As...")
                     : QStringLiteral("Load ") + name;
}

QStringList Filters(int kind)
{
    const DialogKind *k = Kind(kind);
    if (!k)
        return {};
    QString patterns = QStringLiteral("*") + QLatin1String(k->extension);
    if (qstrcmp(k->extension, k->defaultExt) != 0)
        patterns += QStringLiteral(" *") + QLatin1String(k->defaultExt);
    return { QLatin1String(k->name).trimmed() + QStringLiteral(" (") + patterns + QLatin1Char(')') };
}

QString SavedPath(int kind, const QString &chosen)
{
    const DialogKind *k = Kind(kind);
    // A name is taken as it is when it ends in an extension as long as the kind's own: "Lib.vpb"
    // saved as a library ends in the tail "b.vpb", not in an extension, and gets ".vprl".
    const qsizetype n = qsizetype(qstrlen(k ? k->defaultExt : ""));
    if (!k || chosen.isEmpty() || isEditorExtension(chosen.right(n), Qt::CaseInsensitive))
        return chosen;
    return chosen + QLatin1String(k->defaultExt);
}

bool CheckExtensions(const QString &text)
{
    return isEditorExtension(text, Qt::CaseSensitive);
}

QString GetRidOdWildCh(const QString &name)
{
    QString s = name;
    for (QChar c : { QChar('/'), QChar('\\'), QChar(','), QChar('.'), QChar(';'), QChar(':'), QChar('\''),
             QChar('\''), QChar('?'), QChar('*') }) {
        const qsizetype at = s.indexOf(c);
        if (at >= 0)
            s[at] = QLatin1Char(' ');
    }
    return s;
}

bool ReadWholeFile(const QString &path, QByteArray &bytes)
{
    bytes.clear();
    if (path.isEmpty())
        return false;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    if (file.size() > kLargestFile) {
        Diagnostics::log(QStringLiteral("file too large to be a data file: ") + path);
        return false;
    }
    QByteArray read = file.readAll();
    if (file.error() != QFileDevice::NoError) {
        Diagnostics::log(QStringLiteral("cannot read %1: %2").arg(path, file.errorString()));
        return false;
    }
    bytes = std::move(read);
    return true;
}

QByteArray Load_File(const QString &path)
{
    QByteArray bytes;
    ReadWholeFile(path, bytes);
    return bytes;
}

bool Open(int kind, QByteArray &text, QString &path)
{
    text.clear();
    path.clear();
    if (!Kind(kind))
        return false;
    path = UI().chooseOpenFile(Title(kind, 1), Filters(kind));
    if (path.isEmpty())
        return false;
    text = Load_File(path);
    return true;
}

QString ChooseSave(int kind, const QString &suggested)
{
    if (!Kind(kind))
        return {};
    const QString chosen = UI().chooseSaveFile(Title(kind, 2), GetRidOdWildCh(suggested), Filters(kind));
    if (chosen.isEmpty())
        return {};
    FILEMANFileName = SavedPath(kind, chosen);
    return FILEMANFileName;
}

bool WriteFile(const QString &path, const QByteArray &text)
{
    if (MacModule::Save_File(path, text))
        return true;
    UI().message(QStringLiteral("The file \"%1\" could not be written.").arg(QFileInfo(path).fileName()));
    return false;
}

bool Save(int kind, const QString &suggested, const QByteArray &text)
{
    const QString path = ChooseSave(kind, suggested);
    return !path.isEmpty() && WriteFile(path, text);
}

bool ReadChosen(int kind, bool showDialog, const QString &path, QByteArray &text, QString &name)
{
    QString chosen = path;
    if (showDialog || path.isEmpty()) {
        if (!Open(kind, text, chosen))
            return false;
    } else {
        text = Load_File(path);
    }
    name = QFileInfo(chosen).fileName();
    if (text.isEmpty())
        Diagnostics::log(QStringLiteral("nothing to read in ") + chosen);
    return !text.isEmpty();
}

QString WritePath(int kind, bool showDialog, const QString &path)
{
    return showDialog || path.isEmpty() ? ChooseSave(kind, path) : path;
}

bool WriteChosen(int kind, bool showDialog, const QString &path, const QByteArray &text)
{
    const QString target = WritePath(kind, showDialog, path);
    return !target.isEmpty() && WriteFile(target, text);
}

void Refuse(const QString &name, const QString &why)
{
    UI().message(QStringLiteral("The file \"%1\" was not loaded: %2.").arg(name, why));
}

bool SetFileDial(int kind, int mode, const QString &name)
{
    return SetFileDial_VYK(kind, mode, name);
}

bool SetFileDial_VYK(int kind, int mode, const QString &name)
{
    const DialogKind *k = Kind(kind);
    if (!k)
        return false;
    DefExt = QLatin1String(k->defaultExt);
    FILEMANFileName = name;
    if (mode != 1 && mode != 2)
        return false;
    FILEMANDialogTitle = Title(kind, mode);
    if (mode == 2)
        return Save(kind, name, FILEMANData);
    QString path;
    const bool chosen = Open(kind, FILEMANData, path);
    if (chosen)
        FILEMANFileName = path;
    return chosen;
}

}  // namespace Orf_FileM_Module
