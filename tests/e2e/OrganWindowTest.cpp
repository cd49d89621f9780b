#include <QApplication>
#include <QDir>
#include <algorithm>
#include <QFontMetrics>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>

#include "CountingLayerHandler.h"
#include "EditorSession.h"
#include "HexBytes.h"
#include "OrganPointer.h"
#include "Screenshots.h"
#include "WhenShown.h"
#include "WindowWalk.h"
#include "algorithm/FunWinCon.h"
#include "app/Declaration_Module.h"
#include "app/MacModule.h"
#include "app/MenuCommands.h"
#include "controls/Button_Class.h"
#include "controls/EnvASRClass.h"
#include "controls/Global_Module_Theme.h"
#include "controls/Graphics_Module.h"
#include "controls/GuiState.h"
#include "controls/LCDClass.h"
#include "controls/MoonPanelClass.h"
#include "controls/SingleWindows.h"
#include "controls/WindowMenuBar.h"
#include "dialogs/RenWin.h"
#include "dialogs/WritePRG.h"
#include "midi/VirtualMidiBackend.h"
#include "midi/Vyx_MIDI_Module.h"
#include "mixer/MixerWindow.h"
#include "model/Program_Banks_Module.h"
#include "model/VyxClass.h"
#include "model/VyxProgClass.h"
#include "model/Vyx_Program_Setup_Module.h"
#include "organ/OrganPanel.h"
#include "organ/PercWin.h"
#include "organ/QrnWin.h"
#include "params/ParamArtwork.h"
#include "params/ParamDomain.h"
#include "params/QmSVirPRGCont.h"
#include "program/CommonPages.h"
#include "program/LayerDomain.h"
#include "program/LayerPages.h"
#include "program/OrganValues.h"
#include "program/PrgCOMM.h"
#include "program/ProgramCommonValues.h"
#include "protocol/DumpReq_Module.h"
#include "protocol/Master_Module.h"
#include "protocol/ObjectKinds.h"
#include "sim/SimOrgan.h"

namespace {

using Panel = OrganWindowRules::Panel;

void screenshot(QWidget &w, const char *name)
{
    const QString dir = ScreenshotDir();
    QDir().mkpath(dir);
    w.grab().save(dir + QLatin1Char('/') + QLatin1String(name) + QStringLiteral(".png"));
}

// What a window shows over one of its parts, in the part's own coordinates.
QImage shownOver(QWidget &window, const QWidget &part)
{
    return window.grab().toImage().copy(QRect(part.mapTo(&window, QPoint(0, 0)), part.size()));
}

// That the points show the group skin of the picture's size, as a page laid on the skin shows it
// where no control or caption covers it.
void expectGroupSkinAt(const QImage &shown, std::initializer_list<QPoint> points)
{
    QImage skin(shown.size(), QImage::Format_ARGB32);
    skin.fill(QColor(0x141618));
    Graphics_Module::PunchGroupSkin(skin, 0, 2);
    for (const QPoint p : points) {
        SCOPED_TRACE(testing::Message() << p.x() << "," << p.y());
        EXPECT_EQ(shown.pixel(p) & 0xFFFFFF, skin.pixel(p) & 0xFFFFFF);
    }
}

// The wheel turned one notch down (a step up, by the default preference) somewhere on a page:
// whether the page took the turn (it goes on to the window otherwise).
bool wheelAt(QWidget &page, const QPoint &at)
{
    QWheelEvent down(at, page.mapToGlobal(at), {}, { 0, -120 }, Qt::NoButton, {}, Qt::NoScrollPhase, false);
    QApplication::sendEvent(&page, &down);
    return down.isAccepted();
}

// An organ program of one layer in channel 1's edit buffer of the instrument, opened from the
// Mode menu's PROGRAM EDIT > Common.
class OrganWindow : public EditorSession
{
protected:
    static constexpr int kOrganProgram = 1030;

    void SetUp() override
    {
        EditorSession::SetUp();
        if (IsSkipped())
            return;
        _ApplicationAddMenuHandlers();
        organSim = std::make_unique<SimOrgan>(*sim, *programs);
        // Full-range drawbars (no "Steps"), every one pushed in: the block holds them reversed.
        programs->programs[kOrganProgram] = SimOrgan::organProgram(kOrganProgram,
            SimOrgan::block({ { 72, 127 }, { 73, 127 }, { 74, 127 }, { 75, 127 }, { 76, 127 }, { 77, 127 },
                { 78, 127 }, { 79, 127 }, { 80, 127 } }));
        Declaration_Module::CUR_CHANNEL = 0;
        Declaration_Module::CUR_LAYER = 0;
        GuiState::ScreenRes = 1400;
    }
    void TearDown() override
    {
        if (QrnWinWindow *w = QrnWinOpen())
            w->close();
        if (PercWinWindow *p = PercWinOpen())
            p->close();
        settle();
        GuiState::ScreenRes = 0;
        EditorSession::TearDown();
        organSim.reset();
    }

    // The window opened over the organ program, its activation's request answered.
    QrnWinWindow *openOrgan()
    {
        if (!goOnLine() || !selectProgram(0, kOrganProgram))
            return nullptr;
        sim->received.clear();
        EXPECT_TRUE(app->MenuCommand(QStringLiteral("PROGRAMEDITCommon")));
        QrnWinWindow *w = QrnWinOpen();
        if (!w)
            return nullptr;
        w->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(w));
        if (!pumpUntil([this] { return requestsFor(0, 0) > 0; }))
            return nullptr;
        settle();
        return w;
    }
    // The percussion window's panel, opened by the organ window's "Perc / KeyC" button.
    OrganPanel *openPercussionPanel()
    {
        QrnWinWindow *w = openOrgan();
        if (!w)
            return nullptr;
        QTest::mouseClick(w->ButCT(7), Qt::LeftButton);
        PercWinWindow *perc = PercWinOpen();
        return perc ? perc->QrnC_Perc() : nullptr;
    }
    void reactivateSettled(QWidget &w)
    {
        reactivate(w);
        settle();
    }
    // The controller values of the parameter messages the instrument received, one per message,
    // as "domain layer seg ins pag = value" read from controllers 110-114, 118 and 119 (the value sent
    // with 8192 added).
    QStringList parameterMessages()
    {
        settle();
        QStringList out;
        for (const QByteArray &m : sim->received) {
            for (int i = 0; i + 2 < m.size(); i += 3) {
                if ((uchar(m[i]) & 0xF0) != 0xB0)
                    break;
                cc[size_t(uchar(m[i + 1]))] = uchar(m[i + 2]);
                if (uchar(m[i + 1]) == 119)
                    out << QStringLiteral("%1 %2 %3 %4 %5 = %6")
                               .arg(cc[110])
                               .arg(cc[111])
                               .arg(cc[112])
                               .arg(cc[113])
                               .arg(cc[114])
                               .arg(cc[118] * 128 + cc[119] - 8192);
            }
        }
        sim->received.clear();
        return out;
    }

