#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QTest>

#include "../params/FreshPageModel.h"
#include "CommonPageClicks.h"
#include "PumpEvents.h"
#include "StoredProgramImages.h"
#include "app/Declaration_Module.h"
#include "app/OpenViews.h"
#include "controls/ButtonLayerClass.h"
#include "controls/Button_Class.h"
#include "controls/LayButtonClass.h"
#include "controls/QmsGridControl.h"
#include "controls/SingleWindows.h"
#include "core/protocol/EditProtocolFixture.h"
#include "listmode/Speech_Module.h"
#include "model/LayerIntClass.h"
#include "model/MIDI_codec_Module.h"
#include "model/ObjProgramClass.h"
#include "model/VyxClass.h"
#include "model/Vyx_Program_Setup_Module.h"
#include "program/WinCopyLayer.h"
#include "protocol/Vyx_MIDI_Declarations_Module.h"
#include "sim/SimEditBuffers.h"
#include "sim/SimInstrument.h"

using namespace CommonPageClicks;

namespace {

using namespace StoredProgramImages;

class WinCopyLayerTest : public EditProtocolFixture
{
protected:
    void SetUp() override
    {
        FreshPageModel();
        EditProtocolFixture::SetUp();
        Vyx_MIDI_Declarations_Module::Reset_FIFO();
        sim = std::make_unique<SimInstrument>(*vyx);
        buffers = std::make_unique<SimEditBuffers>(*sim);
        QList<QByteArray> ten;
        for (int i = 0; i < 10; ++i)
            ten << layerImage("Layer " + QByteArray(1, char('A' + i)), i);
        store().Program(5).CopyFrom(programImage("Ten Layers", ten));
        store().Program(7).CopyFrom(programImage("Alpha", { layerImage("Solo", 40) }));
        // Claims three layers, holds one and a half.
        store().Program(9).CopyFrom(
            programImage("Cut Short", { layerImage("Whole", 50) }, 3) + QByteArray(100, 1));
        target = layerImage("Target", 60);
        edit(0).ProgramLayerNo = 2;
        edit(0).Set_Layer(0, target);
        edit(0).Set_Layer(1, layerImage("Other", 61));
    }
    void TearDown() override
    {
        buffers.reset();
        sim.reset();
        EditProtocolFixture::TearDown();
    }
    static VyxClass &store() { return *Vyx_Program_Setup_Module::VyxOBJ(); }
    // The layer the instrument's edit buffer of channel 0 holds now, unpacked.
    QByteArray instrumentLayer(int layer)
    {
        PumpEvents::until([] { return false; }, 50);
        const QByteArray packed = buffers->program[0].value({ 1, layer });
        return MIDI_codec_Module::Data_Unpack(packed);
    }
    static void clickRow(WinCopyLayerWindow &w, int row)
    {
        QTest::mouseClick(w.PRGGrid(), Qt::LeftButton, {}, QPoint(100, 24 + 20 * row + 10));
    }

    std::unique_ptr<SimInstrument> sim;
    std::unique_ptr<SimEditBuffers> buffers;
    QByteArray target;
};

}  // namespace

TEST(WinCopyLayerCaptions, NumbersLineUpTheNames)
{
    EXPECT_EQ(WinCopyLayerWindow::LayerCaption(0, "Name"), "1    Name");
    EXPECT_EQ(WinCopyLayerWindow::LayerCaption(8, "Name"), "9    Name");
    EXPECT_EQ(WinCopyLayerWindow::LayerCaption(9, "Name"), "10   Name");
    EXPECT_EQ(WinCopyLayerWindow::LayerCaption(31, "Name"), "32   Name");
}

