#include <QApplication>
#include <QDir>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QSignalSpy>
#include <QTest>
#include <QTextEdit>
#include <QTimer>
#include <QWheelEvent>
#include <gtest/gtest.h>

#include "../program/LayerPageFixture.h"
#include "EditorMenuBarCheck.h"
#include "RecordingUserInterface.h"
#include "Screenshots.h"
#include "UserResize.h"
#include "app/Declaration_Module.h"
#include "app/MacModule.h"
#include "app/Notify.h"
#include "app/Refusals.h"
#include "controls/Button_Class.h"
#include "controls/GuiState.h"
#include "controls/LCDClass.h"
#include "controls/PBarClass.h"
#include "controls/PopupMenu.h"
#include "controls/QmsGridControl.h"
#include "controls/SingleWindows.h"
#include "controls/SkinPictures.h"
#include "controls/WindowMenuBar.h"
#include "core/model/FXChainFixtures.h"
#include "dialogs/M_REC.h"
#include "fx/FXBContainer.h"
#include "fx/FXC_Sort_Module.h"
#include "fx/FXChainMapLayout.h"
#include "fx/FXChainPanel.h"
#include "fx/FXRackCon.h"
#include "fx/FXSelect.h"
#include "fx/FXSelectWindow.h"
#include "fx/FX_UsageCont.h"
#include "fx/FX_Xat_selector.h"
#include "fx/FxbButtonClass.h"
#include "fx/RecFX.h"
#include "fx/RecFX_Module.h"
#include "librarian/Property_Module.h"
#include "listmode/Speech_Module.h"
#include "midi/VirtualMidiBackend.h"
#include "model/FX_Module.h"
#include "model/New_FXModule.h"
#include "model/Program_Banks_Module.h"
#include "model/VyxClass.h"
#include "model/VyxSetupClass.h"
#include "model/Vyx_Program_Setup_Module.h"
#include "objects/LibControl.h"
#include "params/ParamPageCanvas.h"
#include "params/ProgramControlTables.h"
#include "protocol/FIFOClass.h"
#include "protocol/Vyx_MIDI_Declarations_Module.h"
#include "setup/New_SetupModule.h"

using namespace FXChainFixtures;

namespace {

void screenshot(QWidget &w, const char *name)
{
    QDir().mkpath(ScreenshotDir());
    w.grab().save((ScreenshotDir() + QStringLiteral("/%1.png")).arg(QLatin1String(name)));
}

// Algorithm 301 + n of the self-made name data has the n-th type code: 301 "Rvrb", 302 "CRvb",
// 307 "Chor", 308 "Flng".
QByteArray chain(const char *name, QList<int> algorithms)
{
    QList<Box> boxes;
    for (int a : algorithms)
        boxes.append(Box { .presetId = 1, .algorithm = a, .words = { 1, 2 } });
    return image(name, boxes);
}

// A stored program using chains: insert, aux 1, aux 2 and each layer's insert (switched on).
void storeProgram(int id, const QByteArray &name, int insert, const QList<int> &layers)
{
    QByteArray img(ObjProgramClass::OF_Layer(layers.size()) + 1, '\0');
    img.replace(0, name.size(), name);
    img[ObjProgramClass::kLayerCountByte] = char(layers.size());
    for (int n = 0; n < layers.size(); ++n)
        img[ObjProgramClass::OF_Layer(n) + 280] = char(1);
    ObjProgramClass &program = Vyx_Program_Setup_Module::VyxOBJ()->Program(id);
    program.PUT(img.mid(20), img.left(20));
    program.Change_Insert(insert);
    for (int n = 0; n < layers.size(); ++n)
        program.Change_LayInsert(n, layers[n]);
}

// The selector over the real layer and common control tables, with a few chains in the store.
class FXSelectWindowTest : public LayerPageFixture
{
protected:
    void SetUp() override
    {
        LayerPageFixture::SetUp();
        New_ProgramModule::Initialize_QMSCOM_vyx();
        FXSelect::Install();
        FXC_Sort_Module::Reset();
        GuiState::Double_Click_ON = false;
        Property_Module::ResetFXChainInPrograms = false;
        VyxClass &store = *Vyx_Program_Setup_Module::VyxOBJ();
        store.FXXChain(12).CopyFrom(chain("Big Hall", { 302, 301 }));
        store.FXXChain(30).CopyFrom(chain("Air Chorus", { 307 }));
        store.FXXChain(6000).CopyFrom(chain("Far Flange", { 308 }));
    }
    void TearDown() override
    {
        if (WindowOpen<FXSelectWindow>())
            FXSelectW().close();
        FXC_Sort_Module::Reset();
        LayerPageFixture::TearDown();
    }
    static QPoint rowAt(qint64 row) { return QPoint(60, int(24 + 20 * row + 10)); }
    static QString heading(FXSelectWindow &w) { return w.FXGrid()->Heading; }
};

}  // namespace

