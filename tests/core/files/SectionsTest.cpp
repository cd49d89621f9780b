#include "FilesFixture.h"
#include "HexBytes.h"
#include "RecordingUserInterface.h"
#include "core/model/ObjProgramTestImages.h"
#include "files/FileKinds.h"
#include "files/Load_Obj_from_File_Module.h"
#include "files/SectionReader.h"
#include "protocol/ObjectKinds.h"

using namespace Vyx_File_Module;

namespace {

class Sections : public FilesFixture
{
};

}  // namespace

TEST_F(Sections, RecordsAndSectionsHaveTheirFixedForm)
{
    store().Song(1).CopyFrom("Ballad");
    EXPECT_EQ(store().Song(1).Format_ME(1), "Song*Dat*>0001Ballad<Song*Dat*0001");
    EXPECT_EQ(S_Format_Vyx_Alg_Bank(), "Alg**Bank><Alg**Bank");

    const QByteArray bank3 = S_Format_Vyx_Program_Bank(3);
    EXPECT_TRUE(bank3.startsWith("Prog*Bank>003Prog*Dat*>0385Prog_Dat*><Prog_Dat*<Prog*Dat*0385"));
    EXPECT_TRUE(bank3.endsWith("Prog*Dat*>0512Prog_Dat*><Prog_Dat*<Prog*Dat*0512<Prog*Bank003"));
    EXPECT_EQ(bank3.size(), 13 + 128 * 48 + 13);

    const QByteArray songs = S_Format_Vyx_Song_Bank();
    EXPECT_EQ(songs.count("Song*Dat*>"), 2560);
    EXPECT_FALSE(songs.contains("Song*Dat*>0000"));
    EXPECT_EQ(S_Format_Vyx_KeyMap_Bank().count("KeyM*Dat*>"), 5120);
    EXPECT_EQ(S_Format_Vyx_FX_Chain_Bank().count("FX***Data>"), 7000);
    const QByteArray presets = S_Format_Vyx_FXPreset_Bank();
    EXPECT_TRUE(presets.startsWith("FXpr*Bank>FXps*Dat*>0001"));
}

// Whatever the editor writes it reads back equal, for every kind: the factory objects (the expansion
// boards' too) and objects at the first, a middle and the last ID.
TEST_F(Sections, EveryKindReadsBackByteIdentical)
{
    Velk_64_Module::VELK64 = true;
    Grand_Module::GRANDEXP = true;
    Vyx_File_Module::PreLoad_Vyx();
    StoreFill::Fill(store(), { 1, 2, 77, -1 });
    for (const FileKinds::Row &row : FileKinds::kRows) {
        SCOPED_TRACE(row.plural);
        const QByteArray section = S_Format_Section(store(), row.code);
        const SectionReader::Result read = SectionReader::ReadFile(section, row);
        ASSERT_TRUE(read.ok) << read.error.toStdString();
        VyxClass back;
        Load_Obj_from_File_Module::LoadTo_All(back, row.code, read.records, 1, row.lastId);
        EXPECT_EQ(S_Format_Section(back, row.code), section);
        EXPECT_EQ(FileKinds::Record(back, row, row.lastId), FileKinds::Record(store(), row, row.lastId));
    }
    // The store came from the data folder: its shut-down save goes there, and the fixture clears it.
    Vyx_File_Module::PreSave_App();
}

// A file the reader takes reads as the same file read where it lies: the same records, each payload
// and image ending as every array ends, the caller's own copy of the text untouched, and the store
// filled from them writing the same file again. A record whose image is given keeps no payload:
// the store takes the image alone.
TEST_F(Sections, AFileTheReaderTakesReadsAsTheFileReadInPlace)
{
    VyxClass full;
    StoreFill::Fill(full, { 1, 77, -1 });
    for (const FileKinds::Row &row : FileKinds::kRows) {
        SCOPED_TRACE(row.plural);
        const QByteArray section = S_Format_Section(full, row.code);
        const SectionReader::Result inPlace = SectionReader::ReadFile(section, row);
        QByteArray shared = section;
        SectionReader::Result taken = SectionReader::ReadOwnFile(std::move(shared), row);
        ASSERT_TRUE(taken.ok) << taken.error.toStdString();
        EXPECT_EQ(section, S_Format_Section(full, row.code));
        ASSERT_EQ(taken.records.size(), inPlace.records.size());
        for (qsizetype i = 0; i < taken.records.size(); ++i) {
            const SectionReader::Record &a = taken.records[i], &b = inPlace.records[i];
            EXPECT_EQ(a.id, b.id);
            EXPECT_EQ(a.image, b.image);
            if (a.image.isEmpty())
                EXPECT_EQ(a.payload, b.payload);
            else
                EXPECT_TRUE(a.payload.isEmpty()) << a.id;
            for (const QByteArray *bytes : { &a.payload, &a.image })
                if (!bytes->isEmpty()) {
                    EXPECT_EQ(bytes->constData()[bytes->size()], '\0') << a.id;
                }
        }
        VyxClass back;
        Load_Obj_from_File_Module::LoadTo_All(back, row.code, std::move(taken.records), 1, row.lastId);
        EXPECT_EQ(S_Format_Section(back, row.code), section);
    }
}

