#include <gtest/gtest.h>

#include <functional>

#include "FakeListBox.h"
#include "app/Declaration_Module.h"
#include "app/Notify.h"
#include "app/ViewRegistry.h"
#include "listmode/Speech_Module.h"
#include "listmode/VIMS_Module.h"
#include "listmode/VimClass.h"
#include "listmode/VimHandlers.h"
#include "model/Program_Banks_Module.h"
#include "protocol/Off_Line_Module.h"
#include "protocol/SummaryRecords.h"

namespace {

class VimTree : public ::testing::Test
{
protected:
    void SetUp() override
    {
        for (int i = 0; i < VimClass::kLevels; ++i) {
            vim.LBOX[i] = &lists[i];
            lists[i].onChange = [this, i] {
                vim.ResetBoxes(i);
                vim.Z_TREE(i, lists[i].rows.at(lists[i].selected));
            };
        }
        vim.PARBOX = &par;
        vim.SearchBox = &search;
        vim.ValueBoxL = &valueL;
        vim.ValueBoxC = &valueC;
        vim.DispPar = &display;
        vim.StatL = &statL;
        vim.StatV = &statV;
        Declaration_Module::CUR_CHANNEL = 0;
        Declaration_Module::CUR_LAYER = 0;
        Declaration_Module::CUR_Zone = 0;
        Declaration_Module::Qrn_MODE = {};
        ViewRegistry::Register<VimHandlers::Editor>(handlers);
        ViewRegistry::Register<VimHandlers::PageView>(handlers);
        ViewRegistry::Register<VimHandlers::CommandView>(handlers);
    }
    void TearDown() override
    {
        ViewRegistry::Withdraw<VimHandlers::Editor>(handlers);
        ViewRegistry::Withdraw<VimHandlers::PageView>(handlers);
        ViewRegistry::Withdraw<VimHandlers::CommandView>(handlers);
        Program_Banks_Module::VyxSET.reset();
        Declaration_Module::CUR_SetNo = 0;
        Declaration_Module::Qrn_MODE = {};
    }
    // The user chooses a row of a level list, as the window passes it on.
    void choose(int level, int row) { lists[level].Select(row); }
    int rowOf(int level, const char *text) const
    {
        return int(lists[level].rows.indexOf(QLatin1String(text)));
    }
    void chooseText(int level, const char *text) { choose(level, rowOf(level, text)); }
    // The controller under test stands in for the editor's single one while signals are sent.
    void asTheEditors(const std::function<void()> &send)
    {
        VIMS_Module::ListenToSummaries();
        std::unique_ptr<VimClass> saved = std::move(VIMS_Module::VIMC);
        VIMS_Module::VIMC.reset(&vim);
        send();
        (void)VIMS_Module::VIMC.release();
        VIMS_Module::VIMC = std::move(saved);
    }

    VimClass vim;
    std::array<FakeList, VimClass::kLevels> lists;
    FakeList par;
    FakeSearchBox search;
    FakeValueBox valueL, valueC, display;
    FakeLabel statL, statV;
    QStringList calls;

