#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QPushButton>
#include <QTest>

#include "../params/FreshPageModel.h"
#include "../program/StoredProgramImages.h"
#include "PumpEvents.h"
#include "app/AppWindowRequests.h"
#include "app/Declaration_Module.h"
#include "app/UserInterface.h"
#include "controls/GuiState.h"
#include "core/protocol/EditProtocolFixture.h"
#include "gui/controls/ControlTestSupport.h"
#include "listmode/Speech_Module.h"
#include "model/MIDI_codec_Module.h"
#include "model/ObjProgramClass.h"
#include "model/VyxClass.h"
#include "model/Vyx_Program_Setup_Module.h"
#include "program/WinCopyLayer.h"
#include "protocol/Vyx_MIDI_Declarations_Module.h"
#include "setup/WinCopyVIM.h"
#include "sim/SimEditBuffers.h"
#include "sim/SimInstrument.h"
#include "controls/SingleWindows.h"
#include "app/OpenViews.h"

namespace {

using namespace StoredProgramImages;

// The spoken copy dialog against an instrument's edit buffers, with stored programs 5 (three
// layers), 7 (one) and 2561 (beyond the IDs offered).
class WinCopyVIMTest : public EditProtocolFixture
{
protected:
    void SetUp() override
    {
        FreshPageModel();
        EditProtocolFixture::SetUp();
        Vyx_MIDI_Declarations_Module::Reset_FIFO();
        sim = std::make_unique<SimInstrument>(*vyx);
        buffers = std::make_unique<SimEditBuffers>(*sim);
        VyxClass &store = *Vyx_Program_Setup_Module::VyxOBJ();
        store.Program(5).CopyFrom(programImage(
            "Grand", { layerImage("Hammer", 1), layerImage("Strings", 2), layerImage("Air", 3) }));
        store.Program(7).CopyFrom(programImage("Alpha", { layerImage("Solo", 4) }));
        store.Program(2561).CopyFrom(programImage("Beyond", { layerImage("None", 5) }));
        target = layerImage("Target", 6);
        edit(0).ProgramLayerNo = 2;
        edit(0).Set_Layer(0, target);
        edit(0).Set_Layer(1, layerImage("Other", 7));
        Speech_Module::SpeakText.clear();
    }
    void TearDown() override
    {
        if (WinCopyVIMWindow *w = WinCopyVIMIfOpen())
            delete w;
        buffers.reset();
        sim.reset();
        EditProtocolFixture::TearDown();
    }
    QByteArray instrumentLayer(int layer)
    {
        PumpEvents::until([] { return false; }, 50);
        return MIDI_codec_Module::Data_Unpack(buffers->program[0].value({ 1, layer }));
    }
    static QStringList rows(QComboBox *box)
    {
        QStringList out;
        for (int i = 0; i < box->count(); ++i)
            out << box->itemText(i);
        return out;
    }
    static void focus(QWidget *w)
    {
        QFocusEvent in(QEvent::FocusIn, Qt::TabFocusReason);
        QApplication::sendEvent(w, &in);
    }

    std::unique_ptr<SimInstrument> sim;
    std::unique_ptr<SimEditBuffers> buffers;
    QByteArray target;
};

}  // namespace

// Opening twice lists each stored program once, "ID name" from ID 1 to 2560; Tab takes the chosen
// program and lists its layers, and another choice hides them again.
TEST_F(WinCopyVIMTest, ListsProgramsOnceAndTheLayersOfTheOneTaken)
{
    WinCopyVIM().ShowMeP(QStringLiteral("P"), 0, 0);
    WinCopyVIM().ShowMeP(QStringLiteral("P"), 0, 0);
    WinCopyVIMWindow &w = WinCopyVIM();
    EXPECT_EQ(w.size(), QSize(515, 133));
    EXPECT_EQ(w.windowTitle(), "Paste Layer From...");
    EXPECT_TRUE(VIEWS().IsOpen(OpenViews::WinCopyLayer));
    EXPECT_TRUE(VIEWS().IsOpen(OpenViews::WinCopyZone));
    EXPECT_TRUE(w.getback);
    EXPECT_EQ(rows(w.SearC()), QStringList({ "5 Grand", "7 Alpha" }));
    EXPECT_EQ(w.SC, QList<qint64>({ 5, 7 }));
    EXPECT_TRUE(w.SearL()->isHidden());

    QTest::keyClick(w.SearC(), Qt::Key_Tab);  // nothing chosen yet
    EXPECT_EQ(w.FromPN, 0);
    w.SearC()->setCurrentIndex(0);
    EXPECT_EQ(Speech_Module::SpeakText, "5 Grand");
    QTest::keyClick(w.SearC(), Qt::Key_Tab);
    EXPECT_EQ(w.FromPN, 5);
    EXPECT_EQ(w.Cur_But, -1);
    EXPECT_FALSE(w.SearL()->isHidden());
    EXPECT_EQ(rows(w.SearL()), QStringList({ "1 Hammer", "2 Strings", "3 Air" }));
    w.SearC()->setCurrentIndex(1);
    EXPECT_TRUE(w.SearL()->isHidden());

    focus(w.VMOK());
    EXPECT_EQ(Speech_Module::SpeakText, "OK");
    focus(w.SearC());
    EXPECT_EQ(Speech_Module::SpeakText, "7 Alpha");
}