// The form as built and the views: "Found:" first, the view button stepping through the three
// stored views, a category listing its chains once per box; the window fits its list to its height.
TEST_F(FXSelectWindowTest, ViewsCategoriesAndLayout)
{
    FXSelect::ShowMe(504, 0, 4, 12);
    FXSelectWindow &w = FXSelectW();
    EXPECT_TRUE(WindowOpen<FXSelectWindow>());
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Layer: 5  Select FX Chain for Insert"));
    // 700 x 464 under the editor's menu bar, whose keys work there.
    EXPECT_TRUE(CarriesTheEditorMenuBar(w, QSize(700, 464)));
    EXPECT_EQ(w.LCDfxc()->Caption[0], QStringLiteral("12   Big Hall"));
    EXPECT_EQ(heading(w), QStringLiteral("Found:"));
    EXPECT_EQ(w.FXGrid()->Rows, 2);  // not chain 6000: the stored views end at 5120
    EXPECT_EQ(w.FXCatSel()->BFX()->Caption, QStringLiteral("A...Z"));
    EXPECT_FALSE(w.DbCnt() && w.DbCnt()->isVisible());
    // "EDIT" and "Usage" take the focus with a ring, "OK" without one, "MANAGER" not at all.
    EXPECT_EQ(w.findChild<Button_Class *>(QStringLiteral("ButEDIT"))->focusPolicy(), Qt::StrongFocus);
    EXPECT_TRUE(w.findChild<Button_Class *>(QStringLiteral("ButEDIT"))->FocusRing);
    EXPECT_EQ(w.ButUSE()->focusPolicy(), Qt::StrongFocus);
    EXPECT_TRUE(w.ButUSE()->FocusRing);
    EXPECT_EQ(w.ExitC()->focusPolicy(), Qt::StrongFocus);
    EXPECT_FALSE(w.ExitC()->FocusRing);
    EXPECT_EQ(w.ButLib()->focusPolicy(), Qt::NoFocus);

    // The boxes of the chain shown: name and upper-case type code.
    ASSERT_TRUE(w.FXBX(1)->isVisible());
    EXPECT_EQ(w.FXBX(0)->mTypeCaption, QStringLiteral("CRVB"));
    EXPECT_EQ(w.FXBX(1)->mTypeCaption, QStringLiteral("RVRB"));
    EXPECT_FALSE(w.FXBX(2)->isVisible());
    EXPECT_FALSE(w.FXBX(0)->isEnabled());
    EXPECT_EQ(w.FXBX(8)->y(), 285);

    QStringList seen;
    for (int press = 0; press < 3; ++press) {
        QTest::mouseClick(w.FXCatSel()->BFX(), Qt::LeftButton);
        seen << heading(w) + QLatin1Char('/') + w.FXCatSel()->BFX()->Caption;
    }
    EXPECT_EQ(seen, (QStringList { "Sorted A...Z:/All FX", "All FX:/Found", "Found:/A...Z" }));
    QTest::mouseClick(w.FXCatSel()->BFX(), Qt::LeftButton);
    EXPECT_EQ(w.FXGrid()->GetCaption(30, 1), QStringLiteral("Air Chorus"));

    QTest::mouseClick(w.FXCatSel()->BFXcat(1), Qt::LeftButton);
    EXPECT_EQ(heading(w), QStringLiteral("Reverb"));
    EXPECT_EQ(w.FXGrid()->Rows, 2);  // chain 12 once per reverb box
    QTest::mouseClick(w.FXCatSel()->BFXcat(9), Qt::LeftButton);
    EXPECT_EQ(heading(w), QStringLiteral("Echo"));
    EXPECT_EQ(w.FXGrid()->Rows, 0);
    QTest::mouseClick(w.FXCatSel()->BFXcat(3), Qt::LeftButton);
    EXPECT_EQ(w.FXGrid()->Rows, 1);
    screenshot(w, "fxselect_category");
    // A category leaves the view cycle where it was.
    EXPECT_EQ(w.FXCatSel()->BFX()->Caption, QStringLiteral("All FX"));

    struct Case
    {
        int h, list, exit;
    };
    for (const Case c : { Case { 470, 424, 434 }, Case { 469, 404, 433 }, Case { 464, 404, 428 } }) {
        w.resize(700, c.h + WindowMenuBar::Height(w));
        EXPECT_EQ(w.FXGrid()->height(), c.list) << c.h;
        EXPECT_EQ(w.ExitC()->y(), c.exit) << c.h;
        EXPECT_EQ(w.FX_Usage()->height(), c.h) << c.h;
    }
    w.close();
    EXPECT_FALSE(WindowOpen<FXSelectWindow>());

    // A new window starts again at "Found:".
    FXSelect::ShowMe(999, 0, 0, 0);
    EXPECT_EQ(heading(FXSelectW()), QStringLiteral("Found:"));
    EXPECT_EQ(FXSelectW().windowTitle(), QStringLiteral("Select FX Chain"));
    EXPECT_EQ(FXSelect::Cur_Obj, 0);
}

