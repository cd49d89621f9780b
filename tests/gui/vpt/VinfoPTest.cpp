// The virtual parameter table window against the simulated instrument: its grid's pick menus and
// sliders on the wire, "Write" by program ID, and its two panels.
#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

#include "app/ViewRegistry.h"

#include "HexBytes.h"
#include "core/model/ObjProgramTestImages.h"

#include "../params/MenuPicker.h"
#include "PumpEvents.h"
#include "RecordingUserInterface.h"
#include "RecordingWindowRequests.h"
#include "app/Declaration_Module.h"
#include "controls/Button_Class.h"
#include "controls/GuiState.h"
#include "controls/QmsGridControl.h"
#include "controls/RenameContainer.h"
#include "controls/SingleWindows.h"
#include "controls/Visual_Par_Module.h"
#include "midi/VirtualMidiBackend.h"
#include "model/ModToVP_module.h"
#include "model/Program_Banks_Module.h"
#include "model/Vyx_Program_Setup_Module.h"
#include "params/ParamDomain.h"
#include "params/ProgramControlTables.h"
#include "params/QmSVirPRGCont.h"
#include "program/LayerDomainHandler.h"
#include "program/ProgramCommonHandlers.h"
#include "protocol/NRPN_Module.h"
#include "protocol/VinfoP_Module.h"
#include "protocol/Vyx_MIDI_Declarations_Module.h"
#include "sim/SimReceived.h"
#include "vpt/ModEditCont.h"
#include "vpt/ModToVP_Lookup.h"
#include "vpt/VPTMenus.h"
#include "vpt/VP_Module.h"
#include "vpt/VPaddCont.h"
#include "vpt/VinfoP.h"
#include "vpt/VptGridControl.h"

namespace {

class VinfoPTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Visual_Par_Module::LoadAllControlSupport();
        Vyx_Program_Setup_Module::InitializeVyxClass();
        Vyx_MIDI_Declarations_Module::Reset_FIFO();
        ParamDomains::Clear();
        ParamDomain::Reset();
        Declaration_Module::CUR_CHANNEL = 0;
        Declaration_Module::CUR_LAYER = 0;
        Declaration_Module::Vyx_Mode = 0;
        New_ProgramModule::Initialize_QMSCOM_vyx();
        New_ProgramModule::Initialize_QMSLAY();
        New_ProgramModule::InstallProgramCommonHandlers();
        LayerDomainHandler::Install();
        VPTMenus::Install();
        VP_Module::ResetTables();
        sim = std::make_unique<SimInstrument>(
            VirtualMidiBackend::installWithInstrument(QStringLiteral("VyxK")));
        window = &VinfoP::Instance();
        window->CHN = 0;
        VPTClass &t = VP_Module::INFOVP[0];
        for (int i = 0; i < 4; ++i) {
            t.vp_subsystem[size_t(i)] = 1;
            t.vp_control_id[size_t(i)] = 13 + i;
            t.vp_midi_cc[size_t(i)] = 20 + i;
            t.vp_Value[size_t(i)] = 10;
        }
        t.Item_Count_VP = 4;
        t.Add_Parameter("first", 13);
        t.MostCount = 4;
        window->Display_VP_FromDump({});
    }
    void TearDown() override
    {
        if (VinfoP *w = VinfoP::Current())
            w->close();
        PumpEvents::settle();
        ParamDomains::Clear();
        ViewRegistry::Reset();
        VinfoP_Module::PRGp.reset();
    }
    // Each edit-protocol write as "type where sub op id".
    QStringList writes()
    {
        PumpEvents::settle();
        QStringList out;
        for (const QByteArray &m : sim->writes)
            out << QStringLiteral("%1 %2 %3 %4 %5")
                       .arg(uchar(m[4]))
                       .arg(uchar(m[7]))
                       .arg(uchar(m[8]))
                       .arg(uchar(m[10]))
                       .arg(uchar(m[5]) * 128 + uchar(m[6]));
        sim->writes.clear();
        return out;
    }
    // A working program with a common block of `size` bytes.
    void programWithCommon(int size)
    {
        VinfoP_Module::PRGp = std::make_unique<VyxProgClass>();
        VinfoP_Module::PRGp->DAT_C = QByteArray(size, '\0');
    }

    std::unique_ptr<SimInstrument> sim;
    RecordingUserInterface ui;
    RecordingWindowRequests windows;
    MenuPicker picker;
    VinfoP *window = nullptr;
};

}  // namespace

