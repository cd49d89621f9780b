#include "EditorSession.h"
#include "app/Declaration_Module.h"
#include "files/Write_Module.h"
#include "midi/Vyx_MIDI_Declarations_Module.h"
#include "model/Program_Banks_Module.h"
#include "protocol/Master_Module.h"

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
    buffer.LAY_X[1].DAT_L[76] = -3;  // an edit the factory program does not have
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