// While the user drags the window's edge the list, "Close" and the usage panel stay; when the drag
// ends they follow the height.
TEST_F(FXSelectWindowTest, WhileTheUserDragsTheLayoutWaitsForTheEndOfTheDrag)
{
    FXSelect::ShowMe(504, 0, 4, 12);
    FXSelectWindow &w = FXSelectW();
    const int list = w.FXGrid()->height();
    const int exit = w.ExitC()->y();
    QWidget &contents = WindowMenuBar::Contents(w);
    UserResize::StepArea(w, contents, { 700, 480 });
    UserResize::StepArea(w, contents, { 700, 470 });
    ASSERT_EQ(contents.height(), 470);
    EXPECT_EQ(w.FXGrid()->height(), list);
    EXPECT_EQ(w.ExitC()->y(), exit);
    UserResize::End(w);
    EXPECT_EQ(w.FXGrid()->height(), 424);
    EXPECT_EQ(w.ExitC()->y(), 434);
    EXPECT_EQ(w.FX_Usage()->height(), 470);
    w.close();
}

// Chains that arrive while a view stands show their names but get no row of their own; the receive
// dialog for FX chains, as it closes (here cancelled before Start, which runs the same closing
// actions), has the open selector build the view its view button would show next, from the chains
// the store holds then. A receive of another kind leaves the list as it is.
TEST_F(FXSelectWindowTest, ClosingTheChainReceiveListsTheChainsAgain)
{
    FXSelect::ShowMe(999, 0, 0, 0);
    FXSelectWindow &w = FXSelectW();
    const auto rows = [&w] { return w.FXGrid()->UAU.mid(0, w.FXGrid()->Rows); };
    ASSERT_EQ(heading(w), QStringLiteral("Found:"));
    ASSERT_EQ(rows(), (QList<qint64> { 12, 30 }));
    Vyx_Program_Setup_Module::VyxOBJ()->FXXChain(20).CopyFrom(chain("Deep Room", { 302 }));
    emit NOTIFY().storeObjectsChanged(FXSelectWindow::kKind, 20, 20);
    EXPECT_EQ(rows(), (QList<qint64> { 12, 30 }));

    const auto receiveClosed = [](qint64 code) {
        QTimer::singleShot(0, [] { QTest::mouseClick(M_REC().CancelCom(), Qt::LeftButton); });
        M_REC().ShowMe(code, 0, 0);
    };
    receiveClosed(405);
    EXPECT_EQ(heading(w), QStringLiteral("Found:"));
    EXPECT_EQ(rows(), (QList<qint64> { 12, 30 }));

    receiveClosed(13);
    EXPECT_EQ(heading(w), QStringLiteral("Sorted A...Z:"));
    EXPECT_EQ(w.FXCatSel()->BFX()->Caption, QStringLiteral("All FX"));
    EXPECT_EQ(rows(), (QList<qint64> { 30, 12, 20 }));  // Air Chorus, Big Hall, Deep Room
    EXPECT_TRUE(ViewRegistry::TakeMissing().isEmpty());
}

