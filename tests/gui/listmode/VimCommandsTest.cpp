#include <gtest/gtest.h>

#include "FakeListBox.h"
#include "RecordingUserInterface.h"
#include "RecordingWindowRequests.h"
#include "app/Declaration_Module.h"
#include "controls/ButtonLayerClass.h"
#include "core/objects/ProgramImages.h"
#include "listmode/VIMS.h"
#include "listmode/VIMS_Module.h"
#include "listmode/VIMmenu.h"
#include "listmode/VimCommands.h"
#include "mainwindow/HMAIN.h"
#include "mainwindow/VIMSearchCombo.h"
#include "model/Program_Banks_Module.h"
#include "model/Vyx_Program_Setup_Module.h"
#include "program/LayerSumCon.h"
#include "program/PrgCOMM.h"

namespace {

// A controller of the test's own over fake level lists, with the commands installed as the editor
// installs them.
class VimCommandsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Vyx_Program_Setup_Module::InitializeVyxClass();
        saved = std::move(VIMS_Module::VIMC);
        VIMS_Module::VIMC = std::make_unique<VimClass>();
        for (int i = 0; i < VimClass::kLevels; ++i)
            vim().LBOX[size_t(i)] = &lists[size_t(i)];
        VimCommands::Install();
        Declaration_Module::CUR_CHANNEL = 2;
        Declaration_Module::CUR_Prg[2] = 5;
        Declaration_Module::CUR_LAYER = 3;
        Declaration_Module::CUR_Zone = 1;
        Declaration_Module::Qrn_MODE.fill(false);
        StoreProgram(5, "Grand Piano", 1);
    }
    void TearDown() override
    {
        VIMS_Module::VIMC = std::move(saved);
        Declaration_Module::CUR_SetNo = 0;
        Declaration_Module::Qrn_MODE.fill(false);
        HMAIN().NoDump = false;
    }
    static VimClass &vim() { return *VIMS_Module::VIMC; }

    std::unique_ptr<VimClass> saved;
    std::array<FakeList, VimClass::kLevels> lists;
    RecordingWindowRequests windows;
    RecordingUserInterface ui;
};

}  // namespace

// The four menu commands open the action list for the current program, setup, layer and zone.
TEST_F(VimCommandsTest, TheMenuCommandsOpenTheActionListForTheCurrentObject)
{
    Declaration_Module::CUR_SetNo = 12;
    const struct
    {
        const char *command;
        qint64 object;
        const char *firstRow;
    } cases[] = {
        { "Program Menu", 5, "Copy (5)  Grand Piano" },
        { "Setup Menu", 12, "Copy (12)  " },
        { "Layer Menu", 3, "Copy Layer 4" },
        { "Zone Menu", 1, "Copy Zone 2" },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.command);
        vim().Z_TREE(0, QLatin1String(c.command));
        VIMmenu &menu = VIMmenuWindow();
        EXPECT_TRUE(menu.isVisible());
        EXPECT_EQ(menu.TypeX, QLatin1String(c.command));
        EXPECT_EQ(menu.PNN, c.object);
        ASSERT_FALSE(menu.ComRows.isEmpty());
        EXPECT_EQ(menu.ComRows.first().text, QLatin1String(c.firstRow));
    }
    VIMmenuWindow().close();
}

// The write commands open the editor's write dialogs; a setup number below 1 opens none.
TEST_F(VimCommandsTest, WriteCommandsOpenTheWriteDialogs)
{
    Declaration_Module::CUR_SetNo = 0;
    vim().Z_TREE(0, QStringLiteral("Write Setup"));
    EXPECT_TRUE(windows.calls.isEmpty());
    Declaration_Module::CUR_SetNo = 12;
    vim().Z_TREE(0, QStringLiteral("Write Setup"));
    ASSERT_EQ(windows.calls.size(), 1);
    EXPECT_TRUE(windows.calls.at(0).startsWith("WriteSTP.ShowMe 12 11 "))
        << windows.calls.at(0).toStdString();
    vim().Z_TREE(0, QStringLiteral("Write Program"));
    ASSERT_EQ(windows.calls.size(), 2);
    EXPECT_TRUE(windows.calls.at(1).startsWith("WritePRG.ShowMe 5 2 ")) << windows.calls.at(1).toStdString();
}