// Tab in the layer list pastes that stored layer into the target at once; Cancel puts back the
// layer the target held before and closes 100 ms later.
TEST_F(WinCopyVIMTest, PastesTheLayerAndCancelPutsTheTargetBack)
{
    WinCopyVIM().ShowMeP(QStringLiteral("P"), 0, 0);
    WinCopyVIMWindow &w = WinCopyVIM();
    w.GridActionP(5);
    w.FromPN = 0;  // a list the dialog did not ask for
    w.SearL()->setCurrentIndex(1);
    UserInterface::install(&ui);
    w.ButtonApply();
    UserInterface::install(nullptr);
    EXPECT_EQ(ui.messages, QStringList { "Select Program!" });

    w.SearC()->setCurrentIndex(0);
    QTest::keyClick(w.SearC(), Qt::Key_Tab);
    // The layers come with no row chosen, and a Tab there pastes nothing.
    EXPECT_EQ(w.SearL()->currentIndex(), -1);
    const QByteArray before = instrumentLayer(0);
    QTest::keyClick(w.SearL(), Qt::Key_Tab);
    EXPECT_EQ(w.Cur_But, -1);
    EXPECT_EQ(instrumentLayer(0), before);
    w.SearL()->setCurrentIndex(1);
    QTest::keyClick(w.SearL(), Qt::Key_Tab);
    EXPECT_EQ(w.Cur_But, 1);
    EXPECT_EQ(instrumentLayer(0), Vyx_Program_Setup_Module::VyxOBJ()->Program(5).GET_Layer(1));
    w.SearL()->setCurrentIndex(2);
    QTest::keyClick(w.SearL(), Qt::Key_Tab);
    EXPECT_EQ(instrumentLayer(0), Vyx_Program_Setup_Module::VyxOBJ()->Program(5).GET_Layer(2));
    ControlTestSupport::SaveScreenshot(w, QStringLiteral("WinCopyVIM"));

    QTest::mouseClick(w.ExitC(), Qt::LeftButton);
    EXPECT_EQ(instrumentLayer(0), target);
    ASSERT_TRUE(PumpEvents::until([] { return WinCopyVIMIfOpen() == nullptr; }, 2000));
    EXPECT_FALSE(VIEWS().IsOpen(OpenViews::WinCopyLayer));
    EXPECT_FALSE(VIEWS().IsOpen(OpenViews::WinCopyZone));
}

// An import fills the layer just added: no Cancel, and Escape closes keeping it.
TEST_F(WinCopyVIMTest, ImportHasNoCancelAndEscapeCloses)
{
    WinCopyVIM().ShowMeP(QStringLiteral("A"), 0, 1);
    WinCopyVIMWindow &w = WinCopyVIM();
    EXPECT_EQ(w.windowTitle(), "Import Layer From...");
    EXPECT_TRUE(w.ExitC()->isHidden());
    EXPECT_FALSE(w.getback);
    w.GridActionP(7);
    w.SearL()->setCurrentIndex(0);
    w.ButtonApply();
    EXPECT_EQ(instrumentLayer(1).mid(290, 20), layerImage("Solo", 4).mid(290, 20));
    QTest::keyClick(&w, Qt::Key_Escape);
    EXPECT_NE(WinCopyVIMIfOpen(), nullptr);  // 100 ms later
    ASSERT_TRUE(PumpEvents::until([] { return WinCopyVIMIfOpen() == nullptr; }, 2000));
    EXPECT_EQ(instrumentLayer(1).mid(290, 20), layerImage("Solo", 4).mid(290, 20));
}

// A mode letter other than "P" or "A" shows the dialog titled "-", asks nothing, keeps Cancel.
TEST_F(WinCopyVIMTest, AnUnknownModeAsksNothing)
{
    vyx->takeReceived();
    WinCopyVIM().ShowMeP(QStringLiteral("X"), 0, 0);
    WinCopyVIMWindow &w = WinCopyVIM();
    EXPECT_EQ(w.windowTitle(), "-");
    EXPECT_FALSE(w.ExitC()->isHidden());
    PumpEvents::until([] { return false; }, 50);
    EXPECT_TRUE(vyx->takeReceived().isEmpty());
}

// The layer menus reach the spoken dialog while a spoken-mode flag is set, once for both flags,
// and the graphical dialog otherwise.
TEST_F(WinCopyVIMTest, TheSpokenModesOpenTheSpokenDialog)
{
    GuiState::V_M = GuiState::V_V = true;
    AppWindowRequests::instance().WinCopyLayer_ShowMe(QStringLiteral("P"), 0, 1);
    GuiState::V_M = GuiState::V_V = false;
    ASSERT_NE(WinCopyVIMIfOpen(), nullptr);
    EXPECT_EQ(WinCopyVIM().ToL, 1);
    EXPECT_EQ(WinCopyVIM().SearC()->count(), 2);
    delete WinCopyVIMIfOpen();
    EXPECT_FALSE(VIEWS().IsOpen(OpenViews::WinCopyLayer));

    AppWindowRequests::instance().WinCopyLayer_ShowMe(QStringLiteral("P"), 0, 1);
    EXPECT_EQ(WinCopyVIMIfOpen(), nullptr);
    EXPECT_TRUE(VIEWS().IsOpen(OpenViews::WinCopyLayer));
    WinCopyLayer().close();
}