    std::unique_ptr<SimOrgan> organSim;
    std::array<int, 128> cc {};  // the instrument keeps the address between messages
};

}  // namespace

// The program editor command on an organ program shows "Qrn Edit" (not the program-common
// window): every activation asks for the program common, except the one right after the File
// menu.
TEST_F(OrganWindow, OpensOnAnOrganProgramAndAsksForItsCommon)
{
    QrnWinWindow *w = openOrgan();
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(Declaration_Module::Qrn_MODE[0]);
    EXPECT_FALSE(WindowOpen<PrgCOMMWindow>());
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Qrn Edit"));
    EXPECT_EQ(WindowMenuBar::ContentsSize(*w), QSize(1420, 670));  // below the window's menu bar
    EXPECT_FALSE(w->ButCT(6)->isVisible());
    EXPECT_TRUE(WindowOpen<QrnWinWindow>());
    // Nothing moves the LFO pages on a wide screen: they stand where their own opening put them,
    // in the right-hand column beside the header, over the ASR page and clear of each other.
    EXPECT_EQ(w->LRC_LFO1()->geometry(), QRect(952, 6, 470, 103));
    EXPECT_EQ(w->LRC_LFO2()->geometry(), QRect(952, 113, 470, 103));
    EXPECT_EQ(w->LRC_ASRP()->geometry(), QRect(945, 276, 467, 210));
    const QRect column[] = { w->MoonC1()->geometry(), w->LRC_LFO1()->geometry(), w->LRC_LFO2()->geometry(),
        w->LRC_ASRP()->geometry() };
    for (int i = 0; i < 4; ++i)
        for (int j = i + 1; j < 4; ++j)
            EXPECT_FALSE(column[i].intersects(column[j])) << i << " " << j;
    EXPECT_EQ(w->LCD()->nameCap, QStringLiteral("Factory 1030"));
    EXPECT_GT(organSim->organAnswers, 0);

    sim->received.clear();
    reactivateSettled(*w);
    ASSERT_TRUE(pumpUntil([this] { return requestsFor(0, 0) > 0; }));
    bool asked = false;
    for (const QByteArray &m : sim->received)
        asked = asked || hex(m) == "F0 07 0F 00 02 00 00 00 00 00 00 F7";
    EXPECT_TRUE(asked);

    sim->received.clear();
    w->NoDump = true;
    reactivateSettled(*w);
    EXPECT_EQ(requestsFor(0, 0), 0);
    EXPECT_FALSE(w->NoDump);
    reactivateSettled(*w);
    EXPECT_TRUE(pumpUntil([this] { return requestsFor(0, 0) > 0; }));
    settle();

    // A reply of the wrong size is reported and asked for once more.
    sim->received.clear();
    ui.messages.clear();
    sim->faults.sizeDelta = 1;
    reactivateSettled(*w);
    ASSERT_TRUE(pumpUntil([this] { return !ui.messages.isEmpty() && requestsFor(0, 0) >= 2; }));
    settle();
    EXPECT_EQ(requestsFor(0, 0), 2);
    EXPECT_TRUE(ui.messages.front().startsWith(QStringLiteral("Expected size")));
    sim->faults.sizeDelta = 0;
    screenshot(*w, "organ_wide");

    // The name line opens the rename field over the display, 25 high; the category lines do not.
    w->LCD_Click(1);
    EXPECT_FALSE(RenWin().isVisible());
    w->LCD_Click(0);
    EXPECT_TRUE(RenWin().isVisible());
    EXPECT_EQ(RenWin().FunctionX, QStringLiteral("ProgComEdit"));
    EXPECT_EQ(RenWin().NameX, QStringLiteral("Factory 1030"));
    EXPECT_EQ(RenWin().size(), QSize(222, 25));
    RenWin().hide();
}

// Back in the open mixer after the organ editor, the mixer asks for the master block only.
TEST_F(OrganWindow, ActivationTellsAnOpenMixerToAskForTheMasterBlockOnly)
{
    QrnWinWindow *w = openOrgan();
    ASSERT_NE(w, nullptr);
    MixerP().DISREC = false;
    SingleWindows::MarkOpen(&MixerP());
    reactivateSettled(*w);
    EXPECT_TRUE(MixerP().DISREC);
}

// A normal program on the channel: the window hides at its next activation and stays open, and
// it asks for nothing and leaves the current layer alone.
TEST_F(OrganWindow, ANormalProgramHidesIt)
{
    QPointer<QrnWinWindow> w = openOrgan();
    ASSERT_FALSE(w.isNull());
    sim->received.clear();
    Declaration_Module::Qrn_MODE[0] = false;
    Declaration_Module::CUR_LAYER = 2;
    reactivateSettled(*w);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_FALSE(w.isNull());
    EXPECT_FALSE(w->isVisible());
    EXPECT_TRUE(WindowOpen<QrnWinWindow>());
    EXPECT_EQ(requestsFor(0, 0), 0);
    EXPECT_EQ(Declaration_Module::CUR_LAYER, 2);
    Declaration_Module::CUR_LAYER = 0;
}

// A normal program arriving on another channel closes the window too, whatever channel it shows.
TEST_F(OrganWindow, ANormalProgramOnAnotherChannelClosesItToo)
{
    SimProgramStore::Program normal = SimProgramStore::factoryProgram(5, 2);
    normal.common[132] = 0;  // no organ mark
    programs->programs[5] = normal;
    QPointer<QrnWinWindow> w = openOrgan();
    ASSERT_FALSE(w.isNull());
    Master_Module::COM_ChangeProgram(3, 5);
    ASSERT_TRUE(pumpUntil([&] { return !programs->changes.isEmpty() && programs->changes.last().first == 3; }));
    settle();
    ASSERT_TRUE(w);
    DumpReq_Module::ASK_PROGRAM_COMM(0, 3);
    EXPECT_TRUE(pumpUntil([&] {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return w.isNull();
    }));
    EXPECT_FALSE(Declaration_Module::Qrn_MODE[3]);
    EXPECT_EQ(Declaration_Module::CUR_CHANNEL, 0);
    EXPECT_FALSE(WindowOpen<QrnWinWindow>());
}