// The check of a record hands on the image it read only where every store reads that image from
// the record, whatever the store held at that ID before: a load takes it without reading again.
TEST_F(Sections, ACheckedRecordsImageIsWhatAStoreHoldingAnotherObjectReads)
{
    VyxClass full;
    StoreFill::Fill(full, { 1, 77, -1 });
    for (const FileKinds::Row &row : FileKinds::kRows) {
        SCOPED_TRACE(row.plural);
        const SectionReader::Result read = SectionReader::ReadFile(S_Format_Section(full, row.code), row);
        ASSERT_TRUE(read.ok) << read.error.toStdString();
        VyxClass other, put;
        int handedOn = 0;
        for (const SectionReader::Record &r : read.records) {
            if (r.id != 1 && r.id != 2 && r.id != 77 && r.id != row.lastId)
                continue;
            SCOPED_TRACE(r.id);
            FileKinds::Take(other, row, r.id, StoreFill::Payload(row.code, r.id + 5, 180));
            FileKinds::Take(other, row, r.id, r.payload);
            if (r.image.isEmpty())
                continue;
            ++handedOn;
            FileKinds::Put(put, row, r.id, r.image);
            EXPECT_EQ(FileKinds::Record(put, row, r.id), FileKinds::Record(other, row, r.id));
            EXPECT_EQ(FileKinds::Record(put, row, r.id), FileKinds::Record(full, row, r.id));
        }
        // Unused IDs (2) hand on nothing; the objects do (an algorithm as its own 24-byte image).
        EXPECT_EQ(handedOn, 3);
    }
}

TEST_F(Sections, TheWholeInstrumentFileIsTenSectionsInOrder)
{
    StoreFill::Fill(store(), { 1, 2, 77, -1 });
    const QByteArray all = Save_ALL_Vyx(QStringLiteral("SSS"));
    qsizetype pos = 0;
    for (int kind :
        { ObjectKinds::kProgram, ObjectKinds::kSetup, ObjectKinds::kFXChain, ObjectKinds::kAlgorithm,
            ObjectKinds::kSong, ObjectKinds::kShiftPattern, ObjectKinds::kVelocityPattern,
            ObjectKinds::kIntonation, ObjectKinds::kKeyMap, ObjectKinds::kSample }) {
        const FileKinds::Row &row = *FileKinds::Find(kind);
        SCOPED_TRACE(row.plural);
        const SectionReader::Result read = SectionReader::ReadSection(all, row, pos);
        ASSERT_TRUE(read.ok) << read.error.toStdString();
        EXPECT_EQ(all.mid(pos, read.end - pos), S_Format_Section(store(), kind));
        pos = read.end;
    }
    EXPECT_EQ(pos, all.size());
    EXPECT_FALSE(all.contains("FXpr*Bank>"));
}

// A bank file whose programs' second layers are cut short: every program is taken, and the user
// hears of the refused layer once for the file, whether it was read by the check or as it is taken.
TEST_F(Sections, RefusedLayersOfAFileAreToldOnce)
{
    const FileKinds::Row &row = *FileKinds::Find(ObjectKinds::kProgram);
    const QByteArray section = FileKinds::BankOpener(row) + ObjProgramTestImages::recordWithShortLayer(1)
        + ObjProgramTestImages::recordWithShortLayer(2) + FileKinds::BankCloser(row);
    RecordingUserInterface ui;
    SectionReader::Result read = SectionReader::ReadFile(section, row);
    ASSERT_TRUE(read.ok) << read.error.toStdString();
    VyxClass back;
    EXPECT_EQ(Load_Obj_from_File_Module::LoadTo_All(back, row.code, std::move(read.records), 1, row.lastId), 2);
    EXPECT_EQ(ui.messages,
        QStringList { "layer 2 of 98 bytes refused: the program has no such layer or the data is short" });
    EXPECT_EQ(back.Program(1).FUN_Layer_Count(), 2);
    EXPECT_EQ(back.Program(2).FUN_Layer_Count(), 2);
}
