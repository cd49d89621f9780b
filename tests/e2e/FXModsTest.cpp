#include <QMouseEvent>
#include <QPointer>
#include <QTest>

#include "EditorSession.h"
#include "HexBytes.h"
#include "app/Declaration_Module.h"
#include "controls/Button_Class.h"
#include "controls/EnvASRClass.h"
#include "controls/PopupMenu.h"
#include "controls/ValueCombo.h"
#include "controls/ValuePopup.h"
#include "core/model/FXChainFixtures.h"
#include "fx/FXALFO.h"
#include "algorithm/FunWinCon.h"
#include "params/HSlider.h"
#include "fx/FXFUNWin.h"
#include "fx/FXMODWin.h"
#include "fx/FXModDefinitions.h"
#include "fx/New_FXModuleSlots.h"
#include "gui/controls/ControlTestSupport.h"
#include "model/FXChainClass.h"
#include "model/MIDI_codec_Module.h"
#include "model/New_FXModule.h"
#include "model/ObjFXChainClass.h"
#include "params/ParamDomain.h"
#include "params/QmSVirPRGCont.h"
#include "protocol/NRPN_Module.h"
#include "protocol/ObjectModule.h"
#include "shell/Win_Manage_Module.h"
#include "controls/SingleWindows.h"

#include <QMenu>

using namespace New_FXModule;

namespace {

// The FX pages of the insert chain of layer 7 on channel 2, against the simulated instrument,
// opened as the chain editor's "Modulation", "ASR & LFO" and "Functions" buttons open them.
class FXPages : public EditorSession
{
protected:
    static constexpr int kChannel = 1;
    static constexpr int kLayer = 7;

    void SetUp() override
    {
        EditorSession::SetUp();
        if (IsSkipped())
            return;
        NRPN_Module::Reset();
        QMS_FXF = {};
        QMS_FXM = {};
        MOD_BoxNum.fill(-1);
        ResetModPage();
        Declaration_Module::CUR_CHANNEL = kChannel;
        Declaration_Module::CUR_LAYER = kLayer;
        Declaration_Module::VyxChain[kLayer] = &chain;
        ObjectModule::Cur_Chain = kLayer;
    }
    void TearDown() override
    {
        PopupMenu::Runner = nullptr;
        for (QWidget *w : { static_cast<QWidget *>(&FXMODWin()), static_cast<QWidget *>(&FXALFO()) })
            w->close();
        Declaration_Module::VyxChain[kLayer] = nullptr;
        Declaration_Module::CUR_CHANNEL = 0;
        Declaration_Module::CUR_LAYER = 0;
        Win_Manage_Module::Pref_Control[0] = 0;
        EditorSession::TearDown();
    }

    // A chain of two boxes of the showcase algorithm; slot 0 modulates box 2's parameter 2, the
    // other slots are empty. The instrument holds the same chain in its edit buffer.
    QByteArray baseText(int sourceOfSlot0)
    {
        QByteArray block(240, '\0');
        for (int n = 0; n < kModSlotCount; ++n)
            block.replace(50 + 10 * n, 10, bytes("FF FF FF FF 00 00 00 00 00 00"));
        block.replace(50, 10, bytes("00 01 00 02 00 03 00 00 00 04"));
        block[57] = char(sourceOfSlot0);
        block[8] = 12;  // LFO 1 shape
        block[25] = 40;  // ASR 1 release
        block[201] = 2;
        return QByteArray("Chorus Chain        ") + MIDI_codec_Module::Data_Pack(block);
    }
    void loadChain()
    {
        const QByteArray text = baseText(7);
        editBuffers->fxChain[kChannel].insert({ 0, kLayer }, text);
        ASSERT_TRUE(chain.SetChain(text, kLayer));
        for (int box = 0; box < 2; ++box) {
            QByteArray boxBlock(6 + 2 * 200, '\0');
            boxBlock.replace(2, 4, bytes("01 90 00 C8"));
            ASSERT_TRUE(chain.SetChainBox(MIDI_codec_Module::Data_Pack(boxBlock), box));
            chain.FXBOXNAME[size_t(box)] = box == 0 ? "Hall" : "Echo";
        }
    }
    int chainRequests() const
    {
        int n = 0;
        for (const QByteArray &m : sim->received)
            n += m.size() == 12 && uchar(m[4]) == 13 && uchar(m[8]) == 0 && uchar(m[9]) == kLayer;
        return n;
    }

    FXChainClass chain;
};

// Chooses the menu item with this text, or dismisses the menu when there is none.
void choose(const QString &text)
{
    PopupMenu::Runner = [text](QMenu &menu, const QPoint &) -> QAction * {
        for (QAction *a : menu.actions())
            if (a->text() == text)
                return a;
        return nullptr;
    };
}

}  // namespace

