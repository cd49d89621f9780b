#include "FakeListBox.h"
#include "HexBytes.h"
#include "MusicianWork.h"
#include "StoreFill.h"
#include "app/ViewRegistry.h"
#include "controls/GuiState.h"
#include "listmode/Speech_Module.h"
#include "listmode/VIMS_Module.h"
#include "listmode/VIMmenu.h"
#include "listmode/VimDisplay.h"
#include "listmode/VimHandlers.h"
#include "mainwindow/SetupBankCon.h"
#include "model/VyxClass.h"
#include "model/Vyx_Program_Setup_Module.h"
#include "objects/Paste_Module_Zone.h"
#include "params/ProgramControlTables.h"
#include "protocol/DumpReq_Module.h"
#include "protocol/Off_Line_Module.h"
#include "setup/New_SetupModule.h"
#include "setup/SetupControlTables.h"
#include "sim/SimSetup.h"
#include "sim/SimSummaries.h"

namespace {

// The editor's list-mode controller with fake level lists in place of its window, which passes a
// chosen row on to the tree as the window does.
class ListModeSession : public MusicianWorkT<EditorSession>
{
protected:
    void SetUp() override
    {
        MusicianWorkT<EditorSession>::SetUp();
        if (IsSkipped())
            return;
        summaries = std::make_unique<SimSummaries>(*sim, *parameters);
        for (int i = 0; i < VimClass::kLevels; ++i) {
            vim().LBOX[i] = &lists[size_t(i)];
            lists[size_t(i)].onChange = [this, i] {
                vim().ResetBoxes(i);
                vim().Z_TREE(i, lists[size_t(i)].rows.at(lists[size_t(i)].selected));
            };
        }
        vim().PARBOX = &par;
    }
    void TearDown() override
    {
        if (VIMS_Module::VIMC) {
            vim().LBOX = {};
            vim().PARBOX = nullptr;
        }
        summaries.reset();
        MusicianWorkT<EditorSession>::TearDown();
    }
    static VimClass &vim() { return *VIMS_Module::VIMC; }
    void chooseText(int level, const QString &text)
    {
        const int row = int(lists[size_t(level)].rows.indexOf(text));
        ASSERT_GE(row, 0) << text.toStdString();
        lists[size_t(level)].Select(row);
    }
    // Setup mode with the first setup of the browser picked, whose three zones play programs 5-7
    // on the given channels (1-16).
    void pickSetup(SimSetup &setup, std::array<int, 3> channels = { 1, 2, 3 })
    {
        StoreFill::NamedPrograms(*Vyx_Program_Setup_Module::VyxOBJ());
        for (int z = 0; z < 3; ++z)
            setup.zones[size_t(z)] = SimSetup::Zone(channels[size_t(z)], 36, 96, 5 + z);
        ASSERT_TRUE(goOnLine());
        mainWindow();
        ASSERT_TRUE(app->MenuCommand(QStringLiteral("ModeSETUP")));
        settle();
        clickRow(*HMAIN().SetupBank->SpGrid, 0);
        settle();
    }

    // The edited setup's content in the list: setup mode, "Edit Setup", and the rows of its three
    // zones in from its summary.
    void editSetup(SimSetup &setup)
    {
        ASSERT_NO_FATAL_FAILURE(pickSetup(setup));
        vim().CHANGE_MODE(QStringLiteral("Setup Mode"));
        chooseText(1, QStringLiteral("Edit Setup"));
        ASSERT_TRUE(pumpUntil([&] { return !lists[2].rows.value(6).isEmpty(); }, 5000));
        settle();
    }

    // How many requests of a class reached the instrument since a count of received messages.
    int requestsSince(qsizetype count, Off_Line_Module::RequestClass what) const
    {
        int n = 0;
        for (const QByteArray &m : sim->received.mid(count))
            n += Off_Line_Module::Sort_Request(m).what == what ? 1 : 0;
        return n;
    }

