#include <QApplication>
#include <QTest>
#include <gtest/gtest.h>

#include "HexBytes.h"
#include "PagePointer.h"
#include "PumpEvents.h"
#include "RecordingUserInterface.h"
#include "app/Declaration_Module.h"
#include "params/JustCont.h"
#include "master/New_MasterModule.h"
#include "midi/VirtualMidiBackend.h"
#include "model/Model_Module.h"
#include "model/Program_Banks_Module.h"
#include "model/Vyx_Program_Setup_Module.h"
#include "objects/EditorCommands.h"
#include "program/LAYR.h"
#include "protocol/ClockWin.h"
#include "protocol/ObjectModule.h"
#include "setup/New_SetupModule.h"
#include "setup/Setup_Module.h"
#include "shell/Win_Manage_Module.h"
#include "sim/SimReceived.h"
#include "controls/SingleWindows.h"

namespace {

class EditorCommandsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Vyx_Program_Setup_Module::InitializeVyxClass();
        ClockWinClass::reset();
        Declaration_Module::CUR_CHANNEL = 0;
        Declaration_Module::CUR_LAYER = 0;
        Declaration_Module::CUR_Zone = 0;
        Declaration_Module::Qrn_MODE = {};
        Declaration_Module::Vyx_Mode = 0;
        Model_Module::OFF_LINE = false;
        New_MasterModule::MST_PAR[18] = 0;
        New_SetupModule::STP_PAR = {};
        Win_Manage_Module::Pref_Control[0] = 1;  // the wheel step the editor starts with
        sim = std::make_unique<SimInstrument>(
            VirtualMidiBackend::installWithInstrument(QStringLiteral("VyxK")));
    }
    void TearDown() override
    {
        New_MasterModule::MST_PAR[18] = 0;
        New_SetupModule::STP_PAR = {};
    }

    std::string received() { return TakeReceived(*sim); }

    std::unique_ptr<SimInstrument> sim;
    RecordingUserInterface ui;
};

}  // namespace

TEST_F(EditorCommandsTest, LayerRequestsAlternateBetweenAtOnceAndLater)
{
    LAYRWindow &layr = LAYR();  // made (open), not yet shown: no activation asks anything
    CommandModule::Edit_Layer(0, 1, false);
    EXPECT_EQ(received(), "F0 07 0F 00 02 00 00 00 01 01 00 F7 | F0 07 0F 00 05 00 00 00 01 01 00 F7");
    EXPECT_EQ(layr.windowTitle(), QStringLiteral("Layer 2"));
    // The buffer has no layers: the selector's range is 0 to -1.
    EXPECT_EQ(layr.SwLayer()->Min, 0);
    EXPECT_EQ(layr.SwLayer()->Max, -1);
    EXPECT_EQ(layr.SwLayer()->mValue, 1);
    CommandModule::Edit_Layer(0, 2, false);
    CommandModule::Edit_Layer(0, 3, false);
    EXPECT_EQ(received(), "");
    QTest::qWait(150);  // the deferred ask fetches the layer current then
    EXPECT_EQ(received(), "F0 07 0F 00 02 00 00 00 01 03 00 F7 | F0 07 0F 00 05 00 00 00 01 03 00 F7");
    CommandModule::Edit_Layer(0, 4, false);
    EXPECT_EQ(received(), "F0 07 0F 00 02 00 00 00 01 04 00 F7 | F0 07 0F 00 05 00 00 00 01 04 00 F7");
    EXPECT_EQ(Win_Manage_Module::FRMcur, Win_Manage_Module::kContextLayer);

    // With an organ program on the channel the layer window only goes away.
    Declaration_Module::Qrn_MODE[0] = true;
    CommandModule::Edit_Layer(0, 5, false);
    EXPECT_FALSE(layr.isVisible());
    EXPECT_EQ(Declaration_Module::CUR_LAYER, 4);
}

