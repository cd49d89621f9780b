#include "MusicianWork.h"
#include "StoreFill.h"
#include "listmode/VIMS_Module.h"
#include "listmode/VIMmenu.h"
#include "listmode/VimHandlers.h"
#include "mainwindow/SetupBankCon.h"
#include "objects/Paste_Module_Zone.h"
#include "protocol/DumpReq_Module.h"
#include "protocol/Off_Line_Module.h"
#include "sim/SimSetup.h"

namespace {

// The list mode's commands against the simulated instrument, run as the window's Menus items and
// command rows run them: through the controller's tree, which needs no window for them.
class ListModeCommands : public MusicianWorkT<EditorSession>
{
protected:
    static VimClass &vim() { return *VIMS_Module::VIMC; }
    // What reached the instrument since a count of received messages.
    QList<QByteArray> receivedSince(qsizetype count) const { return sim->received.mid(count); }
    // How many requests of a class reached the instrument since a count of received messages.
    int requestsSince(qsizetype count, Off_Line_Module::RequestClass what) const
    {
        int n = 0;
        for (const QByteArray &m : receivedSince(count))
            n += Off_Line_Module::Sort_Request(m).what == what ? 1 : 0;
        return n;
    }
};

}  // namespace

// Either master item asks first; only Yes has the instrument store its master settings.
TEST_F(ListModeCommands, AMasterWriteReachesTheInstrumentOnlyOnYes)
{
    ASSERT_TRUE(goOnLine());
    settle();
    ui.choices = { 2, 0, 1 };
    const qsizetype before = sim->received.size();
    vim().Z_TREE(0, QStringLiteral("Write Master Table"));
    vim().Z_TREE(0, QStringLiteral("Write Master MIDI"));
    settle();
    EXPECT_TRUE(receivedSince(before).isEmpty());
    vim().Z_TREE(0, QStringLiteral("Write Master MIDI"));
    ASSERT_TRUE(pumpUntil([&] { return !receivedSince(before).isEmpty(); }, 5000));
    settle();
    const QList<QByteArray> sent = receivedSince(before);
    ASSERT_EQ(sent.size(), 1);
    EXPECT_EQ(ui.questions.count(QStringLiteral("Write Master Settings?")), 3);

    DumpReq_Module::WRITE_MASTER();
    ASSERT_TRUE(pumpUntil([&] { return receivedSince(before).size() == 2; }, 5000));
    EXPECT_EQ(sent.first(), sim->received.last());
}

// In setup mode "Edit Program" edits the program of the current zone on that zone's own channel;
// the zone list asks for the setup's summary every time it is filled.
TEST_F(ListModeCommands, EditProgramInSetupModeTakesTheZonesOwnChannel)
{
    SimSetup setup(*sim);
    StoreFill::NamedPrograms(*Declaration_Module::VyxOBJ);
    setup.zones[0] = SimSetup::Zone(1, 36, 96, 5);
    setup.zones[1] = SimSetup::Zone(6, 36, 96, 6);
    ASSERT_TRUE(goOnLine());
    mainWindow();
    ASSERT_TRUE(app->MenuCommand(QStringLiteral("ModeSETUP")));
    settle();
    clickRow(*HMAIN().SetupBank->SpGrid, 0);
    settle();
    ASSERT_EQ(Declaration_Module::Vyx_Mode, 1);

    Declaration_Module::CUR_CHANNEL = 0;
    VimHandlers::ChangeZone(1);  // as choosing the second zone's row does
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
    VIMmenuWindow().close();
}

// A layer row that changes the layers has the program read again after the list closes, once for
// each spoken-mode flag that is set; with neither set the list only closes.
TEST_F(ListModeCommands, ALayerPasteRereadsTheProgramOncePerSpokenModeFlag)
{
    ASSERT_TRUE(goOnLine());
    settle();
    for (int flags : { 0, 1, 2 }) {
        SCOPED_TRACE(flags);
        Declaration_Module::V_M = flags >= 1;
        Declaration_Module::V_V = flags >= 2;
        VIMmenu &menu = VIMmenuWindow();
        menu.ShowMenu(QStringLiteral("Layer Menu"), 0);
        QPointer<VIMmenu> alive(&menu);
        const qsizetype before = sim->received.size();
        menu.ExecuteList(2);
        ASSERT_TRUE(pumpUntil([&] { return alive.isNull(); }, 5000));
        settle();
        EXPECT_EQ(requestsSince(before, Off_Line_Module::RequestClass::ProgramCommon), flags);
    }
    Declaration_Module::V_M = false;
    Declaration_Module::V_V = false;
}
