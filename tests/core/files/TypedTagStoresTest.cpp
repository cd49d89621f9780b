#include <functional>

#include "FilesFixture.h"
#include "HexBytes.h"
#include "TagTexts.h"
#include "WrittenKinds.h"
#include "core/model/ObjProgramTestImages.h"
#include "core/model/ObjSetupTestImages.h"
#include "dialogs/WriteDialog.h"
#include "files/FileKinds.h"
#include "midi/MIDI_OSX_Module.h"
#include "model/NamedImage.h"
#include "model/Program_Banks_Module.h"
#include "model/VyxProgClass.h"
#include "model/VyxSetupClass.h"
#include "objects/Write_Module.h"
#include "protocol/ObjectKinds.h"

using namespace Vyx_File_Module;

namespace {

// Off line, every road that stores a typed name into the editor's store: renames of stored
// objects, edit buffers written over a stored object, and the small kinds written from their
// windows. A name spelling a tag of its kind's records either reads back whole from the data
// folder at the next start, or is refused with a message naming the object, and the store keeps
// what it held.
class TypedTagStores : public FilesFixture
{
protected:
    static constexpr int kId = 5;

    struct Road
    {
        const char *what;
        int kind;
        const char *word;  // as the message names the object
        std::function<void(const QByteArray &name)> run;
        // The image the store holds when the road takes the name.
        std::function<QByteArray(const QByteArray &name)> taken;
    };

    static QByteArray renamed(QByteArray image, const QByteArray &name)
    {
        NamedImage::ReName(image, name);
        return image;
    }
    static QByteArray stage() { return ObjSetupTestImages::setup({ ObjSetupTestImages::zone({}) }, "Stage"); }
    // The setup edit buffer's setup: two zones, one with pads, and a category of its own.
    static QByteArray split()
    {
        ObjSetupTestImages::Zone padded;
        padded.pads = { 1, 2, 0, 0, 0, 0, 0, 0 };
        padded.program = 1030;
        padded.fill = 0x22;
        return ObjSetupTestImages::setup({ ObjSetupTestImages::zone({}), ObjSetupTestImages::zone(padded) },
            "Split", 6);
    }
    static QByteArray small(int kind) { return renamed(image(300, kind), "Kept"); }
    static QByteArray piano() { return ObjProgramTestImages::program(2, "My Piano"); }
    static QByteArray bufferProgram()
    {
        return ObjProgramTestImages::program(1, "Sine", QByteArray("\x01\x02\x00\x01\x00\x00\x00\x05\x00\x40\x00\x02\x41\x42", 14));
    }

    // The store holds an object of every kind the roads write at kId; the edit buffers hold others.
    static void prepare()
    {
        // These roads are the off-line ones: no output an earlier test opened is left behind.
        MIDI_OSX_Module::KillMIDI_OSX();
        store().Program(kId).CopyFrom(piano());
        store().Setup(kId).CopyFrom(stage());
        for (const WrittenKind &k : kWrittenKinds)
            FileKinds::Put(store(), *FileKinds::Find(k.kind), kId, small(k.kind));
        Program_Banks_Module::EditBuffer(0).CopyFrom_Obj(ObjProgramTestImages::make(bufferProgram()));
        const ObjSetupClass source = ObjSetupTestImages::make(split());
        ObjSetupTestImages::loadInto(*Program_Banks_Module::VyxSET, source);
    }

    static QList<Road> roads()
    {
        QList<Road> r = {
            { "a stored program renamed", ObjectKinds::kProgram, "Program",
                [](const QByteArray &n) { Write_Module::Change_ProgNameRom(kId, n); },
                [](const QByteArray &n) { return renamed(piano(), n); } },
            { "the program edit buffer renamed and stored", ObjectKinds::kProgram, "Program",
                [](const QByteArray &n) {
                    Write_Module::Change_ProgNameEdit(0, n);
                    Write_Module::Store_Prog_OffLine(n, 0, kId);
                },
                [](const QByteArray &n) {
                    ObjProgramClass p;
                    p.CopyFrom(Program_Banks_Module::EditBuffer(0).Render_Obj());
                    p.ReName(n);
                    return p.DATA;
                } },
            { "a stored setup renamed", ObjectKinds::kSetup, "Setup",
                [](const QByteArray &n) { Write_Module::Change_SetupNameRom(kId, n); },
                [](const QByteArray &n) { return renamed(stage(), n); } },
            { "the setup edit buffer renamed and written over a stored setup", ObjectKinds::kSetup, "Setup",
                [](const QByteArray &n) {
                    Write_Module::Change_SetupNameEdit(n);
                    Write_Module::Store_Setup_OffLine(n, kId);
                },
                [](const QByteArray &n) { return renamed(split(), n); } },
        };
        for (const WrittenKind &k : kWrittenKinds)
            r.append({ k.word, k.kind, k.word,
                [kind = k.kind](const QByteArray &n) { WriteDialog::SendObject(kind, kId, image(300, kind), n); },
                [kind = k.kind](const QByteArray &n) { return renamed(image(300, kind), n); } });
        return r;
    }
};

}  // namespace

TEST_F(TypedTagStores, EveryTagTypedIntoEveryKindReadsBackOrIsRefusedWithTheStoreKept)
{
    const QByteArray ordinary[] = { "Bright Keys", "A<B>C" };
    for (const Road &road : roads()) {
        const FileKinds::Row &row = *FileKinds::Find(road.kind);
        QList<TagTexts::Text> texts = TagTexts::Of(row);
        for (const QByteArray &name : ordinary)
            texts.prepend({ name, false });
        for (const TagTexts::Text &typed : texts) {
            SCOPED_TRACE(std::string(road.what) + ": " + typed.text.toStdString());
            PreLoad_Vyx();
            prepare();
            ui.messages.clear();
            const QByteArray before = FileKinds::Image(store(), row, kId);
            road.run(typed.text);
            const QByteArray after = FileKinds::Image(store(), row, kId);
            if (!ui.messages.isEmpty()) {
                ASSERT_EQ(ui.messages.size(), 1) << ui.messages.join(" | ").toStdString();
                EXPECT_TRUE(ui.messages[0].startsWith(
                    QStringLiteral("%1 %2 could not be written, as it would not read back: ").arg(road.word).arg(kId)))
                    << ui.messages[0].toStdString();
                EXPECT_TRUE(after == before) << "the store keeps the object";
                EXPECT_FALSE(typed.text == ordinary[0] || typed.text == ordinary[1]) << "an ordinary name refused";
                continue;
            }
            EXPECT_FALSE(typed.ownRecordTag) << "a record holding its own tag taken";
            ASSERT_EQ(hex(after), hex(road.taken(typed.text)));
            // The next start, and the one after, give it back. The small kinds' files are written
            // as after a receive, the others at the shut-down.
            for (int start = 1; start <= 2; ++start) {
                FILE_OBJ_SAVE(road.kind);
                PreSave_App();
                Vyx_Program_Setup_Module::InitializeVyxClass();
                PreLoad_Vyx();
                EXPECT_TRUE(FileKinds::Image(store(), row, kId) == after) << "start " << start;
                EXPECT_TRUE(ui.messages.isEmpty()) << ui.messages.join(" | ").toStdString();
                ui.messages.clear();
            }
        }
    }
}