// On a screen 1399 wide the window is 945 wide, and the "LFO and ASR" tab swaps the drawbars
// with the LFO and ASR pages.
TEST_F(OrganWindow, NarrowScreenSwapsTheDrawbarsAndTheLfoPages)
{
    GuiState::ScreenRes = 1399;
    QrnWinWindow *w = openOrgan();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->width(), 945);
    EXPECT_TRUE(w->DrawOn);
    Button_Class *tab = w->ButCT(6);
    ASSERT_TRUE(tab->isVisible());
    // Until the tab moves them, the LFO pages stand where their own opening put them, beyond the
    // narrow window's right edge.
    EXPECT_EQ(w->LRC_LFO1()->geometry(), QRect(952, 6, 470, 103));
    EXPECT_EQ(w->LRC_LFO2()->geometry(), QRect(952, 113, 470, 103));
    // The tabs of the header, in window terms (from the corner of the contents, below the bar).
    struct TabAt
    {
        int index, left;
    };
    for (const TabAt &t : { TabAt { 7, 435 }, { 0, 514 }, { 1, 593 }, { 4, 672 }, { 5, 751 }, { 6, 828 } })
        EXPECT_EQ(w->ButCT(t.index)->mapTo(&WindowMenuBar::Contents(*w), QPoint(0, 0)), QPoint(t.left, 30))
            << t.index;
    screenshot(*w, "organ_narrow");

    QTest::mouseClick(tab, Qt::LeftButton);
    EXPECT_EQ(w->Page(Panel::DrawBar)->x(), -1500);
    EXPECT_EQ(w->LRC_ASRP()->pos(), QPoint(4, 276));
    // The pages move; the LFO pages keep their own 470 x 103.
    EXPECT_EQ(w->LRC_LFO1()->geometry(), QRect(474, 276, 470, 103));
    EXPECT_EQ(w->LRC_LFO2()->geometry(), QRect(474, 383, 470, 103));
    EXPECT_EQ(tab->Caption, QStringLiteral("Drawbars"));
    screenshot(*w, "organ_narrow_lfo_asr");
    QTest::mouseClick(tab, Qt::LeftButton);
    EXPECT_EQ(w->Page(Panel::DrawBar)->x(), 4);
    EXPECT_EQ(w->LRC_LFO1()->geometry(), QRect(945, 62, 470, 103));
    EXPECT_EQ(w->LRC_LFO2()->geometry(), QRect(945, 168, 470, 103));
    EXPECT_EQ(tab->Caption, QStringLiteral("LFO and ASR"));
}

// The tabs bring one page into the slot beside the tone wheel and park the others; "Functions"
// twice sets the page up once.
TEST_F(OrganWindow, TabsSwitchTheSlotPage)
{
    QrnWinWindow *w = openOrgan();
    ASSERT_NE(w, nullptr);
    const QRect slot(331, 62, 611, 210);
    struct Case
    {
        int tab;
        QWidget *page;
        const char *shot;
    };
    const Case cases[] = {
        { 0, w->Page(Panel::ModWin), "organ_pitch_amp" },
        { 1, w->LRC_Fun(), "organ_functions" },
        { 5, w->Page(Panel::Misc), "organ_misc" },
        { 4, w->Page(Panel::EQ), "organ_eq" },
    };
    QList<QWidget *> pages;
    for (const Case &c : cases)
        pages << c.page;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.shot);
        QTest::mouseClick(w->ButCT(c.tab), Qt::LeftButton);
        EXPECT_EQ(c.page->geometry(), slot);
        for (QWidget *other : pages)
            EXPECT_EQ(other->isVisible(), other == c.page);
        // The pitch-and-amp panel's showing is noted while it lasts.
        EXPECT_EQ(Declaration_Module::Mod_Win, c.page == w->Page(Panel::ModWin) ? 1 : 0);
        screenshot(*w, c.shot);
    }
    QTest::mouseClick(w->ButCT(1), Qt::LeftButton);
    const QPointer<ParamPageCanvas> functions = w->LRC_Fun()->Page();
    QTest::mouseClick(w->ButCT(1), Qt::LeftButton);
    EXPECT_EQ(w->LRC_Fun()->Page(), functions.data());
    EXPECT_EQ(w->Page(Panel::EQ)->geometry(), QRect(-40, -400, 10, 210));
    // The section caption does nothing.
    QTest::mouseClick(w->ButSG(2), Qt::LeftButton);
    EXPECT_EQ(w->LRC_Fun()->geometry(), slot);

    // The pitch-and-amp panel's title is in "Arial"; its "Pitch" and "Level" headings are in the
    // application's font, bold, size 12, in D8D8D8 with their baselines 12 below their tops.
    const OrganPanel *modWin = w->Page(Panel::ModWin);
    const QList<OrganPanel::SkinLabel> &labels = modWin->SkinLabels();
    ASSERT_EQ(labels.size(), 3);
    EXPECT_EQ(labels[0].text, QStringLiteral("Pitch and Amp"));
    EXPECT_EQ(labels[0].font.family(), QStringLiteral("Arial"));
    struct Heading
    {
        const char *text;
        QPoint baseline;
    };
    for (const Heading &h : { Heading { "Pitch", { 22, 39 } }, Heading { "Level", { 332, 39 } } }) {
        SCOPED_TRACE(h.text);
        const auto at = std::find_if(labels.begin(), labels.end(),
            [&](const OrganPanel::SkinLabel &l) { return l.text == QLatin1String(h.text); });
        ASSERT_NE(at, labels.end());
        EXPECT_EQ(at->baseline, h.baseline);
        EXPECT_EQ(at->font.family(), modWin->font().family());
        EXPECT_EQ(at->font.pixelSize(), 12);
        EXPECT_TRUE(at->font.bold());
        EXPECT_EQ(at->colour, QColor(0xD8D8D8));
    }
}