// "Write Master Settings?" is asked for either master item; No and Cancel leave it there.
TEST_F(VimCommandsTest, TheMasterWritesAskFirst)
{
    ui.choices = { 2, 0 };
    vim().Z_TREE(0, QStringLiteral("Write Master Table"));
    vim().Z_TREE(0, QStringLiteral("Write Master MIDI"));
    EXPECT_EQ(ui.questions, QStringList({ "Write Master Settings?", "Write Master Settings?" }));
    EXPECT_EQ(ui.plainBoxes, QStringList({ "Write Master Settings?", "Write Master Settings?" }));
}

// "Layer Info" lists the lines of the layer's strip in the program editor, and one empty line for
// an organ program.
TEST_F(VimCommandsTest, LayerInfoReadsTheLayersStrip)
{
    ButtonLayerClass *button = PrgCOMM().LSUM()->LYR(3);
    ASSERT_NE(button, nullptr);
    button->CapName = QStringLiteral("name");
    button->CapKeyMap = { QStringLiteral("12 Piano L"), QString() };
    button->KeyL = 36;
    button->KeyR = 96;
    vim().Z_TREE(4, QStringLiteral("Layer Info"));
    EXPECT_EQ(lists[5].rows,
        QStringList({ " Layer 4 name", "Stereo No ", "KeyMap 1 12 Piano L", "", "Key Zone C2 to C7" }));

    button->CapKeyMap[1] = QStringLiteral("13 Piano R");
    button->KeyL = 0;
    button->KeyR = 127;
    EXPECT_EQ(VIMS_Module::CMD_LAY_LayerInfo(3),
        QStringList({ " Layer 4 name", "Stereo Yes", "KeyMap 1 12 Piano L", "KeyMap 2 13 Piano R",
            "Key Zone C-1 to G9" }));

    // Layer 33 has no button in the strip: no lines, and the level below stays as it was.
    EXPECT_FALSE(VIMS_Module::CMD_LAY_LayerInfo(32).has_value());
    lists[5].rows = QStringList { QStringLiteral("earlier") };
    lists[5].visible = false;
    Declaration_Module::CUR_LAYER = 32;
    vim().Z_TREE(4, QStringLiteral("Layer Info"));
    EXPECT_EQ(lists[5].rows, QStringList { QStringLiteral("earlier") });
    EXPECT_FALSE(lists[5].visible);
    Declaration_Module::CUR_LAYER = 3;

    Declaration_Module::Qrn_MODE[2] = true;
    vim().Z_TREE(4, QStringLiteral("Layer Info"));
    EXPECT_EQ(lists[5].rows, QStringList { QString() });
}

// A program window made only for the layer's lines has shown no layer yet: its strip is brought up
// to the edit buffer's layer before it is read.
TEST_F(VimCommandsTest, LayerInfoFromAProgramWindowMadeNowReadsTheEditBuffersLayer)
{
    VyxProgClass &buffer = Program_Banks_Module::EditBuffer(2);
    buffer.ProgramLayerNo = 4;
    buffer.LAY_X[3].Layer_Name = "Strings";
    buffer.LAY_X[3].SetValue(106, 36);
    buffer.LAY_X[3].SetValue(107, 96);
    EXPECT_EQ(VIMS_Module::CMD_LAY_LayerInfo(3),
        QStringList({ " Layer 4 Strings", "Stereo No ", "KeyMap 1 ", "", "Key Zone C2 to C7" }));
}

// A search row prepares the search box of the open list-mode window; with none open it does nothing.
TEST_F(VimCommandsTest, SearchRowsPrepareTheOpenWindowsSearchBox)
{
    vim().Z_TREE(2, QStringLiteral("By Setup Number"));
    VIMS window;
    window.show();
    vim().Z_TREE(2, QStringLiteral("By Setup Number"));
    EXPECT_TRUE(window.SearC()->isVisible());
    EXPECT_EQ(window.SearC()->SearchMode, QStringLiteral("By Setup Number"));
}
