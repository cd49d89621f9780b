#include <gtest/gtest.h>

#include <QAction>
#include <QDir>
#include <QMenu>
#include <QTest>

#include "../params/FreshPageModel.h"
#include "CommonPageClicks.h"
#include "PumpEvents.h"
#include "UserResize.h"
#include "app/Declaration_Module.h"
#include "controls/ButtonLayerClass.h"
#include "controls/Button_Class.h"
#include "controls/GuiState.h"
#include "controls/LscrollClass.h"
#include "controls/PopupMenu.h"
#include "controls/SingleWindows.h"
#include "controls/WindowMenuBar.h"
#include "core/protocol/EditProtocolFixture.h"
#include "fx/FXSelect.h"
#include "params/ProgramControlTables.h"
#include "params/QmSVirPRGCont.h"
#include "program/CommonPages.h"
#include "program/LayerSumCon.h"
#include "program/Layer_Module.h"
#include "program/PrgCOMM.h"
#include "program/ProgramCommonHandlers.h"
#include "program/ProgramCommonValues.h"
#include "program/SlidWin.h"
#include "protocol/Vyx_MIDI_Declarations_Module.h"
#include "vpt/ModEditCont.h"

using namespace New_ProgramModule;

using namespace CommonPageClicks;

namespace {

// The program-common window as the editor opens it: the real tables, handlers and window hooks.
class ProgramCommonWindow : public EditProtocolFixture
{
protected:
    void SetUp() override
    {
        FreshPageModel();
        EditProtocolFixture::SetUp();
        Vyx_MIDI_Declarations_Module::Reset_FIFO();
        ResetProgramCommonValues();
        GuiState::ScreenRes = 1400;
        Initialize_QMSLAY();
        Initialize_QMSCOM_vyx();
        InstallProgramCommonHandlers();
    }
    void TearDown() override
    {
        FXSelect::ShowMe = nullptr;
        ParamDomains::Clear();
        GuiState::ScreenRes = 0;
        EditProtocolFixture::TearDown();
    }
};

}  // namespace

// "Monophonic" and "Portamento" show and hide the mono group of the window's common section.
TEST_F(ProgramCommonWindow, MonoGroupOnTheWindow)
{
    PrgCOMMWindow &w = PrgCOMM();
    w.show();
    CMN_ComCon &common = *w.CMN_Com();
    EXPECT_EQ(monoShown(common), QStringList {});
    clickLed(common, *common.Control(102));
    EXPECT_EQ(monoShown(common), (QStringList { "103", "104", "199" }));
    clickLed(common, *common.Control(104));
    EXPECT_EQ(monoShown(common), (QStringList { "103", "104", "105", "199", "38" }));
    screenshot(w, "PrgCOMM_Common.png");
    clickLed(common, *common.Control(102));
    EXPECT_EQ(monoShown(common), QStringList {});
}

// The FX section: the sends in their unit, an empty chain, and the Aux 1 chain field opening the
// chain selector from inside its border.
TEST_F(ProgramCommonWindow, FXSectionOnTheWindow)
{
    PrgCOMMWindow &w = PrgCOMM();
    w.show();
    QTest::mouseClick(w.ButC(2), Qt::LeftButton);  // "Prog FX"
    CMN_FXCon &fx = *w.CMN_FX();
    ASSERT_TRUE(fx.isVisibleTo(&w));
    EXPECT_EQ(fx.size(), QSize(820, 100));

    ParamDomain &common = *ParamDomain::Find(701);
    ASSERT_TRUE(common.Change({ .channel = 0 }, 86, 0));
    EXPECT_EQ(fx.Control(86)->ValueLabel, "OFF");
    ASSERT_TRUE(common.Change({ .channel = 0 }, 86, 96));
    EXPECT_EQ(fx.Control(86)->ValueLabel, "0 dB");
    ASSERT_TRUE(common.Change({ .channel = 0 }, 177, 1));
    EXPECT_EQ(fx.Control(87)->ValueLabel, "0 %");
    EXPECT_EQ(fx.Control(108)->ValueLabel, "---------------");
    screenshot(w, "PrgCOMM_FX.png");

    QList<QList<qint64>> opened;
    FXSelect::ShowMe = [&](qint64 context, qint64 channel, qint64 layer, qint64 chain) {
        opened << QList<qint64> { context, channel, layer, chain };
    };
    QTest::mouseClick(&fx, Qt::LeftButton, {}, QPoint(304, 22));
    EXPECT_TRUE(opened.isEmpty());
    QTest::mouseClick(&fx, Qt::LeftButton, {}, QPoint(305, 22));
    EXPECT_EQ(opened, (QList<QList<qint64>> { { 501, 0, 0, 0 } }));
}

// A window opened after layers were soloed and muted shows their lights from the editor's record;
// closed, it takes no more of them, and the record alone changes.
TEST_F(ProgramCommonWindow, StripOpensWithTheSoloAndMuteLights)
{
    Layer_Module::SoloLayer(0, 2, 1);
    Layer_Module::MuteLayer(0, 1, 2);
    PrgCOMMWindow &w = PrgCOMM();
    w.show();
    LayerSumCon &strip = *w.LSUM();
    EXPECT_EQ(strip.LYR(2)->Solo, 1);
    EXPECT_EQ(strip.LYR(1)->Mute, 1);
    EXPECT_EQ(strip.LYR(1)->Solo + strip.LYR(2)->Mute, 0);
    w.close();
    Layer_Module::MuteLayer(0, 3, 2);
    EXPECT_EQ(strip.LYR(3)->Mute, 0);
    EXPECT_EQ(Layer_Module::MuteL_ON[0][3], 1);
}

