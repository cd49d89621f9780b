// The data files, bank files and single-object files a user opens or the data folder holds.
#include "FuzzModel.h"
#include "FuzzTargets.h"
#include "files/FileKinds.h"
#include "files/Load_Obj_from_File_Module.h"
#include "files/SectionReader.h"
#include "files/Vyx_File_Module.h"
#include "model/VyxClass.h"
#include "model/VyxProgClass.h"

namespace FuzzTargets {

namespace {

const FileKinds::Row &rowOf(const QByteArray &input)
{
    constexpr int kKinds = int(std::size(FileKinds::kRows));
    return FileKinds::kRows[input.isEmpty() ? 0 : uchar(input.at(0)) % kKinds];
}

}  // namespace

// A section of one kind, read strictly: a file that reads is taken whole, within its kind's IDs.
void DataFile(const QByteArray &input)
{
    init();
    ensureModel();
    const FileKinds::Row &row = rowOf(input);
    const QByteArray text = input.mid(1);
    static VyxClass scratch;
    const SectionReader::Result read = SectionReader::ReadFile(text, row);
    if (read.ok) {
        // Records outside the kind's IDs may stand in a file; the store takes only those inside.
        int inside = 0;
        for (const SectionReader::Record &r : read.records)
            inside += r.id >= 1 && r.id <= row.lastId;
        const int taken
            = Load_Obj_from_File_Module::LoadTo_All(scratch, row.code, read.records, 1, row.lastId);
        FUZZ_CHECK(taken == inside, "the store took a record outside its kind's IDs");
        // An accepted record that is not an unused ID's holds an object: damage is not taken silently.
        for (const SectionReader::Record &r : read.records)
            if (r.id >= 1 && r.id <= row.lastId && r.payload != FileKinds::Payload(FileKinds::UnusedRecord(row, r.id)))
                FUZZ_CHECK(FileKinds::Present(scratch, row, r.id), "an accepted record left its object empty");
        // Whatever the editor takes it writes, and what it writes reads back whole and equal.
        const QByteArray written = Vyx_File_Module::S_Format_Section(scratch, row.code);
        const SectionReader::Result again = SectionReader::ReadFile(written, row);
        FUZZ_CHECK(again.ok, "a section the editor wrote does not read back");
        static VyxClass back;
        Load_Obj_from_File_Module::LoadTo_All(back, row.code, again.records, 1, row.lastId);
        for (const SectionReader::Record &r : read.records)
            if (r.id >= 1 && r.id <= row.lastId)
                FUZZ_CHECK(FileKinds::Record(back, row, r.id) == FileKinds::Record(scratch, row, r.id),
                    "an object read back from the editor's own file differs");
    }
    for (const SectionReader::Record &r : SectionReader::ReadRecords(text, row).records)
        FileKinds::Take(scratch, row, r.id, r.payload);
}

// A program bank file, a layer file and an algorithm file, as the file dialogs open them.
void SingleFile(const QByteArray &input)
{
    init();
    ensureModel();
    const QByteArray text = input.mid(1);
    switch (input.isEmpty() ? 0 : uchar(input.at(0)) % 4) {
    case 0:
        Vyx_File_Module::LoadTo_Bank_Program_Data(text, 9, false, QStringLiteral("fuzz.vpb"));
        break;
    case 1:
        Vyx_File_Module::U_Format_Vyx_Layer(text, 0);
        break;
    case 2: {
        Vyx_File_Module::AlgText alg;
        Vyx_File_Module::U_Format_Vyx_AlgFun(text, alg);
        FUZZ_CHECK(alg.alg.size() <= text.size(), "an algorithm text gave more bytes than it holds");
        // An algorithm the loader would send is none (the layer's own goes again) or 7-bit up to its
        // F7, whatever the file held.
        if (Vyx_File_Module::AlgTextDamage(alg).isEmpty() && !alg.alg.isEmpty()) {
            FUZZ_CHECK(uchar(alg.alg.back()) == 0xF7, "an accepted algorithm file does not end with F7");
            for (qsizetype i = 0; i + 1 < alg.alg.size(); ++i)
                FUZZ_CHECK(uchar(alg.alg[i]) < 0x80, "an accepted algorithm file carries a byte of 80h or more");
        }
        break;
    }
    default:
        Vyx_File_Module::LoadTo_Bank_Program_Data_To_Lib(text, QStringLiteral("fuzz.vpb"));
        break;
    }
}

}  // namespace FuzzTargets