// A click assigns the chain to the layer at once; a contextual click assigns its row's chain before
// the menu opens, and choosing nothing in the menu keeps it; "Select None" writes 0 and closes; the
// send knob shows for a program aux only.
TEST_F(FXSelectWindowTest, ClicksAndContextualClicksAssign)
{
    FXSelect::ShowMe(504, 0, 2, 0);
    FXSelectWindow &w = FXSelectW();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    QTest::mouseClick(w.FXGrid(), Qt::LeftButton, {}, rowAt(1));  // chain 30
    EXPECT_EQ(New_ProgramModule::LayerValue(0, 2, 277), 30);
    EXPECT_EQ(Declaration_Module::Cur_FXChain, 30);
    EXPECT_EQ(FXSelect::Cur_Obj, 30);
    EXPECT_EQ(w.LCDfxc()->Caption[0], QStringLiteral("30   Air Chorus"));

    QStringList menu;
    PopupMenu::Runner = [&menu](QMenu &m, const QPoint &) -> QAction * {
        for (QAction *a : m.actions())
            menu << a->text();
        return nullptr;
    };
    GuiState::Double_Click_ON = false;
    QTest::mouseClick(w.FXGrid(), Qt::RightButton, {}, rowAt(0));  // chain 12
    EXPECT_EQ(menu.value(0), QStringLiteral("Copy Big Hall"));
    EXPECT_EQ(New_ProgramModule::LayerValue(0, 2, 277), 12);
    EXPECT_EQ(Declaration_Module::Cur_FXChain, 12);
    EXPECT_EQ(FXSelect::Cur_Obj, 12);
    EXPECT_EQ(w.LCDfxc()->Caption[0], QStringLiteral("12   Big Hall"));

    // A list without rows chooses nothing: its menu is the one of the chain chosen before.
    w.FXGrid()->ChangeMode(1, { 0 }, 0, QStringLiteral("Empty"));
    menu.clear();
    QTest::mouseClick(w.FXGrid(), Qt::RightButton, {}, rowAt(0));
    EXPECT_EQ(menu.value(0), QStringLiteral("Copy Big Hall"));
    EXPECT_EQ(FXSelect::Cur_Obj, 12);

    QTest::mouseClick(w.FXCatSel()->BFXselnone(), Qt::LeftButton);
    EXPECT_EQ(New_ProgramModule::LayerValue(0, 2, 277), 0);
    EXPECT_FALSE(WindowOpen<FXSelectWindow>());

    FXSelect::ShowMe(501, 3, 0, 0);
    ASSERT_TRUE(FXSelectW().DbCnt());
    EXPECT_TRUE(FXSelectW().DbCnt()->isVisible());
    // Closing the library shows the send knob again in a program aux context only.
    for (const int context : { 501, 503 }) {
        SCOPED_TRACE(context);
        FXSelect::ShowMe(context, 3, 0, 0);
        EXPECT_EQ(FXSelectW().DbCnt()->isVisible(), context == 501);
        QTest::mouseClick(FXSelectW().ButLib(), Qt::LeftButton);
        EXPECT_FALSE(FXSelectW().DbCnt()->isVisible());
        QTest::mouseClick(FXSelectW().ButLib(), Qt::LeftButton);
        EXPECT_EQ(FXSelectW().DbCnt()->isVisible(), context == 501);
    }
}