    // What the list mode asks of the editor, its pages and its window, noted in calls; the setup
    // controls, the layer info and the program's editing answer nothing, as with no window.
    struct RecordingHandlers : VimHandlers::Editor, VimHandlers::PageView, VimHandlers::CommandView
    {
        explicit RecordingHandlers(QStringList &calls) : calls(calls) {}
        void ChangeMode(qint64 m) override
        {
            calls << QStringLiteral("mode %1").arg(m);
            if (onMode)
                onMode();
        }
        void SelectChannel(int c) override { calls << QStringLiteral("channel %1").arg(c); }
        void ProgramEdit() override { calls << "program edit"; }
        void SetupEdit() override { calls << "setup edit"; }
        void InitializeSetupControls() override { }
        void ChangeLayer(int l) override { calls << QStringLiteral("layer %1").arg(l); }
        void ChangeZone(int z) override
        {
            calls << QStringLiteral("zone %1").arg(z);
            Declaration_Module::CUR_Zone = z;
        }
        QString Display(const QString &mode, qint64 number, qint64 channel, qint64 layer) override
        {
            return display ? display(mode, number, channel, layer) : QString();
        }
        void Command(const QString &c, int i) override { calls << QStringLiteral("%1 %2").arg(c).arg(i); }
        std::optional<QStringList> LayerInfo(int) override { return std::nullopt; }
        void EditProgram() override { }
        QStringList &calls;
        std::function<QString(const QString &, qint64, qint64, qint64)> display;
        std::function<void()> onMode;
    } handlers { calls };
};

TEST_F(VimTree, TheStatusLineNamesThePathOfTitles)
{
    vim.CHANGE_MODE(QStringLiteral("Program Mode"));
    EXPECT_EQ(calls, QStringList { "mode 0" });
    chooseText(1, "Select Program");
    chooseText(2, "By Category");
    EXPECT_EQ(statV.text, " :  Program Mode :  Select Program :  By Category");
    EXPECT_EQ(lists[3].rows.size(), 21);

    vim.CHANGE_MODE(QStringLiteral("Master Config"));
    EXPECT_EQ(statV.text, " :  Master Config");
    EXPECT_TRUE(par.visible);
    EXPECT_EQ(vim.xCOMMAND, "Edit Master Table Parameter");
}

// The mode rows press the main window's mode button before their level is filled, so the next
// level is still empty while the editor changes mode (and asks whether to save).
TEST_F(VimTree, TheModeRowsSwitchTheEditorBeforeFillingTheirLevel)
{
    const struct
    {
        const char *row;
        const char *mode;
        QStringList rows;
    } cases[] = {
        { "Program Mode", "mode 0", { "Select Channel", "Select Program", "Edit Program" } },
        { "Setup Mode", "mode 1", { "Select Setup", "Edit Setup" } },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.row);
        calls.clear();
        QStringList shownAtSwitch { "not asked" };
        handlers.onMode = [&] { shownAtSwitch = lists[1].rows; };
        vim.CHANGE_MODE(QLatin1String(c.row));
        EXPECT_EQ(calls, QStringList { c.mode });
        EXPECT_EQ(shownAtSwitch, QStringList());
        EXPECT_EQ(lists[1].rows, c.rows);
    }
    handlers.onMode = nullptr;
}

TEST_F(VimTree, ProgramContentRowsActByTheirRole)
{
    vim.CHANGE_MODE(QStringLiteral("Program Mode"));
    chooseText(1, "Edit Program");
    ASSERT_EQ(lists[2].rows.size(), 37);
    EXPECT_EQ(lists[2].Mode, "Edit Program");
    EXPECT_EQ(lists[2].rows.mid(1, 3), QStringList({ "Program Common", "Program FX", "Program Controls" }));
    calls.clear();

    // The summary of another channel leaves the rows alone; the edited one fills layer j at row j + 4.
    vim.ADD_LAYERS(5, QString(), { "Other" });
    EXPECT_EQ(lists[2].rows.at(4), "");
    QStringList names;
    for (int j = 0; j < 12; ++j)
        names << (j == 2 ? QStringLiteral("Write Program") : QStringLiteral("Name %1").arg(j));
    vim.ADD_LAYERS(0, QStringLiteral("Piano"), names);
    EXPECT_EQ(lists[2].rows.at(0), "Piano");
    EXPECT_EQ(lists[2].rows.at(15), "Layer 12 Name 11");
    EXPECT_EQ(lists[2].rows.at(16), "");

    choose(2, 15);
    EXPECT_EQ(calls, QStringList { "layer 11" });
    EXPECT_EQ(lists[3].rows, QStringList({ "Layer Info", "Edit Layer" }));
    EXPECT_EQ(statV.text, " :  Program Mode :  Edit Program :  Layer 12 Name 11");

    // A program or layer named like a command is only a name.
    calls.clear();
    choose(2, 0);
    choose(2, 6);
    EXPECT_EQ(calls, QStringList { "layer 2" });
    lists[2].rows[0] = QStringLiteral("Write Program");
    choose(2, 0);
    EXPECT_EQ(calls, QStringList { "layer 2" });
    EXPECT_FALSE(lists[3].visible);

    // The group rows still open their groups; "Edit Layer" leads to the layer groups.
    chooseText(2, "Program FX");
    EXPECT_EQ(vim.xCOMMAND, "Program FX Parameter");
    EXPECT_EQ(par.rows.size(), 14);
    choose(2, 15);
    chooseText(3, "Edit Layer");
    chooseText(4, "PITCH");
    EXPECT_EQ(vim.xCOMMAND, "PITCH parameter");
}