// The tone-wheel and drawbar panels show each control on the skin it sits on; the miscellaneous
// panel shows its controls on their own backdrop (the panel picture in 50-pixel tiles from the
// control's corner), not on the skin under it. Read where the panel shows the control's
// bottom-left corner, clear of its caption and graphic.
TEST_F(OrganWindow, TheMiscPanelShowsItsControlsWithoutTheSkinUnderThem)
{
    QrnWinWindow *w = openOrgan();
    ASSERT_NE(w, nullptr);
    QTest::mouseClick(w->ButCT(5), Qt::LeftButton);  // "Misc" into the slot beside the tone wheel
    ASSERT_TRUE(w->Page(Panel::Misc)->isVisible());
    const QImage &tile = ParamArtwork::Picture(QStringLiteral("MVPanelM"));
    struct Case
    {
        Panel panel;
        bool onSkin;
    };
    for (const Case &c : { Case { Panel::ToneWheel, true }, Case { Panel::DrawBar, true },
             Case { Panel::Misc, false } }) {
        OrganPanel &panel = *w->Page(c.panel);
        SCOPED_TRACE(panel.objectName().toStdString());
        const QImage shown = panel.grab().toImage();
        const QImage &skin = panel.Background();
        int visible = 0, telling = 0;
        for (int i = 0; i < panel.count(); ++i) {
            const QmSVirPRGCont &control = *panel.At(i);
            if (!control.Visible)
                continue;
            SCOPED_TRACE(control.xIndex);
            ++visible;
            const int x = int(control.Left), y = int(control.Top + control.Height - 1);
            const QRgb under = skin.pixel(x, y), own = tile.pixel(0, int(control.Height - 1) % 50);
            // Where the two backdrops agree the corner cannot tell them apart.
            telling += under != own;
            EXPECT_EQ(QColor(shown.pixel(x, y)), QColor(c.onSkin ? under : own));
        }
        EXPECT_GT(visible, 0);
        EXPECT_GT(telling, visible / 2);
    }
}

// The miscellaneous and pitch-and-amp panels take no focus: Tab never stops on them and a press on
// one of their controls leaves the focus where it was.
TEST_F(OrganWindow, TheMiscAndPitchPanelsTakeNoFocus)
{
    QrnWinWindow *w = openOrgan();
    ASSERT_NE(w, nullptr);
    w->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(w));
    for (const auto &[tab, panel] : { std::pair { 5, Panel::Misc }, std::pair { 0, Panel::ModWin } }) {
        OrganPanel &page = *w->Page(panel);
        SCOPED_TRACE(page.objectName().toStdString());
        QTest::mouseClick(w->ButCT(tab), Qt::LeftButton);
        ASSERT_TRUE(page.isVisible());
        EXPECT_EQ(page.focusPolicy(), Qt::NoFocus);
        w->setFocus();
        QWidget *before = QApplication::focusWidget();
        const QmSVirPRGCont &control = *page.At(0);
        const QPoint on(int(control.Left + control.width / 2), int(control.Top + control.Height / 2));
        QTest::mouseClick(&page, Qt::LeftButton, {}, on);
        EXPECT_FALSE(page.hasFocus());
        EXPECT_EQ(QApplication::focusWidget(), before);
        for (int step = 0; step < 200; ++step) {
            QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : w, Qt::Key_Tab);
            ASSERT_NE(QApplication::focusWidget(), &page) << "after " << step + 1 << " tabs";
        }
    }
}

// Edits on the panels leave as the parameter each control belongs to: organ (domain 3), program
// common or layer; a drawbar through the virtual parameter table.
TEST_F(OrganWindow, EditsLeaveAsTheirParameters)
{
    QrnWinWindow *w = openOrgan();
    ASSERT_NE(w, nullptr);
    OrganPanel &eq = *w->Page(Panel::EQ);
    OrganPanel &tone = *w->Page(Panel::ToneWheel);
    OrganPanel &bars = *w->Page(Panel::DrawBar);
    parameterMessages();

    QmSVirPRGCont &gain = *eq.Control(28);
    const QPoint at = centre(gain);
    moveTo(eq, at);
    wheelAt(eq, at);
    EXPECT_EQ(New_ProgramModule::PRG_Qrn[0][28], 1);
    const QStringList organ = parameterMessages();
    ASSERT_EQ(organ.size(), 1);
    EXPECT_TRUE(organ.front().startsWith(QStringLiteral("3 "))) << organ.front().toStdString();
    EXPECT_TRUE(organ.front().endsWith(QStringLiteral("= 1"))) << organ.front().toStdString();

    // "Bend Range Up" on the tone wheel is the program's.
    QmSVirPRGCont &bend = *tone.Control(37, 701);
    const qint64 before = New_ProgramModule::PRG_COM[0][37];
    moveTo(tone, centre(bend));
    wheelAt(tone, centre(bend));
    EXPECT_EQ(New_ProgramModule::PRG_COM[0][37], before + 1);
    const QStringList common = parameterMessages();
    ASSERT_EQ(common.size(), 1);
    EXPECT_TRUE(common.front().startsWith(QStringLiteral("1 "))) << common.front().toStdString();

    // "Upper XPose" beside it is the current layer's: the instrument's layer takes it.
    QmSVirPRGCont &xpose = *tone.Control(2, 709);
    const qint64 was = New_ProgramModule::LayerValue(0, 0, 2);
    moveTo(tone, centre(xpose));
    wheelAt(tone, centre(xpose));
    EXPECT_EQ(New_ProgramModule::LayerValue(0, 0, 2), was + 1);
    const QStringList layer = parameterMessages();
    ASSERT_EQ(layer.size(), 1);
    EXPECT_TRUE(layer.front().startsWith(QStringLiteral("2 0 "))) << layer.front().toStdString();

    // A drawbar dragged to the end of its range, far beyond the panel.
    QmSVirPRGCont &bar = *bars.Control(72);
    ASSERT_TRUE(bar.Visible);
    QTest::mousePress(&bars, Qt::LeftButton, {}, centre(bar));
    dragTo(bars, centre(bar) - QPoint(0, 400));  // far outside: the drawbar keeps the drag
    QTest::mouseRelease(&bars, Qt::LeftButton, {}, centre(bar) - QPoint(0, 400));
    EXPECT_EQ(New_ProgramModule::PRG_Qrn[0][72], 127);
    // The drawbars are entries of the program's virtual parameter table: the 16' bar is entry 1.
    EXPECT_EQ(parameterMessages(), QStringList { "1 3 9 1 1 = 127" });
    screenshot(*w, "organ_drawbar_pulled");
}