// The send knob of a program aux stands at its place among the form's controls, under the menu
// bar, above its frame; its canvas hands it the pointer and the wheel (at the last pointer move)
// and nothing else: it takes no focus, speaks nothing, and a pointer resting on it leaves the
// keyboard's target as it was.
TEST_F(FXSelectWindowTest, TheSendKnobTakesThePointerAndTheWheelOnly)
{
    Declaration_Module::CUR_CHANNEL = 3;
    FXSelect::ShowMe(501, 3, 0, 0);
    FXSelectWindow &w = FXSelectW();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    ParamPageCanvas *knob = w.DbCnt();
    ASSERT_TRUE(knob);
    QmSVirPRGCont &send = *New_ProgramModule::QMSCOM[86];
    EXPECT_EQ(knob->parentWidget(), &WindowMenuBar::Contents(w));
    const QPoint corner(int(send.Left), int(send.Top));
    EXPECT_EQ(knob->mapTo(&w, corner), QPoint(336, 13 + WindowMenuBar::Height(w)));
    EXPECT_EQ(knob->mapTo(&WindowMenuBar::Contents(w), corner), QPoint(336, 13));
    EXPECT_EQ(knob->focusPolicy(), Qt::NoFocus);

    // A wheel turn before any pointer move over the canvas is taken at the knob's own corner.
    const qint64 unmoved = Program_Banks_Module::VyxEDIT[3]->CMN_E[86];
    QWheelEvent first(QPointF(5, 5), QPointF(knob->mapToGlobal(QPoint(5, 5))), {}, { 0, -120 }, Qt::NoButton,
        Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(knob, &first);
    EXPECT_EQ(Program_Banks_Module::VyxEDIT[3]->CMN_E[86], unmoved + 1);

    Speech_Module::SpeachON = true;
    Speech_Module::SpeakText.clear();
    QmSVirPRGCont elsewhere;
    New_ProgramModule::QMSACT = &elsewhere;
    New_ProgramModule::ACT_READY = true;
    const QPoint face = corner + QPoint(int(send.width) / 2, 30);
    QTest::mouseMove(knob, face);
    EXPECT_EQ(New_ProgramModule::QMSACT, &elsewhere);
    EXPECT_TRUE(New_ProgramModule::ACT_READY);
    QTest::mouseClick(knob, Qt::LeftButton, {}, face);
    EXPECT_FALSE(knob->hasFocus());
    EXPECT_EQ(Speech_Module::SpeakText, QByteArray());
    EXPECT_NE(QColor(send.ImageQ.pixel(0, 0)), QColor(0, 255, 255));

    const qint64 level = Program_Banks_Module::VyxEDIT[3]->CMN_E[86];
    QWheelEvent down(QPointF(face), QPointF(knob->mapToGlobal(face)), {}, { 0, -120 }, Qt::NoButton,
        Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(knob, &down);
    EXPECT_TRUE(down.isAccepted());
    EXPECT_EQ(Program_Banks_Module::VyxEDIT[3]->CMN_E[86], level + 1);
    New_ProgramModule::QMSACT = nullptr;
    New_ProgramModule::ACT_READY = false;
    Speech_Module::SpeachON = false;
    Declaration_Module::CUR_CHANNEL = 0;
}

// Off macOS the selector opens at its form's layout, and its usage panel, first shown at its
// form's height, keeps the form's places: the first showing is no resize. A resize then lays it
// out.
TEST_F(FXSelectWindowTest, OffMacOSTheUsagePanelOpensAtItsFormsPlaces)
{
    const bool macx = MacModule::MACX;
    MacModule::MACX = false;
    FXSelect::ShowMe(503, 0, 0, 12);
    FXSelectWindow &w = FXSelectW();
    QTest::mouseClick(w.ButUSE(), Qt::LeftButton);
    ASSERT_TRUE(w.FX_Usage()->isVisible());
    EXPECT_EQ(w.FX_Usage()->height(), 470);
    EXPECT_EQ(w.FX_Usage()->RefreshB()->y(), 430);
    EXPECT_EQ(w.FX_Usage()->pbAR()->y(), 3);
    EXPECT_EQ(w.FX_Usage()->EditF()->height(), 375);
    w.resize(700, 300 + WindowMenuBar::Height(w));
    EXPECT_EQ(w.FX_Usage()->RefreshB()->y(), 264);
    MacModule::MACX = macx;
    w.close();
}

// "Usage" shows the programs that use the chain in place of the categories (widening a narrow
// window), "MANAGER" lays the library over the window and closes the usage view, and closing the
// library shows the categories again with "MANAGER" in its second colour.
TEST_F(FXSelectWindowTest, UsageAndLibraryViews)
{
    storeProgram(40, "Forty", 12, { 30, 12, 12 });
    FXSelect::ShowMe(503, 0, 0, 12);
    FXSelectWindow &w = FXSelectW();
    // Sizes are those of the contents, below the menu bar.
    w.resize(650, 464 + WindowMenuBar::Height(w));
    QTest::mouseClick(w.ButUSE(), Qt::LeftButton);
    EXPECT_TRUE(w.Usage);
    EXPECT_EQ(w.width(), 700);
    EXPECT_TRUE(w.FX_Usage()->isVisible());
    EXPECT_FALSE(w.FXCatSel()->isVisible());
    EXPECT_EQ(w.FX_Usage()->EditF()->toPlainText(),
        QStringLiteral("0040  Forty:  FX Insert\n0040  Forty:  Layer 2\n0040  Forty:  Layer 3\n"));
    screenshot(w, "fxselect_usage");
    w.resize(700, 300 + WindowMenuBar::Height(w));
    EXPECT_EQ(w.FX_Usage()->RefreshB()->y(), 264);
    EXPECT_EQ(w.FX_Usage()->pbAR()->y(), 246);
    EXPECT_EQ(w.FX_Usage()->EditF()->height(), 211);
    w.resize(700, 464 + WindowMenuBar::Height(w));

    QTest::mouseClick(w.ButLib(), Qt::LeftButton);
    EXPECT_FALSE(w.Usage);
    EXPECT_TRUE(w.LibC()->isVisible());
    EXPECT_EQ(w.LibC()->Kind(), 156);
    EXPECT_EQ(w.ButLib()->Caption, QStringLiteral("Close"));
    EXPECT_FALSE(w.FXGrid()->isVisible());
    EXPECT_FALSE(w.FX_Usage()->isVisible());
    // A resize with the library open fits only the panel; closing it fits the list, "OK" and the
    // usage panel to the new height.
    w.resize(700, 700 + WindowMenuBar::Height(w));
    EXPECT_EQ(w.LibC()->height(), 700);
    QTest::mouseClick(w.ButLib(), Qt::LeftButton);
    EXPECT_EQ(w.FXGrid()->height(), 644);
    EXPECT_EQ(w.ExitC()->y(), 664);
    EXPECT_EQ(w.FX_Usage()->height(), 700);
    EXPECT_FALSE(w.LibC()->isVisible());
    EXPECT_EQ(w.ButLib()->Caption, QStringLiteral("MANAGER"));
    EXPECT_EQ(w.ButLib()->TextColor, QColor(0xEE, 0xC6, 0x8A));
    EXPECT_TRUE(w.FXCatSel()->isVisible());
    EXPECT_TRUE(w.FXGrid()->isVisible());

    // A window narrower than the library panel (600 wide as designed, as wide as the window it
    // last filled since) is widened to the panel's width, the window and not only its contents.
    w.resize(400, 464 + WindowMenuBar::Height(w));
    QTest::mouseClick(w.ButLib(), Qt::LeftButton);
    EXPECT_GE(w.LibC()->width(), 600);
    EXPECT_EQ(w.width(), w.LibC()->width());
    EXPECT_EQ(WindowMenuBar::Contents(w).width(), w.width());
    QTest::mouseClick(w.ButLib(), Qt::LeftButton);

    // The usage panel's own close button turns the view off.
    QTest::mouseClick(w.ButUSE(), Qt::LeftButton);
    QSignalSpy hide(w.FX_Usage(), &FX_UsageCont::HideMe);
    QTest::mouseClick(w.FX_Usage()->ButClose(), Qt::LeftButton);
    EXPECT_EQ(hide.count(), 1);
    EXPECT_FALSE(w.Usage);
    EXPECT_TRUE(w.FXCatSel()->isVisible());
}

// A chain of more than 16 boxes, or nothing stored, shows no box.
TEST_F(FXSelectWindowTest, BoxColumnShowsOnlyReadableChains)
{
    QList<int> sixteen(16, 307);
    VyxClass &store = *Vyx_Program_Setup_Module::VyxOBJ();
    store.FXXChain(50).CopyFrom(chain("Full", sixteen));
    QByteArray over = chain("Over", sixteen);
    over[20 + 2 + 199] = char(17);
    store.FXXChain(51).CopyFrom(over);
    FXSelect::ShowMe(504, 0, 0, 50);
    FXSelectWindow &w = FXSelectW();
    EXPECT_TRUE(w.FXBX(15)->isVisible());
    for (qint64 id : { 51, 52 }) {
        w.SelectObject(id);
        for (int i = 0; i < 16; ++i)
            EXPECT_FALSE(w.FXBX(i)->isVisible()) << id << " box " << i;
    }
}

// The chain map: one row to eight boxes, two from nine; a press on one box released over another
// reports the box released on; a contextual click reports the box and the point in the parent.
TEST(FXChainPanelTest, DrawsRowsAndReportsClicks)
{
    QWidget host;
    host.resize(1000, 100);
    FXChainPanel map(&host);
    map.setGeometry(469, 4, 513, 60);
    FX_Module::ChainMapCaption = {};
    FX_Module::ChainMapCaption[8] = "RVRB";
    map.setChain(9);  // before the first paint: only the count
    EXPECT_EQ(map.NoOfFX, 9);
    EXPECT_TRUE(map.BUFF.isNull());
    host.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&host));
    map.repaint();
    ASSERT_FALSE(map.BUFF.isNull());
    EXPECT_EQ(map.BUFF.size(), QSize(513, 60));
    EXPECT_EQ(map.BUFF.pixelColor(1, 40), QColor(0xFF, 0xFF, 0xFF));  // the left-hand drop
    map.setChain(3);
    EXPECT_EQ(map.BUFF.pixelColor(1, 40), QColor(0x14, 0x16, 0x18));  // no trace of the second row
    map.SetCaption(8);  // not shown: nothing happens
    // Each box is the skin picture FXBoxSlot at its slot origin, wherever the picture is opaque.
    const QImage &slot = SkinPictures::Get(QStringLiteral("FXBoxSlot"));
    for (int box : { 0, 2 }) {
        const QPoint origin = FXChainMapLayout::SlotOrigin(box);
        for (int y = 0; y < slot.height(); ++y)
            for (int x = 0; x < slot.width(); ++x)
                if (qAlpha(slot.pixel(x, y)) == 255) {
                    ASSERT_EQ(map.BUFF.pixel(origin + QPoint(x, y)), slot.pixel(x, y))
                        << box << ": " << x << "," << y;
                }
    }

    map.setChain(8);
    QSignalSpy click(&map, &FXChainPanel::Click);
    QSignalSpy pop(&map, &FXChainPanel::PopUp);
    QTest::mousePress(&map, Qt::LeftButton, {}, QPoint(150, 15));  // slot 2
    QTest::mouseRelease(&map, Qt::LeftButton, {}, QPoint(210, 15));  // slot 3
    ASSERT_EQ(click.count(), 1);
    EXPECT_EQ(click.at(0).at(0).toInt(), 3);
    QTest::mousePress(&map, Qt::LeftButton, {}, QPoint(150, 15));
    QTest::mouseRelease(&map, Qt::LeftButton, {}, QPoint(150, 40));  // on no box
    EXPECT_EQ(click.count(), 1);
    QTest::mouseClick(&map, Qt::RightButton, {}, QPoint(335, 15));
    ASSERT_EQ(pop.count(), 1);
    EXPECT_EQ(pop.at(0), (QList<QVariant> { 5, 804, 19 }));
    EXPECT_EQ(click.count(), 1);
}