    std::unique_ptr<SimSummaries> summaries;
    std::array<FakeList, VimClass::kLevels> lists;
    FakeList par;
};

QString programName(int id)
{
    return QString::fromLatin1(Vyx_Program_Setup_Module::VyxOBJ()->Program(id).Name());
}

}  // namespace

// Setup mode in the spoken list mode: the setup EQ's "Bass Frequency" binds the setup table's
// control for the zone being edited, makes it the keyboard's control and speaks the value the
// instrument holds.
TEST_F(ListModeSession, ASetupParameterIsBoundToItsControlAndItsValueSpoken)
{
    SimSetup setup(*sim);
    setup.fx[192] = 0;
    setup.fx[193] = 40;
    pickSetup(setup);
    DumpReq_Module::ASK_SETUP_FX(0);
    ASSERT_TRUE(pumpUntil([] { return New_SetupModule::STP_PAR[0][2193] == 40; }, 5000));

    Declaration_Module::CUR_Zone = 2;
    New_ProgramModule::QMSACT = nullptr;
    New_ProgramModule::ACT_READY = false;
    Speech_Module::SpeakText.clear();
    vim().CHANGE_MODE(QStringLiteral("Setup Mode"));
    chooseText(1, QStringLiteral("Edit Setup"));
    chooseText(2, QStringLiteral("Setup EQ and Compressor"));
    chooseText(3, QStringLiteral("Setup EQ"));
    chooseText(4, QStringLiteral("Setup EQ Bass"));
    vim().PARAM_DISPLAY(QStringLiteral("Bass Frequency"));
    EXPECT_EQ(New_ProgramModule::QMSACT, New_SetupModule::STPPAR[2193].get());
    EXPECT_TRUE(New_ProgramModule::ACT_READY);
    EXPECT_EQ(vim().VCH, 0);
    EXPECT_EQ(vim().VLR, 2);
    EXPECT_EQ(Speech_Module::SpeakText, "165 Hz");

    // A number whose control was never built binds nothing: the keyboard keeps its control.
    EXPECT_FALSE(New_SetupModule::STPPAR[2188]);
    EXPECT_EQ(VimDisplay::Display(QStringLiteral("SX"), 2188, 0, 2), QString());
    EXPECT_EQ(VimDisplay::Display(QStringLiteral("??"), 193, 0, 2), QString());
    EXPECT_EQ(New_ProgramModule::QMSACT, New_SetupModule::STPPAR[2193].get());
}

// "Edit Setup" asks the instrument for the edited setup's summary; its zones' programs fill the
// zone rows, as the setup browser's strips name them.
TEST_F(ListModeSession, TheEditedSetupsSummaryFillsTheZoneRows)
{
    SimSetup setup(*sim);
    ASSERT_NO_FATAL_FAILURE(editSetup(setup));
    const FakeList &content = lists[2];
    ASSERT_FALSE(programName(5).isEmpty());
    for (int z = 0; z < 3; ++z)
        EXPECT_EQ(content.rows.at(z + 4), QStringLiteral("Zone %1 ").arg(z + 1) + programName(5 + z)) << z;
    EXPECT_EQ(content.rows.at(7), QString());
    EXPECT_EQ(content.rows.size(), 21);

    // A zone row makes that zone the edited one.
    chooseText(2, content.rows.at(5));
    EXPECT_EQ(Declaration_Module::CUR_Zone, 1);
}

