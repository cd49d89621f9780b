#include "Preset_Module.h"

#include <map>

#include "FileKinds.h"
#include "Load_Obj_from_File_Module.h"
#include "Orf_FileM_Module.h"
#include "SectionReader.h"
#include "app/Declaration_Module.h"
#include "app/Diagnostics.h"
#include "app/Folders.h"
#include "app/Grand_Module.h"
#include "app/Notify.h"
#include "app/Velk_64_Module.h"
#include "model/VyxClass.h"
#include "model/Vyx_Program_Setup_Module.h"
#include "protocol/ObjectKinds.h"

namespace Preset_Module {

namespace {

// A file of the resources folder as it was read: its text, and whether it could be read at all.
struct Kept
{
    QByteArray text;
    bool read = false;
};

// A node map: the references handed out stay valid while more files are read.
std::map<QString, Kept> &kept()
{
    static std::map<QString, Kept> texts;
    return texts;
}

const Kept &keptFile(const QString &fileName)
{
    const auto found = kept().find(fileName);
    if (found != kept().end())
        return found->second;
    // Kept even when it cannot be read, so a missing file is not looked for again in this run.
    Kept file;
    file.read
        = Orf_FileM_Module::ReadWholeFile(Folders::resources() + QLatin1Char('/') + fileName, file.text);
    return kept().emplace(fileName, std::move(file)).first->second;
}

struct Factory
{
    int kind;
    const QByteArray &(*text)();
    const char *fileName;
};

const Factory kFactories[] = {
    { ObjectKinds::kProgram, VyxK_ProgramData, "VyxK_ProgramData.dat" },
    { ObjectKinds::kSetup, VyxK_SetupData, "VyxK_SetupData.dat" },
    { ObjectKinds::kFXChain, VyxK_FXChainData, "VyxK_FXChainData.dat" },
    { ObjectKinds::kAlgorithm, VyxK_AlgData, "VyxK_AlgData.dat" },
    { ObjectKinds::kSong, VyxK_SongData, "VyxK_SongData.dat" },
    { ObjectKinds::kKeyMap, VyxK_KeyMapData, "VyxK_KeyMapData.dat" },
    { ObjectKinds::kVelocityPattern, VyxK_PatVelData, "VyxK_PatVelData.dat" },
    { ObjectKinds::kShiftPattern, VyxK_PatShiftData, "VyxK_PatShiftData.dat" },
    { ObjectKinds::kIntonation, VyxK_PatIntData, "VyxK_PatIntData.dat" },
};

// The number the last four bytes begin with: the ID of a factory file's last record.
int lastId(const QByteArray &text)
{
    int value = 0;
    for (qsizetype i = qMax<qsizetype>(text.size() - 4, 0); i < text.size(); ++i) {
        const char c = text.at(i);
        if (c < '0' || c > '9')
            break;
        value = value * 10 + (c - '0');
    }
    return value;
}

struct Extra
{
    bool (*runs)();
    int kind;
    const char *marker;
    qsizetype searchFrom;  // 0-based
    int from, to;
};

const Extra kExtras[] = {
    { [] { return true; }, ObjectKinds::kProgram, "4095", 999, 4096, 4223 },
    { [] { return Grand_Module::GRANDEXP; }, ObjectKinds::kProgram, "3699", 999, 3700, 3739 },
    { [] { return Velk_64_Module::VELK64; }, ObjectKinds::kProgram, "3199", 999, 3200, 3590 },
    { [] { return Velk_64_Module::VELK64; }, ObjectKinds::kAlgorithm, "3199", 99, 3200, 3590 },
    { [] { return Velk_64_Module::VELK64; }, ObjectKinds::kSetup, "3199", 99, 3200, 3249 },
};

// Hands the records of a factory text read strictly to the store. Of a text the strict read
// refused, every whole record is taken all the same; when one is left out the text is damaged, and
// it and each record left out have a line in the log.
bool take(VyxClass &store, int kind, const SectionReader::Result &read, int from, int to, const QString &what,
    const QByteArray &text, qsizetype start, bool section)
{
    if (read.ok) {
        Load_Obj_from_File_Module::LoadTo_All(store, kind, read.records, from, to);
        return true;
    }
    SectionReader::Salvaged s = SectionReader::Salvage(text, *FileKinds::Find(kind), start, section);
    if (!s.leftOut.isEmpty())
        Diagnostics::log(QStringLiteral("%1 damaged: %2").arg(what, read.error));
    for (const QString &p : s.leftOut)
        Diagnostics::log(QStringLiteral("%1: left out %2").arg(what, p));
    return Load_Obj_from_File_Module::LoadTo_All(store, kind, std::move(s.records), from, to) > 0;
}

const Factory *factoryOf(int kind)
{
    for (const Factory &f : kFactories)
        if (f.kind == kind)
            return &f;
    return nullptr;
}

}  // namespace

const QByteArray &Resource(const QString &fileName)
{
    return keptFile(fileName).text;
}

bool ResourceRead(const QString &fileName)
{
    return keptFile(fileName).read;
}

void ForgetResources()
{
    kept().clear();
}

const QByteArray &VyxK_ProgramData()
{
    return Resource(QStringLiteral("VyxK_ProgramData.dat"));
}
const QByteArray &VyxK_SetupData()
{
    return Resource(QStringLiteral("VyxK_SetupData.dat"));
}
const QByteArray &VyxK_AlgData()
{
    return Resource(QStringLiteral("VyxK_AlgData.dat"));
}
const QByteArray &VyxK_FXChainData()
{
    return Resource(QStringLiteral("VyxK_FXChainData.dat"));
}
const QByteArray &VyxK_SongData()
{
    return Resource(QStringLiteral("VyxK_SongData.dat"));
}
const QByteArray &VyxK_KeyMapData()
{
    return Resource(QStringLiteral("VyxK_KeyMapData.dat"));
}
const QByteArray &VyxK_PatVelData()
{
    return Resource(QStringLiteral("VyxK_PatVelData.dat"));
}
const QByteArray &VyxK_PatShiftData()
{
    return Resource(QStringLiteral("VyxK_PatShiftData.dat"));
}
const QByteArray &VyxK_PatIntData()
{
    return Resource(QStringLiteral("VyxK_PatIntData.dat"));
}
const QByteArray &FXPresetData()
{
    return Resource(QStringLiteral("FXPresetData.dat"));
}
const QByteArray &InitialProgram()
{
    return Resource(QStringLiteral("Initial Program.vpr"));
}
const QByteArray &InitialQrn()
{
    return Resource(QStringLiteral("Initial Qrn.qrn"));
}

const QByteArray &algtemp(char variant, int n)
{
    return Resource(
        QStringLiteral("algtemp%1%2.vag").arg(QLatin1Char(variant == 'S' ? 'S' : 'N')).arg(qBound(0, n, 7)));
}

bool Load_Factory(VyxClass &store, int kind)
{
    const Factory *factory = factoryOf(kind);
    const FileKinds::Row *row = FileKinds::Find(kind);
    if (!factory || !row)
        return false;
    const QByteArray &text = factory->text();
    // IDs 1 to the highest the text ends with, the boards' banks above the data files' range
    // included: the store has room for them all.
    return take(store, kind, SectionReader::ReadRecords(text, *row), 1, lastId(text),
        QStringLiteral("factory file ") + QLatin1String(factory->fileName), text, 0, false);
}

bool Load_Factory_FXPresets(VyxClass &store)
{
    const FileKinds::Row &row = *FileKinds::Find(ObjectKinds::kFXPreset);
    return take(store, ObjectKinds::kFXPreset, SectionReader::ReadFile(FXPresetData(), row), 1, row.lastId,
        QStringLiteral("factory file FXPresetData.dat"), FXPresetData(), 0, true);
}

void Load_Extras()
{
    Load_Extra_VYK();
}

void Load_Extra_VYK()
{
    VyxClass *store = Vyx_Program_Setup_Module::VyxOBJ();
    if (!store)
        return;
    for (const Extra &extra : kExtras) {
        if (!extra.runs())
            continue;
        const FileKinds::Row &row = *FileKinds::Find(extra.kind);
        const QByteArray &text = factoryOf(extra.kind)->text();
        // The marker is the ID of the record before the range; the range's records follow it.
        const qsizetype marker = text.indexOf(extra.marker, extra.searchFrom);
        const qsizetype start = marker < 0 ? -1 : text.indexOf(FileKinds::RecordOpener(row), marker);
        const QString what
            = QStringLiteral("factory %1 %2-%3").arg(QLatin1String(row.plural)).arg(extra.from).arg(extra.to);
        if (start < 0) {
            Diagnostics::log(what + QStringLiteral(" not found"));
            continue;
        }
        if (take(*store, extra.kind, SectionReader::ReadRecords(text, row, start), extra.from, extra.to, what,
                text, start, false))
            emit NOTIFY().storeKindReloaded(extra.kind);
    }
}

}  // namespace Preset_Module
