#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

#include "../program/LayerPageFixture.h"
#include "UserResize.h"
#include "app/Declaration_Module.h"
#include "app/Notify.h"
#include "controls/Button_Class.h"
#include "controls/GuiState.h"
#include "controls/SamplesGrid.h"
#include "keymaps/KeyMSelWindow.h"
#include "model/VyxClass.h"
#include "model/Vyx_Program_Setup_Module.h"
#include "objects/LibControl.h"
#include "program/LayerDomain.h"
#include "protocol/ClockWin.h"
#include "controls/SingleWindows.h"
#include "Screenshots.h"

using namespace New_ProgramModule;

namespace {

QByteArray image(const char *name)
{
    QByteArray b(22, '\0');
    const QByteArray n(name);
    b.replace(0, n.size(), n);
    return b;
}

// The selector over the real layer control table, with a few named key maps in the store.
class KeyMSelTest : public LayerPageFixture
{
protected:
    void SetUp() override
    {
        LayerPageFixture::SetUp();
        GuiState::Double_Click_ON = false;
        VyxClass &store = *Vyx_Program_Setup_Module::VyxOBJ();
        store.KeyMap(1).CopyFrom(image("Grand"));
        store.KeyMap(3).CopyFrom(image("Upright"));
        store.KeyMap(66).CopyFrom(image("Clav B"));
        store.KeyMap(830).CopyFrom(image("Clav Dist"));
        store.KeyMap(41).CopyFrom(image("My Map"));
        store.KeyMap(2561).CopyFrom(image("Far Map"));
    }
    void TearDown() override
    {
        if (WindowOpen<KeyMSelWindow>())
            KeyMSelW().close();
        QApplication::processEvents();
        LayerPageFixture::TearDown();
    }

    static QStringList rows(const SamplesGrid &g)
    {
        QStringList r;
        for (qint64 i = 0; i < g.Rows; ++i)
            r << g.Cell(i, 0) + QLatin1Char(' ') + g.Cell(i, 1);
        return r;
    }
    static QPoint rowAt(qint64 row) { return QPoint(60, int(20 + 18 * row + 9)); }
    static void screenshot(QWidget &w, const char *name)
    {
        QDir().mkpath(ScreenshotDir());
        w.grab().save((ScreenshotDir() + QStringLiteral("/%1.png")).arg(QLatin1String(name)));
    }
};

}  // namespace

// The form: size limits, the status line and title for layer 2's first key map, the hidden
// library panel, "User" shown once open, the tooltip of "Other...", a list of whole rows.
TEST_F(KeyMSelTest, OpensOnPianoWithItsStatus)
{
    KeyMSelWindow &w = KeyMSelW();
    EXPECT_TRUE(WindowOpen<KeyMSelWindow>());
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Keymap Select"));
    w.ShowMe(2, false, 0, 5, 0, 0);
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Layer: 3 Keymap: 1"));
    EXPECT_EQ(w.Stat()->text(), QStringLiteral("Layer: 3 Keymap: 1"));
    EXPECT_EQ(w.Stat()->geometry(), QRect(236, 3, 511, 20));
    EXPECT_EQ(w.size(), QSize(674, 420));
    EXPECT_EQ(w.minimumSize(), QSize(674, 420));
    EXPECT_EQ(w.maximumWidth(), 690);
    // Opened at the form's height: only a resize lays the list out in whole rows.
    EXPECT_EQ(w.SampleG()->height(), 378);
    w.resize(680, 500);
    EXPECT_EQ(w.SampleG()->height(), (500 - 49) / 18 * 18 + 20);
    w.resize(674, 420);
    EXPECT_TRUE(w.ButC(28)->isVisible());
    EXPECT_EQ(w.ButC(30)->toolTip(), QStringLiteral("Keymaps ID# 2561 and up"));
    EXPECT_EQ(w.ButC(21)->Caption, QStringLiteral("String Sections - Full, Single Inst."));
    EXPECT_FALSE(w.LibC()->isVisible());
    EXPECT_EQ(w.SampleG()->Heading, QStringLiteral("Piano"));
    EXPECT_EQ(rows(*w.SampleG()), (QStringList { "1 Grand", "3 Upright" }));
    EXPECT_EQ(w.SampleG()->ListIndex(), -1);

    // The library panel covers the window; its button stays above it and closes it again.
    QTest::mouseClick(w.ButLib(), Qt::LeftButton);
    EXPECT_TRUE(w.LibC()->isVisible());
    EXPECT_FALSE(w.KMSelect()->isVisible());
    EXPECT_EQ(w.ButLib()->Caption, QStringLiteral("Close"));
    EXPECT_EQ(w.LibC()->Kind(), 133);
    QTest::mouseClick(w.ButLib(), Qt::LeftButton);
    EXPECT_FALSE(w.LibC()->isVisible());
    EXPECT_TRUE(w.KMSelect()->isVisible());
    EXPECT_EQ(w.ButLib()->Caption, QStringLiteral("MANAGER"));
    EXPECT_EQ(w.ButLib()->TextColor, QColor(0xEE, 0xC6, 0x8A));
}