// With no window there to take them, what the list mode asks of the pages and of the window's
// commands is reported, never dropped unseen, and the list goes on.
TEST_F(VimTree, RequestsNoWindowTakesAreReported)
{
    ViewRegistry::Withdraw<VimHandlers::PageView>(handlers);
    ViewRegistry::Withdraw<VimHandlers::CommandView>(handlers);
    vim.CHANGE_MODE(QStringLiteral("Program Mode"));
    chooseText(1, "Edit Program");
    vim.ADD_LAYERS(0, QStringLiteral("Piano"), { QStringLiteral("Strings") });
    choose(2, 4);
    EXPECT_EQ(lists[3].rows, QStringList({ "Layer Info", "Edit Layer" }));
    EXPECT_EQ(calls, QStringList({ "mode 0", "program edit" }));
    EXPECT_EQ(ViewRegistry::TakeMissing(),
        QStringList({ "no view or handler registered for list mode: program editing",
            "no view or handler registered for list mode: change layer" }));
}

// The summary of the program being edited, as it arrives from the instrument, fills the layer rows;
// a stored program's summary does not.
TEST_F(VimTree, ArrivingSummariesFillTheLayerRows)
{
    vim.CHANGE_MODE(QStringLiteral("Program Mode"));
    chooseText(1, "Edit Program");
    QByteArray payload(2 * LayerSummaryRecord::kSize, 0);
    payload.replace(2, 5, "Bells");
    payload.replace(LayerSummaryRecord::kSize + 2, 4, "Pads");
    QString before;
    asTheEditors([&] {
        emit NOTIFY().layerSummaryReceived(-1, 2, payload);
        before = lists[2].rows.at(4);
        emit NOTIFY().layerSummaryReceived(0, 2, payload);
    });
    EXPECT_EQ(before, "");
    EXPECT_TRUE(lists[2].rows.at(4).startsWith("Layer 1 Bells"));
    EXPECT_TRUE(lists[2].rows.at(5).startsWith("Layer 2 Pads"));
    EXPECT_EQ(lists[2].rows.at(5).size(), 8 + 20);
}

// A choice in a level puts away what belonged to the levels below: the search box, both value
// choosers and the parameter display; without a window the searches go nowhere.
TEST_F(VimTree, ResettingHidesTheWindowsControls)
{
    vim.ResetBoxes(2);
    for (const ShownControl *c :
        std::initializer_list<const ShownControl *> { &search, &valueL, &valueC, &display })
        EXPECT_FALSE(c->IsVisible());
    vim.SearchBox = nullptr;
    vim.Z_TREE(2, QStringLiteral("By Setup Number"));
    EXPECT_TRUE(search.prepared.isEmpty());
}