// The layer selector offers the layers the program has: after a program of four layers, one
// without layers refuses the wheel's steps either way, so the window neither switches to nor asks
// for a layer the program lacks.
TEST_F(EditorCommandsTest, TheLayerSelectorOffersOnlyTheProgramsLayers)
{
    LAYRWindow &layr = LAYR();
    JustCont &selector = *layr.SwLayer();
    const QPoint middle = selector.rect().center();
    Program_Banks_Module::VyxEDIT[0]->ProgramLayerNo = 4;
    CommandModule::Edit_Layer(0, 1, false);
    EXPECT_EQ(selector.Max, 3);
    PagePointer::wheel(selector, middle, 120);
    QTest::qWait(150);
    EXPECT_NE(Declaration_Module::CUR_LAYER, 1);  // four layers: the wheel moves on
    received();

    Program_Banks_Module::VyxEDIT[0]->ProgramLayerNo = 0;
    CommandModule::Edit_Layer(0, 0, false);
    QTest::qWait(150);
    EXPECT_EQ(selector.Min, 0);
    EXPECT_EQ(selector.Max, -1);
    received();
    for (int delta : { 120, -120 }) {
        PagePointer::wheel(selector, middle, delta);
        QTest::qWait(150);
        EXPECT_EQ(Declaration_Module::CUR_LAYER, 0) << delta;
        EXPECT_EQ(received(), "") << delta;
    }
}

TEST_F(EditorCommandsTest, ZoneRequestsAndSoloFollowTheZone)
{
    Program_Banks_Module::VyxSET->DAT_Z[0] = QByteArray::fromHex("000001");
    CommandModule::Edit_Zone(1);
    EXPECT_EQ(New_SetupModule::STP_PAR[1][Setup_Module::kZoneStatus], 5);
    // The new status goes out as a zone parameter edit (zone 1, "Status"), which asks for the zone
    // again, as does the move to the zone.
    EXPECT_EQ(received(), "B0 6E 05 | B0 6F 01 | B0 70 00 | B0 71 00 | B0 72 00 | B0 76 40 | B0 77 05 | "
                          "F0 07 0F 00 0B 00 00 00 02 01 00 F7 | F0 07 0F 00 0B 00 00 00 02 01 00 F7");
    Program_Banks_Module::VyxSET->DAT_Z[1] = QByteArray::fromHex("000002");
    CommandModule::Edit_Zone(2);
    EXPECT_EQ(New_SetupModule::STP_PAR[2][Setup_Module::kZoneStatus], 0);
    EXPECT_EQ(received(), "");
    QTest::qWait(150);
    EXPECT_EQ(received(), "F0 07 0F 00 0B 00 00 00 02 02 00 F7");
}

TEST_F(EditorCommandsTest, ProgramEditorAndChainContexts)
{
    New_MasterModule::MST_PAR[18] = 1;
    CommandModule::Edit_Program(0, false);
    EXPECT_EQ(ui.messages, QStringList { "Editing of programs General MIDI mode is not supported." });
    EXPECT_EQ(received(), "");
    New_MasterModule::MST_PAR[18] = 0;

    CommandModule::Edit_Program(0, false);
    EXPECT_EQ(received(), "F0 07 0F 00 02 00 00 00 00 00 00 F7 | F0 07 0F 00 02 00 00 00 03 00 00 F7");
    EXPECT_EQ(Win_Manage_Module::FRMcur, Win_Manage_Module::kContextProgram);

    ObjectModule::Cur_Chain = 7;
    CommandModule::Edit_FXChain(601, 2, false);
    EXPECT_EQ(ObjectModule::Cur_Chain, 7);
    CommandModule::Edit_FXChain(502, 2, false);
    EXPECT_EQ(received(),
        "F0 07 0F 00 12 00 07 F7 | F0 07 0F 00 0D 00 00 00 00 07 00 F7 | F0 07 0F 00 12 00 21 F7 | "
        "F0 07 0F 00 0D 00 00 00 00 21 00 F7");
}
