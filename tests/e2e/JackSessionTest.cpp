/*
 * Checks the editor against the simulated instrument over real JACK MIDI ports, first by loading a
 * program into a channel's edit buffer, then by editing and writing one through the windows. Both
 * tests go on line before they touch a program. When a step fails, jackOverran() picks the ending:
 * with an overrun the test stops at GTEST_SKIP, without one at the ASSERT that follows.
 */
#include "JackSession.h"
#include "MusicianWork.h"
#include "midi/MIDI_Module.h"
#include "model/Program_Banks_Module.h"
#include "model/VyxClass.h"
#include "model/Vyx_Program_Setup_Module.h"

// Scenario of program 1024 on channel 2, over real JACK MIDI ports.
TEST_F(JackSession, ProgramOnChannelTwoFillsItsEditBufferOverJackPorts)
{
    ASSERT_EQ(MidiBackend::current()->apiName().toUpper().toStdString(), "JACK");
    // The local copy is kept as the reference that the received buffer is compared with below.
    const SimProgramStore::Program program = SimProgramStore::factoryProgram(1024, 3);
    programs->programs[1024] = program;
    const bool online = goOnLine();
    if (!online && jackOverran())
        GTEST_SKIP() << "the instrument did not answer, and " << kLostInJack;
    ASSERT_TRUE(online);
    const bool selected = selectProgram(1, 1024);
    if (!selected && jackOverran())
        GTEST_SKIP() << "the program did not arrive, and " << kLostInJack;
    ASSERT_TRUE(selected);

    // Channels count from 0 here, so { 1, 1024 } is program 1024 on channel 2.
    EXPECT_EQ(programs->changes, (QList<QPair<int, int>> { { 1, 1024 } }));
    // One request for each of the program's three layers.
    EXPECT_EQ(requestsFor(1, 1), 3);
    VyxProgClass &buffer = Program_Banks_Module::EditBuffer(1);
    EXPECT_EQ(buffer.pName, program.name);
    EXPECT_EQ(buffer.DAT_C, program.common);
    for (int l = 0; l < 3; ++l) {
        LayerIntClass copy = buffer.LAY_X.at(size_t(l));
        EXPECT_EQ(copy.Collect_Layer(l), program.layers[l]) << "layer " << l;
    }
}

namespace {

using MusicianWorkOverJack = MusicianWorkT<JackSession>;

}  // namespace

// A program picked for channel 2, edited through its windows and written through the write dialog,
// refused once and then taken, with the editor and the instrument on real JACK MIDI ports.
TEST_F(MusicianWorkOverJack, ProgramEditedAndWrittenThroughTheWindowsOverJackPorts)
{
    const bool online = goOnLine();
    if (!online && jackOverran())
        GTEST_SKIP() << "the instrument did not answer, and " << kLostInJack;
    ASSERT_TRUE(online);
    editProgramOnChannelTwo();
    // The edit returns no result, so its outcome is read from the failures recorded so far.
    if (HasFailure() && jackOverran())
        GTEST_SKIP() << "the edit went wrong, and " << kLostInJack;
    ASSERT_FALSE(HasFailure());

    constexpr int kUserId = 1030;
    objectWrites->refuseStore = 5;
    bool stillOpen = false;
    writeThroughTheDialog(kUserId, QStringLiteral("Refused"), &stillOpen);
    EXPECT_TRUE(stillOpen);
    EXPECT_FALSE(objectWrites->saved.contains({ ObjectKinds::kProgram, kUserId }));
    objectWrites->refuseStore = 0;
    // Emptied so that the last check sees only messages from the accepted write.
    ui.messages.clear();
    writeThroughTheDialog(kUserId, QStringLiteral("Over JACK"));
    // The write is answered later, so the test waits until the editor's own store shows the new
    // name.
    const bool stored = pumpUntil([] {
        return QString::fromLatin1(Vyx_Program_Setup_Module::VyxOBJ()->Program(kUserId).Name()).trimmed()
            == QStringLiteral("Over JACK");
    });
    if (!stored && jackOverran())
        GTEST_SKIP() << "the write was not answered, and " << kLostInJack;
    ASSERT_TRUE(stored);
    EXPECT_TRUE(objectWrites->saved.contains({ ObjectKinds::kProgram, kUserId }));
    EXPECT_EQ(Declaration_Module::CUR_Prg[1], kUserId);
    EXPECT_TRUE(ui.messages.isEmpty()) << ui.messages.join(" | ").toStdString();
}
