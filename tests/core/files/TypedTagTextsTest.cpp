#include "FilesFixture.h"
#include "HexBytes.h"
#include "core/model/ObjProgramTestImages.h"
#include "model/ObjProgramClass.h"
#include "model/Program_Banks_Module.h"
#include "model/VyxProgClass.h"
#include "objects/Copy_Module.h"
#include "objects/Write_Module.h"
#include "program/Program_Menu_Module.h"
#include "vpt/VPTClass.h"

using namespace Vyx_File_Module;

namespace {

// A user types texts into a program: its name and the texts of its info-page entries. Whatever
// tag of the program record those texts spell, every writer gives the program back whole, or
// writes nothing and says which program it is.
class TypedTagTexts : public FilesFixture
{
protected:
    static constexpr int kId = 5;

    void SetUp() override
    {
        FilesFixture::SetUp();
        Copy_Module::Reset();
    }

    // Channel 1's edit buffer holding a two-layer program named `name` with one info entry of
    // `info` (none when empty), made as the table window makes the block of its typed entries.
    static VyxProgClass &typed(const QByteArray &name, const QByteArray &info)
    {
        VyxProgClass &buffer = Program_Banks_Module::EditBuffer(0);
        buffer.CopyFrom_Obj(ObjProgramTestImages::make(ObjProgramTestImages::program(2)));
        VPTClass table;
        table.Version_IP = 0x0102;
        if (!info.isEmpty()) {
            EXPECT_TRUE(table.Add_Parameter(info, 80));
        }
        buffer.CopyFrom_Info(table.Collect_IP());
        buffer.Rename(name);
        return buffer;
    }

    // What the stored program's entry and the edit buffer's entry paste as.
    static VyxProgClass pasted(const QByteArray &entry)
    {
        VyxProgClass p;
        EXPECT_TRUE(Program_Menu_Module::ReadProgramClip(entry, p));
        return p;
    }

    // One message naming the program, and nothing more.
    void expectRefusal(const QString &start)
    {
        ASSERT_EQ(ui.messages.size(), 1) << ui.messages.join(" | ").toStdString();
        EXPECT_TRUE(ui.messages[0].startsWith(start)) << ui.messages[0].toStdString();
        ui.messages.clear();
    }
    void expectNoMessage()
    {
        EXPECT_TRUE(ui.messages.isEmpty()) << ui.messages.join(" | ").toStdString();
        ui.messages.clear();
    }

    // Stores the typed program off line at kId, then takes it through every writer and its reader.
    void roundTrip(const QByteArray &name, const QByteArray &info)
    {
        VyxProgClass &buffer = typed(name, info);
        const QByteArray bufferRecord = buffer.Format_PRG(0);
        const QByteArray before = store().Program(kId).DATA;
        const QByteArray kept = "kept";
        Copy_Module::Copy_Program = { kept };

        // The edit buffer's own writers: the .vpr and its clipboard entry.
        const QString vpr = temp("typed.vpr");
        QFile::remove(vpr);
        const QString bufferRefusal
            = QStringLiteral("The program \"%1\" was not saved").arg(QString::fromLatin1(name));
        if (Save_Single_Program(buffer, false, vpr)) {
            expectNoMessage();
            VyxProgClass read;
            read.U_Format_PRG(this->read(vpr));
            EXPECT_EQ(hex(read.DAT_I), hex(buffer.DAT_I)) << "edit buffer .vpr";
            EXPECT_TRUE(read.Format_PRG(0) == bufferRecord) << "edit buffer .vpr";
        } else {
            expectRefusal(bufferRefusal);
            EXPECT_FALSE(QFile::exists(vpr));
        }
        Copy_Module::Copy_Program_Fun(0, 0, true);
        if (Copy_Module::Copy_Program.value(0) != kept) {
            expectNoMessage();
            VyxProgClass p = pasted(Copy_Module::Copy_Program.value(0));
            EXPECT_EQ(hex(p.DAT_I), hex(buffer.DAT_I)) << "edit buffer clipboard";
            EXPECT_TRUE(p.Format_PRG(0) == bufferRecord) << "edit buffer clipboard";
        } else {
            expectRefusal(QStringLiteral("The program \"%1\" was not copied").arg(QString::fromLatin1(name)));
        }

        // The store takes it, or keeps what it had and says so.
        if (!Write_Module::Store_Prog_OffLine(name, 0, kId)) {
            expectRefusal(
                QStringLiteral("Program %1 could not be written, as it would not read back: ").arg(kId));
            EXPECT_TRUE(store().Program(kId).DATA == before);
            return;
        }
        expectNoMessage();
        const QByteArray image = store().Program(kId).DATA;
        ASSERT_EQ(store().Program(kId).Name(), name.left(20));
        ASSERT_EQ(hex(store().Program(kId).GET_Info()), hex(buffer.DAT_I));

        // Its .vpr and its clipboard entry.
        QFile::remove(vpr);
        ASSERT_TRUE(Save_Single_Program_ROM(kId, false, vpr));
        ObjProgramClass fromFile;
        fromFile.U_Format_PRG(this->read(vpr));
        EXPECT_TRUE(fromFile.DATA == image) << "stored program .vpr";
        Copy_Module::Copy_Program_Fun(0, kId, true);
        const QByteArray entry = Copy_Module::Copy_Program.value(0);
        ObjProgramClass over;
        over.U_Format_PRG(entry);
        EXPECT_TRUE(over.DATA == image) << "stored program clipboard, pasted over a stored program";
        EXPECT_EQ(hex(pasted(entry).DAT_I), hex(buffer.DAT_I)) << "stored program clipboard, pasted";

        // The program bank file.
        const QString bank = temp("typed.vpb");
        ASSERT_TRUE(Save_Bank_Program(0, false, bank));
        store().Program(kId).DATA.clear();
        ASSERT_TRUE(LoadTo_Bank_Program(0, false, bank, false));
        EXPECT_TRUE(store().Program(kId).DATA == image) << "program bank file";
        expectNoMessage();

        // The data folder, at the shut-down and the next start, and once more.
        for (int start = 1; start <= 2; ++start) {
            PreSave_App();
            Vyx_Program_Setup_Module::InitializeVyxClass();
            PreLoad_Vyx();
            EXPECT_TRUE(store().Program(kId).DATA == image) << "data folder, start " << start;
            expectNoMessage();
        }
    }
};

}  // namespace

