#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QScrollBar>
#include <QStackedWidget>
#include <QTest>

#include "LayerWindowsSession.h"
#include "app/MenuCommands.h"
#include "app/ViewRegistry.h"
#include "controls/WindowMenuBar.h"
#include "controls/Button_Class.h"
#include "controls/LEDClass.h"
#include "controls/PopupMenu.h"
#include "controls/ValuePopup.h"
#include "keymaps/KeyMSel.h"
#include "model/Program_Banks_Module.h"
#include "program/LRARR.h"
#include "program/LRMAKE.h"
#include "program/LayMixCell.h"
#include "program/LayerRoad.h"
#include "program/Layer_Module.h"
#include "program/ParameterLAYM.h"
#include "program/PrgCOMM.h"
#include "protocol/M_REC_SM.h"
#include "controls/SingleWindows.h"

namespace {

// The layer overview opened from the program-common window's hidden "Prog Wiz" button, over the
// program in channel 1's edit buffer of the instrument, and the matrix opened from it.
class LayerOverview : public LayerWindowsSession
{
protected:
    void SetUp() override
    {
        LayerWindowsSession::SetUp();
        if (IsSkipped())
            return;
        _ApplicationAddMenuHandlers();
    }
    void TearDown() override
    {
        if (WindowOpen<LRARRWindow>())
            LRARR().close();
        if (WindowOpen<LRMAKEWindow>())
            LRMAKE().close();
        settle();
        LayerWindowsSession::TearDown();
    }

    // The program-common window on a program of `layers` layers; its hidden button opens the
    // overview, whose receive has finished when this returns.
    LRMAKEWindow *openOverview(int layers)
    {
        programs->programs[1024] = SimProgramStore::factoryProgram(1024, layers);
        if (!goOnLine() || !selectProgram(0, 1024))
            return nullptr;
        EXPECT_TRUE(app->MenuCommand(QStringLiteral("PROGRAMEDITCommon")));
        PrgCOMMWindow *common = PrgCOMMOpen();
        if (!common)
            return nullptr;
        common->activateWindow();
        if (!QTest::qWaitForWindowActive(common) || !pumpUntil([this] { return requestsFor(0, 0) > 0; }))
            return nullptr;
        settle();
        Button_Class *wizard = common->ButC(12);
        EXPECT_NE(wizard, nullptr);
        if (!wizard)
            return nullptr;
        EXPECT_FALSE(wizard->isVisible());
        EXPECT_EQ(wizard->pos(), QPoint(947, -51));
        EXPECT_EQ(wizard->Caption, QStringLiteral("Prog Wiz"));
        emit wizard->Click();
        settle();
        if (!pumpUntil([] { return !M_REC_SM().isVisible(); }))
            return nullptr;
        settle();
        return OpenWindow<LRMAKEWindow>();
    }

    // The matrix from the overview's "Keymaps" (2) or "Control" (3) button.
    LRARRWindow *openMatrix(LRMAKEWindow &overview, int button)
    {
        QTest::mouseClick(overview.ButC(button), Qt::LeftButton);
        settle();
        return OpenWindow<LRARRWindow>();
    }

    qint64 level(int layer) const { return parameters->layerValue(0, layer, 76); }

    // A control's top in the window's contents, below its menu bar.
    static int windowTop(QWidget *w)
    {
        return w->mapTo(&WindowMenuBar::Contents(*w->window()), QPoint(0, 0)).y();
    }
};

}  // namespace