TEST_F(VinfoPTest, GridShowsEachRowOfTheChannelsTable)
{
    EXPECT_EQ(window->IPT->Rows, 4);
    EXPECT_EQ(window->IPT->RowHeight, 36);
    EXPECT_EQ(window->IPT->Cols, 9);
    EXPECT_EQ(window->IPT->ColLeft[6], 635);
    EXPECT_EQ(window->IPT_GetCaption(0, 1), "13");
    EXPECT_EQ(window->IPT_GetCaption(0, 2), "first");
    EXPECT_EQ(window->IPT_GetCaption(0, 3), "Synth");
    EXPECT_EQ(window->IPT_GetCaption(0, 4), "Slider B");
    EXPECT_EQ(window->IPT_GetCaption(1, 5), "# 21");
    EXPECT_EQ(window->IPT_GetCaption(1, 6), "");
    QImage shot(window->IPT->size(), QImage::Format_ARGB32);
    window->IPT->render(&shot);  // paints every visible row without a fault
}

// Drawn over a picture of one colour, the grid paints all of its rectangle but the 6-pixel strip
// between its rows' picture and the scroll bar's lane, the row under that picture and the column
// right of the lane, which show what lies behind it; with its rows fitting (the lane filled) and
// with more rows than fit (the scroll bar drawn).
TEST_F(VinfoPTest, GridPaintsItsRectangleButTheStripTheBottomRowAndTheRightColumn)
{
    window->show();
    const QColor marker(255, 0, 255);
    for (const qint64 rows : { qint64(4), qint64(50) }) {
        SCOPED_TRACE(rows);
        window->IPT->Rows = rows;
        QImage shot(window->IPT->size(), QImage::Format_ARGB32);
        shot.fill(marker);
        window->IPT->render(&shot, QPoint(), QRegion(), QWidget::DrawChildren);
        const int w = shot.width(), h = shot.height(), pw = w - 24;
        const auto leftBehind = [&](int x, int y) {
            return (x >= pw && x < w - 18) || (y == h - 1 && x < pw) || x == w - 1;
        };
        int wrong = 0;
        QPoint first(-1, -1);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                if ((shot.pixelColor(x, y) == marker) != leftBehind(x, y) && wrong++ == 0)
                    first = QPoint(x, y);
        EXPECT_EQ(wrong, 0) << "first wrong pixel at " << first.x() << "," << first.y() << " of " << w << "x"
                            << h;
    }
}

TEST_F(VinfoPTest, ControllerPickAndSliderDragGoOutAtOnce)
{
    NRPN_Module::NRPN_1 = 0;  // the last message had another address
    picker.picks = { [](QMenu &m) { return MenuPicker::byData(m, 74); } };
    window->IPT_PopCell(3, 5, 0);
    EXPECT_EQ(VP_Module::INFOVP[0].vp_midi_cc[3], 74);
    EXPECT_EQ(
        TakeReceived(*sim), "B0 6E 01 | B0 6F 01 | B0 70 09 | B0 71 03 | B0 72 02 | B0 76 40 | B0 77 4A");

    window->IPT_Mouse_Down(3, 6, 100, 15);
    window->IPT_Mouse_Drag(3, 6, -300, 15);
    window->IPT_Mouse_Up(3, 6, -300, 15);
    EXPECT_EQ(TakeReceived(*sim), "B0 72 01 | B0 76 3F | B0 77 7F");
    EXPECT_EQ(VP_Module::INFOVP[0].vp_Value[3], 255);
    EXPECT_EQ(VP_Module::INFOVP[0].Get_vpValue(3), "----");

    // A row past the table, or a dismissed menu, sends nothing.
    window->IPT_Mouse_Down(7, 6, 100, 15);
    window->IPT_Mouse_Drag(7, 6, 10, 15);
    window->IPT_PopCell(2, 5, 0);
    EXPECT_EQ(TakeReceived(*sim), "");
    EXPECT_EQ(VP_Module::INFOVP[0].vp_midi_cc[2], 22);
}

TEST_F(VinfoPTest, RenameStoresTheDescriptionAndResizingKeepsWhatWasTyped)
{
    window->resize(882, 580);
    window->IPT_PopCell(0, 2, 0);
    ASSERT_TRUE(window->RenameCon->isVisibleTo(window));
    EXPECT_FALSE(window->DBar->isVisibleTo(window));
    EXPECT_TRUE(window->IPT->isVisibleTo(window));
    window->RenameCon->EditF->setText("typed");
    window->resize(900, 600);
    EXPECT_EQ(window->RenameCon->EditF->text(), "typed");
    window->RenameCon->ExecuteMe();
    EXPECT_EQ(VP_Module::INFOVP[0].ip_String[0], "typed");
    EXPECT_TRUE(window->DBar->isVisibleTo(window));
    window->RenameCon_RenameObj("Other", 0, "nope");
    EXPECT_EQ(VP_Module::INFOVP[0].ip_String[0], "typed");
    EXPECT_EQ(TakeReceived(*sim), "");
}