// The texts of the two programs that were cut: an info entry that is the whole form's closer,
// and one whose packing in the info block spells the info block's closer.
TEST_F(TypedTagTexts, InfoTextsSpellingTheClosersReadBackWholeFromEveryFile)
{
    const QByteArray spellsInfoCloser = QString::fromUtf8("AAAAAA@Òm~CÃçòÜ7").toLatin1();
    ASSERT_EQ(hex(spellsInfoCloser), "41 41 41 41 41 41 40 D2 6D 7E 43 C3 E7 F2 DC 37");
    for (const QByteArray &text : { QByteArray("<Prog_Dat*"), spellsInfoCloser }) {
        SCOPED_TRACE(text.toStdString());
        PreLoad_Vyx();
        roundTrip("Sine Start", text);
        const ObjProgramClass &stored = store().Program(kId);
        // The entry's text, after its eight head bytes.
        EXPECT_TRUE(stored.GET_Info().mid(12) == text);
        EXPECT_EQ(stored.DATA.size(), stored.OF_PAD() + stored.Len_PAD());
    }
}

// Every tag text of the program record, with and without its digits, typed as the name and as
// an info entry.
TEST_F(TypedTagTexts, EveryTagOfTheProgramRecordTypedReadsBackOrIsRefusedWithAMessage)
{
    const QByteArray tags[] = {
        "Prog*Dat*>",
        "<Prog*Dat*",
        "Prog*Dat*>0005",
        "<Prog*Dat*0005",
        "<Prog*Dat*0000",
        "Prog_Dat*>",
        "<Prog_Dat*",
        "<Prog_Dat*Prog_Dat*>",
        "Prog*Comm>",
        "<Prog*Comm",
        "Qrn**Data>",
        "<Qrn**Data",
        "Qrn**Data>000",
        "<Qrn**Data000",
        "Layer*Dat>",
        "<Layer*Dat",
        "Layer*Dat>000",
        "<Layer*Dat000",
        "Layer*Dat>001",
        "<Layer*Dat001",
        "<InfoPages",
        "InfoPages>",
        "<VirParTab",
        "VirParTab>",
        "InfoPages><VirParTab",
        "Prog*Bank>",
        "<Prog*Bank",
        "D_a_t_a-->",
        "<--D_a_t_a",
    };
    PreLoad_Vyx();
    for (const QByteArray &tag : tags) {
        for (const bool inName : { true, false }) {
            SCOPED_TRACE((inName ? "name " : "info entry ") + tag.toStdString());
            roundTrip(inName ? tag : QByteArray("Sine Start"), inName ? QByteArray() : tag);
            if (HasFatalFailure())
                return;
        }
    }
}

// A stored image whose own counts do not give its length (here three bytes more, as an instrument
// may send) holding the whole form's closer in an info text: its record would be cut at that
// closer, so the .vpr is not written over and the clipboard keeps what it held, each with a
// message naming the program.
TEST_F(TypedTagTexts, AStoredImageItsRecordWouldCutIsNeitherSavedNorCopied)
{
    const QByteArray info("\x01\x02\x00\x01\x00\x00\x00\x50\x00\x00\x00\x0A<Prog_Dat*", 22);
    const QByteArray image = ObjProgramTestImages::program(2, "Odd", info) + "xyz";
    store().Program(kId).CopyFrom(image);
    // The cutter takes the first closer: the image ends where the info text begins.
    const QString why = QStringLiteral("its record reads back as %1 of its %2 bytes")
                            .arg(image.indexOf("<Prog_Dat*"))
                            .arg(image.size());

    const QString vpr = temp("odd.vpr");
    write(vpr, "kept");
    EXPECT_FALSE(Save_Single_Program_ROM(kId, false, vpr));
    EXPECT_EQ(read(vpr), "kept");
    EXPECT_EQ(ui.messages,
        QStringList {
            QStringLiteral("The program \"Odd\" was not saved, as it would not read back: %1.").arg(why) });
    ui.messages.clear();

    Copy_Module::Copy_Program = { "kept" };
    Copy_Module::Copy_Program_Fun(0, kId, true);
    EXPECT_EQ(Copy_Module::Copy_Program, QList<QByteArray> { "kept" });
    EXPECT_EQ(ui.messages,
        QStringList {
            QStringLiteral("The program \"Odd\" was not copied, as it would not read back: %1.").arg(why) });
    EXPECT_TRUE(store().Program(kId).DATA == image);
}