// The form, and one master move shifting every layer's Level from the snapshot: -10, 0, 20 and
// +6 give -4, 6, 24 (held at the top); back to 0 gives the levels again; a new showing starts
// at 0 from the levels the layers have then.
TEST_F(LayerOverview, MasterShiftsEveryLayerFromTheSnapshot)
{
    LRMAKEWindow *w = openOverview(3);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(WindowMenuBar::ContentsSize(*w), QSize(561, 505));
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Untitled"));
    const char *captions[] = { "Receive", "Write", "Keymaps", "Control" };
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(w->ButC(i)->Caption, QLatin1String(captions[i]));
    ParameterLAYM *master = w->ParLM(0);
    ASSERT_NE(master, nullptr);
    EXPECT_EQ(master->geometry(), QRect(4, 26, 132, 78));
    EXPECT_EQ(master->ValueLabWidth, 50);
    EXPECT_EQ(w->CCount, 2);

    const qint64 levels[] = { -10, 0, 20 };
    for (int j = 0; j < 3; ++j)
        LayerRoad::PutLayerValue(j, 76, levels[j]);
    settle();
    QTest::mouseClick(w->ButC(0), Qt::LeftButton);  // "Receive": the levels come back
    settle();
    for (int j = 0; j < 3; ++j)
        EXPECT_EQ(master->HSMem[size_t(j)], levels[j]);

    sim->received.clear();
    master->PutValue(6);
    settle();
    EXPECT_EQ(master->Value(), 6);
    EXPECT_EQ(
        (std::array<qint64, 3> { level(0), level(1), level(2) }), (std::array<qint64, 3> { -4, 6, 24 }));
    EXPECT_FALSE(sim->received.isEmpty());
    screenshot(*w, "layer_overview");

    master->PutValue(0);
    settle();
    EXPECT_EQ(
        (std::array<qint64, 3> { level(0), level(1), level(2) }), (std::array<qint64, 3> { -10, 0, 20 }));

    // A move, then one layer arriving: the next move starts every layer from the level it has.
    master->PutValue(6);
    settle();
    w->UpdateControls(1);
    master->PutValue(0);
    settle();
    EXPECT_EQ(
        (std::array<qint64, 3> { level(0), level(1), level(2) }), (std::array<qint64, 3> { -10, 0, 18 }));

    master->PutValue(-4);
    settle();
    w->ShowSelf(2);
    settle();
    EXPECT_EQ(master->Value(), 0);
    EXPECT_EQ(master->HSMemX, 0);
    EXPECT_EQ((std::array<qint64, 3> { master->HSMem[0], master->HSMem[1], master->HSMem[2] }),
        (std::array<qint64, 3> { -14, -4, 14 }));

    // Closing clears the flag; arriving layers no longer reach the window.
    w->close();
    settle();
    EXPECT_FALSE(WindowOpen<LRMAKEWindow>());
}

// "Control" shows the matrix on its controls page for Level: the form, rows 0-3 of a four-layer
// program, the value column's look and range rules.
TEST_F(LayerOverview, MatrixShowsOneParameterForEveryLayer)
{
    LRMAKEWindow *overview = openOverview(4);
    ASSERT_NE(overview, nullptr);
    LRARRWindow *m = openMatrix(*overview, 3);
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(WindowMenuBar::ContentsSize(*m), QSize(423, 746));
    EXPECT_EQ(m->PageP()->currentIndex(), LRARRWindow::kControlsPage);
    EXPECT_EQ(m->ButC(0)->Caption, QStringLiteral("Keymaps"));
    EXPECT_EQ(m->ButC(1)->Caption, QStringLiteral("Level"));
    EXPECT_EQ(m->PARANO, 76);
    EXPECT_EQ(m->LabP()->Value(), 76);
    EXPECT_EQ(m->ST()->text(), QStringLiteral("0"));
    for (int n : { 0, 1, 2, 31 }) {
        SCOPED_TRACE(n);
        EXPECT_EQ(windowTop(m->ParV(n)), 35 + 20 * n);
        EXPECT_EQ(windowTop(m->ParK1(n)), 56 + 26 * n);
        EXPECT_EQ(windowTop(m->ParK2(n)), 56 + 26 * n);
        EXPECT_EQ(windowTop(m->MuteL(n)), 64 + 26 * n);
        EXPECT_EQ(windowTop(m->SoloL(n)), 64 + 26 * n);
    }
    for (int n = 0; n < 4; ++n)
        EXPECT_TRUE(m->ParV(n)->isVisible()) << n;
    EXPECT_FALSE(m->ParV(4)->isVisible());
    EXPECT_EQ(m->ParV(0)->CntType, 5);
    EXPECT_EQ(m->ParV(0)->ValueLabWidth, 50);
    EXPECT_EQ(m->ParV(2)->Value(), parameters->layerValue(0, 2, 76));
    screenshot(*m, "layer_matrix_controls");

    // A row's value pop-up opens on its control, whose place is the window's (its page stands 24
    // down the window): Left 170 + 90 - 50, Top 35 + 2 x 20.
    m->ParV(2)->PopCnt(*m);
    ValuePopup &popup = ValuePopup::CntCnt();
    ASSERT_TRUE(popup.isVisible());
    EXPECT_EQ(popup.geometry().topLeft(), WindowMenuBar::ContentsOnScreen(*m) + QPoint(210, 75));
    popup.hide();

    // Layer FX Mode 3 on layer 2: its own FX settings and "Use FX From Layer" show, the sends do not.
    VyxProgClass &buffer = *Program_Banks_Module::VyxEDIT[0];
    buffer.LAY_X[1].SetValue(280, 3);
    for (const auto &[param, shown] : { std::pair { 277, true }, { 281, true }, { 278, false } }) {
        m->SetParamet(param);
        EXPECT_EQ(m->ParV(1)->isVisible(), shown) << param;
    }

    // Timbre Shift 10 ranges the layer's XPose -118..137.
    LayerRoad::PutLayerValue(3, 7, 10);
    settle();
    EXPECT_EQ(parameters->layerValue(0, 3, 7), 10);
    m->SetParamet(2);
    EXPECT_EQ(m->ParV(3)->Min, -118);
    EXPECT_EQ(m->ParV(3)->Max, 137);
    EXPECT_EQ(m->ButC(1)->Caption, QStringLiteral("Level")) << "SetParamet alone leaves the caption";

    // Alg Alt Input is never sent: the row keeps showing what the layer holds.
    m->SetParamet(301);
    const qint64 held = m->ParV(0)->Value();
    sim->received.clear();
    m->ParV(0)->PutValue(held == 0 ? 1 : 0);
    settle();
    EXPECT_EQ(m->ParV(0)->Value(), held);
    EXPECT_TRUE(sim->received.isEmpty());

    // A group move in the overview shows in the matrix's Level rows.
    m->ShowMe(3, 76);
    overview->ParLM(0)->PutValue(2);
    settle();
    for (int n = 0; n < 4; ++n)
        EXPECT_EQ(m->ParV(n)->Value(), parameters->layerValue(0, n, 76)) << n;
}