// A drawbar moved on the instrument (controller 12 for the 16' bar) is redrawn 10 ms later, and
// every later redraw takes it again.
TEST_F(OrganWindow, IncomingDrawbarControllersAreRedrawnLater)
{
    QrnWinWindow *w = openOrgan();
    ASSERT_NE(w, nullptr);
    QmSVirPRGCont &bar16 = *w->Page(Panel::DrawBar)->Control(72);
    QmSVirPRGCont &bar4 = *w->Page(Panel::DrawBar)->Control(75);
    peer->send(bytes("B0 0C 05"));
    ASSERT_TRUE(pumpUntil([w] { return w->Dirty[72]; }));
    EXPECT_EQ(New_ProgramModule::PRG_Qrn[0][72], 5);
    ASSERT_TRUE(pumpUntil([&bar16] { return bar16.mValue == 5; }, 1000));
    EXPECT_FALSE(w->Dirty[73]);

    // The 4' bar (controller 23) moves; the 16' bar, changed behind the window's back, is
    // redrawn with it.
    New_ProgramModule::PRG_Qrn[0][72] = 7;
    peer->send(bytes("B0 17 09"));
    ASSERT_TRUE(pumpUntil([&bar4] { return bar4.mValue == 9; }, 1000));
    EXPECT_EQ(bar16.mValue, 7);
}

// On Windows an incoming drawbar controller is redrawn at once, not marked for later.
TEST_F(OrganWindow, OnWindowsIncomingDrawbarControllersAreRedrawnAtOnce)
{
    QrnWinWindow *w = openOrgan();
    ASSERT_NE(w, nullptr);
    QmSVirPRGCont &bar8 = *w->Page(Panel::DrawBar)->Control(74);
    const bool macx = MacModule::MACX;
    MacModule::MACX = false;
    Vyx_MIDI_Module::UpdateCCcontrols(0, 22, 64);
    MacModule::MACX = macx;
    EXPECT_EQ(New_ProgramModule::PRG_Qrn[0][74], 64);
    EXPECT_EQ(bar8.mValue, 64);
    EXPECT_FALSE(w->Dirty[74]);
}

// A changed layer value of the organ program is taken by the panel that shows it, once; the
// window moves only what the panels do not show, not the control again.
TEST_F(OrganWindow, AChangedLayerValueIsRefreshedOnceOnItsPanel)
{
    QrnWinWindow *w = openOrgan();
    ASSERT_NE(w, nullptr);
    CountingLayerHandler counting;
    ParamDomains::Register(709, &counting);
    for (int p : { 0, 2, 22, 76, 88, 96, 97, 210 }) {
        SCOPED_TRACE(p);
        counting.fetches.clear();
        const qint64 v = New_ProgramModule::LayerValue(0, 0, p);
        const ParamDef *def = ParamDomain::Find(709)->Definition(p);
        ASSERT_NE(def, nullptr);
        EXPECT_TRUE(
            ParamDomain::Find(709)->Change({ .channel = 0, .layer = 0 }, p, v < def->max ? v + 1 : v - 1));
        EXPECT_EQ(counting.fetches, (std::map<qint64, int> { { p, 1 } }));
    }
    ParamDomains::Register(709, &LayerDomainHandler::instance());
}

// The organ window's FX sends lay the two send knobs, their units and their modulation sources
// out in its own look: on the panel picture, bevelled, the caption beside the value.
TEST_F(OrganWindow, FXSendsTakeTheOrganLook)
{
    QrnWinWindow *w = openOrgan();
    ASSERT_NE(w, nullptr);
    struct Case
    {
        int number, left, top, width, height, kind, labelWidth, sliderSize;
    };
    const Case cases[] = {
        { 86, 240, 15, 60, 80, 3, 40, 140 },
        { 90, 304, 75, 170, 20, 0, 130, 50 },
        { 176, 304, 50, 80, 20, 0, 40, 50 },
        { 87, 513, 16, 60, 80, 3, 40, 140 },
        { 91, 577, 75, 170, 20, 0, 130, 50 },
        { 177, 577, 50, 80, 20, 0, 40, 0 },
    };
    const QImage &tile = ParamArtwork::Picture(QStringLiteral("MVPanelM"));
    for (const Case &c : cases) {
        SCOPED_TRACE(c.number);
        const QmSVirPRGCont *control = w->CMN_FX()->Control(c.number);
        ASSERT_NE(control, nullptr);
        EXPECT_EQ(QRect(int(control->Left), int(control->Top), int(control->width), int(control->Height)),
            QRect(c.left, c.top, c.width, c.height));
        EXPECT_TRUE(control->Visible);
        EXPECT_EQ(control->CntType, c.kind);
        EXPECT_EQ(control->ValueLabWidth, c.labelWidth);
        EXPECT_EQ(control->Align, 1);
        EXPECT_TRUE(control->HasBevel);
        EXPECT_TRUE(control->HasCaption);
        EXPECT_EQ(control->SliderSize, c.sliderSize);
        // Back style 0: the panel picture in 50-pixel tiles, not the editor colour.
        const int y = int(control->Height) - 1;
        EXPECT_EQ(control->ImageQ.pixelColor(0, y), tile.pixelColor(0, y % 50));
    }
}

// The FX sends stand on the group skin with their three captions in bold E0E0E0 on the baseline
// at y 17, not in the program-common window's plain look (141618, D3D3D3 captions at y 15).
TEST_F(OrganWindow, FXSendsShowTheGroupSkinWithTheirCaptions)
{
    QrnWinWindow *w = openOrgan();
    ASSERT_NE(w, nullptr);
    CMN_FXCon &fx = *w->CMN_FX();
    ASSERT_EQ(fx.geometry(), QRect(4, 276, 938, 107));
    const QImage shown = shownOver(*w, fx);
    // Corners, edges and the space between the sections, clear of every control.
    expectGroupSkinAt(
        shown, { { 2, 2 }, { 935, 104 }, { 10, 80 }, { 230, 100 }, { 500, 104 }, { 900, 60 }, { 469, 3 } });
    for (const int x : { 40, 308, 580 }) {
        SCOPED_TRACE(x);
        int skinned = 0, lowest = -1;
        for (int y = 0; y < 21; ++y)
            for (int i = x; i < x + 70; ++i) {
                const QRgb c = shown.pixel(i, y) & 0xFFFFFF;
                if (c == 0xE0E0E0) {
                    ++skinned;
                    lowest = std::max(lowest, y);
                }
            }
        EXPECT_GT(skinned, 0);
        // The letters stand on the baseline: their last full row is the one above it.
        EXPECT_EQ(lowest, 16);
    }
    screenshot(*w, "QrnWin_fx_sends");
}

