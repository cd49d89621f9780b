#include <QAction>
#include <QDir>
#include <QMenu>
#include <QSignalSpy>
#include <gtest/gtest.h>

#include "LayerPageFixture.h"
#include "algorithm/AlgBank.h"
#include "algorithm/Alg_Fun_Module.h"
#include "app/Declaration_Module.h"
#include "app/Diagnostics.h"
#include "app/Notify.h"
#include "app/ViewRegistry.h"
#include "controls/PopupMenu.h"
#include "controls/Visual_Par_Module.h"
#include "keymaps/KeyMSel.h"
#include "keymaps/KeyMSelWindow.h"
#include "model/Program_Banks_Module.h"
#include "model/Vyx_Program_Setup_Module.h"
#include "params/ParamDomain.h"
#include "params/ParamPageCanvas.h"
#include "params/ProgramControlTables.h"
#include "program/LayerDomainHandler.h"
#include "program/LayerPageTables.h"
#include "program/LayerDomain.h"
#include "Screenshots.h"

using namespace New_ProgramModule;

namespace {

// The real layer control table and the layer handler over a fresh model; a recording layer
// window; menus answered by the test.
class LayerControls : public LayerPageFixture
{
protected:
    // Menus pick the item with this value, or none (nothing chosen); the texts offered are kept.
    void answerMenus(std::optional<qint64> pick)
    {
        PopupMenu::Runner = [this, pick](QMenu &menu, const QPoint &) -> QAction * {
            offered.clear();
            for (QAction *a : menu.actions())
                offered << a->text();
            return pick ? find(menu, *pick) : nullptr;
        };
    }
    // The item with this value, searched through the submenus.
    static QAction *find(QMenu &menu, qint64 value)
    {
        for (QAction *a : menu.actions()) {
            if (a->menu()) {
                if (QAction *found = find(*a->menu(), value))
                    return found;
            } else if (a->data().toLongLong() == value) {
                return a;
            }
        }
        return nullptr;
    }
    static qint64 slot(int p) { return LayerValue(0, 0, p); }
    static void setSlot(int p, qint64 v) { PRG_LAY_SET(0, 0, p, v); }
    static QmSVirPRGCont &control(int n) { return *QMSLAY[size_t(n)]; }
    void menu(int n, qint64 layer = 0)
    {
        LayerDomainHandler::instance().ShowMenu(control(n), 0, layer, control(n).xIndex, 0, 0, 0);
    }

    QStringList offered;
};

}  // namespace

// The table holds a control for every layer parameter and block control, defines the page rows,
// and numbers the blocks.
TEST_F(LayerControls, TableHoldsTheDefinedControls)
{
    int created = 0, defined = 0;
    for (const auto &c : QMSLAY) {
        created += c ? 1 : 0;
        defined += c && c->DomainType == 709 ? 1 : 0;
    }
    EXPECT_EQ(created, 397);
    EXPECT_EQ(defined, 223);
    EXPECT_EQ(QMSLAY[341], nullptr);
    EXPECT_EQ(QMSLAY[714], nullptr);
    ASSERT_NE(QMSLAY[411], nullptr);
    EXPECT_EQ(control(411).DomainType, 0);

    struct Case
    {
        int number, xIndex, group, mixP, knob;
        bool visible;
    };
    const Case cases[] = {
        { 302, 76, 367, 0, 0, true },
        { 76, 76, 365, 0, 0, true },
        { 405, 405, 379, 0, 0, true },
        { 513, 513, 379, 1, 0, true },
        { 713, 713, 379, 3, 0, true },
        { 185, 0, 303, 0, 0, false },
        { 249, 0, 309, 0, 0, false },
        { 145, 0, 0, 0, 0, false },
        { 326, 326, 363, 0, 2, true },
        { 96, 96, 359, 0, 1, true },
        { 106, 106, 375, 0, 0, false },
        { 281, 281, 363, 0, 0, false },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.number);
        const QmSVirPRGCont &q = control(c.number);
        EXPECT_EQ(q.xIndex, c.xIndex);
        EXPECT_EQ(q.Group, c.group);
        EXPECT_EQ(q.MixP, c.mixP);
        EXPECT_EQ(q.KnobType, c.knob);
        EXPECT_EQ(q.Visible, c.visible);
    }
    // 405 reports block 0 control 5, 713 block 3 control 13.
    EXPECT_EQ(control(405).xIndex - 100 * control(405).MixP - 400, 5);
    EXPECT_EQ(control(713).xIndex - 100 * control(713).MixP - 400, 13);
    EXPECT_EQ(control(405).Domain, 5);
}