// A row's description is renamed where it comes from: the info entry naming the row's control,
// whatever its index; the other entries keep their texts. A row that no info entry describes
// opens no rename.
TEST_F(VinfoPTest, ARenameChangesTheDescriptionTheRowShows)
{
    VPTClass &t = VP_Module::INFOVP[0];
    t.Add_Parameter("third row", 15);  // entry 1 describes row 2's control
    window->IPT_PopCell(1, 2, 0);
    EXPECT_FALSE(window->RenameCon->isVisibleTo(window));

    window->IPT_PopCell(2, 2, 0);
    ASSERT_TRUE(window->RenameCon->isVisibleTo(window));
    EXPECT_EQ(window->RenameCon->EditF->text(), "third row");
    window->RenameCon->EditF->setText("renamed");
    window->RenameCon->ExecuteMe();
    EXPECT_EQ(window->IPT_GetCaption(2, 2), "renamed");
    EXPECT_EQ(t.ip_String[1], "renamed");
    EXPECT_EQ(t.ip_String[0], "first");
    EXPECT_EQ(window->IPT_GetCaption(1, 2), "");
    EXPECT_EQ(TakeReceived(*sim), "");
}

// "Write" into a user program leaves the editor's copy of it holding what was written: the next
// opening on that program shows the renamed description.
TEST_F(VinfoPTest, AWrittenDescriptionComesBackAtTheNextOpening)
{
    ObjProgramClass &stored = Vyx_Program_Setup_Module::VyxOBJ()->Program(1034);
    stored.CopyFrom(ObjProgramTestImages::program(1, "User Prog",
        bytes("01 02 00 01 00 00 00 01 00 00 00 09") + "Mod wheel", bytes("00 03 00 01 01 01 40 00")));
    window->BindObj(1034, stored);
    ASSERT_EQ(window->IPT_GetCaption(0, 2), "Mod wheel");
    window->IPT_PopCell(0, 2, 0);
    window->RenameCon->EditF->setText("Newc Mod");
    window->RenameCon->ExecuteMe();
    programWithCommon(50);
    writes();
    window->Function_Write();
    EXPECT_EQ(writes(), QStringList({ "2 32 4 3 1034", "2 32 5 3 1034", "2 32 0 1 1034" }));
    window->close();
    PumpEvents::settle();

    VP_Module::ResetTables();
    window = &VinfoP::Instance();
    window->BindObj(1034, stored);
    EXPECT_EQ(window->IPT_GetCaption(0, 2), "Newc Mod");
    EXPECT_EQ(stored.GET_Info(), bytes("01 02 00 01 00 00 00 01 00 00 00 08") + "Newc Mod");
    EXPECT_EQ(stored.GET_VPS(), bytes("00 03 00 01 01 01 40 00"));
    EXPECT_EQ(stored.Name(), "User Prog");
}

// The bounds are recorded by the user's moves and resizes, not by the opening's own, and only an
// opening on a stored program gives them back, as the inner area's bounds they were recorded as.
TEST_F(VinfoPTest, TheBoundsOfAMoveComeBackAtTheNextStoredProgramOpening)
{
    GuiState::VinfoP_L = GuiState::VinfoP_T = GuiState::VinfoP_W = GuiState::VinfoP_H = 0;
    const QRect formBounds(window->geometry().topLeft(), QSize(882, 580));
    ObjProgramClass stored;
    window->BindObj(1024, stored);
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    PumpEvents::settle();
    EXPECT_EQ(window->size(), QSize(882, 580));
    EXPECT_EQ(GuiState::VinfoP_L, 0);  // not moved or resized yet in this run

    window->move(120, 90);
    window->resize(800, 400);
    PumpEvents::settle();
    const QRect left = window->geometry();
    EXPECT_EQ(window->frameGeometry().topLeft(), QPoint(120, 90));
    EXPECT_EQ(left.size(), QSize(800, 400));
    EXPECT_EQ(QRect(int(GuiState::VinfoP_L), int(GuiState::VinfoP_T), int(GuiState::VinfoP_W),
                  int(GuiState::VinfoP_H)),
        left);
    window->close();
    PumpEvents::settle();

    window = &VinfoP::Instance();
    window->BindObj(1024, stored);
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    PumpEvents::settle();
    // Where it was left, frame and all: not a title bar higher.
    EXPECT_EQ(window->geometry(), left);
    EXPECT_EQ(window->frameGeometry().topLeft(), QPoint(120, 90));
    EXPECT_EQ(GuiState::VinfoP_L, left.x());
    window->close();
    PumpEvents::settle();

    // The channel's buffer opens at the form's bounds whatever was recorded.
    window = &VinfoP::Instance();
    window->BindPrg(0, *Program_Banks_Module::VyxEDIT[0]);
    EXPECT_EQ(window->size(), formBounds.size());
    GuiState::VinfoP_L = GuiState::VinfoP_T = GuiState::VinfoP_W = GuiState::VinfoP_H = 0;
}

