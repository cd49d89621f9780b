#include "FXChainWork.h"
#include "JackSession.h"

namespace {

using FXChainOverJack = FXChainWorkT<JackSession>;

}  // namespace

// A layer's chain chosen, edited in the chain editor and written to a new ID through its write
// dialog, with the editor and the instrument on real JACK MIDI ports.
TEST_F(FXChainOverJack, LayersChainEditedAndWrittenToANewIdOverJackPorts)
{
    ASSERT_EQ(MidiBackend::current()->apiName().toUpper().toStdString(), "JACK");
    const bool online = goOnLine();
    if (!online && jackOverran())
        GTEST_SKIP() << "the instrument did not answer, and " << kLostInJack;
    ASSERT_TRUE(online);
    const bool selected = selectProgram(kChannel, 1024);
    if (!selected && jackOverran())
        GTEST_SKIP() << "the program did not arrive, and " << kLostInJack;
    ASSERT_TRUE(selected);
    // The program's status window has closed: its sequence ends as the window's closing ends it.
    M_REC_SM_Module::Cancel();

    const bool chosen = chooseChain300();
    if (!chosen && jackOverran())
        GTEST_SKIP() << "the chain choice was not heard, and " << kLostInJack;
    ASSERT_TRUE(chosen);
    const bool edited = editAndWriteTheChain();
    if (!edited && jackOverran())
        GTEST_SKIP() << "the chain editor did not get the chain, and " << kLostInJack;
    ASSERT_TRUE(edited);
    const bool readBack = pumpUntil([this] { return objectReads->opens.contains({ kFXChainKind, kNewId }); });
    if (!readBack && jackOverran())
        GTEST_SKIP() << "the written chain was not read back, and " << kLostInJack;
    checkTheWrittenChain();
}
