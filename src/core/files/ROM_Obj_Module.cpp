#include "ROM_Obj_Module.h"

#include "FileKinds.h"
#include "Load_Obj_from_File_Module.h"
#include "Preset_Module.h"
#include "SectionReader.h"
#include "app/Diagnostics.h"
#include "app/UserInterface.h"
#include "model/VyxClass.h"
#include "protocol/ObjectKinds.h"

namespace ROM_Obj_Module {

namespace {

// The number the last four bytes make: the ID of a factory file's last record.
int trailingId(const QByteArray &text)
{
    int value = 0;
    for (qsizetype i = qMax<qsizetype>(text.size() - 4, 0); i < text.size(); ++i) {
        const char c = text.at(i);
        if (c < '0' || c > '9')
            return 0;
        value = value * 10 + (c - '0');
    }
    return value;
}

// Reads one factory file into the set: every record from ID 1 up to the larger of the file's last
// ID and the fixed bound, within the set's arrays. A damaged file gives the records before the
// damage, the rest of its kind staying as constructed; a file without records leaves the whole kind
// so. Empty when read, else what went wrong.
QString readFactory(
    VyxClass &set, int kind, const QByteArray &text, const char *fileName, int readUpTo, int highest)
{
    const QString file = QLatin1String(fileName);
    if (text.isEmpty()) {
        Diagnostics::log(QStringLiteral("the factory file %1 holds no records").arg(file));
        return {};
    }
    const FileKinds::Row &row = *FileKinds::Find(kind);
    const SectionReader::Result read = SectionReader::ReadRecords(text, row);
    Load_Obj_from_File_Module::LoadTo_All(
        set, kind, read.records, 1, qMin(qMax(trailingId(text), readUpTo), highest));
    if (!read.ok)
        return QStringLiteral("The factory file %1 is damaged: %2.").arg(file, read.error);
    return {};
}

}  // namespace

void Initialize_ROM_Obj()
{
    if (rom_OBJECT_tried)
        return;
    rom_OBJECT_tried = true;
    auto set = std::make_unique<VyxClass>();
    // The algorithms first, then the chains, through the same readers as the loaded files, so
    // an unchanged factory object read from a file compares equal.
    QStringList faults;
    if (QString why = readFactory(*set, ObjectKinds::kAlgorithm, Preset_Module::VyxK_AlgData(),
            "VyxK_AlgData.dat", kAlgReadUpTo, VyxClass::kStoreEntries - 1);
        !why.isEmpty())
        faults << why;
    if (QString why = readFactory(*set, ObjectKinds::kFXChain, Preset_Module::VyxK_FXChainData(),
            "VyxK_FXChainData.dat", kChainReadUpTo, VyxClass::kChainEntries - 1);
        !why.isEmpty())
        faults << why;
    rom_OBJECT = std::move(set);
    LastFault = faults.join(QLatin1Char('\n'));
    if (!faults.isEmpty()) {
        // The set keeps what was read before the damage; the factory objects after it count as
        // user objects for the rest of the run.
        Diagnostics::log(LastFault);
        UI().message(LastFault + QStringLiteral("\nFactory objects cannot all be told from user objects."));
        return;
    }
    rom_OBJECT_intialized = true;
}

}  // namespace ROM_Obj_Module