// The key-map page: key map 2 of row 0 only for a stereo layer, of every other shown row
// whatever its stereo switch; solo exclusive and sent, mute lights kept, rows past the window's
// edge out of sight (the window does not scroll).
TEST_F(LayerOverview, KeyMapPageSolosMutesAndKeepsItsRows)
{
    LRMAKEWindow *overview = openOverview(4);
    ASSERT_NE(overview, nullptr);
    VyxProgClass &buffer = *Program_Banks_Module::VyxEDIT[0];
    buffer.LAY_X[1].SetValue(6, 1);
    buffer.LAY_X[0].SetValue(6, 0);
    buffer.LAY_X[2].SetValue(6, 0);
    LRARRWindow *m = openMatrix(*overview, 2);
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->PageP()->currentIndex(), LRARRWindow::kKeyMapsPage);
    EXPECT_FALSE(m->ParK2(0)->isVisible());
    EXPECT_TRUE(m->ParK2(1)->isVisible());
    EXPECT_TRUE(m->ParK2(2)->isVisible());
    EXPECT_FALSE(m->ParK1(4)->isVisible());
    EXPECT_FALSE(m->ParK2(4)->isVisible());
    for (int n : { 0, 2 }) {
        EXPECT_EQ(m->ParK1(n)->Max, 999) << n;
        EXPECT_EQ(m->ParK2(n)->Max, 999) << n;
    }

    sim->received.clear();
    QTest::mouseClick(m->SoloL(3), Qt::LeftButton);
    QTest::mouseClick(m->SoloL(2), Qt::LeftButton);
    settle();
    for (int n = 0; n < 4; ++n)
        EXPECT_EQ(m->SoloL(n)->Value, n == 2 ? 1 : 0) << n;
    const QList<QByteArray> solos = commands(0x22);
    ASSERT_FALSE(solos.isEmpty());
    EXPECT_EQ(solos.last().toHex(' ').toUpper(), QByteArray("F0 07 0F 00 22 00 02 01 F7"));

    QTest::mouseClick(m->MuteL(3), Qt::LeftButton);
    settle();
    m->MuteL(3)->SetValue(0);
    m->ShowMe(3, 76);
    EXPECT_EQ(m->MuteL(3)->Value, 1) << "the mute state is kept where mute is sent";
    screenshot(*m, "layer_matrix_keymaps");

    // Showing every row: rows 0-25 inside the window, row 26 cut at its bottom edge, the rest
    // below it; nothing scrolls.
    m->ShowMe(31, 76);
    EXPECT_TRUE(m->findChildren<QScrollBar *>().isEmpty());
    EXPECT_EQ(windowTop(m->ParK1(25)) + m->ParK1(25)->height(), 730);
    EXPECT_EQ(windowTop(m->ParK1(26)), 732);
    EXPECT_GE(windowTop(m->ParK1(27)), WindowMenuBar::ContentsSize(*m).height());
}

