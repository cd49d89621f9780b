#include "JackSession.h"
#include "midi/MIDI_Module.h"
#include "model/Program_Banks_Module.h"

// Scenario of program 1024 on channel 2, over real JACK MIDI ports.
TEST_F(JackSession, ProgramOnChannelTwoFillsItsEditBufferOverJackPorts)
{
    ASSERT_EQ(MidiBackend::current()->apiName().toUpper().toStdString(), "JACK");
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

    EXPECT_EQ(programs->changes, (QList<QPair<int, int>> { { 1, 1024 } }));
    EXPECT_EQ(requestsFor(1, 1), 3);
    VyxProgClass &buffer = Program_Banks_Module::EditBuffer(1);
    EXPECT_EQ(buffer.pName, program.name);
    EXPECT_EQ(buffer.DAT_C, program.common);
    for (int l = 0; l < 3; ++l) {
        LayerIntClass copy = buffer.LAY_X.at(size_t(l));
        EXPECT_EQ(copy.Collect_Layer(l), program.layers[l]) << "layer " << l;
    }
}
