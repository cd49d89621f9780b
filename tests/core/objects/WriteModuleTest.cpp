/*
 * Checks the commands that store and rename objects, byte by byte on the wire and by their effect
 * on the editor's data. The WriteStore tests look at what is sent and at the edit buffers, while
 * the WriteStored tests let a simulated instrument accept or refuse a change to the stored
 * objects. Taking the sent messages also removes them, so each check sees only what followed the
 * previous one. An ID of 0 is refused with a message, and an empty stored object is passed over
 * without one.
 */
#include <QTimer>
#include <gtest/gtest.h>

#include "HexBytes.h"
#include "core/model/ModelFixture.h"
#include "core/model/ObjProgramTestImages.h"
#include "core/protocol/ObjectTransferFixture.h"
#include "model/ObjAlgClass.h"
#include "model/ObjSetupClass.h"
#include "model/VyxClass.h"
#include "model/Vyx_Program_Setup_Module.h"
#include "model/VyxProgClass.h"
#include "objects/Write_Module.h"
#include "protocol/Vyx_MIDI_Declarations_Module.h"

namespace {

class WriteStore : public ModelFixture
{
};

// Gives the bytes with single spaces between them and none at the ends, so zeros(3) is "00 00 00"
// and callers add their own separators.
QString zeros(int n)
{
    QStringList z;
    for (int i = 0; i < n; ++i)
        z << QStringLiteral("00");
    return z.join(' ');
}

}  // namespace

TEST_F(WriteStore, StoreCommandsCarryTheFixedNameField)
{
    struct Case
    {
        const char *what;
        std::function<void()> run;
        QString expected;
    };
    // The name field is always 18 bytes: at most 16 characters, then zeros, so ABC is followed by
    // 15 of them. IDs are split into seven-bit halves: 1100 is 8 * 128 + 76 and goes out as 08 4C,
    // and 2047 is 15 * 128 + 127, sent as 0F 7F.
    const Case cases[] = {
        { "program ABC as 1100 from channel 3", [] { Write_Module::Write_Prog_Obj("ABC", 3, 1100); },
            "F0 07 0F 00 02 08 4C 03 00 00 11 41 42 43 " + zeros(15) + " F7" },
        { "setup as 2047", [] { Write_Module::Write_Setup_Obj("ABC", 2047); },
            "F0 07 0F 00 0B 0F 7F 00 00 00 11 41 42 43 " + zeros(15) + " F7" },
        { "FX chain as 128 from slot 2, then the box leave",
            [] { Write_Module::Write_FXChain_Obj("ABC", 128, 2); },
            "F0 07 0F 00 0D 01 00 00 00 02 11 41 42 43 " + zeros(15) + " F7" },
        { "a 20-byte name keeps 16", [] { Write_Module::Write_Setup_Obj("ABCDEFGHIJKLMNOPQRST", 5); },
            "F0 07 0F 00 0B 00 05 00 00 00 11 41 42 43 44 45 46 47 48 49 4A 4B 4C 4D 4E 4F 50 00 00 F7" },
        { "an empty name", [] { Write_Module::Write_Setup_Obj("", 5); },
            "F0 07 0F 00 0B 00 05 00 00 00 11 " + zeros(18) + " F7" },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        c.run();
        const QList<QByteArray> sent = takeSysex();
        ASSERT_FALSE(sent.isEmpty());
        // 11 bytes up to the field, 18 bytes of name and the closing F7 make 30. Only the first
        // message is compared, since the FX chain store sends more after it.
        EXPECT_EQ(sent.first().size(), 30);
        EXPECT_EQ(QString::fromStdString(hex(sent.first())), c.expected);
    }
    EXPECT_TRUE(ui.messages.isEmpty());
}

TEST_F(WriteStore, IdZeroIsRefusedAndAnEmptyCommonIsIgnored)
{
    Write_Module::Write_Prog_Obj("ABC", 0, 0);
    Write_Module::Write_Setup_Obj("ABC", 0);
    Write_Module::Write_Prog_Info(0, QByteArray(10, 'i'));
    Write_Module::Write_ProgCom(0, QByteArray());
    Write_Module::Write_Alg_As(0, 1, 0);
    EXPECT_TRUE(takeSysex().isEmpty());
    EXPECT_TRUE(takeParameters().isEmpty());
    // Five calls give four messages: the one with the empty common stays silent although its first
    // argument is 0 too.
    EXPECT_EQ(ui.messages, QStringList(4, QStringLiteral("Cannot save object with ID# 0!")));
}