// "Edit Program" asks the instrument for the current channel's layer summary; its layer names fill
// the layer rows.
TEST_F(ListModeSession, TheEditedChannelsSummaryFillsTheLayerRows)
{
    ASSERT_TRUE(goOnLine());
    for (const char *name : { "Warm Bass", "Bright Pad" }) {
        QByteArray image(318, '\0');
        image.replace(290, 20, QByteArray(name).leftJustified(20, ' '));
        parameters->layers[0][parameters->layers[0][0].isEmpty() ? 0 : 1] = image;
    }
    Declaration_Module::CUR_CHANNEL = 0;
    vim().CHANGE_MODE(QStringLiteral("Program Mode"));
    chooseText(1, QStringLiteral("Edit Program"));
    const FakeList &content = lists[2];
    ASSERT_TRUE(pumpUntil([&] { return !content.rows.value(4).isEmpty(); }, 5000));
    settle();
    EXPECT_EQ(content.rows.at(4).trimmed(), QStringLiteral("Layer 1 Warm Bass"));
    EXPECT_EQ(content.rows.at(5).trimmed(), QStringLiteral("Layer 2 Bright Pad"));
    EXPECT_EQ(content.rows.at(6), QString());

    // A layer row makes that layer the edited one; a channel row makes that channel current.
    chooseText(2, content.rows.at(5));
    EXPECT_EQ(Declaration_Module::CUR_LAYER, 1);
    vim().CHANGE_MODE(QStringLiteral("Program Mode"));
    chooseText(1, QStringLiteral("Select Channel"));
    chooseText(2, QStringLiteral("Channel 3 "));
    EXPECT_EQ(Declaration_Module::CUR_CHANNEL, 2);
}

// Either master item asks first; only Yes has the instrument store its master settings.
TEST_F(ListModeSession, AMasterWriteReachesTheInstrumentOnlyOnYes)
{
    ASSERT_TRUE(goOnLine());
    settle();
    ui.choices = { 2, 0, 1 };
    const qsizetype before = sim->received.size();
    vim().Z_TREE(0, QStringLiteral("Write Master Table"));
    vim().Z_TREE(0, QStringLiteral("Write Master MIDI"));
    settle();
    EXPECT_TRUE(sim->received.mid(before).isEmpty());
    vim().Z_TREE(0, QStringLiteral("Write Master MIDI"));
    ASSERT_TRUE(pumpUntil([&] { return !sim->received.mid(before).isEmpty(); }, 5000));
    settle();
    const QList<QByteArray> sent = sim->received.mid(before);
    ASSERT_EQ(sent.size(), 1);
    EXPECT_EQ(ui.questions.count(QStringLiteral("Write Master Settings?")), 3);

    DumpReq_Module::WRITE_MASTER();
    ASSERT_TRUE(pumpUntil([&] { return sim->received.mid(before).size() == 2; }, 5000));
    EXPECT_EQ(sent.first(), sim->received.last());
}

// In setup mode "Edit Program" edits the program of the current zone on that zone's own channel;
// the zone list asks for the setup's summary every time it is filled.
TEST_F(ListModeSession, EditProgramInSetupModeTakesTheZonesOwnChannel)
{
    SimSetup setup(*sim);
    pickSetup(setup, { 1, 6, 3 });
    ASSERT_EQ(Declaration_Module::Vyx_Mode, 1);

    Declaration_Module::CUR_CHANNEL = 0;
    VimHandlers::PageView *pages = ViewRegistry::Find<VimHandlers::PageView>();
    ASSERT_NE(pages, nullptr);
    pages->ChangeZone(1);  // as choosing the second zone's row does
    ASSERT_TRUE(pumpUntil([] { return Paste_Module_Zone::ZoneChannel(1) == 6; }, 5000));
    ASSERT_EQ(Declaration_Module::CUR_Zone, 1);
    settle();
    qsizetype before = sim->received.size();
    vim().Z_TREE(3, QStringLiteral("Edit Program"));
    EXPECT_EQ(Declaration_Module::CUR_CHANNEL, 5);
    ASSERT_TRUE(pumpUntil(
        [&] { return requestsSince(before, Off_Line_Module::RequestClass::ProgramSummary) > 0; }, 5000));
    settle();

    before = sim->received.size();
    vim().Z_TREE(0, QStringLiteral("Zone Menu"));
    vim().Z_TREE(0, QStringLiteral("Zone Menu"));
    ASSERT_TRUE(pumpUntil(
        [&] { return requestsSince(before, Off_Line_Module::RequestClass::SetupSummary) >= 2; }, 5000));
    settle();
    EXPECT_EQ(requestsSince(before, Off_Line_Module::RequestClass::SetupSummary), 2);
    EXPECT_EQ(VIMmenuWindow().ComRows.first().text, QStringLiteral("Copy Zone 2"));
    screenshot(VIMmenuWindow(), QStringLiteral("VIMmenu"));
    VIMmenuWindow().close();
}