// The six menu cases, and a menu closed without a choice.
TEST_F(LayerControls, ValueMenusByKindOfControl)
{
    QSignalSpy changed(&NOTIFY(), &Notify::parameterChanged);
    // A block control chooses a control source, on the block route.
    answerMenus(3);
    menu(404);
    EXPECT_EQ(slot(404), 3);
    EXPECT_EQ(offered.size(), 23);  // the grouped sources of "Alt Control"
    // A two-state control flips without a menu.
    PopupMenu::Runner = [](QMenu &, const QPoint &) -> QAction * {
        ADD_FAILURE() << "no menu expected";
        return nullptr;
    };
    menu(21);
    EXPECT_EQ(slot(21), 1);
    menu(21);
    EXPECT_EQ(slot(21), 0);
    // The algorithm bank and the key-map selector open for the current layer.
    QStringList opened;
    AlgBank::ShowMe = [&](qint64 layer) { opened << QStringLiteral("bank %1").arg(layer); };
    KeyMSel::ShowMe = [&](qint64 layer, bool, qint64 slot, qint64, qint64, qint64) {
        opened << QStringLiteral("keymap %1 %2").arg(layer).arg(slot);
    };
    menu(300);
    menu(1);
    EXPECT_EQ(opened, (QStringList { "bank 0", "keymap 0 1" }));
    // "Alt Input" of layer 2: "NONE" and the other layers; the choice reaches the domain once.
    answerMenus(127);
    changed.clear();
    menu(301, 2);
    EXPECT_EQ(offered, (QStringList { "NONE", "Layer 1", "Layer 2", "Layer 4" }));
    EXPECT_EQ(LayerValue(0, 2, 301), 127);
    EXPECT_EQ(changed.count(), 1);
    // A layer within the range goes through the control and then to the domain once more.
    answerMenus(0);
    changed.clear();
    menu(301, 2);
    EXPECT_EQ(LayerValue(0, 2, 301), 0);
    EXPECT_EQ(changed.count(), 2);
    // Any other parameter: its own values; nothing chosen changes nothing.
    answerMenus(2);
    menu(8);
    EXPECT_EQ(slot(8), 2);
    EXPECT_EQ(offered.size(), 4);
    answerMenus(std::nullopt);
    changed.clear();
    menu(8);
    menu(404);
    EXPECT_EQ(slot(8), 2);
    EXPECT_EQ(changed.count(), 0);
}

// XPose is drawn and edited within -128 - v..127 - v as far as its byte holds it ("Timbre Shift"
// 10: -118..117); the catalogue's block ranges reach the block controls; a released envelope value
// moves its graph point.
TEST_F(LayerControls, RangesAndGraphsFollowTheLayer)
{
    PRG_LAY_SET(0, 0, 7, 10);
    control(2).ValueText(0, 0);
    EXPECT_EQ(control(2).Min, -118);
    EXPECT_EQ(control(2).Max, 117);
    PRG_LAY_SET(0, 0, 290, 1);
    control(278).ValueText(0, 0);
    EXPECT_EQ(control(278).Max, 100);

    ViewRegistry::Require<DspControlPage>("the layer page's DSP controls")->SetMinMax(513, -50, 50);
    EXPECT_EQ(control(513).Min, -50);
    EXPECT_EQ(control(513).Max, 50);

    LayerDomainHandler::instance().MouseUp(control(57), 0, 0, 57, -40);
    EXPECT_EQ(window.take(), QStringList { "graph 1 point 7 y 60" });
}

// The key-map and layer FX pages as a person sees them.
TEST_F(LayerControls, PagesDrawTheirRows)
{
    setSlot(0, 12);
    setSlot(2, -5);
    setSlot(280, 1);
    ParamPageCanvas keymap(709, kLayerKeyMapPlaces);
    keymap.resize(356, 210);
    keymap.SetContext(0, 0);
    ParamPageCanvas fx(709, kLayerLayerFxPlaces);
    fx.resize(618, 210);
    fx.SetContext(0, 0);
    QDir().mkpath(ScreenshotDir());
    EXPECT_TRUE(keymap.grab().save((ScreenshotDir() + QStringLiteral("/layer-keymap.png"))));
    EXPECT_TRUE(fx.grab().save((ScreenshotDir() + QStringLiteral("/layer-fx.png"))));
}

// The layer page's key-map control opens the key-map selector, as the editor installs it, for the
// current layer and the control's key map.
TEST_F(LayerControls, TheKeyMapMenuOpensTheSelector)
{
    KeyMSel::Install();
    Declaration_Module::CUR_LAYER = 2;
    PRG_LAY_SET(0, 2, 1, 7);
    Diagnostics::clear();
    menu(1, 2);
    KeyMSelWindow &w = KeyMSelW();
    EXPECT_TRUE(w.isVisible());
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Layer: 3 Keymap: 2"));
    EXPECT_EQ(w.K_LAYER, 2);
    EXPECT_EQ(w.Cur_Keymap, 1);
    EXPECT_TRUE(Diagnostics::lines().isEmpty());
    w.close();
}
