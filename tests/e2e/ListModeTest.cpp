#include "MusicianWork.h"
#include "listmode/Speech_Module.h"
#include "listmode/VIMS_Module.h"
#include "listmode/VimDisplay.h"
#include "mainwindow/SetupBankCon.h"
#include "master/MasterControlTables.h"
#include "program/ProgramControlTables.h"
#include "protocol/DumpReq_Module.h"
#include "setup/New_SetupModule.h"
#include "setup/SetupControlTables.h"
#include "sim/SimSetup.h"

namespace {

using ListModeSession = MusicianWorkT<EditorSession>;

}  // namespace

// Setup mode in the spoken list mode: the setup EQ's "Bass Frequency" binds the setup table's
// control for the zone being edited, makes it the keyboard's control and speaks the value the
// instrument holds.
TEST_F(ListModeSession, ASetupParameterIsBoundToItsControlAndItsValueSpoken)
{
    SimSetup setup(*sim);
    for (int z = 0; z < 3; ++z)
        setup.zones[size_t(z)] = SimSetup::Zone(z + 1, 36, 96, 129);
    setup.fx[192] = 0;
    setup.fx[193] = 40;
    ASSERT_TRUE(goOnLine());
    mainWindow();
    ASSERT_TRUE(app->MenuCommand(QStringLiteral("ModeSETUP")));
    settle();
    clickRow(*HMAIN().SetupBank->SpGrid, 0);
    settle();
    DumpReq_Module::ASK_SETUP_FX(0);
    ASSERT_TRUE(pumpUntil([] { return New_SetupModule::STP_PAR[0][2193] == 40; }, 5000));

    VimClass &vim = *VIMS_Module::VIMC;
    Declaration_Module::CUR_Zone = 2;
    New_ProgramModule::QMSACT = nullptr;
    New_ProgramModule::ACT_READY = false;
    Speech_Module::SpeakText.clear();
    vim.xCOMMAND = QStringLiteral("Setup EQ Bass Parameter\r");
    vim.PARAM_DISPLAY(QStringLiteral("Bass Frequency"));
    EXPECT_EQ(New_ProgramModule::QMSACT, New_SetupModule::STPPAR[2193].get());
    EXPECT_TRUE(New_ProgramModule::ACT_READY);
    EXPECT_EQ(Speech_Module::SpeakText, "165 Hz");

    // A number whose control was never built binds nothing: the keyboard keeps its control.
    EXPECT_FALSE(New_SetupModule::STPPAR[2188]);
    EXPECT_EQ(VimDisplay::Display(QStringLiteral("SX"), 2188, 0, 2), QString());
    EXPECT_EQ(VimDisplay::Display(QStringLiteral("??"), 193, 0, 2), QString());
    EXPECT_EQ(New_ProgramModule::QMSACT, New_SetupModule::STPPAR[2193].get());
}