// The ASR page is framed at the size the window gives it, 467 x 210: the skin's bottom edge runs
// under the two envelope graphs and its right edge ends at the page's own right edge.
TEST_F(OrganWindow, TheAsrPageIsFramedAtItsOwnSize)
{
    QrnWinWindow *w = openOrgan();
    ASSERT_NE(w, nullptr);
    LayerPageCanvas &asr = *w->LRC_ASRP();
    ASSERT_EQ(asr.geometry(), QRect(945, 276, 467, 210));
    // Between and below the graphs, the bottom edge and corners, the right edge: clear of every
    // control, graph and caption.
    expectGroupSkinAt(shownOver(*w, asr),
        { { 10, 180 }, { 233, 145 }, { 233, 205 }, { 300, 209 }, { 2, 207 }, { 464, 207 }, { 466, 100 },
            { 462, 60 }, { 460, 3 } });
    screenshot(*w, "QrnWin_asr");
}

// Values reach the panel of their group; the drawbar mode hides and shows the nine drawbars; a
// dragged ASR 2 point edits the program's ASR while the globals are on, the layer's otherwise.
TEST_F(OrganWindow, ValuesFindTheirPanels)
{
    QrnWinWindow *w = openOrgan();
    ASSERT_NE(w, nullptr);
    OrganPanel &bars = *w->Page(Panel::DrawBar);
    const auto shown = [&bars] {
        int n = 0;
        for (int m = 72; m <= 80; ++m)
            n += bars.Control(m)->Visible;
        return n;
    };
    New_ProgramModule::PRG_Qrn[0][7] = 1;
    w->Par_SetValueK(7);
    EXPECT_EQ(shown(), 0);
    // A hidden drawbar is out of reach and out of the picture.
    const QmSVirPRGCont &bar = *bars.Control(72);
    EXPECT_EQ(bars.FindControl(bar.Left + bar.width / 2, bar.Top + bar.Height / 2), -1);
    screenshot(*w, "organ_live_mode");
    New_ProgramModule::PRG_Qrn[0][7] = 0;
    w->Par_SetValueK(7);
    EXPECT_EQ(shown(), 9);
    New_ProgramModule::PRG_Qrn[0][7] = 1;
    w->Par_SetValueK(41);  // a percussion parameter: nothing here
    EXPECT_EQ(shown(), 9);
    w->Par_SetVisibleK(28, false);  // an EQ gain: not the drawbar panel's
    EXPECT_TRUE(w->Page(Panel::EQ)->Control(28)->Visible);
    New_ProgramModule::PRG_Qrn[0][7] = 0;

    VyxProgClass &buffer = Program_Banks_Module::EditBuffer(0);
    struct Case
    {
        bool globals;
        int domain, number;
    };
    for (const Case &c : { Case { true, 701, 64 }, Case { false, 709, 94 } }) {
        SCOPED_TRACE(c.number);
        buffer.GlobalsON = c.globals;
        const qint64 before = c.domain == 701 ? New_ProgramModule::PRG_COM[0][size_t(c.number)]
                                              : New_ProgramModule::LayerValue(0, 0, c.number);
        const qint64 to = before == 30 ? 31 : 30;
        emit w->EnvASR(1)->ValueChangedX(2, to);
        const qint64 after = c.domain == 701 ? New_ProgramModule::PRG_COM[0][size_t(c.number)]
                                             : New_ProgramModule::LayerValue(0, 0, c.number);
        EXPECT_EQ(after, to);
    }
    buffer.GlobalsON = false;
}

// The panels' pointer: strict edges, the earlier slot where two overlap, the wheel where the
// pointer last moved.
TEST_F(OrganWindow, PanelsHitStrictlyInSlotOrder)
{
    QrnWinWindow *w = openOrgan();
    ASSERT_NE(w, nullptr);
    OrganPanel &tone = *w->Page(Panel::ToneWheel);
    for (int x : { 17, 80, 138 })
        EXPECT_EQ(tone.FindControl(x, 171), 2) << x;  // "Upper XPose", not "Lower XPose" (85)
    EXPECT_EQ(tone.Control(2, 709)->caption, QByteArray("Upper XPose"));
    const QmSVirPRGCont &vol = *tone.Control(25);
    EXPECT_EQ(tone.FindControl(vol.Left, vol.Top + 5), -1);
    EXPECT_EQ(tone.FindControl(vol.Left + 1, vol.Top + 1), 25);
    EXPECT_EQ(tone.FindControl(vol.Left + vol.width, vol.Top + 5), -1);
    // Only the drawbar and pitch-and-amp panels pass over a hidden control.
    tone.Control(25)->Visible = false;
    EXPECT_EQ(tone.FindControl(vol.Left + 1, vol.Top + 1), 25);
    tone.Control(25)->Visible = true;

    // A press on the background is nobody's; the wheel turns where the pointer last moved.
    QTest::mousePress(&tone, Qt::LeftButton, {}, QPoint(2, 2));
    EXPECT_EQ(tone.Cur_Cnt, -1);
    QTest::mouseRelease(&tone, Qt::LeftButton, {}, QPoint(2, 2));
    OrganPanel &eq = *w->Page(Panel::EQ);
    const QmSVirPRGCont &freq = *eq.Control(29);
    const qint64 before = New_ProgramModule::PRG_Qrn[0][29];
    moveTo(eq, centre(freq));
    wheelAt(eq, centre(*eq.Control(36)));
    EXPECT_EQ(New_ProgramModule::PRG_Qrn[0][29], before + 1);
    EXPECT_EQ(New_ProgramModule::PRG_Qrn[0][36], 0);

    // A turn over no control stops at the tone wheel and the miscellaneous panel only.
    struct Case
    {
        Panel panel;
        bool taken;
    };
    for (const Case &c : { Case { Panel::ToneWheel, true }, Case { Panel::Misc, true },
             Case { Panel::EQ, false }, Case { Panel::DrawBar, false } }) {
        OrganPanel &p = *w->Page(c.panel);
        moveTo(p, QPoint(2, 2));
        EXPECT_EQ(wheelAt(p, QPoint(2, 2)), c.taken) << p.objectName().toStdString();
    }
}