TEST_F(VimTree, BanksCategoriesAndChannelsByRow)
{
    vim.CHANGE_MODE(QStringLiteral("Program Mode"));
    chooseText(1, "Select Program");
    chooseText(2, "By Program Bank");
    ASSERT_EQ(lists[3].rows.size(), 16);
    EXPECT_EQ(lists[3].rows.first(), "Base 1");
    EXPECT_EQ(lists[3].rows.last(), "User H");
    calls.clear();
    // "Strings" is bank 4 and also a category: in the bank list it is the bank.
    choose(3, 4);
    EXPECT_TRUE(calls.isEmpty());
    chooseText(2, "By Category");
    choose(3, 2);
    chooseText(2, "By Program Number");
    EXPECT_EQ(search.prepared,
        (QStringList { "search 4 By Program Bank", "search 2 By Category", "search -1 By Program Number" }));

    chooseText(1, "Select Channel");
    ASSERT_EQ(lists[2].rows.size(), 16);
    EXPECT_EQ(lists[2].rows.at(15), "Channel 16 ");
    calls.clear();
    choose(2, 15);
    EXPECT_EQ(calls, QStringList { "channel 15" });
    EXPECT_EQ(lists[3].rows.at(1), "Select Program");
}

// Only a row of the channel list selects a channel. Rows that merely read "Channel" without its
// number (the zone group "Channel / Program", a setup, zone or channel named so) select none.
TEST_F(VimTree, AChannelRowWithoutDigitsSelectsNothing)
{
    Program_Banks_Module::VyxSET = std::make_unique<VyxSetupClass>();
    Declaration_Module::CUR_CHANNEL = 4;
    vim.ChanName[2] = QStringLiteral("Channel");
    vim.CHANGE_MODE(QStringLiteral("Program Mode"));
    chooseText(1, "Select Channel");
    choose(2, 2);
    ASSERT_EQ(lists[3].rows, QStringList({ "Channel", "Select Program" }));
    calls.clear();
    choose(3, 0);
    EXPECT_FALSE(lists[4].visible);

    vim.CHANGE_MODE(QStringLiteral("Setup Mode"));
    chooseText(1, "Edit Setup");
    vim.ADD_ZONES(QStringLiteral("Channel"), { "Channel" });
    choose(2, 0);
    EXPECT_FALSE(lists[3].visible);
    chooseText(2, "Zone 1 Channel");
    chooseText(3, "Edit Zone");
    chooseText(4, "Channel / Program");
    EXPECT_EQ(vim.xCOMMAND, "Channel / Program parameter");
    EXPECT_TRUE(par.visible);
    EXPECT_FALSE(lists[5].visible);
    for (const QString &call : calls)
        EXPECT_FALSE(call.startsWith(QLatin1String("channel"))) << call.toStdString();
    EXPECT_EQ(Declaration_Module::CUR_CHANNEL, 4);
}

TEST_F(VimTree, SetupContentAndZones)
{
    Program_Banks_Module::VyxSET = std::make_unique<VyxSetupClass>();
    Program_Banks_Module::VyxSET->Rename("Grand Split");
    Declaration_Module::CUR_SetNo = 7;
    vim.CHANGE_MODE(QStringLiteral("Setup Mode"));
    EXPECT_EQ(calls, QStringList { "mode 1" });
    chooseText(1, "Edit Setup");
    ASSERT_EQ(lists[2].rows.size(), 21);
    EXPECT_EQ(lists[2].rows.at(0), "0007  Grand Split");
    EXPECT_EQ(lists[2].Mode, "Edit Setup");

    // A stored setup's summary fills the zone rows with the names its strips show when that setup
    // is the one chosen to be edited; another's (the copy dialog's source) leaves them.
    Off_Line_Module::ZoneSum[0].mProgName = "Stored";
    Off_Line_Module::ZoneSum[1].mProgName = "Other";
    asTheEditors([] { emit NOTIFY().setupSummaryReceived(false, 2, QByteArray(10, 0), 12); });
    EXPECT_EQ(lists[2].rows.at(4), "");
    asTheEditors([] { emit NOTIFY().setupSummaryReceived(false, 2, QByteArray(10, 0), 7); });
    EXPECT_EQ(lists[2].rows.at(0), "0007  Grand Split");
    EXPECT_EQ(lists[2].rows.mid(4, 3), (QStringList { "Zone 1 Stored", "Zone 2 Other", "" }));
    Off_Line_Module::ZoneSum = {};
    // The setup browser's strips of the edit buffer give the bare setup name and the zones.
    asTheEditors([] {
        emit NOTIFY().setupEditZonesShown(QStringLiteral("Grand Split"), { "Bass", "Keys" });
    });
    EXPECT_EQ(lists[2].rows.mid(0, 6),
        (QStringList { "Grand Split", "Setup Common", "Setup FX", "Setup EQ and Compressor", "Zone 1 Bass",
            "Zone 2 Keys" }));
    vim.ADD_ZONES(QString(), { "Bass", "Piano", "Pad" });
    EXPECT_EQ(lists[2].rows.at(0), "0007  Grand Split");
    EXPECT_EQ(lists[2].rows.at(5), "Zone 2 Piano");
    calls.clear();
    choose(2, 5);
    EXPECT_EQ(calls, QStringList { "zone 1" });
    chooseText(3, "Edit Zone");
    chooseText(4, "Zone Sliders");
    chooseText(5, "Slider B");
    EXPECT_EQ(vim.xCOMMAND, "Slider B parameter\r");
    Declaration_Module::CUR_Zone = 1;
    EXPECT_EQ(vim.Z_PAR(QStringLiteral("Slider B Exit")), 455);
    EXPECT_EQ(vim.EditType, "ZON");
    EXPECT_EQ(statL.text, "Parameter: \nSlider B Exit  455");
}