// The rack list: sixteen racks by name, only the first shown.
TEST(FXBContainerTest, SixteenRacksByName)
{
    FXBContainer body;
    EXPECT_EQ(body.size(), QSize(1138, 518));
    EXPECT_EQ(body.FXRack07()->objectName(), QStringLiteral("FXRack07"));
    EXPECT_EQ(body.FXRack07(), body.FXRack(7));
    EXPECT_TRUE(body.FXRack00()->isVisibleTo(&body));
    EXPECT_EQ(body.FXRack00()->geometry(), QRect(0, 0, 1000, 100));
    EXPECT_EQ(body.FXRack04()->y(), 412);
    for (int n = 1; n < 16; ++n)
        EXPECT_FALSE(body.FXRack(n)->isVisibleTo(&body)) << n;
    EXPECT_EQ(body.FXRack(16), nullptr);
    FXRackCon &rack = *body.FXRack00();
    rack.InitializeR();
    EXPECT_TRUE(rack.Initalized);
    EXPECT_TRUE(GuiState::FxPimgOK);  // the racks' shared background is built
}

// "Receiving": the step's text, closed by Escape or a click, which ends the operation.
TEST_F(FXSelectWindowTest, TransferWindowShowsTheStepAndCloses)
{
    VirtualMidiBackend::installWithInstrument();  // on line: off line nothing is asked for
    Vyx_MIDI_Declarations_Module::Reset_FIFO();
    ASSERT_TRUE(RecFX::ShowMe(0, 0, 0));
    RecFX *w = RecFX::Open();
    ASSERT_TRUE(w);
    EXPECT_EQ(w->Stat()->text(), QStringLiteral("Receiving"));
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Receiving"));
    ASSERT_TRUE(RecFX::ShowMe(110, 2, 0));
    EXPECT_EQ(RecFX::Open(), w);  // the same window
    EXPECT_EQ(w->Stat()->text(), QStringLiteral("Copying FX Box 3"));
    screenshot(*w, "recfx_copying");
    QTest::keyClick(w, Qt::Key_Escape);
    EXPECT_FALSE(New_FXModule::RecFX_ON);
    EXPECT_EQ(RecFX::Open(), nullptr);

    ASSERT_TRUE(RecFX::ShowMe(117, 34, 5));
    EXPECT_EQ(RecFX::Open()->Stat()->text(), QStringLiteral("Sending Box 6"));
    QTest::mouseClick(RecFX::Open()->Stat(), Qt::LeftButton);
    EXPECT_FALSE(New_FXModule::RecFX_ON);
    EXPECT_EQ(Vyx_MIDI_Declarations_Module::FIFO->RecType, 0);
}