// A layer row that changes the layers has the program read again after the list closes, once for
// each spoken-mode flag that is set; with neither set the list only closes.
TEST_F(ListModeSession, ALayerPasteRereadsTheProgramOncePerSpokenModeFlag)
{
    ASSERT_TRUE(goOnLine());
    settle();
    for (int flags : { 0, 1, 2 }) {
        SCOPED_TRACE(flags);
        GuiState::V_M = flags >= 1;
        GuiState::V_V = flags >= 2;
        VIMmenu &menu = VIMmenuWindow();
        menu.ShowMenu(QStringLiteral("Layer Menu"), 0);
        QPointer<VIMmenu> alive(&menu);
        const qsizetype before = sim->received.size();
        menu.ExecuteList(2);
        ASSERT_TRUE(pumpUntil([&] { return alive.isNull(); }, 5000));
        settle();
        EXPECT_EQ(requestsSince(before, Off_Line_Module::RequestClass::ProgramCommon), flags);
    }
    GuiState::V_M = false;
    GuiState::V_V = false;
}

// Removing a zone from the setup edit buffer has the list mode read the setup again: after the
// buffer's own request for the current zone, its base and current zone are asked for once more,
// and, with the setup's content on show, its summary, whose zones rebuild the zone rows.
TEST_F(ListModeSession, ARemovedZoneHasTheSetupReadAgain)
{
    SimSetup setup(*sim);
    ASSERT_NO_FATAL_FAILURE(editSetup(setup));
    const FakeList &content = lists[2];
    VyxSetupClass &buffer = *Program_Banks_Module::VyxSET;
    for (int z = 0; z < 3; ++z)
        DumpReq_Module::ASK_SETUP_ZONE(0, z);
    ASSERT_TRUE(pumpUntil([&] { return !buffer.DAT_Z[2].isEmpty(); }, 5000));
    settle();

    // The instrument moves its zones down as the editor's messages tell it; it answers what
    // follows them after that.
    setup.zones[1] = setup.zones[2];
    setup.zones[2].clear();
    Declaration_Module::CUR_Zone = 0;
    const qsizetype before = sim->received.size();
    buffer.Delete_Zone(1);
    ASSERT_TRUE(pumpUntil(
        [&] { return requestsSince(before, Off_Line_Module::RequestClass::SetupSummary) > 0; }, 5000));
    settle();
    // After the moved zone and the base: the buffer's ask for its current zone, then the list
    // mode's for the base, the zone and the summary.
    std::vector<std::string> sent;
    for (const QByteArray &m : sim->received.mid(before))
        sent.push_back(m.size() == 12 ? hex(m) : hex(m.left(11)) + " ...");
    EXPECT_EQ(sent,
        (std::vector<std::string> { "F0 07 0F 00 0B 00 00 00 02 01 03 ...",
            "F0 07 0F 00 0B 00 00 00 00 00 01 ...", "F0 07 0F 00 0B 00 00 00 02 00 00 F7",
            "F0 07 0F 00 0B 00 00 00 00 00 00 F7", "F0 07 0F 00 0B 00 00 00 02 00 00 F7",
            "F0 07 0F 00 0B 00 00 00 03 00 00 F7" }));
    EXPECT_EQ(buffer.NoOfZones, 2);
    EXPECT_EQ(content.rows.at(5), QStringLiteral("Zone 2 ") + programName(7));
    EXPECT_EQ(content.rows.at(6), QString());
}