// A chosen parameter is bound in the page table of its mode, for the channel and layer or zone
// that page needs, and the chooser's text is spoken; a name the group does not hold binds nothing.
TEST_F(VimTree, ParameterDisplayBindsAndSpeaks)
{
    QStringList bound;
    handlers.display = [&](const QString &mode, qint64 n, qint64 ch, qint64 lr) {
        bound << QStringLiteral("%1 %2 %3 %4").arg(mode).arg(n).arg(ch).arg(lr);
        return QStringLiteral("120 Hz");
    };
    Speech_Module::SpeakText.clear();
    Declaration_Module::CUR_CHANNEL = 3;
    Declaration_Module::CUR_LAYER = 2;
    Declaration_Module::CUR_Zone = 5;
    vim.CHANGE_MODE(QStringLiteral("Setup Mode"));
    chooseText(1, "Edit Setup");
    chooseText(2, "Setup EQ and Compressor");
    chooseText(3, "Setup EQ");
    chooseText(4, "Setup EQ Bass");
    vim.PARAM_DISPLAY(QStringLiteral("Bass Frequency"));
    vim.PARAM_DISPLAY(QStringLiteral("Bass Frequencies"));
    vim.xCOMMAND = QStringLiteral("KEYMAP parameter\r");
    vim.PARAM_DISPLAY(QStringLiteral("Key Map 1"));
    handlers.display = {};
    EXPECT_EQ(bound, QStringList({ "STP 2193 0 5", "LAY 0 3 2" }));
    EXPECT_EQ(Speech_Module::SpeakText, "120 Hz");
}