// A chain the setup cannot take before its effects arrived: the user is told why, once, the setup
// keeps its chain and the selector goes on showing the chain clicked.
TEST_F(FXSelectWindowTest, AChainTheSetupCannotTakeIsToldOnce)
{
    RecordingUserInterface ui;
    Program_Banks_Module::VyxSET->DAT_F.clear();
    New_SetupModule::STP_PAR[0][3162] = 0;
    FXSelect::ShowMe(601, 0, 0, 0);
    FXSelectWindow &w = FXSelectW();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    QTest::mouseClick(w.FXGrid(), Qt::LeftButton, {}, rowAt(1));  // chain 30
    EXPECT_EQ(ui.messages,
        QStringList { QStringLiteral(
            "The setup's effects have not arrived from the instrument yet: the change was not made.") });
    EXPECT_EQ(New_SetupModule::STP_PAR[0][3162], 0);
    EXPECT_EQ(Declaration_Module::Cur_FXChain, 30);
    EXPECT_EQ(w.LCDfxc()->Caption[0], QStringLiteral("30   Air Chorus"));
}

// A layer's insert takes chains up to 2560, a program's insert up to 5120. A chain past the place's
// range is not written and nothing leaves the port, yet the window goes on showing it: its line,
// its boxes and the chain the usage view lists.
TEST_F(FXSelectWindowTest, AChainPastThePlacesRangeIsShownButNotWritten)
{
    VirtualMidiPeer &vyx = VirtualMidiBackend::installWithInstrument();
    RecordingUserInterface ui;
    VyxClass &store = *Vyx_Program_Setup_Module::VyxOBJ();
    store.FXXChain(2560).CopyFrom(chain("Top", { 301 }));
    store.FXXChain(2561).CopyFrom(chain("Beyond", { 307, 308 }));
    const auto held = [](qint64 context) {
        if (context == 504)
            return New_ProgramModule::LayerValue(0, 2, 277);
        ParamDomain *common = ParamDomain::Find(701);
        return common ? common->Value(ParamAt { .channel = 0 }, 84).value_or(-1) : -1;
    };
    // "Found:" lists 12, 30, 2560 and 2561.
    const struct
    {
        qint64 context;
        int row;
        qint64 chain;
        bool taken;
        const char *line, *firstBox, *refusal;
    } cases[] = {
        { 504, 2, 2560, true, "2560   Top", "RVRB", nullptr },
        { 504, 3, 2561, false, "2561   Beyond", "CHOR", "FX chain 2561 cannot be the layer's insert chain" },
        { 503, 3, 2561, true, "2561   Beyond", "CHOR", nullptr },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(QStringLiteral("%1 in %2").arg(c.chain).arg(c.context).toStdString());
        FXSelect::ShowMe(c.context, 0, 2, 0);
        FXSelectWindow &w = FXSelectW();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
        const qint64 before = held(c.context);
        ui.messages.clear();
        vyx.clearReceived();
        QTest::mouseClick(w.FXGrid(), Qt::LeftButton, {}, rowAt(c.row));
        QCoreApplication::processEvents();
        EXPECT_EQ(held(c.context), c.taken ? c.chain : before);
        EXPECT_EQ(vyx.received().isEmpty(), !c.taken);
        EXPECT_EQ(ui.messages, c.refusal ? QStringList { QLatin1String(c.refusal) } : QStringList {});
        EXPECT_EQ(w.LCDfxc()->Caption[0], QLatin1String(c.line));
        EXPECT_EQ(FXSelect::Cur_Obj, c.chain);
        EXPECT_EQ(Declaration_Module::Cur_FXChain, c.chain);
        EXPECT_TRUE(w.FXBX(0)->isVisible());
        EXPECT_EQ(w.FXBX(0)->mTypeCaption, QLatin1String(c.firstBox));
        w.close();
    }
}