TEST_F(VinfoPTest, WriteGoesByProgramId)
{
    programWithCommon(49);
    window->PNO = 1024;
    window->Function_Write();
    EXPECT_EQ(ui.messages, QStringList { "Can't update the VyxK Info..." });
    EXPECT_FALSE(WindowOpen<VinfoP>());
    EXPECT_TRUE(writes().isEmpty());

    const struct
    {
        qint64 pno;
        QStringList sent;
        QStringList calls;
    } cases[] = {
        { 1023, { "2 0 4 3 0", "2 0 5 3 0", "2 0 0 1 0" }, { "WritePRG.ShowMe" } },
        { 0, {}, {} },  // a channel's buffer: nothing leaves
        { 1024, { "2 32 4 3 1024", "2 32 5 3 1024", "2 32 0 1 1024" }, {} },
        { 2048, {}, {} },
    };
    for (const auto &c : cases) {
        window = &VinfoP::Instance();
        programWithCommon(50);
        window->PNO = c.pno;
        windows.calls.clear();
        window->Function_Write();
        EXPECT_EQ(writes(), c.sent) << c.pno;
        QStringList opened;
        for (const QString &call : windows.calls)
            opened << call.section(' ', 0, 0);
        EXPECT_EQ(opened, c.calls) << c.pno;
        EXPECT_TRUE(WindowOpen<VinfoP>()) << c.pno;
        if (c.pno == 0) {
            // The edited table is collected all the same: a 4-byte head and 4 bytes per entry.
            EXPECT_EQ(window->PRGp()->DAT_VPS.size(), 4 + 4 * 4);
            EXPECT_FALSE(window->PRGp()->DAT_I.isEmpty());
        }
    }
}

// A slider release reaches the row's control only while the table has info entries; without
// them the values are still dragged and sent.
TEST_F(VinfoPTest, SliderReleaseIsPassedOnOnlyWithInfoEntries)
{
    const struct
    {
        qint64 infoEntries;
        qint64 dragTo;
        qint64 downAfterRelease;
    } cases[] = { { 1, 150, 0 }, { 0, 120, 1 } };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.infoEntries);
        VP_Module::INFOVP[0].Item_Count_IP = c.infoEntries;
        QmSVirPRGCont &control = *New_ProgramModule::QMSCOM[200];
        window->IPT_Mouse_Down(0, 6, 100, 15);
        EXPECT_EQ(control.DownB, 1);
        window->IPT_Mouse_Drag(0, 6, c.dragTo, 15);
        EXPECT_NE(TakeReceived(*sim), "");  // the dragged value went out
        window->IPT_Mouse_Up(0, 6, c.dragTo, 15);
        EXPECT_EQ(control.DownB, c.downAfterRelease);
        control.DownB = 0;
    }
}

TEST_F(VinfoPTest, AddPanelListsFreeSourcesAndRefusesBadInput)
{
    VP_Module::INFOVP[0].ip_Cnt_No[0] = 1;  // info entries for controls 1 and 7
    VP_Module::INFOVP[0].Add_Parameter("volume", 7);
    window->resize(927, 580);
    window->Function_Add();
    VPaddCont &panel = *window->VPadd;
    EXPECT_EQ(panel.BarCan4->x(), 154);
    EXPECT_FALSE(window->IPT->isVisibleTo(window));
    EXPECT_EQ(panel.AvailCont.size(), 124);
    EXPECT_EQ(panel.CntGrid_GetCaption(1, 0), "1");
    EXPECT_EQ(panel.CntGrid_GetCaption(1, 2), "---");
    panel.ExecuteMe();
    panel.EditF->setText("   ");
    panel.ExecuteMe();
    EXPECT_EQ(ui.messages, QStringList({ "Enter Parameter Description.", "Select Valid Parameter." }));
    // The description has no length limit.
    const QString longText(40000, QLatin1Char('d'));
    panel.EditF->setText(longText);
    EXPECT_EQ(panel.EditF->text(), longText);
    EXPECT_TRUE(panel.isVisibleTo(window));
    panel.HideMe();
    EXPECT_TRUE(window->IPT->isVisibleTo(window));
    EXPECT_TRUE(window->ButF[4]->isVisibleTo(window));
    EXPECT_FALSE(window->ButF[1]->isVisibleTo(window));
}