// A zone step selects the next zone's row without speaking it and chooses the path below again.
TEST_F(VimTree, AZoneStepKeepsThePath)
{
    Program_Banks_Module::VyxSET = std::make_unique<VyxSetupClass>();
    Program_Banks_Module::VyxSET->NoOfZones = 3;
    vim.CHANGE_MODE(QStringLiteral("Setup Mode"));
    chooseText(1, "Edit Setup");
    vim.ADD_ZONES(QString(), { "Bass", "Piano", "Pad" });
    choose(2, 5);
    chooseText(3, "Edit Zone");
    chooseText(4, "Zone Sliders");
    chooseText(5, "Slider B");
    par.Select(5);
    for (FakeList &l : lists)
        l.spoken.clear();
    par.log.clear();
    calls.clear();

    vim.CHANGE_ZONE(+1);
    // The parameter row is chosen again, spoken and passed on, and then the list takes the focus.
    EXPECT_EQ(par.log, QStringList({ "select -1", "select 5", "focus" }));
    EXPECT_EQ(lists[2].selected, 6);
    EXPECT_TRUE(lists[2].spoken.isEmpty());
    EXPECT_EQ(calls, QStringList { "zone 2" });
    EXPECT_EQ(Declaration_Module::CUR_Zone, 2);
    EXPECT_EQ(lists[4].spoken, QStringList { "Zone Sliders" });
    EXPECT_EQ(lists[5].spoken, QStringList { "Slider B" });
    EXPECT_EQ(par.selected, 5);
    EXPECT_EQ(par.focused, 1);
    EXPECT_EQ(vim.xCOMMAND, "Slider B parameter\r");

    calls.clear();
    vim.CHANGE_ZONE(+1);
    EXPECT_TRUE(calls.isEmpty());
    EXPECT_EQ(lists[2].selected, 6);
}

// The jump to a setup's content opens the mode when needed and leaves the name row selected, unspoken,
// with the summary still allowed to take the focus.
TEST_F(VimTree, TheJumpToContentSelectsTheNameRow)
{
    vim.CHANGE_TO_SETUP_COMMON();
    EXPECT_EQ(calls, QStringList({ "mode 1", "setup edit" }));
    EXPECT_EQ(lists[2].Mode, "Edit Setup");
    EXPECT_EQ(lists[2].selected, 0);
    EXPECT_TRUE(lists[2].spoken.isEmpty());
    EXPECT_EQ(lists[2].focused, 1);
    EXPECT_TRUE(vim.SetListIndex);
    vim.ADD_ZONES(QStringLiteral("Split"), { "Bass" });
    EXPECT_EQ(lists[2].rows.at(0), "Split");
    EXPECT_EQ(lists[2].spoken, QStringList { "Split" });

    // A later choice clears the pending request: the rows still arrive, the focus stays.
    chooseText(2, "Setup Common");
    vim.ADD_ZONES(QString(), { "Bass" });
    EXPECT_EQ(lists[2].focused, 2);
}

TEST_F(VimTree, OrganProgramsOfferTheOrganGroups)
{
    Declaration_Module::Qrn_MODE[0] = true;
    vim.CHANGE_MODE(QStringLiteral("Program Mode"));
    chooseText(1, "Edit Program");
    ASSERT_EQ(lists[2].rows.size(), 18);
    chooseText(2, "Pitch");
    EXPECT_EQ(vim.xCOMMAND, "Pitch parameter");
    chooseText(2, "Program FX");
    EXPECT_EQ(vim.xCOMMAND, "Program FX parameter");
    EXPECT_EQ(vim.Z_PAR(QStringLiteral("AUX 1")), 96);
    EXPECT_EQ(vim.EditType, "PRG");
    EXPECT_EQ(vim.Z_PAR(QStringLiteral("")), -1);
    EXPECT_EQ(vim.EditType, "");
}

}  // namespace

// The single-row rewrites change every list marked with the content, nothing else: no selection,
// no focus, and a slot beyond the list is left alone.
TEST_F(VimTree, SingleRowsOfTheEditedContent)
{
    Program_Banks_Module::VyxSET = std::make_unique<VyxSetupClass>();
    Declaration_Module::CUR_SetNo = 7;
    vim.CHANGE_MODE(QStringLiteral("Setup Mode"));
    chooseText(1, "Edit Setup");
    const QStringList before = lists[2].rows;
    vim.ADD_upZONE(QStringLiteral("Pad"), 16);
    vim.ADD_upZONE(QStringLiteral("Beyond"), 17);
    vim.ADD_upLAYER(QStringLiteral("Not a zone"), 0);
    Program_Banks_Module::VyxSET->Rename("Grand Split");
    vim.ADD_upSETUPname();
    QStringList expected = before;
    expected[0] = QStringLiteral("0007  Grand Split");
    expected[20] = QStringLiteral("Zone 17 Pad");
    EXPECT_EQ(lists[2].rows, expected);
    EXPECT_EQ(lists[2].selected, -1);
    EXPECT_EQ(lists[2].focused, 0);

    vim.CHANGE_MODE(QStringLiteral("Program Mode"));
    chooseText(1, "Edit Program");
    vim.ADD_upLAYER(QStringLiteral("Strings"), 2);
    vim.ADD_upLAYER(QStringLiteral("Beyond"), 33);
    EXPECT_EQ(lists[2].rows.at(6), "Layer 3 Strings");
    EXPECT_EQ(lists[2].rows.size(), 37);
    EXPECT_EQ(lists[2].rows.at(36), QString());
    EXPECT_EQ(lists[2].selected, -1);
}