// Keys: the arrows step the control the pointer entered last, Enter without one does nothing,
// Escape closes.
TEST_F(LayerOverview, MatrixKeysStepTheTargetAndEscapeCloses)
{
    LRMAKEWindow *overview = openOverview(4);
    ASSERT_NE(overview, nullptr);
    LRARRWindow *m = openMatrix(*overview, 2);
    ASSERT_NE(m, nullptr);
    m->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(m));

    EXPECT_EQ(m->ActCnt, 0);
    int menus = 0;
    PopupMenu::Runner = [&](QMenu &, const QPoint &) -> QAction * {
        ++menus;
        return nullptr;
    };
    QTest::keyClick(m, Qt::Key_Return);
    settle();
    PopupMenu::Runner = nullptr;
    EXPECT_EQ(menus, 0);
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
    EXPECT_TRUE(WindowOpen<LRARRWindow>());

    const qint64 before = m->ParK1(2)->Value();
    m->ActCnt = 102;
    QTest::keyClick(m, Qt::Key_Right);
    settle();
    EXPECT_EQ(m->ParK1(2)->Value(), before + 1);
    EXPECT_EQ(parameters->layerValue(0, 2, 0), before + 1);

    QTest::keyClick(m, Qt::Key_Escape);
    settle();
    EXPECT_FALSE(WindowOpen<LRARRWindow>());
    EXPECT_EQ(ViewRegistry::Find<Layer_Module::LayerMatrixView>(), nullptr);
}

// The chooser's menu makes its choice the column's parameter and names it in ST; the arrow keys
// on the chooser change the column only. A row's value menu applies to its own layer (LFO 2 Shape
// only while the globals are off) and the row shows what the layer then holds; a key map's box
// opens the key-map selector for its layer; an on/off box toggles.
TEST_F(LayerOverview, MatrixMenusChooseTheColumnAndTheRowValues)
{
    LRMAKEWindow *overview = openOverview(3);
    ASSERT_NE(overview, nullptr);
    LRARRWindow *m = openMatrix(*overview, 3);
    ASSERT_NE(m, nullptr);

    const std::function<QAction *(QMenu &, qint64)> find = [&](QMenu &menu, qint64 tag) -> QAction * {
        for (QAction *a : menu.actions()) {
            if (a->menu()) {
                if (QAction *inner = find(*a->menu(), tag))
                    return inner;
            } else if (!a->isSeparator() && a->data().toLongLong() == tag) {
                return a;
            }
        }
        return nullptr;
    };
    PopupMenu::Runner = [&](QMenu &menu, const QPoint &) { return find(menu, 79); };
    emit m->LabP()->ShowMenu();
    settle();
    PopupMenu::Runner = nullptr;
    EXPECT_EQ(m->PARANO, 79);
    EXPECT_EQ(m->ST()->text(), QStringLiteral("79"));
    EXPECT_EQ(m->ParV(2)->ParamType, 79);
    EXPECT_EQ(m->ParV(2)->Value(), parameters->layerValue(0, 2, 79));

    m->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(m));
    m->ActCnt = 400;
    QTest::keyClick(m, Qt::Key_Up);
    settle();
    EXPECT_EQ(m->PARANO, 80);
    EXPECT_EQ(m->ParV(0)->ParamType, 80);
    EXPECT_EQ(m->ST()->text(), QStringLiteral("79"));

    m->SetParamet(104);
    const qint64 before = parameters->layerValue(0, 2, 104);
    qint64 offered = before;
    int shown = 0;
    PopupMenu::Runner = pickOtherThan(before, offered, shown);
    Program_Banks_Module::VyxEDIT[0]->GlobalsON = true;
    emit m->ParV(2)->ShowMenu();
    settle();
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(parameters->layerValue(0, 2, 104), before);
    EXPECT_EQ(m->ParV(2)->Value(), before);
    Program_Banks_Module::VyxEDIT[0]->GlobalsON = false;
    emit m->ParV(2)->ShowMenu();
    settle();
    PopupMenu::Runner = nullptr;
    ASSERT_NE(offered, before);
    EXPECT_EQ(parameters->layerValue(0, 2, 104), offered);
    EXPECT_EQ(m->ParV(2)->Value(), offered);

    // An on/off parameter's box toggles at once, and the row shows the new state.
    m->SetParamet(5);
    const qint64 trigger = m->ParV(1)->Value();
    sim->received.clear();
    emit m->ParV(1)->ShowMenu();
    settle();
    EXPECT_EQ(LayerRoad::StoredValue(1, 5), trigger == 0 ? 1 : 0);
    EXPECT_FALSE(sim->received.isEmpty());
    EXPECT_EQ(m->ParV(1)->Value(), trigger == 0 ? 1 : 0);

    struct Opened
    {
        qint64 layer = -1, slot = -1;
        bool organ = true;
    } opened;
    KeyMSel::ShowMe = [&](qint64 layer, bool organ, qint64 slot, qint64, qint64, qint64) {
        opened = { layer, slot, organ };
    };
    emit m->ParK1(1)->ShowMenu();
    KeyMSel::ShowMe = nullptr;
    EXPECT_EQ(opened.layer, 1);
    EXPECT_EQ(opened.slot, 0);
    EXPECT_FALSE(opened.organ);
}

