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

// What reading one factory file gave: whether it could be read, and what was wrong in it.
struct FactoryRead
{
    bool read = false;
    QString fault;
};

// Reads one factory file into the set: every whole record from ID 1 up to the larger of the file's
// last ID and the fixed bound, within the set's arrays, wherever it stands, as the record reader
// finds them; a damaged file gives every whole record, before its damage and after it. Bytes that
// belong to no record (a line end behind the last one) are passed over, as the record reader passes
// them; a file without records gives nothing and is no fault. A file that cannot be read leaves its
// kind as constructed.
FactoryRead readFactory(VyxClass &set, int kind, const char *fileName, int readUpTo, int highest)
{
    const QString file = QLatin1String(fileName);
    if (!Preset_Module::ResourceRead(file)) {
        Diagnostics::log(QStringLiteral("the factory file %1 cannot be read").arg(file));
        return {};
    }
    const QByteArray &text = Preset_Module::Resource(file);
    const FileKinds::Row &row = *FileKinds::Find(kind);
    const int last = qMin(qMax(trailingId(text), readUpTo), highest);
    const SectionReader::Result read = SectionReader::ReadRecords(text, row);
    if (read.ok) {
        Load_Obj_from_File_Module::LoadTo_All(set, kind, read.records, 1, last);
        return { true, {} };
    }
    SectionReader::Salvaged whole = SectionReader::Salvage(text, row, 0, false);
    for (const QString &record : whole.leftOut)
        Diagnostics::log(QStringLiteral("factory file %1: left out %2").arg(file, record));
    Load_Obj_from_File_Module::LoadTo_All(set, kind, std::move(whole.records), 1, last);
    // Whole records in another order or among bytes of no record: every one of them is in the set.
    if (whole.leftOut.isEmpty())
        return { true, {} };
    return { true, QStringLiteral("The factory file %1 is damaged: %2.").arg(file, read.error) };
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
    // A file that cannot be read ends the build there: the chains are not read after the
    // algorithms' file failed.
    QStringList faults;
    const FactoryRead algs = readFactory(
        *set, ObjectKinds::kAlgorithm, "VyxK_AlgData.dat", kAlgReadUpTo, VyxClass::kStoreEntries - 1);
    if (!algs.fault.isEmpty())
        faults << algs.fault;
    if (algs.read) {
        const FactoryRead chains = readFactory(
            *set, ObjectKinds::kFXChain, "VyxK_FXChainData.dat", kChainReadUpTo, VyxClass::kChainEntries - 1);
        if (!chains.fault.isEmpty())
            faults << chains.fault;
    }
    rom_OBJECT = std::move(set);
    LastFault = faults.join(QLatin1Char('\n'));
    if (!faults.isEmpty()) {
        // The records a damage spoilt are missing from the set: their factory objects count as user
        // objects for the rest of the run, which the user is told rather than left to find out.
        Diagnostics::log(LastFault);
        UI().message(LastFault + QStringLiteral("\nFactory objects cannot all be told from user objects."));
        return;
    }
    rom_OBJECT_intialized = true;
}

}  // namespace ROM_Obj_Module
