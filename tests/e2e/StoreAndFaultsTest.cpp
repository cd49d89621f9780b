#include <functional>

#include "EditorSession.h"
#include "app/Declaration_Module.h"
#include "model/Program_Banks_Module.h"
#include "model/VyxClass.h"
#include "model/Vyx_Program_Setup_Module.h"
#include "objects/Write_Module.h"
#include "protocol/IOClass.h"
#include "protocol/Master_Module.h"
#include "protocol/ObjectModule.h"
#include "protocol/Vyx_MIDI_Declarations_Module.h"

namespace {

QList<QByteArray> layerImages(VyxProgClass &buffer)
{
    QList<QByteArray> images;
    for (int l = 0; l < buffer.ProgramLayerNo; ++l) {
        LayerIntClass copy = buffer.LAY_X.at(size_t(l));
        images.append(copy.Collect_Layer(l));
    }
    return images;
}

}  // namespace

// The edited program of channel 2 written to a user ID: the instrument stores it, and recalling
// that ID into channel 3 brings back the same program, byte for byte.
TEST_F(EditorSession, EditBufferWrittenToAUserIdIsStoredAndReadsBackIdentical)
{
    programs->programs[1024] = SimProgramStore::factoryProgram(1024, 3);
    ASSERT_TRUE(goOnLine());
    ASSERT_TRUE(selectProgram(1, 1024));
    VyxProgClass &buffer = Program_Banks_Module::EditBuffer(1);
    buffer.LAY_X[1].SetValue(76, -3);  // an edit the factory program does not have
    buffer.Rename("My Own");

    buffer.Send(0, 1100, true);
    ASSERT_TRUE(pumpUntil([&] { return editBuffers->storedPrograms[1100].contains({0, 0}); }));
    settle();
    EXPECT_FALSE(Write_Module::SendSpoolON);

    // The instrument's side: the stored program is the editor's buffer.
    const std::optional<SimProgramStore::Program> stored = programs->stored(1100);
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->name, "My Own");
    EXPECT_EQ(stored->common, buffer.DAT_C);
    EXPECT_EQ(stored->layers, layerImages(buffer));

    // Read back: the stored ID recalled into channel 3.
    ASSERT_TRUE(selectProgram(2, 1100));
    VyxProgClass &back = Program_Banks_Module::EditBuffer(2);
    EXPECT_EQ(back.pName, "My Own");
    EXPECT_EQ(back.DAT_C, buffer.DAT_C);
    EXPECT_EQ(layerImages(back), layerImages(buffer));
    EXPECT_EQ(back.DAT_I, buffer.DAT_I);
    EXPECT_TRUE(ui.messages.isEmpty()) << ui.messages.join(" | ").toStdString();
}

// A reply one byte too long is reported, asked for once more, and taken by nothing: the buffer
// keeps the program it had, and the next good reply is taken as usual.
TEST_F(EditorSession, AReplyOfTheWrongSizeIsReportedAskedOnceMoreAndChangesNothing)
{
    programs->programs[1024] = SimProgramStore::factoryProgram(1024, 3);
    programs->programs[1025] = SimProgramStore::factoryProgram(1025, 2);
    ASSERT_TRUE(goOnLine());
    ASSERT_TRUE(selectProgram(1, 1024));
    VyxProgClass &buffer = Program_Banks_Module::EditBuffer(1);
    const QByteArray common = buffer.DAT_C;
    const QList<QByteArray> layers = layerImages(buffer);

    sim->faults.sizeDelta = 1;
    Master_Module::COM_ChangeProgram(1, 1025);
    ASSERT_TRUE(pumpUntil([&] { return programs->changes.size() == 2; }));
    const int asked = requestsFor(1, 0);
    Vyx_MIDI_Declarations_Module::FIFO->StartRec(205, 0, 1, &view);
    ASSERT_TRUE(pumpUntil([&] { return ui.messages.size() == 2; }));
    settle();

    EXPECT_EQ(ui.messages, QStringList(2, "Expected size : 184 Received: 185"));
    EXPECT_EQ(requestsFor(1, 0), asked + 2);  // the request and one more, not again and again
    EXPECT_EQ(buffer.pName, "Factory 1024");
    EXPECT_EQ(buffer.DAT_C, common);
    EXPECT_EQ(layerImages(buffer), layers);

    // The editor goes on: with a sound instrument the same read fills the buffer.
    sim->faults.sizeDelta = 0;
    view = RecordingProgressView();
    Vyx_MIDI_Declarations_Module::FIFO->StartRec(205, 0, 1, &view);
    ASSERT_TRUE(pumpUntil([this] { return view.closedAfter >= 0; }));
    EXPECT_EQ(buffer.pName, "Factory 1025");
    EXPECT_EQ(buffer.DAT_C, programs->programs[1025].common);
    EXPECT_EQ(layerImages(buffer), programs->programs[1025].layers);
}