// An entry added from the panel goes out with the tables and the common block to the channel's
// buffer, and the common block is asked for again. A list of 257 entries takes no more: the list,
// its texts and its count stay as they were, and nothing goes out.
TEST_F(VinfoPTest, AnAddedEntryGoesOutAndAFullListSendsNothing)
{
    programWithCommon(50);
    VPTClass &t = VP_Module::INFOVP[0];
    PumpEvents::settle();
    sim->received.clear();
    sim->writes.clear();
    window->VPadd_AddVP(QStringLiteral("volume"), 7);
    EXPECT_EQ(t.Item_Count_IP, 2);
    EXPECT_EQ(t.ip_Cnt_No[1], 7);
    EXPECT_EQ(writes(), QStringList({ "2 0 4 3 0", "2 0 5 3 0", "2 0 0 1 0" }));
    EXPECT_FALSE(sim->received.isEmpty());  // the ask for the common block

    for (int k = 0; k < VPTClass::kSlots; ++k) {
        t.ip_Cnt_No[size_t(k)] = 1000 + k;
        t.ip_String[size_t(k)] = QByteArray::number(k);
    }
    t.Item_Count_IP = VPTClass::kSlots;
    const VPTClass::Numbers controls = t.ip_Cnt_No;
    const VPTClass::Texts texts = t.ip_String;
    sim->received.clear();
    ui.messages.clear();
    window->Function_Add();
    VPaddCont &panel = *window->VPadd;
    panel.EditF->setText(QStringLiteral("pan"));
    panel.CntGrid->Row = 1;
    panel.ExecuteMe();
    EXPECT_EQ(t.Item_Count_IP, VPTClass::kSlots);
    EXPECT_EQ(t.ip_Cnt_No, controls);
    EXPECT_EQ(t.ip_String, texts);
    EXPECT_TRUE(writes().isEmpty());
    EXPECT_TRUE(sim->received.isEmpty());
    // The panel stays open with the typed text; no message either way.
    EXPECT_TRUE(panel.isVisibleTo(window));
    EXPECT_EQ(panel.EditF->text(), QStringLiteral("pan"));
    EXPECT_TRUE(ui.messages.isEmpty()) << ui.messages.join(" | ").toStdString();
}

TEST_F(VinfoPTest, ModulationPanelListsTargetsAndChangesASource)
{
    VyxProgClass &buffer = *Program_Banks_Module::VyxEDIT[0];
    buffer.ProgramLayerNo = 3;
    ModToVP_module::Mod_L_Src[1][86] = 1;
    window->resize(780, 580);  // its narrowest
    window->Function_EditMods();
    ModEditCont &panel = *window->ModEdit;
    EXPECT_EQ(panel.BarCan4->x(), 81);
    EXPECT_EQ(panel.ModGrid->Rows, 39);
    EXPECT_EQ(panel.ModGrid_GetCaption(1, 1), "  Enable");
    EXPECT_EQ(panel.ModGrid_GetCaption(39, 0), "39");
    EXPECT_EQ(panel.ModGrid_GetCaption(39, 1), "  DSP Depth Cntr Block 4");
    EXPECT_FALSE(panel.ParGrid->isVisibleTo(&panel));
    panel.DisplayMods(86);
    EXPECT_EQ(panel.ParGrid->height(), 60);
    EXPECT_EQ(panel.ParGrid_GetCaption(2, 0), "Layer 2");
    EXPECT_EQ(panel.ParGrid_GetCaption(2, 1), "  " + ModToVP_module::GetMIDIContr(1));

    NRPN_Module::NRPN_1 = 0;
    picker.picks = { [](QMenu &m) { return MenuPicker::byData(m, 2); } };
    panel.ParGrid_ValueChanged(2);
    ASSERT_EQ(picker.shown.size(), 1u);
    EXPECT_NE(TakeReceived(*sim), "");  // the layer parameter went out
    panel.ExecuteMe();
    EXPECT_FALSE(panel.isVisibleTo(window));
    EXPECT_TRUE(window->IPT->isVisibleTo(window));
    ModToVP_module::Mod_L_Src[1][86] = 0;
}