// "FX Mods": opening asks once for the chain, whose arrival redraws the rows; cells hit strictly
// inside, the wheel turns the cell under the last move, and "NONE" hides the row's other cells.
TEST_F(FXPages, ModulationWindow)
{
    ASSERT_TRUE(goOnLine());
    loadChain();
    ASSERT_TRUE(APL_FXMOD(chain.DAT_C));
    // The instrument's copy has another source in slot 0: what arrives is shown.
    editBuffers->fxChain[kChannel].insert({ 0, kLayer }, baseText(9));
    const int before = chainRequests();
    const qsizetype sentBefore = parameters->fxChainMessages.size();

    FXMODWinWindow &w = FXMODWin();
    w.ShowMe();
    ASSERT_TRUE(WindowOpen<FXMODWinWindow>());
    EXPECT_EQ(w.size(), QSize(702, 415));
    FXMODCon *page = w.FXMOD();
    EXPECT_EQ(page->geometry(), QRect(0, 0, 702, 373));
    ASSERT_TRUE(pumpUntil([&] { return QMS_FXM[60] == 9 && page->Control(60)->mValue == 9; }));
    EXPECT_EQ(chainRequests(), before + 1);
    EXPECT_EQ(parameters->fxChainMessages.size(), sentBefore);  // opening changes nothing
    EXPECT_TRUE(page->Control(20)->Visible);
    EXPECT_FALSE(page->Control(21)->Visible);
    EXPECT_EQ(page->Control(0)->mValue, 1);
    EXPECT_EQ(page->Control(1)->mValue, -1);
    ControlTestSupport::SaveScreenshot(w, QStringLiteral("fx_mods_window"));

    // Rows 0 and 1 touch: y 45 is row 0's last pixel, 46 row 1's first; an edge is outside.
    EXPECT_EQ(page->ControlAt({ 100, 45 }), page->IndexOf(0));
    EXPECT_EQ(page->ControlAt({ 100, 46 }), page->IndexOf(1));
    EXPECT_EQ(page->ControlAt({ 10, 30 }), -1);
    EXPECT_EQ(page->ControlAt({ 100, 5 }), -1);

    // The wheel over the adjust cell of slot 0 turns it, wherever the wheel says it is.
    Win_Manage_Module::Pref_Control[0] = 1;
    const qint64 adjust = QMS_FXM[40];
    ControlTestSupport::MovePointer(page, { 400, 30 });
    ControlTestSupport::TurnWheel(page, { 100, 300 }, -120);
    ASSERT_TRUE(pumpUntil([&] { return QMS_FXM[40] != adjust; }));
    EXPECT_EQ(parameters->fxChainMessages.last().left(30), QStringLiteral("DOM 8 LAY 7 SEG 3 INS 0 PAG 2 "));

    // Closing destroys the window with its page; the next opening is a new window at the
    // platform's place, whose page knows no pointer yet: a wheel turn before any move changes
    // no cell, though the old page's last move was over slot 0's adjust cell.
    w.move(321, 234);
    const QPointer<FXMODWinWindow> old = &w;
    const QPointer<FXMODCon> oldPage = page;
    QTest::mouseClick(w.ExitC(), Qt::LeftButton);
    EXPECT_FALSE(WindowOpen<FXMODWinWindow>());
    ASSERT_TRUE(pumpUntil([&] { return old.isNull(); }));
    EXPECT_TRUE(oldPage.isNull());
    FXMODWinWindow &again = FXMODWin();
    again.ShowMe();
    EXPECT_TRUE(WindowOpen<FXMODWinWindow>());
    EXPECT_NE(again.pos(), QPoint(321, 234));
    page = again.FXMOD();
    ASSERT_TRUE(pumpUntil([&] { return chainRequests() > before + 1 && page->Control(40)->Visible; }));
    settle();
    const qint64 adjustNow = QMS_FXM[40];
    const qsizetype sent = parameters->fxChainMessages.size();
    ControlTestSupport::TurnWheel(page, { 400, 30 }, -120);
    settle();
    EXPECT_EQ(QMS_FXM[40], adjustNow);
    EXPECT_EQ(parameters->fxChainMessages.size(), sent);

    // A click without a drag on the adjust cell, and Return over the depth cell, open the value
    // list of the cell's range as the slot's parameter gives it, each value named as the cell
    // shows it.
    ValuePopup &popup = ValuePopup::Cnt_POP();
    const struct
    {
        int number;
        bool byReturn;
    } lists[] = { { 40, false }, { 80, true } };
    for (const auto &l : lists) {
        SCOPED_TRACE(l.number);
        const QmSVirPRGCont *cell = page->Control(l.number);
        const QPoint at(int(cell->Left + cell->width / 2), int(cell->Top + 12));
        if (l.byReturn) {
            ControlTestSupport::MovePointer(page, at);
            QTest::keyClick(&again, Qt::Key_Return);
        } else {
            QTest::mouseClick(page, Qt::LeftButton, {}, at);
        }
        ASSERT_TRUE(pumpUntil([&] { return popup.isVisible(); }));
        const ValueList &list = popup.Combo()->list();
        const ModControlShape &shape = QMSFXM_Shape[size_t(l.number)];
        EXPECT_EQ(std::pair(list.MinX, list.MaxX), std::pair(qint64(shape.min), qint64(shape.max)));
        ASSERT_GT(list.Count(), 0);
        EXPECT_EQ(
            list.row(0).text, ParamDomain::Find(kFXModDomain)->ValueText({}, l.number, list.row(0).value));
        popup.hide();
    }

    // "NONE" in slot 0's box menu: sent as -1, the row's other cells hide, the chain is read
    // again.
    const int requests = chainRequests();
    choose(QStringLiteral("NONE"));
    QTest::mouseClick(page, Qt::LeftButton, {}, QPoint(190, 34));  // on the box's shown value
    ASSERT_TRUE(pumpUntil([&] { return chainRequests() > requests; }));
    EXPECT_EQ(hex(chain.DAT_C.mid(50, 2)), "FF FF");
    EXPECT_TRUE(parameters->fxChainMessages.contains(QStringLiteral("DOM 8 LAY 7 SEG 3 INS 0 PAG 0 = -1")));
    for (int entry : { 20, 40, 60, 80 })
        EXPECT_FALSE(page->Control(entry)->Visible) << entry;
    ControlTestSupport::SaveScreenshot(again, QStringLiteral("fx_mods_window_none"));

    QTest::mouseClick(again.ExitC(), Qt::LeftButton);
    EXPECT_FALSE(WindowOpen<FXMODWinWindow>());
}