// The list button steps through the three lists; a program's layers show as buttons.
TEST_F(WinCopyLayerTest, ListsAndLayerButtons)
{
    WinCopyLayer().ShowMe(QStringLiteral("P"), 0, 0);
    WinCopyLayerWindow &w = WinCopyLayer();
    EXPECT_EQ(w.windowTitle(), "Paste Layer From...");
    EXPECT_TRUE(VIEWS().IsOpen(OpenViews::WinCopyLayer));
    struct Step
    {
        const char *heading, *button;
        qint64 rows;
    };
    const Step steps[] = { { "Found:", "A...Z", 3 }, { "Sorted A...Z:", "All", 3 },
        { "All Programs:", "Found", 2560 }, { "Found:", "A...Z", 3 } };
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(steps[i].heading);
        if (i > 0)
            QTest::mouseClick(w.ButF(), Qt::LeftButton);
        EXPECT_EQ(w.PRGGrid()->Heading, steps[i].heading);
        EXPECT_EQ(w.ButF()->Caption, steps[i].button);
        EXPECT_EQ(w.PRGGrid()->Rows, steps[i].rows);
    }
    EXPECT_EQ(w.PRGGrid()->GetCaption(7, 1), "Alpha");
    EXPECT_EQ(w.PRGGrid()->GetCaption(8, 2), "-----------");

    clickRow(w, 0);
    EXPECT_EQ(w.FromPN, 5);
    EXPECT_EQ(w.ButL(0)->Caption(), "1    Layer A");
    EXPECT_EQ(w.ButL(9)->Caption(), "10   Layer J");
    EXPECT_FALSE(w.ButL(9)->isHidden());
    EXPECT_TRUE(w.ButL(10)->isHidden());
    // The captions sit 3 pixels lower than their size (baseline 14), and the buttons take the focus
    // and show it with a focus ring.
    for (int i : { 0, 31 }) {
        EXPECT_EQ(w.ButL(i)->FondOffset, 3);
        EXPECT_EQ(w.ButL(i)->focusPolicy(), Qt::StrongFocus);
        EXPECT_TRUE(w.ButL(i)->FocusRing);
    }

    // An image shorter than the layers it claims shows only the whole ones.
    w.GridAction(9);
    EXPECT_FALSE(w.ButL(0)->isHidden());
    EXPECT_TRUE(w.ButL(1)->isHidden());
    // Byte 60, the layer count, needs 61 bytes; a count without its layers lists none.
    store().Program(11).CopyFrom(QByteArray(60, 1));
    store().Program(12).CopyFrom(QByteArray(61, 1));
    for (qint64 id : { 8, 11, 12 }) {
        SCOPED_TRACE(id);
        w.GridAction(9);
        w.GridAction(id);
        EXPECT_TRUE(w.ButL(0)->isHidden());
    }
}

// A pick sends the stored layer into the target at once; Cancel puts the target back as it was
// before the first pick.
TEST_F(WinCopyLayerTest, PickSendsTheLayerAndCancelPutsItBack)
{
    WinCopyLayer().ShowMe(QStringLiteral("P"), 0, 0);
    WinCopyLayerWindow &w = WinCopyLayer();
    w.PickLayer(0);
    EXPECT_EQ(ui.messages, QStringList { "Select Program!" });

    clickRow(w, 0);
    QTest::mouseClick(w.ButL(1), Qt::LeftButton);
    EXPECT_TRUE(w.ButL(1)->mValue);
    EXPECT_EQ(w.Cur_But, 1);
    EXPECT_FALSE(w.LYRW()->isHidden());
    const QByteArray picked = store().Program(5).GET_Layer(1);
    ASSERT_EQ(picked.size(), 318);
    EXPECT_EQ(instrumentLayer(0), picked);
    EXPECT_EQ(edit(0).LAY_X[0].MLbL, picked);
    QTest::mouseClick(w.ButL(3), Qt::LeftButton);
    EXPECT_FALSE(w.ButL(1)->mValue);
    EXPECT_EQ(instrumentLayer(0), store().Program(5).GET_Layer(3));
    screenshot(w, "WinCopyLayer.png");

    QTest::mouseClick(w.ExitC1(), Qt::LeftButton);
    EXPECT_EQ(instrumentLayer(0), target);
    EXPECT_FALSE(VIEWS().IsOpen(OpenViews::WinCopyLayer));
}

// OK keeps the picked layer; an import closed without a pick, by Esc or by OK, leaves the layer
// its caller added in the program.
TEST_F(WinCopyLayerTest, OKKeepsAndAnEmptyImportKeepsItsLayer)
{
    WinCopyLayer().ShowMe(QStringLiteral("P"), 0, 1);
    clickRow(WinCopyLayer(), 1);
    WinCopyLayer().PickLayer(0);
    QTest::mouseClick(WinCopyLayer().ExitC(), Qt::LeftButton);
    EXPECT_EQ(instrumentLayer(1), store().Program(7).GET_Layer(0));
    EXPECT_EQ(edit(0).ProgramLayerNo, 2);

    WinCopyLayer().ShowMe(QStringLiteral("A"), 0, 1);
    WinCopyLayerWindow &w = WinCopyLayer();
    EXPECT_EQ(w.windowTitle(), "Import Layer From...");
    EXPECT_TRUE(w.ExitC1()->isHidden());
    EXPECT_EQ(w.PRGGrid()->Heading, "Found:");  // a fresh dialog
    PumpEvents::until([] { return false; }, 50);
    const qsizetype writes = sim->writes.size();
    QTest::keyClick(&w, Qt::Key_Escape);
    EXPECT_EQ(edit(0).ProgramLayerNo, 2);
    EXPECT_FALSE(VIEWS().IsOpen(OpenViews::WinCopyLayer));
    WinCopyLayer().ShowMe(QStringLiteral("A"), 0, 1);
    QTest::mouseClick(WinCopyLayer().ExitC(), Qt::LeftButton);
    EXPECT_EQ(edit(0).ProgramLayerNo, 2);
    PumpEvents::until([] { return false; }, 50);
    EXPECT_EQ(sim->writes.size(), writes);  // nothing picked, nothing sent
}