// A program read over the object protocol that fails ends with a clear message; the store keeps
// what it had, and the editor goes on to read the same program whole once the instrument is sound.
TEST_F(EditorSession, AFailedObjectReadKeepsTheStoreAndTheEditorGoesOn)
{
    struct Case
    {
        const char *fault;
        std::function<void(SimObjectReads &)> arm;
        QString message;
    };
    const Case cases[] = {
        {"checksum twice bad", [](SimObjectReads &r) { r.badChecksums = 2; },
         "Bad checksum in object ID# 1500 at offset 0"},
        {"piece twice short", [](SimObjectReads &r) { r.shortPieces = 2; }, "Grand               exp Len 400 rec size: 399"},
        {"open refused", [](SimObjectReads &r) { r.refuse[{138, 1500}] = 7; },
         "Object ID# 1500 refused: Nack_size_or_offset_bad (7)"},
    };
    ASSERT_TRUE(goOnLine());
    QByteArray body(400, '\0');
    for (int i = 0; i < body.size(); ++i)
        body[i] = char(i % 200);
    objectReads->objects[{138, 1500}] = {"Grand", body};
    VyxClass &store = *Vyx_Program_Setup_Module::VyxOBJ();
    const QByteArray before = QByteArray(20, ' ') + QByteArray(400, '\x11');
    IOClass &io = *ObjectModule::I_O_I;

    for (const Case &c : cases) {
        SCOPED_TRACE(c.fault);
        store.Program(1500).CopyFrom(before);
        ui.messages.clear();
        c.arm(*objectReads);
        io.PREPARE_CONTROLS(&view);
        io.REQUEST_ROM_ONE(138, 1500, 1500, 0, 0);
        ASSERT_TRUE(pumpUntil([&] { return !io.Receive_ON; }));
        EXPECT_EQ(ui.messages, QStringList{c.message});
        EXPECT_EQ(store.Program(1500).DATA, before);
        objectReads->refuse.clear();
    }

    ui.messages.clear();
    io.PREPARE_CONTROLS(&view);
    io.REQUEST_ROM_ONE(138, 1500, 1500, 0, 0);
    ASSERT_TRUE(pumpUntil([&] { return !io.Receive_ON; }));
    EXPECT_TRUE(ui.messages.isEmpty()) << ui.messages.join(" | ").toStdString();
    EXPECT_EQ(store.Program(1500).DATA.mid(20), body);
}

// The instrument falls silent in the middle of a bank: the editor asks again, then asks the user,
// and on No ends the walk with its message. What arrived before stays; the program whose read went
// unanswered keeps what the store had.
TEST_F(EditorSession, AnInstrumentFallingSilentMidBankEndsTheWalkAndKeepsTheStore)
{
    ASSERT_TRUE(goOnLine());
    for (int id = 1024; id < 1028; ++id) {
        QByteArray body(300, '\0');
        for (int i = 0; i < body.size(); ++i)
            body[i] = char((i + id) % 128);
        objectReads->objects[{138, id}] = {"Bank " + QByteArray::number(id), body};
    }
    VyxClass &store = *Vyx_Program_Setup_Module::VyxOBJ();
    const QByteArray before = QByteArray(20, ' ') + QByteArray(300, '\x22');
    store.Program(1026).CopyFrom(before);
    // Silent from the third read on.
    sim->addHandler([this](const QByteArray &, SimInstrument &s) {
        if (objectReads->reads.size() >= 2)
            s.faults.silent = true;
        return false;
    });

    IOClass &io = *ObjectModule::I_O_I;
    io.PREPARE_CONTROLS(&view);
    io.REQUEST_ROM_BANK(138, 1024, 1027, 0, 0);
    ASSERT_TRUE(pumpUntil([&] { return !io.Receive_ON; }, 60000));

    EXPECT_EQ(ui.questions.size(), 1);
    EXPECT_EQ(ui.messages, QStringList{IOClass::noReplyText()});
    EXPECT_EQ(store.Program(1024).DATA.mid(20), objectReads->objects.value({138, 1024}).body);
    EXPECT_EQ(store.Program(1025).DATA.mid(20), objectReads->objects.value({138, 1025}).body);
    EXPECT_EQ(store.Program(1026).DATA, before);
    EXPECT_TRUE(store.Program(1027).DATA.isEmpty());
}

// A slow instrument (every reply a quarter second late) is waited for: the program still arrives
// whole, with no message.
TEST_F(EditorSession, ASlowInstrumentIsWaitedFor)
{
    programs->programs[1024] = SimProgramStore::factoryProgram(1024, 2);
    ASSERT_TRUE(goOnLine());
    sim->faults.delay_ms = 250;
    ASSERT_TRUE(selectProgram(1, 1024));
    VyxProgClass &buffer = Program_Banks_Module::EditBuffer(1);
    EXPECT_EQ(buffer.DAT_C, programs->programs[1024].common);
    EXPECT_EQ(layerImages(buffer), programs->programs[1024].layers);
    EXPECT_TRUE(ui.messages.isEmpty()) << ui.messages.join(" | ").toStdString();
}