// The mode lookup records every level's selection (-1 for a hidden level) and finds the lowest
// shown level filled for the text, letter case ignored; a hidden level that still holds the text
// is passed over.
TEST_F(VimTree, FindModeRecordsTheSelectionsAndFindsTheShownLevel)
{
    const struct
    {
        bool visible;
        int selected;
        const char *editType;
    } levels[] = {
        { true, 2, "Program Mode" },
        { true, 0, "Edit Program" },
        { false, 3, "Edit Layer" },
        { true, -1, "Edit Layer" },
    };
    for (int i = 0; i < int(std::size(levels)); ++i) {
        lists[size_t(i)].rows = { "a", "b", "c", "d", "e", "f" };
        lists[size_t(i)].visible = levels[i].visible;
        lists[size_t(i)].selected = levels[i].selected;
        lists[size_t(i)].EditType = QLatin1String(levels[i].editType);
    }
    par.visible = false;
    vim.ParBoxValue = 7;
    struct Case
    {
        const char *mode;
        int level;
    };
    const Case cases[] = {
        { "Program Mode", 0 },
        { "EDIT PROGRAM", 1 },
        { "edit layer", 3 },
        { "Edit Zone", -1 },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.mode);
        EXPECT_EQ(vim.FindMode(QLatin1String(c.mode)), c.level);
        EXPECT_EQ(vim.LBOXvalue[0], 2);
        EXPECT_EQ(vim.LBOXvalue[1], 0);
        EXPECT_EQ(vim.LBOXvalue[2], -1);
        EXPECT_EQ(vim.LBOXvalue[3], -1);
        EXPECT_EQ(vim.LBOXvalue[4], -1);
        EXPECT_EQ(vim.ParBoxValue, 7);  // the parameter list is hidden
    }
}

// The layer rows go into the list marked for the program being edited, the marker compared with
// letter case ignored: the lower level is rebuilt, while a single row goes into every marked list.
TEST_F(VimTree, LayerRowsFindTheirListWhateverTheMarkersLetterCase)
{
    for (int level : { 2, 5 }) {
        lists[size_t(level)].visible = true;
        lists[size_t(level)].EditType = QStringLiteral("Edit Program");
    }
    lists[2].Mode = QStringLiteral("EDIT PROGRAM");
    lists[5].Mode = QStringLiteral("edit program");
    vim.ADD_LAYERS(Declaration_Module::CUR_CHANNEL, QStringLiteral("Grand"), { QStringLiteral("Hammer") });
    ASSERT_EQ(lists[2].rows.size(), 37);
    EXPECT_EQ(lists[2].rows.at(0), QStringLiteral("Grand"));
    EXPECT_EQ(lists[2].rows.at(4), QStringLiteral("Layer 1 Hammer"));
    EXPECT_TRUE(lists[5].rows.isEmpty());
    lists[5].rows = QStringList(37, QString());
    vim.ADD_upLAYER(QStringLiteral("Felt"), 1);
    EXPECT_EQ(lists[2].rows.at(5), QStringLiteral("Layer 2 Felt"));
    EXPECT_EQ(lists[5].rows.at(5), QStringLiteral("Layer 2 Felt"));
}