// Each category button lists its key maps by the text on it, named ones only, in list order.
// While the user drags the window's edge the list keeps its height; when the drag ends it takes
// whole rows of the new height.
TEST_F(KeyMSelTest, WhileTheUserDragsTheListWaitsForTheEndOfTheDrag)
{
    KeyMSelWindow &w = KeyMSelW();
    w.ShowMe(2, false, 0, 5, 0, 0);
    UserResize::Step(w, { 676, 460 });
    UserResize::Step(w, { 680, 500 });
    ASSERT_EQ(w.size(), QSize(680, 500));
    EXPECT_EQ(w.SampleG()->height(), 378);
    UserResize::End(w);
    EXPECT_EQ(w.SampleG()->height(), (500 - 49) / 18 * 18 + 20);
}

TEST_F(KeyMSelTest, CategoriesListTheirKeyMaps)
{
    KeyMSelWindow &w = KeyMSelW();
    struct Case
    {
        int button;
        QStringList rows;
    };
    const Case cases[] = {
        { 2, { "66 Clav B", "830 Clav Dist" } },
        { 26, { "999 Silence" } },
        { 28, { "41 My Map" } },
        { 30, { "2561 Far Map" } },
        { 29, { "1 Grand", "3 Upright", "41 My Map", "66 Clav B", "830 Clav Dist", "2561 Far Map" } },
    };
    for (const Case &c : cases) {
        QTest::mouseClick(w.ButC(c.button), Qt::LeftButton);
        EXPECT_EQ(rows(*w.SampleG()), c.rows) << c.button;
        EXPECT_EQ(w.SampleG()->Heading, w.ButC(c.button)->Caption);
    }
    QTest::mouseClick(w.ButC(27), Qt::LeftButton);  // "All"
    ASSERT_EQ(w.SampleG()->Rows, 5120);
    EXPECT_EQ(w.SampleG()->Cell(1, 0), QStringLiteral("2"));
    EXPECT_EQ(w.SampleG()->Cell(1, 1), QString());
    EXPECT_EQ(w.SampleG()->Cell(5119, 0), QStringLiteral("5120"));
}

// Key maps that change in the store while the window is open show in the category it lists: a
// row never names a key map that is gone or replaced, so a click picks what the row says.
TEST_F(KeyMSelTest, StoreChangesRefillTheShownCategory)
{
    KeyMSelWindow &w = KeyMSelW();
    QTest::mouseClick(w.ButC(2), Qt::LeftButton);
    ASSERT_EQ(rows(*w.SampleG()), (QStringList { "66 Clav B", "830 Clav Dist" }));
    VyxClass &store = *Vyx_Program_Setup_Module::VyxOBJ();
    store.KeyMap(66).CopyFrom(QByteArray());
    emit NOTIFY().storeObjectChanged(133, 66);
    store.KeyMap(830).CopyFrom(image("Clav New"));
    emit NOTIFY().storeObjectsChanged(133, 830, 830);
    QApplication::processEvents();
    EXPECT_EQ(rows(*w.SampleG()), QStringList { "830 Clav New" });
    EXPECT_EQ(w.SampleG()->Heading, w.ButC(2)->Caption);
    store.KeyMap(66).CopyFrom(image("Clav C"));
    emit NOTIFY().storeKindReloaded(133);
    QApplication::processEvents();
    EXPECT_EQ(rows(*w.SampleG()), (QStringList { "66 Clav C", "830 Clav New" }));
}