// The algorithm save, then the layer's "Alg ID" set as a chosen value is: stored, sent, and the
// stored algorithm, the layer and its algorithm asked for; then the stored algorithm once more.
TEST_F(WriteStore, AnAlgorithmStoredAsAnIdBecomesTheLayersAlgorithm)
{
    Vyx_MIDI_Declarations_Module::Reset_FIFO();
    vyx->clearReceived();
    // What leaves, in order: parameter messages as read back, requests as hex.
    const auto wire = [this] {
        QStringList out;
        // Messages starting with F0 are kept as hex and the others are read back as parameters, in
        // a single list, so the order between the two sorts can be checked.
        for (const QByteArray &m : vyx->takeReceived())
            if (!m.isEmpty() && uchar(m[0]) == 0xF0)
                out << QString::fromStdString(hex(m));
            else
                out << parameters_.read({ m });
        return out;
    };
    Write_Module::Write_Alg_As(2, 1, 1500);
    // Value 300 of the layer is its algorithm ID, and it already holds the new number when the
    // call returns.
    EXPECT_EQ(edit(2).LAY_X[1].Value(300), 1500);
    const QStringList sent = wire();
    // Stops the test here if the number differs, as the lines below index into the list.
    ASSERT_EQ(sent.size(), 6) << sent.join(" | ").toStdString();
    EXPECT_EQ(sent[0], "2 11 1 0 0 7 1500");  // the save: domain 11, page 7, the ID
    EXPECT_TRUE(sent[1].startsWith("2 2 1 ") && sent[1].endsWith(" 1500")) << sent[1].toStdString();
    // 1500 is 11 * 128 + 92, hence 0B 5C in the first and last request; 6000 below is 46 * 128 +
    // 112, hence 2E 70.
    EXPECT_EQ(sent.mid(2), (QStringList { "F0 07 0F 00 05 0B 5C 20 00 00 00 F7", "F0 07 0F 00 02 00 00 02 01 01 00 F7",
                               "F0 07 0F 00 05 00 00 02 01 01 00 F7", "F0 07 0F 00 05 0B 5C 20 00 00 00 F7" }));

    // Beyond the control's range the algorithm is still saved and read; the layer keeps its own.
    Write_Module::Write_Alg_As(2, 1, 6000);
    EXPECT_EQ(edit(2).LAY_X[1].Value(300), 1500);
    EXPECT_EQ(wire(), (QStringList { "2 11 1 0 0 7 6000", "F0 07 0F 00 05 2E 70 20 00 00 00 F7" }));
}

// Off line no instrument keeps the algorithm: the editor's own store takes the layer's algorithm
// under the ID, and only then does the layer name that ID. A refused ID leaves both as they were.
TEST_F(WriteStore, OffLineTheStoreHoldsTheAlgorithmTheLayerThenNames)
{
    const char *block = "33 01 00 00 44 01 0A 02 0A 04 05 06 02 08 09 01 00 01 00 02 00 01 00 01";
    edit(2).LAY_X[1].UnPackAlg(bytes(block));
    // Kept for the refused ID, which has to run first: once ID 5 is stored, the layer no longer
    // holds this value.
    const qint64 before = edit(2).LAY_X[1].Value(300);
    vyx->clearReceived();
    struct Case
    {
        qint64 id;
        bool stored;
    };
    for (const Case c : { Case { 0, false }, Case { 5, true }, Case { 2560, true } }) {
        SCOPED_TRACE(c.id);
        ui.messages.clear();
        EXPECT_EQ(Write_Module::Store_Alg_OffLine(2, 1, c.id), c.stored);
        // A reference into the store itself, read after the call. For the refused ID 0 it must
        // still report that it holds nothing.
        const ObjAlgClass &stored = Vyx_Program_Setup_Module::VyxOBJ()->Alg(int(c.id));
        EXPECT_EQ(stored.OK(), c.stored);
        if (c.stored) {
            EXPECT_EQ(hex(stored.DATA), block);
        }
        EXPECT_EQ(edit(2).LAY_X[1].Value(300), c.stored ? c.id : before);
        EXPECT_EQ(ui.messages, c.stored ? QStringList() : QStringList { "Cannot save object with ID# 0!" });
        // The layer's own algorithm is left as it was.
        EXPECT_EQ(edit(2).LAY_X[1].AlgType, 0);
    }
}

