#include "FXChainWork.h"

namespace {

using FXChainEdit = FXChainWorkT<EditorSession>;

}  // namespace

TEST_F(FXChainEdit, ChooseEditWriteAndReadBackALayersChain)
{
    ASSERT_TRUE(goOnLine());
    ASSERT_TRUE(selectProgram(kChannel, 1024));
    // The program's status window has closed: its sequence ends as the window's closing ends it.
    M_REC_SM_Module::Cancel();

    ASSERT_TRUE(chooseChain300());
    ASSERT_TRUE(editAndWriteTheChain());
    checkTheWrittenChain();
}