// The modulation text of a stored chain names each value as the open "FX Mods" window shows it:
// the box by number and name, then parameter, adjust, depth and source; a slot the page has no
// box for shows only "NONE".
TEST_F(FXPages, TheModulationTextNamesTheValuesAsTheModulationWindowShowsThem)
{
    ASSERT_TRUE(goOnLine());
    loadChain();
    ASSERT_TRUE(APL_FXMOD(chain.DAT_C));
    const int before = chainRequests();
    FXMODWinWindow &w = FXMODWin();
    w.ShowMe();
    ASSERT_TRUE(pumpUntil([&] { return chainRequests() > before; }));
    settle();
    // The chain as read again keeps its boxes' names, as the box replies bring them.
    chain.FXBOXNAME[0] = "Hall";
    chain.FXBOXNAME[1] = "Echo";
    FXMODCon *page = w.FXMOD();
    auto shown = [page](int k) { return page->Control(k)->ValueLabel; };
    ASSERT_EQ(shown(0), "Box 2:   Echo");
    ASSERT_EQ(shown(1), "NONE");

    // Slots 0 and 1 of the stored chain are in use, every other slot is empty.
    QByteArray image = FXChainFixtures::image("Stored", { FXChainFixtures::Box { 1, 2, {} } });
    image[22 + 48] = 0;
    image[22 + 49] = 0;
    ObjFXChainClass stored;
    stored.CopyFrom(image);
    const QByteArray text = New_FXModule::FX_MODX(stored);
    EXPECT_EQ(text,
        Declaration_Module::NL + "B o x  Box 2:   Echo " + shown(20) + ' ' + shown(40) + ' ' + shown(80) + ' '
            + shown(60) + Declaration_Module::NL + "B o x  NONE");
    for (int k : { 20, 40, 60, 80 }) {
        SCOPED_TRACE(k);
        bool number = false;
        shown(k).trimmed().toLongLong(&number);
        EXPECT_FALSE(number) << shown(k).toStdString();
    }
    EXPECT_EQ(shown(20), "Semitones");
}