// "Perc / KeyC" opens the percussion window over the channel's organ values; a second click
// brings the same window forward.
TEST_F(OrganWindow, PercussionWindow)
{
    QrnWinWindow *w = openOrgan();
    ASSERT_NE(w, nullptr);
    QTest::mouseClick(w->ButCT(7), Qt::LeftButton);
    PercWinWindow *perc = PercWinOpen();
    ASSERT_NE(perc, nullptr);
    EXPECT_TRUE(perc->isVisible());
    EXPECT_EQ(perc->windowTitle(), QStringLiteral("Percussion and Key Click"));
    EXPECT_EQ(perc->size(), QSize(710, 351));
    EXPECT_TRUE(WindowOpen<PercWinWindow>());
    EXPECT_EQ(perc->ExitC()->Caption, QStringLiteral("Close"));
    EXPECT_EQ(perc->QrnC_Perc()->count(), 29);
    QTest::mouseClick(w->ButCT(7), Qt::LeftButton);
    EXPECT_EQ(PercWinOpen(), perc);

    // A percussion edit redraws its control there, and leaves as an organ parameter.
    parameterMessages();
    OrganPanel &panel = *perc->QrnC_Perc();
    QmSVirPRGCont &level = *panel.Control(52);
    moveTo(panel, centre(level));
    wheelAt(panel, centre(level));
    EXPECT_EQ(New_ProgramModule::PRG_Qrn[0][52], 1);
    EXPECT_EQ(level.ValueText(0, 0), QByteArray("0.1 dB"));
    const QStringList sent = parameterMessages();
    ASSERT_EQ(sent.size(), 1);
    EXPECT_TRUE(sent.front().startsWith(QStringLiteral("3 ")));
    screenshot(*perc, "organ_percussion");
    QTest::mouseClick(perc->ExitC(), Qt::LeftButton);
    settle();
    EXPECT_EQ(PercWinOpen(), nullptr);
    EXPECT_FALSE(WindowOpen<PercWinWindow>());
}

// The percussion panel's skin carries its two headings, the four labels of the knob rows and the
// frame around the key-click settings: each text where its baseline belongs, in its font, taking
// the room that font gives it, clear of every control; each row label level with its knob row and
// ending before it; the frame around every key-click control and the "Key Click" heading.
TEST_F(OrganWindow, PercussionPanelDrawsItsHeadingsRowLabelsAndKeyClickFrame)
{
    OrganPanel *opened = openPercussionPanel();
    ASSERT_NE(opened, nullptr);
    OrganPanel &panel = *opened;
    const QColor caption = Global_Module::GetGrpCaptionColor();
    struct Label
    {
        const char *text;
        int x, y, size;
        bool bold;
        QColor colour;
        int row;  // the first knob of its row (52-55), 0 for a heading
    };
    const Label expected[] = {
        { "Percussion", 24, 22, 12, true, caption, 0 },
        { "Key Click", 580, 39, 12, true, caption, 0 },
        { "Loud+Fast ->", 213, 64, 11, false, QColor(0xE5E5E5), 52 },
        { "Loud+Slow ->", 213, 143, 11, false, QColor(0xE5E5E5), 53 },
        { "Soft+Fast ->", 213, 222, 11, false, QColor(0xE5E5E5), 54 },
        { "Soft+Slow ->", 213, 301, 11, false, QColor(0xE5E5E5), 55 },
    };
    const QList<OrganPanel::SkinLabel> &labels = panel.SkinLabels();
    ASSERT_EQ(labels.size(), int(std::size(expected)));
    const QRect inside(0, 0, panel.width(), panel.height());
    for (int i = 0; i < labels.size(); ++i) {
        const Label &e = expected[i];
        const OrganPanel::SkinLabel &l = labels[i];
        SCOPED_TRACE(e.text);
        EXPECT_EQ(l.text, QString::fromLatin1(e.text));
        EXPECT_EQ(l.baseline, QPoint(e.x, e.y));
        EXPECT_EQ(l.font.family(), QStringLiteral("Arial"));
        EXPECT_EQ(l.font.pixelSize(), e.size);
        EXPECT_EQ(l.font.bold(), e.bold);
        EXPECT_EQ(l.colour, e.colour);
        QFont font(QStringLiteral("Arial"));
        font.setPixelSize(e.size);
        font.setBold(e.bold);
        const QFontMetrics m(font);
        EXPECT_EQ(
            l.rect, QRect(e.x, e.y - m.ascent(), m.horizontalAdvance(l.text), m.ascent() + m.descent()));
        EXPECT_TRUE(inside.contains(l.rect));
        for (int s = 0; s < panel.count(); ++s) {
            const QmSVirPRGCont &c = *panel.At(s);
            EXPECT_FALSE(l.rect.intersects(QRect(int(c.Left), int(c.Top), int(c.width), int(c.Height))))
                << "under control " << c.xIndex;
        }
        if (e.row) {
            const QmSVirPRGCont &knob = *panel.Control(e.row);
            EXPECT_LT(l.rect.right(), knob.Left);
            EXPECT_GT(e.y, knob.Top);
            EXPECT_LT(e.y, knob.Top + knob.Height);
        }
    }
    const QList<OrganPanel::SkinFrame> &frames = panel.SkinFrames();
    ASSERT_EQ(frames.size(), 1);
    EXPECT_EQ(frames[0].rect, QRect(525, 23, 165, 254));
    EXPECT_EQ(frames[0].corner, 10);  // corner width and height 10
    EXPECT_EQ(frames[0].colour, QColor(0x035874));
    for (int n : { 9, 41, 42, 50, 83, 66, 40, 81, 82 }) {
        const QmSVirPRGCont &c = *panel.Control(n);
        EXPECT_TRUE(frames[0].rect.contains(QRect(int(c.Left), int(c.Top), int(c.width), int(c.Height))))
            << n;
    }
    EXPECT_TRUE(frames[0].rect.contains(labels[1].rect));
    EXPECT_FALSE(frames[0].rect.intersects(labels[0].rect));
    screenshot(*PercWinOpen(), "organ_percussion_labels");
}