// The image goes over unchanged in both modes: an imported layer keeps its alternative input and
// the layer whose FX it uses, as a pasted one does; no layer reference is renumbered.
TEST_F(WinCopyLayerTest, ALayerGoesOverWithItsLayerReferences)
{
    LayerIntClass routed;
    routed.SETLayer(1, layerImage("Routed", 70));
    routed.SetValue(301, 0);
    routed.SetValue(280, 2);
    routed.SetValue(281, 0);
    const QByteArray source = routed.Collect_Layer(1);
    store().Program(7).CopyFrom(programImage("Alpha", { layerImage("Solo", 40), source }));

    struct Case
    {
        const char *mode;
        qint64 altInput, fxMode, fxFrom;
    };
    const Case cases[] = { { "P", 0, 2, 0 }, { "A", 0, 2, 0 } };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.mode);
        WinCopyLayer().ShowMe(QString::fromLatin1(c.mode), 0, 1);
        clickRow(WinCopyLayer(), 1);
        WinCopyLayer().PickLayer(1);
        QTest::mouseClick(WinCopyLayer().ExitC(), Qt::LeftButton);
        LayerIntClass arrived;
        arrived.SETLayer(1, instrumentLayer(1));
        EXPECT_EQ(arrived.Value(301), c.altInput);
        EXPECT_EQ(arrived.Value(280), c.fxMode);
        EXPECT_EQ(arrived.Value(281), c.fxFrom);
        EXPECT_EQ(arrived.Value(76), routed.Value(76));
        EXPECT_EQ(instrumentLayer(1).mid(290, 20), source.mid(290, 20));
    }
}

// Whenever the window becomes active it takes the keyboard focus itself, also from the control
// that had it.
// Opened, the dialog holds the focus in its grid; Tab walks the grid, the first layer, OK, Cancel,
// the other layers shown and the list button; the preview strip, disabled, is passed over, and so
// are the layer buttons the program has no layers for. Each stop shows that it holds the focus
// and says what it is: a layer button its caption, a push button its caption, the grid what it
// asks for. Every later activation gives the focus to the window itself.
TEST_F(WinCopyLayerTest, OpensOnTheGridAndTabsInItsOrder)
{
    WinCopyLayerWindow &w = WinCopyLayer();
    w.ShowMe(QStringLiteral("P"), 0, 0);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    PumpEvents::settle();
    EXPECT_EQ(w.focusWidget(), w.PRGGrid());

    clickRow(w, 2);  // "Cut Short": one whole layer of the three it claims
    QTest::mouseClick(w.ButL(0), Qt::LeftButton);
    ASSERT_FALSE(w.LYRW()->isHidden());
    EXPECT_FALSE(w.LYRW()->isEnabled());
    clickRow(w, 0);  // "Ten Layers"
    w.PRGGrid()->setFocus();
    struct Stop
    {
        QWidget *control;
        QByteArray spoken;
    };
    std::vector<Stop> order { { w.ButL(0), " 1    Layer A" }, { w.ExitC(), "Close" },
        { w.ExitC1(), "Cancel" } };
    for (int i = 1; i < 10; ++i)
        order.push_back({ w.ButL(i), " " + w.ButL(i)->Caption().toLatin1() });
    order.push_back({ w.ButF(), "A...Z" });
    order.push_back({ w.PRGGrid(), "Select Program" });
    for (size_t i = 0; i < order.size(); ++i) {
        SCOPED_TRACE(i);
        const QImage unfocused = order[i].control->grab().toImage();
        Speech_Module::SpeakText.clear();
        QTest::keyClick(w.focusWidget(), Qt::Key_Tab);
        EXPECT_EQ(w.focusWidget(), order[i].control);
        EXPECT_NE(order[i].control->grab().toImage(), unfocused);
        EXPECT_EQ(Speech_Module::SpeakText, order[i].spoken);
    }

    w.PRGGrid()->setFocus();
    QEvent activate(QEvent::WindowActivate);
    QApplication::sendEvent(&w, &activate);
    EXPECT_EQ(w.focusWidget(), &w);
    QTest::mouseClick(w.ExitC(), Qt::LeftButton);
}