// "FX ASR and LFO" shows the chain's settings and sends nothing on opening; dragging ASR 2's
// release point to 120 writes byte 33 and sends SEG 1 INS 1 PAG 4; a chain that arrives while it
// is open shows on it.
TEST_F(FXPages, ASRAndLFOWindow)
{
    ASSERT_TRUE(goOnLine());
    loadChain();
    const int before = chainRequests();
    APL_FXLFO(chain.DAT_C);
    FXALFOWindow &w = FXALFO();
    w.ShowMeF();
    ASSERT_TRUE(WindowOpen<FXALFOWindow>());
    EXPECT_EQ(w.size(), QSize(486, 405));
    FXLFOCon *page = w.FXLFO();
    EXPECT_EQ(page->Control(8, 703)->mValue, 12);
    EXPECT_EQ(page->Control(25, 703)->mValue, 40);
    settle();
    EXPECT_EQ(chainRequests(), before);
    EXPECT_TRUE(parameters->fxChainMessages.isEmpty());
    ControlTestSupport::SaveScreenshot(w, QStringLiteral("fx_asr_lfo_window"));

    page->EnvASR_ValueChangedX(1, 3, 120);
    ASSERT_TRUE(pumpUntil([&] { return !parameters->fxChainMessages.isEmpty(); }));
    EXPECT_EQ(parameters->fxChainMessages.last(), QStringLiteral("DOM 8 LAY 7 SEG 1 INS 1 PAG 4 = 120"));
    EXPECT_EQ(uchar(chain.DAT_C[33]), 120);
    EXPECT_EQ(page->Control(33, 703)->mValue, 120);

    // The chain arrives again while the page is open: the page follows it.
    QByteArray block = chain.DAT_C;
    block[8] = 20;
    block[33] = 60;
    ASSERT_TRUE(chain.SetChain(QByteArray("Chorus Chain        ") + MIDI_codec_Module::Data_Pack(block), kLayer));
    EXPECT_EQ(page->Control(8, 703)->mValue, 20);
    EXPECT_EQ(page->Control(33, 703)->mValue, 60);

    // Closing destroys the window with its page, buffer and graphs; the next opening is a new
    // window, made and set up afresh at the platform's place, not where the old one was moved.
    w.move(321, 234);
    const QPointer<FXALFOWindow> old = &w;
    const QPointer<EnvASRClass> oldGraph = page->EnvASR(0);
    QTest::mouseClick(w.ExitC(), Qt::LeftButton);
    EXPECT_FALSE(WindowOpen<FXALFOWindow>());
    ASSERT_TRUE(pumpUntil([&] { return old.isNull(); }));
    EXPECT_TRUE(oldGraph.isNull());
    APL_FXLFO(chain.DAT_C);
    FXALFOWindow &again = FXALFO();
    again.ShowMeF();
    EXPECT_TRUE(WindowOpen<FXALFOWindow>());
    EXPECT_NE(again.pos(), QPoint(321, 234));
    EXPECT_EQ(again.FXLFO()->Control(8, 703)->mValue, 20);  // what the chain holds now
    again.close();
}

// "FX Functions" keeps its size and asks nothing of the instrument on opening; it goes as it
// closes.
TEST_F(FXPages, FunctionsWindowSendsNothingOnOpening)
{
    ASSERT_TRUE(goOnLine());
    loadChain();
    const int before = chainRequests();
    FXFUNWin().ShowFun();
    settle();
    EXPECT_EQ(FXFUNWin().size(), QSize(578, 210));
    EXPECT_EQ(chainRequests(), before);
    // Closing destroys the window; the next opening is a new one at the platform's place.
    FXFUNWinWindow &w = FXFUNWin();
    const qint64 slider = w.FunWin()->SliD(112)->Value();
    w.move(321, 234);
    const QPointer<FXFUNWinWindow> old = &w;
    QTest::mouseClick(w.ExitC(), Qt::LeftButton);
    EXPECT_FALSE(WindowOpen<FXFUNWinWindow>());
    ASSERT_TRUE(pumpUntil([&] { return old.isNull(); }));
    FXFUNWin().ShowFun();
    EXPECT_TRUE(WindowOpen<FXFUNWinWindow>());
    EXPECT_NE(FXFUNWin().pos(), QPoint(321, 234));
    EXPECT_EQ(FXFUNWin().FunWin()->SliD(112)->Value(), slider);
    FXFUNWin().close();
}

// Each FX window takes the focus when it becomes active, so the next parameter message carries its
// whole address, and Escape closes it as it closes every editor window.
TEST_F(FXPages, ActivationResetsTheAddressAndEscapeCloses)
{
    ASSERT_TRUE(goOnLine());
    loadChain();
    struct Case { const char *name; QWidget *window; std::function<void()> show; };
    const Case cases[] = {
        {"FX Mods", &FXMODWin(), [] { FXMODWin().ShowMe(); }},
        {"FX ASR and LFO", &FXALFO(), [] { FXALFO().ShowMeF(); }},
        {"FX Functions", &FXFUNWin(), [] { FXFUNWin().ShowFun(); }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        c.show();
        NRPN_Module::NRPN_1 = 5;
        c.window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(c.window));
        EXPECT_EQ(NRPN_Module::NRPN_1, 0);
        QTest::keyClick(c.window, Qt::Key_Escape);
        EXPECT_FALSE(c.window->isVisible());
    }
}