// A press on a row applies its key map to the layer at once, on the channel current then; the
// arrow keys apply each row reached; a double click applies and hides; a contextual press applies
// its row before the row's menu opens.
TEST_F(KeyMSelTest, RowsApplyTheirKeyMapAtOnce)
{
    Program_Banks_Module::VyxEDIT[3]->ProgramLayerNo = 4;
    KeyMSelWindow &w = KeyMSelW();
    w.ShowMe(1, false, 0, 0, 0, 0);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    SamplesGrid &g = *w.SampleG();
    Declaration_Module::CUR_CHANNEL = 3;
    QTest::mouseClick(&g, Qt::LeftButton, {}, rowAt(1));
    EXPECT_EQ(LayerValue(3, 1, 0), 3);
    EXPECT_EQ(LayerValue(0, 1, 0), 0);
    Declaration_Module::CUR_CHANNEL = 0;
    QTest::keyClick(&g, Qt::Key_Up);
    EXPECT_EQ(LayerValue(0, 1, 0), 1);
    QTest::keyClick(&g, Qt::Key_Up);  // off the list: nothing
    EXPECT_EQ(g.ListIndex(), 0);

    // The contextual press applies the row and opens its menu, answered with nothing here.
    w.ShowMe(1, false, 1, 0, 0, 0);
    QSignalSpy pops(&g, &SamplesGrid::Pop);
    PopupMenu::Runner = [](QMenu &, const QPoint &) -> QAction * { return nullptr; };
    QTest::mouseClick(&g, Qt::RightButton, {}, rowAt(1));
    EXPECT_EQ(pops.count(), 1);
    EXPECT_EQ(g.ListIndex(), 1);
    EXPECT_EQ(LayerValue(0, 1, 1), 3);  // row 1 is key map 3

    // Two presses at one pixel while the window is open: applied, then hidden.
    GuiState::Double_Click_ON = false;
    QTest::mousePress(&g, Qt::LeftButton, {}, rowAt(0));
    EXPECT_TRUE(ClockWin().TW_Cancel_DnlCick().isActive());
    EXPECT_EQ(ClockWin().TW_Cancel_DnlCick().interval(), 500);
    EXPECT_EQ(LayerValue(0, 1, 1), 1);
    QTest::mousePress(&g, Qt::LeftButton, {}, rowAt(0));
    EXPECT_FALSE(w.isVisible());
    EXPECT_TRUE(WindowOpen<KeyMSelWindow>());  // hidden, not closed

    // After the window ran out a second press there is no double click.
    w.ShowMe(1, false, 1, 0, 0, 0);
    QTest::mousePress(&g, Qt::LeftButton, {}, rowAt(1));
    ClockWin().TW_Cancel_DnlCick_Action();
    QTest::mousePress(&g, Qt::LeftButton, {}, rowAt(1));
    EXPECT_TRUE(w.isVisible());
    screenshot(w, "keymap_selector");

    // Close ends the window; the next one opens on "Piano" again.
    QTest::mouseClick(w.ButC(2), Qt::LeftButton);
    QTest::mouseClick(w.ExitB(), Qt::LeftButton);
    QApplication::processEvents();
    EXPECT_FALSE(WindowOpen<KeyMSelWindow>());
    EXPECT_EQ(KeyMSelW().SampleG()->Heading, QStringLiteral("Piano"));
}
