/*
 * Runs each way of storing a typed name against the simulated instrument, once with a name that
 * looks like a record's closing tag and once with an ordinary one. roads() lists the ways as small
 * functions, prepare() rebuilds the stored objects and edit buffers they work on, and the test
 * compares messages, traffic and store afterwards. Edit buffers and store are shared state, so the
 * preparation is repeated before every single run.
 */
#include <functional>

#include "HexBytes.h"
#include "SimModelFixture.h"
#include "core/files/WrittenKinds.h"
#include "core/model/FXChainFixtures.h"
#include "core/model/ObjProgramTestImages.h"
#include "core/model/ObjSetupTestImages.h"
#include "dialogs/WriteDialog.h"
#include "files/FileKinds.h"
#include "model/FXChainClass.h"
#include "model/NamedImage.h"
#include "model/ObjFXChainClass.h"
#include "objects/Write_Module.h"
#include "protocol/ObjectKinds.h"

namespace {

// On line, every road that has the instrument store a typed name: a name whose record would not
// give the object back is refused with a message naming the object before anything is sent, so
// the instrument and the editor's store keep the object as it was; an ordinary name goes out.
class TypedTagRoads : public SimModelFixture
{
protected:
    // The same ID serves every road and also appears as the digits 0001 in the tag the test
    // builds, so both must change together.
    static constexpr int kId = 1;

    struct Road
    {
        const char *what;
        int kind;
        const char *word;  // as the message names the object
        std::function<void(const QByteArray &name)> run;
    };

    static QByteArray small(int kind)
    {
        // The mask keeps the fill byte within seven bits, and a different fill for each kind helps
        // to tell the images apart.
        QByteArray image(300, char(kind & 0x7F));
        NamedImage::ReName(image, "Kept");
        return image;
    }

    // Returns void because ASSERT_TRUE needs it. A failed assertion ends only this method, and the
    // test that called it goes on.
    void prepare()
    {
        store->Program(kId).CopyFrom(ObjProgramTestImages::program(2, "My Piano"));
        store->Setup(kId).CopyFrom(ObjSetupTestImages::setup({ ObjSetupTestImages::zone({}) }, "Stage"));
        for (const WrittenKind &k : kWrittenKinds)
            FileKinds::Put(*store, *FileKinds::Find(k.kind), kId, small(k.kind));
        // The edit buffers get other names than the stored objects ("Sine" against "My Piano",
        // "Split" against "Stage"), so storing one by mistake would change the stored image the
        // test compares.
        edit(0).CopyFrom_Obj(ObjProgramTestImages::make(ObjProgramTestImages::program(1, "Sine")));
        const ObjSetupClass source = ObjSetupTestImages::make(
            ObjSetupTestImages::setup({ ObjSetupTestImages::zone({}), ObjSetupTestImages::zone({}) }, "Split"));
        ObjSetupTestImages::loadInto(setup(), source);
        ObjFXChainClass chain;
        chain.CopyFrom(FXChainFixtures::image("Hall", { FXChainFixtures::Box { 1, 300, { 4, 5 } } }));
        ASSERT_TRUE(Declaration_Module::VyxChain[0]->LoadImage(chain));
    }

    static QList<Road> roads()
    {
        // Argument order differs between these calls: the renames take the ID first, the stores
        // take the name first, and the FX chain store puts its slot after the ID where the program
        // store puts the channel before it.
        QList<Road> r = {
            { "a stored program renamed", ObjectKinds::kProgram, "Program",
                [](const QByteArray &n) { Write_Module::Change_ProgNameRom(kId, n); } },
            { "a stored setup renamed", ObjectKinds::kSetup, "Setup",
                [](const QByteArray &n) { Write_Module::Change_SetupNameRom(kId, n); } },
            { "the program edit buffer stored", ObjectKinds::kProgram, "Program",
                [](const QByteArray &n) { Write_Module::Write_Prog_Obj(n, 0, kId); } },
            { "the setup edit buffer stored", ObjectKinds::kSetup, "Setup",
                [](const QByteArray &n) { Write_Module::Write_Setup_Obj(n, kId); } },
            { "the FX chain edit buffer stored", ObjectKinds::kFXChain, "FX Chain",
                [](const QByteArray &n) { Write_Module::Write_FXChain_Obj(n, kId, 0); } },
        };
        for (const WrittenKind &w : kWrittenKinds) {
            // A copy of the number is captured, because the lambda runs long after the loop
            // variable is gone.
            const int kind = w.kind;
            r.append({ w.word, kind, w.word, [kind](const QByteArray &n) {
                          WriteDialog::SendObject(kind, kId, small(kind), n);
                      } });
        }
        return r;
    }
};

}  // namespace

TEST_F(TypedTagRoads, ANameItsRecordWouldNotGiveBackIsRefusedBeforeAnythingIsSent)
{
    for (const Road &road : roads()) {
        // The row is used without a check, so a new road needs a kind that FileKinds knows.
        const FileKinds::Row &row = *FileKinds::Find(road.kind);
        // The closer of the object's own record, with its digits, and an ordinary name.
        const QByteArray tag = '<' + QByteArray(row.record) + "0001";
        for (const QByteArray &name : { tag, QByteArray("Bright Keys") }) {
            SCOPED_TRACE(std::string(road.what) + ": " + name.toStdString());
            prepare();
            // Lets anything started by the preparation finish before the records are cleared, so
            // that what is counted below comes from the road alone.
            settle();
            sim->received.clear();
            ui.messages.clear();
            // Taken after the preparation and before the road, as the state a refusal must leave
            // untouched.
            const QByteArray before = FileKinds::Image(*store, row, kId);
            road.run(name);
            settle();
            if (name == tag) {
                EXPECT_EQ(ui.messages,
                    QStringList { QStringLiteral("%1 %2 could not be written, as it would not read back: it holds "
                                                 "the tags of a record.")
                            .arg(road.word)
                            .arg(kId) });
                EXPECT_TRUE(sim->received.isEmpty()) << hex(sim->received.value(0));
                EXPECT_TRUE(FileKinds::Image(*store, row, kId) == before);
            } else {
                EXPECT_TRUE(ui.messages.isEmpty()) << ui.messages.join(" | ").toStdString();
                // For the ordinary name it is enough that something went out; the content of the
                // messages is not compared here.
                EXPECT_FALSE(sim->received.isEmpty());
            }
        }
    }
}
