/*
 * Builds an intact text for each kind of object, plus a program bank, a layer, an algorithm and a
 * chain, then damages copies at random and passes them to the readers. The first loop asserts
 * nothing about results; it fails through a crash or a sanitizer report. The second writes the
 * texts as start-up data files, runs the whole load and checks the wording of each message. Both
 * draw from one generator, so the second loop's damage depends on the draws the first has made.
 */
#include <QRandomGenerator>

#include "FilesFixture.h"
#include "files/FileKinds.h"
#include "files/Load_Obj_from_File_Module.h"
#include "files/SectionReader.h"
#include "librarian/Lib_Prg_Module.h"
#include "model/FXChainClass.h"
#include "model/Program_Banks_Module.h"
#include "model/VyxProgClass.h"
#include "model/VyxSetupClass.h"
#include "protocol/ObjectKinds.h"

using namespace Vyx_File_Module;

namespace {

// Valid files of every reader are mutated many times over and fed to every reader: whatever a
// file holds, no reader may read outside its bytes (the sanitizer watches) or take half a file.
class FileFuzz : public FilesFixture
{
protected:
    void TearDown() override
    {
        // The library tables are globals that the bank-to-library loads can fill; entries left
        // here would still be there for the next test.
        for (auto &row : Lib_Prg_Module::LIB_PRG)
            row.clear();
        Lib_Prg_Module::LIB_PRG_SIZE = {};
        FilesFixture::TearDown();
    }

    QByteArray mutate(QByteArray text)
    {
        static const QByteArray fragments[] = { "Prog*Dat*>", "<Prog*Dat*", "Prog_Dat*>", "<Prog_Dat*",
            "Layer*Dat>", "<Layer*Dat", "Prog*Comm>", "<Prog*Comm", "Set**Zone>", "FXCh*Data>", "FXBX*Data>",
            "<AlgFnData", "0000", "9999", "0001", "\xF7" };
        const int steps = 1 + int(random.bounded(4));
        // Stops once the text is empty, as after a truncation at 0, because at must index an
        // existing byte. The size is read anew in each step since the one before may have changed
        // it.
        for (int s = 0; s < steps && !text.isEmpty(); ++s) {
            const qsizetype at = random.bounded(int(text.size()));
            switch (random.bounded(6)) {
            case 0:
                text[at] = char(random.bounded(256));
                break;
            case 1:
                text.truncate(at);
                break;
            case 2:
                text.remove(at, random.bounded(64));
                break;
            case 3:
                text.insert(at, fragments[random.bounded(int(std::size(fragments)))]);
                break;
            case 4:
                text.insert(at, text.mid(random.bounded(int(text.size())), random.bounded(200)));
                break;
            default:
                // Flips a single bit, which can turn one valid digit into another: '2' is 0x32,
                // and with bit 0 flipped it is 0x33, so record 0002 becomes 0003.
                text[at] = char(text.at(at) ^ (1 << random.bounded(8)));
                break;
            }
        }
        return text;
    }

    // The fixed seed makes a run repeatable, so the round number in a failure's trace leads back
    // to the same damage. An added or removed draw changes all the later ones.
    QRandomGenerator random { 20261217 };
};

}  // namespace