// The transfer window keeps its own step while other refusals are told; a transfer asked for
// while another one runs is refused with a message and opens no window.
TEST_F(FXSelectWindowTest, TheTransferWindowKeepsItsStepAndAnotherReadIsWaitedFor)
{
    VirtualMidiBackend::installWithInstrument();  // on line: off line nothing is asked for
    RecordingUserInterface ui;
    Vyx_MIDI_Declarations_Module::Reset_FIFO();
    ASSERT_TRUE(RecFX::ShowMe(115, 4, 0));
    RecFX *w = RecFX::Open();
    ASSERT_TRUE(w);
    EXPECT_EQ(w->Stat()->text(), QStringLiteral("Requesting Box 5"));
    Refusals::Tell(QStringLiteral("Some other refusal"));
    EXPECT_EQ(w->Stat()->text(), QStringLiteral("Requesting Box 5"));
    EXPECT_EQ(ui.messages, QStringList { "Some other refusal" });
    w->close();
    EXPECT_FALSE(New_FXModule::RecFX_ON);

    // Asked for while another read runs, the boxes wait for it instead of being refused.
    ui.messages.clear();
    Vyx_MIDI_Declarations_Module::FIFO->RecType = 8;
    Vyx_MIDI_Declarations_Module::FIFO->FON = true;
    EXPECT_TRUE(RecFX::ShowMe(110, 2, 0));
    EXPECT_TRUE(ui.messages.isEmpty());
    EXPECT_EQ(RecFX::Open(), nullptr);
    Vyx_MIDI_Declarations_Module::Reset_FIFO();
}