// While the user drags the window's edge only the layer strip follows it; the strip's scroll bar
// goes back to the first layer, and the modulation editor fits the window, when the drag ends.
TEST_F(ProgramCommonWindow, WhileTheUserDragsOnlyTheStripFollowsTheEdge)
{
    PrgCOMMWindow &w = PrgCOMM();
    w.show();
    LayerSumCon &strip = *w.LSUM();
    strip.L_Count = 32;
    w.resize(w.size() - QSize(0, 1));
    LscrollClass &bar = *strip.ScrollMe();
    ASSERT_TRUE(bar.isVisible());
    bar.Value = 3;
    const QSize area = WindowMenuBar::ContentsSize(w);
    UserResize::Step(w, w.size() + QSize(40, 30));
    ASSERT_EQ(WindowMenuBar::ContentsSize(w), area + QSize(40, 30));
    EXPECT_EQ(strip.size(), QSize(area.width() + 40, area.height() + 30 - PrgCOMMWindow::kStripTop));
    EXPECT_EQ(bar.Value, 3);
    UserResize::End(w);
    EXPECT_EQ(bar.Value, 0);

    w.ButMod_Click();
    ModEditCont &editor = *w.ModEdit();
    ASSERT_TRUE(editor.isVisible());
    const QSize covered = editor.size();
    UserResize::Step(w, w.size() + QSize(20, 10));
    EXPECT_EQ(editor.size(), covered);
    EXPECT_EQ(strip.width(), WindowMenuBar::ContentsSize(w).width());
    UserResize::End(w);
    EXPECT_EQ(editor.size(), WindowMenuBar::ContentsSize(w));
    w.close();
}

// The window's "Controls" button brings up the "Controls" window for the current channel.
TEST_F(ProgramCommonWindow, ControlsButtonOpensTheControlsWindow)
{
    PRG_COM[0][41] = -1;
    PrgCOMMWindow &w = PrgCOMM();
    w.show();
    QTest::mouseClick(w.ButC(4), Qt::LeftButton);
    EXPECT_TRUE(WindowOpen<SlidWinWindow>());
    SlidWinWindow &controls = SlidWin();
    EXPECT_EQ(controls.windowTitle(), "Controls");
    CMN_Sliders &page = *controls.CMN_Slid();
    const char *captions[] = { "6", "13", "22", "23", "24", "25", "26", "27", "28" };
    for (int k = 0; k < 9; ++k)
        EXPECT_EQ(page.Control(41 + k)->caption, captions[k]);
    EXPECT_EQ(page.Control(41)->ValueLabel, "NONE");
    EXPECT_EQ(CMN_Sliders::kLetterStrip, QPoint(166, 198));
    QTest::keyClick(&controls, Qt::Key_Escape);
    PumpEvents::until([] { return !WindowOpen<SlidWinWindow>(); }, 2000);
    EXPECT_FALSE(WindowOpen<SlidWinWindow>());
}

// The File and Edit buttons pop the program menus under themselves; a File menu closed without a
// choice leaves the window's flag set, so its next activation skips its request once.
TEST_F(ProgramCommonWindow, FileAndEditButtonsPopTheProgramMenus)
{
    PrgCOMMWindow &w = PrgCOMM();
    w.show();
    QStringList offered;
    bool noDumpWhileUp = false;
    PopupMenu::Runner = [&](QMenu &menu, const QPoint &) -> QAction * {
        offered.clear();
        for (QAction *a : menu.actions())
            offered << (a->isSeparator() ? QStringLiteral("-") : a->text());
        noDumpWhileUp = w.NoDump;
        return nullptr;
    };
    QTest::mouseClick(w.ButC(0), Qt::LeftButton);
    EXPECT_EQ(offered.size(), 4);
    EXPECT_EQ(offered.last(), "Initial Program ");
    EXPECT_TRUE(noDumpWhileUp);
    EXPECT_TRUE(w.NoDump);
    QTest::mouseClick(w.ButC(1), Qt::LeftButton);
    EXPECT_EQ(offered.first(), "Copy Program");
    EXPECT_EQ(offered.size(), 6);
    PopupMenu::Runner = nullptr;
}

// A File command leaves the window's flag set for its return from the menu. Closed before it
// came back, the window takes the flag with it: the next program-common window asks the
// instrument for the program as it is activated.
TEST_F(ProgramCommonWindow, AWindowClosedAfterAFileCommandLeavesTheNextOneAsking)
{
    const auto askedForTheCommon = [this] {
        for (const QByteArray &m : takeSysex())
            if (m.startsWith(QByteArray::fromHex("F0070F0002")))
                return true;
        return false;
    };
    const auto openActive = [] {
        PrgCOMMWindow &w = PrgCOMM();
        w.show();
        w.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&w));
        return &w;
    };
    PrgCOMMWindow *w = openActive();
    PumpEvents::until([&] { return askedForTheCommon(); }, 2000);
    PopupMenu::Runner = [](QMenu &menu, const QPoint &) -> QAction * {
        for (QAction *a : menu.actions())
            if (a->text() == QStringLiteral("Initial Program "))
                return a;
        return nullptr;
    };
    QTest::mouseClick(w->ButC(0), Qt::LeftButton);
    PopupMenu::Runner = nullptr;
    EXPECT_TRUE(w->NoDump);
    w->close();
    PumpEvents::settle();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    takeSysex();

    openActive();
    EXPECT_TRUE(PumpEvents::until([&] { return askedForTheCommon(); }, 2000));
}
