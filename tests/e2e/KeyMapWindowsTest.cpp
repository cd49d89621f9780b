#include <QAction>
#include <QApplication>
#include <QDir>
#include <QMenu>
#include <QMouseEvent>
#include <QTest>

#include "EditorSession.h"
#include "WindowWalk.h"
#include "app/Declaration_Module.h"
#include "app/MenuCommands.h"
#include "controls/Button_Class.h"
#include "controls/GuiState.h"
#include "controls/PopupMenu.h"
#include "controls/SamplesGrid.h"
#include "keymaps/KeyMSelWindow.h"
#include "keymaps/KeyZoneClass.h"
#include "model/VyxClass.h"
#include "model/Vyx_Program_Setup_Module.h"
#include "objects/ObjectSelect_Module.h"
#include "params/ProgramControlTables.h"
#include "program/KeyZones.h"
#include "program/LAYR.h"
#include "program/LayerSumCon.h"
#include "program/PrgCOMM.h"
#include "controls/SingleWindows.h"
#include "Screenshots.h"

namespace {

void screenshot(QWidget &w, const char *name)
{
    QDir().mkpath(ScreenshotDir());
    w.grab().save((ScreenshotDir() + QStringLiteral("/%1.png")).arg(QLatin1String(name)));
}

QByteArray keyMap(const char *name)
{
    QByteArray b(40, '\0');
    const QByteArray n(name);
    b.replace(0, n.size(), n);
    for (int i = 20; i < b.size(); ++i)
        b[i] = char(i);
    return b;
}

QAction *withData(QMenu &menu, qint64 value)
{
    for (QAction *a : menu.actions())
        if (!a->menu() && a->data().toLongLong() == value)
            return a;
    return nullptr;
}

// A program of four layers in channel 1's edit buffer, a few key maps in the editor's store.
class KeyMapWindows : public EditorSession
{
protected:
    void SetUp() override
    {
        EditorSession::SetUp();
        if (IsSkipped())
            return;
        _ApplicationAddMenuHandlers();
        programs->programs[1024] = SimProgramStore::factoryProgram(1024, 4);
        Declaration_Module::CUR_CHANNEL = 0;
        Declaration_Module::CUR_LAYER = 0;
        GuiState::Double_Click_ON = false;
    }
    void TearDown() override
    {
        PopupMenu::Runner = nullptr;
        EditorSession::TearDown();
    }
    static QPoint rowAt(qint64 row) { return QPoint(60, int(20 + 18 * row + 9)); }
};

}  // namespace

// The key-map selector opened from the layer window's "Key Map 1" field, as a musician opens it: a
// press on a row sends layer parameter 0 of that layer with the ID, the arrow keys send each row
// reached, a double click sends and hides; a paste from the row menu stores and sends the key map,
// the window sends it once more, and the layer takes it.
TEST_F(KeyMapWindows, SelectorAppliesAndPastesOnTheInstrument)
{
    ASSERT_TRUE(goOnLine());
    ASSERT_TRUE(selectProgram(0, 1024));
    VyxClass &store = *Vyx_Program_Setup_Module::VyxOBJ();
    store.KeyMap(1).CopyFrom(keyMap("Grand"));
    store.KeyMap(2).CopyFrom(keyMap("Bright"));
    store.KeyMap(5).CopyFrom(keyMap("Soft"));

    // Layer 3 in the layer window, and its "Key Map 1" field clicked where its chooser opens.
    Declaration_Module::CUR_LAYER = 2;
    ASSERT_TRUE(app->MenuCommand(QStringLiteral("PROGRAMEDITLayer")));
    LAYRWindow *layer = LAYROpen();
    ASSERT_NE(layer, nullptr);
    settle();
    ASSERT_TRUE(WindowWalk::clickField(*layer, 0));
    KeyMSelWindow &w = KeyMSelW();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Layer: 3 Keymap: 1"));
    SamplesGrid &g = *w.SampleG();
    ASSERT_EQ(g.Rows, 3);

    QTest::mouseClick(&g, Qt::LeftButton, {}, rowAt(1));
    ASSERT_TRUE(pumpUntil([this] { return parameters->layerValue(0, 2, 0) == 2; }));
    QTest::keyClick(&g, Qt::Key_Down);
    ASSERT_TRUE(pumpUntil([this] { return parameters->layerValue(0, 2, 0) == 5; }));
    QTest::keyClick(&g, Qt::Key_Up);
    ASSERT_TRUE(pumpUntil([this] { return parameters->layerValue(0, 2, 0) == 2; }));
    screenshot(w, "keymap_selector_piano");

    // Copy "Grand", paste it over "Soft": key map 5 is stored twice, one whole transfer after the
    // other, and layer 3 takes it.
    PopupMenu::Runner = [](QMenu &m, const QPoint &) { return withData(m, ObjectSelect_Module::kCopy); };
    QTest::mouseClick(&g, Qt::RightButton, {}, rowAt(0));
    PopupMenu::Runner = [](QMenu &m, const QPoint &) { return withData(m, ObjectSelect_Module::kPaste); };
    QTest::mouseClick(&g, Qt::RightButton, {}, rowAt(2));
    ASSERT_TRUE(pumpUntil([this] { return parameters->layerValue(0, 2, 0) == 5; }));
    ASSERT_TRUE(pumpUntil([this] { return objectWrites->saves.value({ 133, 5 }) >= 2; }));
    settle();
    EXPECT_EQ(objectWrites->saves.value({ 133, 5 }), 2);
    EXPECT_EQ(SimObjectWrites::Commands(sim->received, 133, 5), QStringLiteral("06 01 21 06 01 21"));
    const QByteArray grand = keyMap("Grand").mid(20);  // after its name
    EXPECT_EQ(objectWrites->savedBodies.value({ 133, 5 }), (QList<QByteArray> { grand, grand }));
    ASSERT_TRUE(pumpUntil([&g] { return g.Cell(2, 1) == QStringLiteral("Grand"); }));

    // A double click on the first row applies it and hides the window.
    GuiState::Double_Click_ON = false;
    QTest::mousePress(&g, Qt::LeftButton, {}, rowAt(0));
    QTest::mouseRelease(&g, Qt::LeftButton, {}, rowAt(0));
    QTest::mousePress(&g, Qt::LeftButton, {}, rowAt(0));
    ASSERT_TRUE(pumpUntil([this] { return parameters->layerValue(0, 2, 0) == 1; }));
    EXPECT_FALSE(w.isVisible());
    EXPECT_TRUE(WindowOpen<KeyMSelWindow>());
}

