// The data folder "VyxK Data" that keeps the store between runs, and the whole-instrument file.

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <utility>

#include "EarlierRecords.h"
#include "FileKinds.h"
#include "Load_Obj_from_File_Module.h"
#include "Orf_FileM_Module.h"
#include "Preset_Module.h"
#include "SectionReader.h"
#include "Vyx_File_Module.h"
#include "app/Declaration_Module.h"
#include "app/Diagnostics.h"
#include "app/Folders.h"
#include "app/MacModule.h"
#include "app/Notify.h"
#include "app/UserInterface.h"
#include "model/VyxClass.h"
#include "model/Vyx_Program_Setup_Module.h"
#include "protocol/ObjectKinds.h"

namespace Vyx_File_Module {

namespace {

using namespace ObjectKinds;

// The store this run loaded from the data folder; only that store is written back.
const VyxClass *loadedStore = nullptr;

// The kinds the start-up load reads, in its order; samples have no factory file.
constexpr int kLoadOrder[] = { kProgram, kSetup, kFXChain, kSong, kKeyMap, kAlgorithm, kVelocityPattern,
    kShiftPattern, kIntonation, kFXPreset, kSample };
// Written at shut-down, each only when its section is longer than its threshold; the other kinds
// are written after a receive. A section at or below it holds no record: the program, FX chain and
// setup sections hold one for every ID and always pass, and the algorithm section of a store
// without algorithms (its two tags, 20 bytes) leaves the file of an earlier run as it was.
struct ShutDownKind
{
    int kind;
    qsizetype threshold;
};
constexpr ShutDownKind kShutDownKinds[]
    = { { kProgram, 100 }, { kAlgorithm, 50 }, { kFXChain, 50 }, { kSetup, 50 } };
// The sections of the whole-instrument file, in order.
constexpr int kWholeInstrument[] = { kProgram, kSetup, kFXChain, kAlgorithm, kSong, kShiftPattern,
    kVelocityPattern, kIntonation, kKeyMap, kSample };
constexpr int kReceivedKinds[]
    = { kIntonation, kSong, kKeyMap, kFXPreset, kSample, kShiftPattern, kVelocityPattern };

// The kind's data file, made of the store and written over the file as it stands: an object that
// would not read back keeps the file's earlier record, and a file whose earlier records cannot be
// read is not written over at all.
bool writeDataFile(VyxClass &store, const FileKinds::Row &row, qsizetype threshold = -1)
{
    const QString path = DataFilePath(QLatin1String(row.dataFile));
    EarlierRecords earlier(path);
    const QByteArray text = S_Format_Section(store, row.code, false, 0, &earlier);
    if (text.size() <= threshold)
        return true;
    if (!earlier.Unreadable() && QDir().mkpath(QFileInfo(path).absolutePath()) && MacModule::Save_File(path, text))
        return true;
    UI().message(
        QStringLiteral("The data file \"%1\" could not be written; the %2 of this session are not kept.")
            .arg(QLatin1String(row.dataFile), QLatin1String(row.plural)));
    return false;
}

// Moves a damaged file out of the way under a name of its own, so that neither the next shut-down
// nor the next damaged file overwrites what the user may still want to recover.
QString keepAside(const QString &path)
{
    QString aside = path + QStringLiteral(".damaged");
    for (int n = 2; QFileInfo::exists(aside); ++n)
        aside = path + QStringLiteral(".damaged-%1").arg(n);
    return QFile::rename(path, aside) ? aside : QString();
}

bool loadFactory(VyxClass &store, int kind)
{
    if (kind == kFXPreset)
        return Preset_Module::Load_Factory_FXPresets(store);
    return kind != kSample && Preset_Module::Load_Factory(store, kind);
}

QString fallbackOf(const FileKinds::Row &row)
{
    return row.code == kSample ? QStringLiteral("The %1 stay empty").arg(QLatin1String(row.plural))
                               : QStringLiteral("The factory %1 are used").arg(QLatin1String(row.plural));
}

void refuseDamaged(const FileKinds::Row &row, const QString &path, const QString &why)
{
    const QString aside = keepAside(path);
    UI().message(QStringLiteral("The data file \"%1\" is damaged (%2) and was not loaded. %3; %4")
                     .arg(QLatin1String(row.dataFile), why, fallbackOf(row),
                         aside.isEmpty()
                             ? QStringLiteral("the file could not be moved aside.")
                             : QStringLiteral("the file was kept as \"%1\".").arg(QFileInfo(aside).fileName())));
}

// The first of a list of problems, and how many more there are, as one text.
QString shown(const QStringList &problems)
{
    constexpr int kShown = 12;
    QStringList out = problems.mid(0, kShown);
    if (problems.size() > kShown)
        out << QStringLiteral("and %1 more").arg(problems.size() - kShown);
    return out.join(QStringLiteral("; "));
}

// A data file the strict reader refused still holds the user's objects in its whole records: they
// are taken, in whatever order they stand, and what is left out is named. The file is moved aside
// so that no save writes over what could not be read. False when no whole record of it gives the
// store an object (the file is then refused as a whole): a record that holds nothing, or one of an
// ID the file does not keep, is as no record.
bool salvage(VyxClass &store, const FileKinds::Row &row, const QString &path)
{
    const QByteArray text = Orf_FileM_Module::Load_File(path);
    SectionReader::Salvaged s = SectionReader::Salvage(text, row);
    const int taken
        = Load_Obj_from_File_Module::LoadTo_All(store, row.code, std::move(s.records), 1, row.lastId);
    if (taken == 0)
        return false;
    if (s.leftOut.isEmpty())
        return true;  // whole records only, out of order or among bytes of no record: nothing lost
    for (const QString &p : s.leftOut)
        Diagnostics::log(QStringLiteral("%1: left out %2").arg(QLatin1String(row.dataFile), p));
    const QString aside = keepAside(path);
    UI().message(QStringLiteral("The data file \"%1\" is damaged; %2, and left out: %3. %4")
                     .arg(QLatin1String(row.dataFile),
                         taken == 1 ? QStringLiteral("its one whole record was loaded")
                                    : QStringLiteral("its %1 whole records were loaded").arg(taken),
                         shown(s.leftOut),
                         aside.isEmpty()
                             ? QStringLiteral("The file could not be moved aside.")
                             : QStringLiteral("The file was kept as \"%1\".").arg(QFileInfo(aside).fileName())));
    return true;
}

// Whether the kind's data file holds anything to read; what stands in its place otherwise is said.
bool readable(const FileKinds::Row &row, const QString &path)
{
    const QFileInfo info(path);
    if (!info.exists() && !info.isSymLink())
        return false;
    if (info.isDir()) {
        UI().message(QStringLiteral("The data file \"%1\" is a folder and was not loaded. %2.")
                         .arg(QLatin1String(row.dataFile), fallbackOf(row)));
        return false;
    }
    // An empty file stands for no file: the factory objects come in without a word.
    if (info.size() == 0)
        return false;
    if (info.size() > Orf_FileM_Module::kLargestFile) {
        refuseDamaged(row, path, QStringLiteral("it is larger than any data file"));
        return false;
    }
    return true;
}

void loadKind(VyxClass &store, const FileKinds::Row &row)
{
    const QString path = DataFilePath(QLatin1String(row.dataFile));
    if (readable(row, path)) {
        QByteArray text = Orf_FileM_Module::Load_File(path);
        const bool read = !text.isEmpty();
        SectionReader::Result strict;
        if (!read)
            strict.error = QStringLiteral("it cannot be read");
        else
            strict = SectionReader::ReadOwnFile(std::move(text), row);
        if (strict.ok) {
            Load_Obj_from_File_Module::LoadTo_All(store, row.code, std::move(strict.records), 1, row.lastId);
            return;
        }
        if (read && salvage(store, row, path))
            return;
        refuseDamaged(row, path, strict.error);
    }
    loadFactory(store, row.code);
}

// A save writes its temporary file beside its data file under a name of a form no user's file
// has ("Song Data.dat.vyx-save-rMMlaO.tmp") and renames it; one that was cut short leaves it
// behind. None of the editor's saves runs at start-up, so such a file is left over; every other
// file of the folder is the user's and stays.
void removeLeftOverSaves()
{
    const QDir folder(Folders::data());
    const QStringList files = folder.entryList(QDir::Files | QDir::Hidden | QDir::System);
    for (const FileKinds::Row &row : FileKinds::kRows)
        for (const QString &name : files)
            if (MacModule::IsSaveTemporaryOf(name, QLatin1String(row.dataFile))
                && QFile::remove(folder.filePath(name)))
                Diagnostics::log(QStringLiteral("left-over save file removed: ") + name);
}

// The whole-instrument text; an object that would not read back keeps the earlier record of the
// file written over (earlier; none: the text goes into no file).
QByteArray wholeInstrument(VyxClass &store, EarlierRecords *earlier)
{
    QByteArray text;
    for (int kind : kWholeInstrument)
        text += S_Format_Section(store, kind, true, 0, earlier);
    return text;
}

}  // namespace

QString Get_Active_folder()
{
    return QStringLiteral("VyxK Data");
}

QString Get_FIle_Separator()
{
    return QStringLiteral("/");
}

QString DataFilePath(const QString &fileName)
{
    return Folders::data() + Get_FIle_Separator() + fileName;
}

QByteArray Save_ALL_Vyx(const QString &mode)
{
    VyxClass *store = Vyx_Program_Setup_Module::VyxOBJ();
    if (!store)
        return {};
    if (mode.isEmpty()) {
        for (const ShutDownKind &k : kShutDownKinds)
            writeDataFile(*store, *FileKinds::Find(k.kind), k.threshold);
        return {};
    }
    return wholeInstrument(*store, nullptr);
}

void PreSave_App()
{
    if (loadedStore && loadedStore == Vyx_Program_Setup_Module::VyxOBJ())
        Save_ALL_Vyx(QString());
    else
        Diagnostics::log(QStringLiteral("data folder not written: this store was not loaded from it"));
    loadedStore = nullptr;
}

bool Save_All_As(bool showDialog, const QString &path)
{
    VyxClass *store = Vyx_Program_Setup_Module::VyxOBJ();
    if (!store)
        return false;
    const QString target
        = Orf_FileM_Module::WritePath(7, showDialog, path.isEmpty() ? QStringLiteral("Untitled") : path);
    if (target.isEmpty())
        return false;
    EarlierRecords earlier(target);
    const QByteArray text = wholeInstrument(*store, &earlier);
    return !text.isEmpty() && earlier.Write(text);
}

void FILE_OBJ_SAVE(int kind)
{
    VyxClass *store = Vyx_Program_Setup_Module::VyxOBJ();
    if (!store || !std::count(std::begin(kReceivedKinds), std::end(kReceivedKinds), kind))
        return;
    if (loadedStore != store) {
        Diagnostics::log(QStringLiteral("data folder not written: this store was not loaded from it"));
        return;
    }
    writeDataFile(*store, *FileKinds::Find(kind));
}

void Load_ALL_Vyx()
{
    VyxClass *store = Vyx_Program_Setup_Module::VyxOBJ();
    if (!store)
        return;
    removeLeftOverSaves();
    for (int kind : kLoadOrder)
        loadKind(*store, *FileKinds::Find(kind));
    loadedStore = store;
}

void PreLoad_Vyx()
{
    Load_ALL_Vyx();
    Preset_Module::Load_Extras();
    // One notice per kind for the whole load: the lists re-read their kind once.
    for (int kind : kLoadOrder)
        emit NOTIFY().storeKindReloaded(kind);
}

}  // namespace Vyx_File_Module