TEST_F(WriteStore, RenamesOfTheEditBuffers)
{
    Write_Module::Change_SetupNameEdit(QByteArray(25, 'S'));
    // The edit buffer keeps all 25 characters, while the check of the message covers the 20 that
    // follow its 11 leading bytes.
    EXPECT_EQ(setup().SetupName(), QByteArray(25, 'S'));
    QList<QByteArray> sent = takeSysex();
    ASSERT_FALSE(sent.isEmpty());
    EXPECT_EQ(hex(sent.first().left(11)), "F0 07 0F 00 0B 00 00 00 00 00 01");
    EXPECT_EQ(sent.first().mid(11, 20), QByteArray(20, 'S'));

    Write_Module::Change_ProgNameEdit(2, "Warm Pad");
    EXPECT_EQ(edit(2).ProgramName(), QByteArray("Warm Pad"));
    sent = takeSysex();
    ASSERT_FALSE(sent.isEmpty());
    EXPECT_EQ(hex(sent.first().left(11)), "F0 07 0F 00 02 00 00 02 00 00 01");

    // The layer is filled first so that there is a block to rename; its name is found at offset
    // 290 of the 318 bytes.
    edit(4).Set_Layer(1, QByteArray(318, '\0'));
    Write_Module::Change_ProgLayerNameEdit(4, 1, "Bell");
    EXPECT_EQ(edit(4).LAY_X[1].MLbL.mid(290, 4), QByteArray("Bell"));
    sent = takeSysex();
    ASSERT_FALSE(sent.isEmpty());
    // The bytes after the channel 04 name the layer, where the rename of the whole program above
    // has zeros.
    EXPECT_EQ(hex(sent.first().left(11)), "F0 07 0F 00 02 00 00 04 01 01 01");
}

namespace {

class WriteStored : public ObjectTransferFixture
{
protected:
    void SetUp() override
    {
        // The base fixture has to run first, as it provides the store that is filled next.
        ObjectTransferFixture::SetUp();
        // A stored setup: its name, then the base and the rest.
        store->Setup(12).CopyFrom(QByteArray("Split").leftJustified(20, '\0') + QByteArray(400, '\x01'));
    }
    QByteArray setupName() { return store->Setup(12).Name(); }
};

}  // namespace

TEST_F(WriteStored, AStoredRenameReachesTheStoreOnlyWhenTheInstrumentTookIt)
{
    sim->faults.nackCode = 3;
    // After a refusal nothing more comes: the user closes the progress window.
    sim->addHandler([](const QByteArray &, SimInstrument &s) {
        // The handler stays in place for the second rename, where a code of 0 keeps it from
        // closing the window.
        if (s.faults.nackCode != 0)
            QTimer::singleShot(50, qApp, [] {
                // Checked when the timer fires, because the sending may have ended within those 50
                // ms.
                if (Write_Module::SendSpool)
                    Write_Module::SendSpool->WindowClosed();
            });
        return false;
    });
    Write_Module::Change_SetupNameRom(12, "Refused");
    // Read straight after the call with no further waiting, so the rename has to return only once
    // its outcome is known.
    EXPECT_EQ(setupName(), QByteArray("Split"));
    ASSERT_FALSE(sim->received.isEmpty());
    EXPECT_EQ(hex(sim->received.last().left(11)), "F0 07 0F 00 0B 00 0C 20 00 00 01");

    sim->faults.nackCode = 0;
    Write_Module::Change_SetupNameRom(12, "Layered");
    EXPECT_EQ(setupName(), QByteArray("Layered"));
}

TEST_F(WriteStored, ACategoryChangeSendsTheWholeProgram)
{
    store->Program(40).CopyFrom(ObjProgramTestImages::program(1, "Cat"));
    Write_Module::Change_ProgCatMRom(40, 3);
    // The save is recorded under the program's ID, so the change goes out as a store of the object
    // and not as a short rename message.
    EXPECT_TRUE(writes->saved.contains({ 138, 40 }));
    EXPECT_EQ(store->Program(40).CatM(), 3);
}

TEST_F(WriteStored, AnEmptyStoredObjectIsNeitherRenamedNorSent)
{
    // This test puts nothing under 40 or 41, so all three calls meet empty objects.
    Write_Module::Change_ProgCatMRom(40, 3);
    Write_Module::Change_ProgNameRom(40, "None");
    Write_Module::Change_SetupNameRom(41, "None");
    // Gives a message still under way time to arrive; without it the empty list would prove
    // little.
    settle();
    EXPECT_TRUE(sim->received.isEmpty());
    EXPECT_FALSE(Write_Module::SendSpool);
}