// A musician's organ edit: the 16' drawbar pulled out and the percussion switched in the
// percussion window leave as their parameter messages; "Write" stores the program under a user
// ID through the write dialog, and the editor's store then holds what the instrument saved there,
// read back under the new name.
TEST_F(OrganWindow, DrawbarAndPercussionEditsLeaveAndTheProgramIsWrittenAndReadBack)
{
    constexpr int kUserId = 1031;
    QrnWinWindow *w = openOrgan();
    ASSERT_NE(w, nullptr);
    OrganPanel &bars = *w->Page(Panel::DrawBar);
    parameterMessages();
    QmSVirPRGCont &bar = *bars.Control(72);
    QTest::mousePress(&bars, Qt::LeftButton, {}, centre(bar));
    dragTo(bars, centre(bar) - QPoint(0, 400));
    QTest::mouseRelease(&bars, Qt::LeftButton, {}, centre(bar) - QPoint(0, 400));
    EXPECT_EQ(parameterMessages(), QStringList { "1 3 9 1 1 = 127" });

    QTest::mouseClick(w->ButCT(7), Qt::LeftButton);
    PercWinWindow *perc = PercWinOpen();
    ASSERT_NE(perc, nullptr);
    OrganPanel &panel = *perc->QrnC_Perc();
    QmSVirPRGCont *onOff = panel.Control(43);
    ASSERT_NE(onOff, nullptr);
    const qint64 was = New_ProgramModule::PRG_Qrn[0][43];
    moveTo(panel, centre(*onOff));
    wheelAt(panel, centre(*onOff));
    settle();
    EXPECT_TRUE(onOff->Visible);
    EXPECT_EQ(New_ProgramModule::PRG_Qrn[0][43], 1);
    // A switch of the organ's table: its table entry (19, "Percussion On/Off"'s) takes 127 (on),
    // then the organ parameter 1.
    ASSERT_EQ(was, 0);
    EXPECT_EQ(parameterMessages(), (QStringList { "1 3 9 19 1 = 127", "3 0 1 0 4 = 1" }));
    QTest::mouseClick(perc->ExitC(), Qt::LeftButton);
    settle();

    // The instrument saves its edit buffer: the common block and the one layer.
    const QByteArray image = parameters->common[0] + parameters->layers[0][0];
    objectWrites->programBuffers[0] = image;
    const int asked = requestsFor(0, 0);
    WhenShown<WritePRGDialog>(&WritePRG, [this, asked](WritePRGDialog &d) {
        // The dialog shows the name of the buffer's common block: its answer comes before typing.
        pumpUntil([&] { return requestsFor(0, 0) > asked; }, 3000);
        QTest::qWait(100);
        d.EFT()->setText(QString::number(kUserId));
        d.NameText()->setFocus();
        d.NameText()->selectAll();
        QTest::keyClick(d.NameText(), Qt::Key_Backspace);
        QTest::keyClicks(d.NameText(), QStringLiteral("Perc Organ"));
        screenshot(d, "organ_write");
        QTest::mouseClick(d.WriteB(), Qt::LeftButton);
        if (d.isVisible())
            QTest::mouseClick(d.CancelB(), Qt::LeftButton);
    });
    w->activateWindow();
    QTest::mouseClick(w->ButF(5), Qt::LeftButton, {}, QPoint(5, 5));
    ASSERT_TRUE(pumpUntil([] {
        return QString::fromLatin1(Vyx_Program_Setup_Module::VyxOBJ()->Program(kUserId).Name()).trimmed()
            == QStringLiteral("Perc Organ");
    })) << ui.messages.join(" | ").toStdString();
    settle();
    ASSERT_TRUE(objectWrites->saved.contains({ ObjectKinds::kProgram, kUserId }));
    const SimObjectWrites::Object &saved = objectWrites->saved[{ ObjectKinds::kProgram, kUserId }];
    EXPECT_EQ(saved.body, image);
    EXPECT_TRUE(Vyx_Program_Setup_Module::VyxOBJ()->Program(kUserId).DATA.endsWith(image));
    EXPECT_EQ(Declaration_Module::CUR_Prg[0], kUserId);
    EXPECT_TRUE(ui.messages.isEmpty()) << ui.messages.join(" | ").toStdString();
}

// The organ window's buttons that open windows, as the window walk photographs them: the
// percussion window, the write dialog and the table window, none a placeholder.
TEST_F(OrganWindow, ItsButtonsOpenTheirRealWindows)
{
    QrnWinWindow *w = openOrgan();
    ASSERT_NE(w, nullptr);
    WindowWalk walk(
        [](QWidget &shown, const QString &name) { screenshot(shown, name.toLatin1().constData()); });
    for (const char *caption : { "Perc / KeyC", "Write", "INFO" }) {
        SCOPED_TRACE(caption);
        w->activateWindow();
        settle();
        Button_Class *button = WindowWalk::buttonOf(*w, QString::fromLatin1(caption));
        ASSERT_NE(button, nullptr);
        const QString path = QStringLiteral("Qrn Edit_") + QLatin1String(caption);
        const WindowWalk::Opened opened
            = walk.open(path, [button] { QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(5, 5)); });
        EXPECT_FALSE(opened.windows.isEmpty());
        EXPECT_TRUE(opened.placeholders.isEmpty()) << opened.placeholders.join(" | ").toStdString();
    }
}

// The key-click column's controls are 24 high and 23 apart, so each pair shares a row: 83 and 66
// y 163, 66 and 40 y 186. Those rows are each control's first or last, which hold only the slice
// of the panel's skin the control was given: whichever of the two is drawn last, the row shows
// the skin, at rest, with values at either end of their ranges, and with a control held.
TEST_F(OrganWindow, TheKeyClickControlsSharedRowsShowThePanelSkin)
{
    OrganPanel *opened = openPercussionPanel();
    ASSERT_NE(opened, nullptr);
    OrganPanel &panel = *opened;
    ParamDomain *organ = ParamDomain::Find(707);
    ASSERT_NE(organ, nullptr);
    const auto skinShows = [&](const char *state) {
        SCOPED_TRACE(state);
        settle();
        const QImage shown = panel.grab().toImage();
        for (const QmSVirPRGCont *c : { panel.Control(83), panel.Control(66) }) {
            const int y = int(c->Top + c->Height - 1);
            for (int x = int(c->Left); x < c->Left + c->width; ++x)
                ASSERT_EQ(shown.pixel(x, y), panel.Background().pixel(x, y)) << x << "," << y;
        }
    };
    skinShows("at rest");
    for (const bool top : { true, false }) {
        for (int p : { 40, 66, 83 }) {
            const ParamDef *d = organ->Definition(p);
            ASSERT_NE(d, nullptr);
            organ->Change(ParamAt { .channel = 0 }, p, top ? d->max : d->min);
        }
        skinShows(top ? "at their maximum" : "at their minimum");
    }
    for (int p : { 83, 66, 40 }) {
        const QPoint at = centre(*panel.Control(p));
        moveTo(panel, at);
        PointerEvents::Press(panel, at, Qt::LeftButton);
        skinShows("held");
        PointerEvents::Release(panel, at, Qt::LeftButton);
    }
}