// "K-Zones" of the program-common window: one row per layer in a 631 × (17N + 88) window; a
// dragged high key is sent as layer parameter 107 of that layer.
TEST_F(KeyMapWindows, KeyZonesShowAndSendTheLayersRanges)
{
    ASSERT_TRUE(goOnLine());
    ASSERT_TRUE(selectProgram(0, 1024));
    ASSERT_TRUE(app->MenuCommand(QStringLiteral("PROGRAMEDITCommon")));
    PrgCOMMWindow *common = PrgCOMMOpen();
    ASSERT_NE(common, nullptr);
    settle();
    QTest::mouseClick(common->ButC(7), Qt::LeftButton);
    KeyZonesWindow &z = KeyZones();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&z));
    EXPECT_TRUE(WindowOpen<KeyZonesWindow>());
    EXPECT_EQ(z.windowTitle(), QStringLiteral("Key Zones"));
    EXPECT_EQ(z.CCount, 4);
    EXPECT_EQ(z.size(), QSize(631, 17 * 4 + 88));
    EXPECT_EQ(z.ExitC()->y(), z.KeyZ()->height() + 14);

    KeyZoneClass &k = *z.KeyZ();
    k.SetValueLR(1, 72, 60);
    const int y = 40 + 17 + 8;
    QTest::mousePress(&k, Qt::LeftButton, {}, QPoint(int(KeyZoneClass::GetPos(72) + 36), y));
    QMouseEvent to(QEvent::MouseMove, QPointF(KeyZoneClass::GetPos(84) + 36, y),
        QPointF(k.mapToGlobal(QPoint(int(KeyZoneClass::GetPos(84) + 36), y))), Qt::NoButton, Qt::LeftButton,
        Qt::NoModifier);
    QApplication::sendEvent(&k, &to);
    QTest::mouseRelease(&k, Qt::LeftButton, {}, QPoint(int(KeyZoneClass::GetPos(84) + 36), y));
    ASSERT_TRUE(pumpUntil([this] { return parameters->layerValue(0, 1, 107) == 84; }));
    screenshot(z, "key_zones");

    // A program of 32 layers, the button pressed again: 32 rows in 631 × 632.
    programs->programs[1025] = SimProgramStore::factoryProgram(1025, 32);
    ASSERT_TRUE(selectProgram(0, 1025));
    settle();
    ASSERT_TRUE(pumpUntil([common] { return common->LSUM()->L_Count == 31; }));
    QTest::mouseClick(common->ButC(7), Qt::LeftButton);
    EXPECT_EQ(z.CCount, 32);
    EXPECT_EQ(z.size(), QSize(631, 632));
    screenshot(z, "key_zones_32");

    // The program-common window takes it along when it closes.
    common->close();
    settle();
    EXPECT_FALSE(WindowOpen<KeyZonesWindow>());
}