TEST_F(FileFuzz, MutatedFilesNeverHurtAReader)
{
    // Programs in both record forms, setups in both, and objects of every other kind.
    VyxProgClass &buffer = Program_Banks_Module::EditBuffer(0);
    QByteArray layer(318, '\0');
    // Keeps the layer's bytes within 0 to 127: byte 127 holds 127, byte 128 is 0 again, and the
    // last, byte 317, holds 61.
    for (int i = 0; i < layer.size(); ++i)
        layer[i] = char(i & 0x7F);
    buffer.Set_Layer(0, layer);
    StoreFill::Fill(store(), { 1, 2, 3, 129, 130 });
    // A record is its payload between a 14-byte opener and a 14-byte closer, each a 10-character
    // marker and four digits. Take gets the payload alone, so both are cut off.
    FileKinds::Take(
        store(), *FileKinds::Find(ObjectKinds::kProgram), 2, buffer.Format_PRG(2).mid(14).chopped(14));
    const QByteArray setupRecord = Program_Banks_Module::VyxSET->Format_STP(2);
    // Two wrappers make 28 bytes, so a longer record has a payload. The check also keeps chopped
    // from being asked for more bytes than are left.
    if (setupRecord.size() > 28)
        FileKinds::Take(store(), *FileKinds::Find(ObjectKinds::kSetup), 2, setupRecord.mid(14).chopped(14));
    QList<QPair<int, QByteArray>> sections;
    for (const FileKinds::Row &row : FileKinds::kRows) {
        QByteArray s = FileKinds::BankOpener(row);
        for (int id : { 1, 2, 3, 129, 130 })
            s += FileKinds::Record(store(), row, id);
        sections.append({ row.code, s + FileKinds::BankCloser(row) });
    }
    QByteArray bank = "Prog*Bank>001"
        + FileKinds::Record(store(), *FileKinds::Find(ObjectKinds::kProgram), 129) + buffer.Format_PRG(130)
        + "<Prog*Bank001";
    const QByteArray layerFile = S_Format_Vyx_Layer(buffer, 0);
    QByteArray alg(28, '\x05');
    alg.append(char(0xF7));
    const QByteArray algFile = S_Format_vYx_AlgFun(alg, {}, {}, {}, {});

    // Kept across all rounds, so later loads also run over objects that earlier damaged records
    // left behind.
    VyxClass scratch;
    for (int round = 0; round < 3000; ++round) {
        SCOPED_TRACE(round);
        for (const auto &[kind, text] : sections) {
            const QByteArray bad = mutate(text);
            const FileKinds::Row &row = *FileKinds::Find(kind);
            const SectionReader::Result read = SectionReader::ReadFile(bad, row);
            if (read.ok)
                Load_Obj_from_File_Module::LoadTo_All(scratch, kind, read.records, 1, row.lastId);
            SectionReader::ReadRecords(bad, row);
            // The records are read from the intact text and only their payloads are damaged, so
            // the damage gets past the marker checks and reaches Take itself.
            for (const SectionReader::Record &r : SectionReader::ReadRecords(text, row).records)
                FileKinds::Take(scratch, row, r.id, mutate(r.payload));
        }
        const QByteArray badBank = mutate(bank);
        LoadTo_Bank_Program_Data(badBank, 9, false, "fuzz.vpb");
        LoadTo_Bank_Program_Data_To_Lib(badBank, "fuzz.vpb");
        // Odd rounds use the layer text and even ones the algorithm text, and the same bytes go to
        // both families of readers, so each also meets the other's format.
        const QByteArray any = mutate(round % 2 ? layerFile : algFile);
        U_Format_Vyx_Layer(any, -1);
        U_Format_Vyx_Layer(any, 0);
        AlgText text;
        U_Format_Vyx_AlgFun(any, text);
        QByteArray only;
        U_Format_Vyx_Alg(any, only);
        U_Format_DATA(any);
        Get_ID_Nu_File(any, "Layer*Dat>");
        Get_File_Bank_No(badBank);
        VyxProgClass edit;
        edit.U_Format_PRG(mutate(buffer.Format_PRG(0)));
        FXChainClass chain;
        chain.U_Format_FXC(
            mutate("FX***Data>0000FXCh*Data>" + QByteArray(60, '\x01') + "<FXCh*Data<FX***Data0000"));
    }

    // The start-up load with a damaged or intact file of every kind: taken whole, its whole records
    // taken and the file named as damaged, or refused whole.
    for (int round = 0; round < 12; ++round) {
        SCOPED_TRACE(round);
        QDir(Folders::data()).removeRecursively();
        // Rounds 0, 3, 6 and 9 write intact files; in the other eight each file is mutated on its
        // own.
        for (const auto &[kind, text] : sections)
            write(dataFile(FileKinds::Find(kind)->dataFile), round % 3 ? mutate(text) : text);
        Vyx_Program_Setup_Module::InitializeVyxClass();
        ui.messages.clear();
        PreLoad_Vyx();
        // No message is required: a mutation can leave a text unchanged, for example when the
        // number of bytes to remove is drawn as 0.
        for (const QString &m : ui.messages)
            EXPECT_TRUE(m.contains(" is damaged (") || m.contains(" is damaged; ")) << m.toStdString();
    }
}
