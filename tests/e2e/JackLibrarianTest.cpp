#include "JackSession.h"
#include "LibrarianWork.h"

namespace {

using LibrarianOverJack = LibrarianWorkT<JackSession>;

}  // namespace

// Library programs sent into the user bank, with the editor and the instrument on real JACK MIDI
// ports.
TEST_F(LibrarianOverJack, LibraryProgramsGoToNewIdsOfTheUserBankOverJackPorts)
{
    const bool online = goOnLine();
    if (!online && jackOverran())
        GTEST_SKIP() << "the instrument did not answer, and " << kLostInJack;
    ASSERT_TRUE(online);
    if (!sendLibraryProgramsToTheUserBank() && jackOverran())
        GTEST_SKIP() << "the programs did not arrive, and " << kLostInJack;
    checkLibraryProgramsAtTheirNewIds();
}