// The Key Map columns: a row's value menu offers the key maps 0-999, one entry each, and a chosen
// key map reaches the layer, 999 included (no dismissed menu).
TEST_F(LayerOverview, MatrixKeyMapMenuOffersEveryKeyMapTheBoxTakes)
{
    LRMAKEWindow *overview = openOverview(3);
    ASSERT_NE(overview, nullptr);
    LRARRWindow *m = openMatrix(*overview, 3);
    ASSERT_NE(m, nullptr);
    for (const qint64 param : { 0, 1 }) {
        for (const qint64 pick : { 12, 999 }) {
            SCOPED_TRACE(testing::Message() << "parameter " << param << ", key map " << pick);
            m->SetParamet(param);
            settle();
            ASSERT_EQ(m->ParV(2)->ParamType, param);
            QList<qint64> offered;
            PopupMenu::Runner = [&](QMenu &menu, const QPoint &) -> QAction * {
                QAction *chosen = nullptr;
                for (QAction *a : menu.actions()) {
                    offered << a->data().toLongLong();
                    if (a->data().toLongLong() == pick)
                        chosen = a;
                }
                return chosen;
            };
            emit m->ParV(2)->ShowMenu();
            settle();
            PopupMenu::Runner = nullptr;
            ASSERT_EQ(offered.size(), 1000);
            EXPECT_EQ(offered.first(), 0);
            EXPECT_EQ(offered.last(), 999);
            EXPECT_EQ(offered.last(), m->ParV(2)->Max);
            EXPECT_TRUE(pumpUntil([&] { return parameters->layerValue(0, 2, int(param)) == pick; }, 3000));
            EXPECT_EQ(LayerRoad::StoredValue(2, param), pick);
            EXPECT_EQ(m->ParV(2)->Value(), pick);
        }
    }
}

// A layer shown for an organ program leaves the matrix rows alone; the same layer of a normal
// program reaches its row.
TEST_F(LayerOverview, AnOrganProgramsLayerLeavesTheMatrixAlone)
{
    LRMAKEWindow *overview = openOverview(3);
    ASSERT_NE(overview, nullptr);
    LRARRWindow *m = openMatrix(*overview, 2);
    ASSERT_NE(m, nullptr);
    VyxProgClass &b = *Program_Banks_Module::VyxEDIT[0];
    const qint64 shown = m->ParK1(1)->Value();
    const qint64 other = shown == 7 ? 8 : 7;
    b.LAY_X[1].SetValue(0, other);
    b.Qrnon = true;
    b.Display_Layer(0, 1);
    EXPECT_EQ(m->ParK1(1)->Value(), shown);
    b.Qrnon = false;
    b.Display_Layer(0, 1);
    EXPECT_EQ(m->ParK1(1)->Value(), other);
}
