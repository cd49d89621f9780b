#include <QPainter>
#include <QScopeGuard>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <algorithm>
#include <gtest/gtest.h>
#include <set>
#include <utility>

#include "../params/FreshPageModel.h"
#include "../params/MenuPicker.h"
#include "UserResize.h"
#include "algorithm/AlgClass.h"
#include "algorithm/AlgPageDefinitions.h"
#include "algorithm/FunWinCon.h"
#include "algorithm/ModAlgCon.h"
#include "app/Declaration_Module.h"
#include "app/MacModule.h"
#include "controls/ButtonLayerClass.h"
#include "controls/Button_Class.h"
#include "controls/EnvASRClass.h"
#include "controls/EnvGraphBase.h"
#include "controls/GuiState.h"
#include "controls/LCDClass.h"
#include "controls/MoonPanelClass.h"
#include "controls/SingleWindows.h"
#include "controls/SkinPictures.h"
#include "controls/WindowMenuBar.h"
#include "model/Program_Banks_Module.h"
#include "params/JustCont.h"
#include "params/ParamDomain.h"
#include "params/ProgramControlTables.h"
#include "params/QmSVirPRGCont.h"
#include "params/SMSlidVClass.h"
#include "keymaps/KeyZoneClass.h"
#include "program/CommonPages.h"
#include "program/LAYR.h"
#include "program/LRC_LevelCon.h"
#include "program/LayerPageSlots.h"
#include "program/LayerPages.h"
#include "program/LayerSumCon.h"
#include "program/PrgCOMM.h"
#include "vpt/ModEditCont.h"

namespace {

// The windows over a fresh model, channel 1 and its first layer current, a wide screen.
class ProgramWindowForms : public ::testing::Test
{
protected:
    void SetUp() override
    {
        FreshPageModel();
        Declaration_Module::CUR_CHANNEL = 0;
        Declaration_Module::CUR_LAYER = 0;
        GuiState::ScreenRes = 1400;
        New_ProgramModule::Initialize_QMSLAY();
        New_ProgramModule::Initialize_QMSCOM_vyx();
    }
    void TearDown() override
    {
        GuiState::ScreenRes = 0;
        Declaration_Module::LAYR_NoDump = false;
    }

    // A control's place in window terms (the form gives them so, whatever page holds them),
    // counted from the corner of the window's contents, below its menu bar.
    static QRect inWindow(const QWidget *w)
    {
        return QRect(w->mapTo(&WindowMenuBar::Contents(*w->window()), QPoint(0, 0)), w->size());
    }
};

// Moves the first control of a page's places that has a range of values to the other end of its
// range on layer 0 of channel 0; its number (-1 when there is none) and the value it now holds.
template <class Places>
std::pair<int, qint64> changeFirstRangedControl(ParamDomain &layer, const Places &places)
{
    for (const ParamPlace &place : places)
        if (const ParamDef *d = place.domain ? nullptr : layer.Definition(place.number);
            d && d->max > d->min) {
            const ParamAt at { .channel = 0, .layer = 0 };
            const qint64 before = layer.Value(at, place.number).value_or(d->min);
            const qint64 changed = before == d->max ? d->min : d->max;
            if (!layer.Change(at, place.number, changed))
                return { -1, 0 };
            return { place.number, changed };
        }
    return { -1, 0 };
}

}  // namespace

// Made smaller than its form, the layer window scrolls its contents: every control can be brought
// into view, and the controls keep their places in the contents. At full size nothing scrolls and
// the contents fill the window exactly.
TEST_F(ProgramWindowForms, ASmallerLayerWindowScrollsToAllItsControls)
{
    LAYRWindow &w = LAYR();
    w.show();
    QApplication::processEvents();
    auto *area = w.findChild<QScrollArea *>();
    ASSERT_NE(area, nullptr);
    EXPECT_EQ(area->geometry(), WindowMenuBar::Contents(w).rect());
    EXPECT_EQ(area->widget()->size(), QSize(1428, 700));
    EXPECT_FALSE(area->horizontalScrollBar()->isVisible());
    EXPECT_FALSE(area->verticalScrollBar()->isVisible());
    EXPECT_EQ(inWindow(w.LCD()), QRect(25, 39, 214, 28));

    w.resize(700, 400);
    QApplication::processEvents();
    EXPECT_TRUE(area->horizontalScrollBar()->isVisible());
    EXPECT_TRUE(area->verticalScrollBar()->isVisible());
    // The control at the far corner of the form comes into view.
    QWidget *corner = w.EnvSlidV(1);
    area->ensureWidgetVisible(corner, 0, 0);
    QApplication::processEvents();
    const QRect shown(corner->mapTo(area->viewport(), QPoint(0, 0)), corner->size());
    EXPECT_TRUE(area->viewport()->rect().contains(shown)) << shown.x() << "," << shown.y();
    EXPECT_EQ(QRect(corner->mapTo(area->widget(), QPoint(0, 0)), corner->size()), QRect(1408, 359, 9, 100));
    w.close();
}

// The layer window resizes without live resizing: while the user drags its edge the scrolled
// contents keep their view, and when the drag ends they fit the window and scroll.
TEST_F(ProgramWindowForms, WhileTheUserDragsTheLayerWindowItsViewWaitsForTheEndOfTheDrag)
{
    LAYRWindow &w = LAYR();
    w.show();
    QApplication::processEvents();
    auto *area = w.findChild<QScrollArea *>();
    ASSERT_NE(area, nullptr);
    const QRect full = area->geometry();
    QWidget &contents = WindowMenuBar::Contents(w);
    UserResize::StepArea(w, contents, { 900, 500 });
    UserResize::StepArea(w, contents, { 700, 400 });
    ASSERT_EQ(contents.size(), QSize(700, 400));
    EXPECT_EQ(area->geometry(), full);
    EXPECT_FALSE(area->horizontalScrollBar()->isVisible());
    UserResize::End(w);
    QApplication::processEvents();
    EXPECT_EQ(area->geometry(), contents.rect());
    EXPECT_TRUE(area->horizontalScrollBar()->isVisible());
    EXPECT_TRUE(area->verticalScrollBar()->isVisible());
    w.close();
}

// The layer window's controls where the form puts them, in window terms, with their ranges, and
// the members the arrays have (no Env 0, no ASRCap 0).
TEST_F(ProgramWindowForms, LayerWindowControlsAndArrays)
{
    LAYRWindow &w = LAYR();
    // The form's size is the contents'; the window's own menu bar stands above them.
    EXPECT_EQ(WindowMenuBar::ContentsSize(w), QSize(1428, 700));
    EXPECT_TRUE(w.windowTitle().isEmpty());
    EXPECT_TRUE(WindowOpen<LAYRWindow>());
    struct Case
    {
        QWidget *control;
        QRect at;
    };
    const Case cases[] = {
        { w.ButCT(5), { 297, 83, 86, 18 } },
        { w.ButCT(0), { 383, 83, 86, 18 } },
        { w.ButCT(3), { 814, 342, 100, 17 } },
        { w.ButL(3), { 187, 15, 53, 17 } },
        { w.LCD(), { 25, 39, 214, 28 } },
        { w.ButK(), { 832, 20, 26, 13 } },
        { w.AlgC(), { 493, 365, 440, 90 } },
        { w.EnvA(0), { 487, 571, 446, 100 } },
        { w.EnvSlid(0), { 501, 674, 424, 10 } },
        { w.EnvSlidV(0), { 934, 571, 10, 100 } },
        { w.EnvASR(1), { 247, 624, 205, 48 } },
        { w.ASRCap(2), { 30, 600, 44, 15 } },
        { w.Env(2), { 961, 571, 446, 100 } },
        { w.EnvSlidV(1), { 1408, 359, 9, 100 } },
        { w.GLLFO(), { 970, 151, 55, 15 } },
    };
    for (const Case &c : cases) {
        ASSERT_NE(c.control, nullptr);
        EXPECT_EQ(inWindow(c.control), c.at) << c.control->metaObject()->className();
    }
    // The learn button sits on the key zone, which draws it over its own corner.
    EXPECT_EQ(w.ButK()->parentWidget(), static_cast<QWidget *>(w.KeyZone()));
    EXPECT_EQ(w.Env(0), nullptr);
    EXPECT_EQ(w.ASRCap(0), nullptr);
    EXPECT_EQ(w.ButCT(7), nullptr);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(w.EnvSlid(i)->Min, 0);
        EXPECT_EQ(w.EnvSlid(i)->Max, 103);
        EXPECT_EQ(w.EnvSlidV(i)->Max, 100);
        EXPECT_EQ(w.EnvSlidV(i)->Min, i == 1 ? -100 : 0);
        EXPECT_TRUE(w.EnvSlid(i)->GroupON && w.EnvSlidV(i)->GroupON);
    }
    EXPECT_EQ(w.EnvA(0)->MaxY, 100);
    EXPECT_EQ(w.Env(1)->MaxY, 200);
    EXPECT_EQ(w.EnvASR(0)->MaxX, 249);
    for (QWidget *hidden : { static_cast<QWidget *>(w.ButSync()), w.GLASR(), w.GLLFO(),
             static_cast<QWidget *>(w.LRC_Fun()), static_cast<QWidget *>(w.LRC_Level()) })
        EXPECT_FALSE(hidden->isVisibleTo(&w));
    // Visible, but out of the window until a page button brings them in.
    EXPECT_LT(w.LRC_MODALG()->y(), 0);
    EXPECT_LT(w.LayerPage(LayerPageId::ECNT)->y(), 0);
    EXPECT_LT(w.LayerPage(LayerPageId::FX)->y(), 0);
}

// Only the layer selector and the six envelope sliders take the keyboard focus and the tab key:
// the pages, buttons, lights and graphs leave the keys to the window, which hands them to the
// control under the pointer. A click on a page leaves the focus where it was.
TEST_F(ProgramWindowForms, OnlyTheSelectorAndTheEnvelopeSlidersTakeTheFocus)
{
    LAYRWindow &w = LAYR();
    std::set<QWidget *> expected;
    expected.insert(static_cast<QWidget *>(w.SwLayer()));
    for (int i = 0; i < 3; ++i) {
        expected.insert(static_cast<QWidget *>(w.EnvSlid(i)));
        expected.insert(static_cast<QWidget *>(w.EnvSlidV(i)));
    }
    const auto taking = [&w] {
        std::set<QWidget *> found;
        for (QWidget *c : w.findChildren<QWidget *>())
            if (c->focusPolicy() & Qt::TabFocus)
                found.insert(c);
        return found;
    };
    EXPECT_EQ(taking(), expected);
    // Nor do the pages the page buttons bring in: the functions page and the DSP controls.
    w.ButCT_Click(1);
    w.ButCT_Click(0);
    EXPECT_EQ(taking(), expected);

    w.show();
    w.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    w.EnvSlid(1)->setFocus();
    ASSERT_TRUE(w.EnvSlid(1)->hasFocus());
    QWidget *page = w.LayerPage(LayerPageId::LFO1);
    QTest::mouseClick(page, Qt::LeftButton, {}, QPoint(240, 100));
    EXPECT_EQ(QApplication::focusWidget(), w.EnvSlid(1));
    w.close();
}

// The learn button's backdrop is the released picture, the pressed one while the mouse is down;
// the pointer over it is the window's own.
TEST_F(ProgramWindowForms, LearnButtonShowsItsPictures)
{
    LAYRWindow &w = LAYR();
    w.show();
    QApplication::processEvents();
    QWidget *button = w.ButK();
    EXPECT_FALSE(button->testAttribute(Qt::WA_SetCursor));
    const auto face = [button](const char *name) {
        QImage img(button->size(), QImage::Format_ARGB32_Premultiplied);
        img.fill(Qt::black);
        QPainter g(&img);
        g.drawImage(img.rect(), SkinPictures::Get(QString::fromLatin1(name)));
        return img;
    };
    const auto shown = [button] {
        QImage img(button->size(), QImage::Format_ARGB32_Premultiplied);
        img.fill(Qt::black);
        button->render(&img, QPoint(), QRegion(), QWidget::DrawChildren);
        return img;
    };
    ASSERT_NE(face("Set_Img_Up"), face("Set_Img_Dn"));
    EXPECT_EQ(shown(), face("Set_Img_Up"));
    QTest::mousePress(button, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_EQ(shown(), face("Set_Img_Dn"));
    QTest::mouseRelease(button, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_EQ(shown(), face("Set_Img_Up"));
    w.close();
}

// The program-common window's header in window terms, its strip and the sections before the
// first activation: the common section shown under the header, the FX section parked.
TEST_F(ProgramWindowForms, ProgramCommonHeaderAndSections)
{
    PrgCOMMWindow &w = PrgCOMM();
    EXPECT_TRUE(WindowOpen<PrgCOMMWindow>());
    const struct
    {
        int index;
        QRect at;
        const char *caption;
    } buttons[] = {
        { 0, { 45, 32, 53, 18 }, "File" },
        { 3, { 512, 11, 56, 18 }, "Common" },
        { 10, { 804, 11, 52, 18 }, "Remove" },
        { 11, { 856, 11, 32, 18 }, "LM" },
        { 13, { 748, 31, 56, 18 }, "Duplic." },
    };
    for (const auto &b : buttons) {
        ASSERT_NE(w.ButC(b.index), nullptr);
        EXPECT_EQ(inWindow(w.ButC(b.index)), b.at) << b.caption;
        EXPECT_EQ(w.ButC(b.index)->Caption, QLatin1String(b.caption));
        EXPECT_EQ(w.ButC(b.index)->Style, 3);
    }
    EXPECT_EQ(w.ButC(9), nullptr);
    // "Prog Wiz", the layer overview's opener, lies outside the window and stays hidden.
    ASSERT_NE(w.ButC(12), nullptr);
    EXPECT_EQ(w.ButC(12)->Caption, QStringLiteral("Prog Wiz"));
    EXPECT_EQ(w.ButC(12)->pos(), QPoint(947, -51));
    EXPECT_TRUE(w.ButC(12)->isHidden());
    EXPECT_EQ(inWindow(w.ButMod()), QRect(568, 31, 112, 18));
    EXPECT_EQ(inWindow(w.LCD()), QRect(222, 11, 270, 38));
    EXPECT_EQ(w.LCD()->Count, 4);
    EXPECT_EQ(w.CMN_Com()->geometry(), QRect(12, 60, 900, 100));
    EXPECT_EQ(w.CMN_FX()->geometry(), QRect(-40, -200, 10, 100));
    EXPECT_FALSE(w.ModEdit()->isVisibleTo(&w));
}

// A page out of view as the window opens is brought in by the window's own button and then shows
// the layer as it stands, a value changed while the page was unseen included.
TEST_F(ProgramWindowForms, APageOutOfViewAtOpeningShowsTheLayerWhenItsButtonBringsItIn)
{
    LAYRWindow &w = LAYR();
    w.NoDump = true;
    w.show();
    QApplication::processEvents();
    ParamDomain *layer = ParamDomain::Find(709);
    ASSERT_NE(layer, nullptr);
    // A control of the ENVELOPE CONTROLS page with a range, found from the page's table so that
    // nothing asks the page itself before it is in view.
    const auto [number, changed] = changeFirstRangedControl(
        *layer, New_ProgramModule::PageEntries(New_ProgramModule::LayerPage(LayerPageId::ECNT)));
    ASSERT_GE(number, 0);
    const ParamAt at { .channel = 0, .layer = 0 };

    QTest::mouseClick(w.ButCT(4), Qt::LeftButton);  // "Envelope Ctl"
    QApplication::processEvents();
    ParamPageCanvas *page = w.LayerPage(LayerPageId::ECNT);
    ASSERT_NE(page, nullptr);
    EXPECT_TRUE(page->isVisible());
    EXPECT_EQ(page->geometry().topLeft(), QPoint(364, 113));
    const QImage shown = page->grab().toImage();
    EXPECT_FALSE(shown.isNull());
    QmSVirPRGCont *c = page->Control(number);
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->mValue, changed);
    EXPECT_EQ(QString::fromLatin1(c->ValueLabel), layer->ValueText(at, number, changed));
    w.close();
}

// The DSP Controls page takes its values only when first painted or asked for: brought in by its
// button after the window opened, it shows the layer as it stands, a value changed while it was
// unseen included.
TEST_F(ProgramWindowForms, TheDspPageShowsTheLayerWhenItsButtonBringsItIn)
{
    LAYRWindow &w = LAYR();
    w.NoDump = true;
    w.show();
    QApplication::processEvents();
    ParamDomain *layer = ParamDomain::Find(709);
    ASSERT_NE(layer, nullptr);
    const auto [number, changed] = changeFirstRangedControl(*layer, AlgPages::kDspControlPlaces);
    ASSERT_GE(number, 0);
    const ParamAt at { .channel = 0, .layer = 0 };

    QTest::mouseClick(w.ButCT(0), Qt::LeftButton);  // "DSP Controls"
    QApplication::processEvents();
    ModAlgCon *page = w.LRC_MODALG();
    ASSERT_NE(page, nullptr);
    EXPECT_TRUE(page->isVisible());
    EXPECT_FALSE(page->grab().toImage().isNull());
    QmSVirPRGCont *c = page->Control(number);
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->mValue, changed);
    EXPECT_EQ(QString::fromLatin1(c->ValueLabel), layer->ValueText(at, number, changed));
    w.close();
}

namespace {

// A right-click as the platform reports it: the press, and the contextual-menu event Qt then sends
// to the widget under the pointer, which goes on to its window.
void rightClick(QWidget &target, QPoint at)
{
    QWidget *window = target.window();
    QTest::mouseClick(window->windowHandle(), Qt::RightButton, {}, target.mapTo(window, at));
}

// A point of a widget that no child covers.
QPoint bare(QWidget &w)
{
    for (int y = 0; y < w.height(); y += 3)
        for (int x = 0; x < w.width(); x += 3)
            if (!w.childAt(x, y))
                return { x, y };
    return { -1, -1 };
}

}  // namespace

// Off macOS, here included, a right-click on an editor window itself pops its "Full Screen ON/OFF"
// menu. One on a page, a control or a button of the layer window is theirs and pops nothing more.
TEST_F(ProgramWindowForms, TheFullScreenMenuIsForARightClickOnTheWindowItself)
{
    const bool macx = std::exchange(MacModule::MACX, MacModule::StartUpMACX);
    const auto restore = qScopeGuard([macx] { MacModule::MACX = macx; });
    MenuPicker picker;
    const QStringList fullScreen { QStringLiteral("Full Screen ON/OFF") };
    const auto fullScreenMenus
        = [&] { return std::count(picker.shown.begin(), picker.shown.end(), fullScreen); };

    LAYRWindow &w = LAYR();
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    QWidget *contents = w.findChild<QScrollArea *>()->widget();
    const QPoint background = bare(*contents);
    ASSERT_GE(background.x(), 0);
    rightClick(*contents, background);
    EXPECT_EQ(fullScreenMenus(), 1);
    ParamPageCanvas *page = w.LayerPage(LayerPageId::Com);
    const QmSVirPRGCont *c = page->At(0);
    ASSERT_TRUE(c && c->Visible);
    rightClick(*page, QPoint(int(c->Left + c->width / 2), int(c->Top + c->Height / 2)));
    rightClick(*page, QPoint(2, 2));  // the page's frame, no control
    rightClick(*w.ButCT(0), QPoint(10, 9));
    rightClick(*w.LCD(), QPoint(10, 10));
    EXPECT_EQ(fullScreenMenus(), 1);
    EXPECT_EQ(picker.shown.size(), 1u);
    w.close();
}

// Off macOS, here included, a right-click anywhere on the program-common window pops its
// full-screen menu: on the window, its header, its LCD, the layer strip's empty part and a
// section's background. A layer button or a section control pops its own menu and keeps the
// window's away.
TEST_F(ProgramWindowForms, ProgramCommonPopsTheFullScreenMenuUnlessAControlPopsItsOwn)
{
    const bool macx = std::exchange(MacModule::MACX, MacModule::StartUpMACX);
    const auto restore = qScopeGuard([macx] { MacModule::MACX = macx; });
    MenuPicker picker;
    const QStringList fullScreen { QStringLiteral("Full Screen ON/OFF") };
    PrgCOMMWindow &p = PrgCOMM();
    Program_Banks_Module::VyxEDIT[0]->ProgramLayerNo = 2;
    p.LSUM()->Set_BLayers(2);
    p.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&p));
    CMN_ComCon &section = *p.CMN_Com();
    ASSERT_TRUE(section.isVisible());
    const QPoint belowTheLayers(p.LSUM()->width() / 2, p.LSUM()->height() - 3);
    ASSERT_EQ(p.LSUM()->childAt(belowTheLayers), nullptr);
    struct Case
    {
        const char *what;
        QWidget *target;
        QPoint at;
    };
    const Case ownMenu[] = {
        { "window", &WindowMenuBar::Contents(p), bare(WindowMenuBar::Contents(p)) },
        { "header", p.MoonC(), bare(*p.MoonC()) },
        { "LCD", p.LCD(), QPoint(10, 10) },
        { "empty strip", p.LSUM(), belowTheLayers },
        { "section background", &section, bare(section) },
    };
    for (const Case &c : ownMenu) {
        SCOPED_TRACE(c.what);
        ASSERT_GE(c.at.x(), 0);
        picker.shown.clear();
        rightClick(*c.target, c.at);
        ASSERT_EQ(picker.shown.size(), 1u);
        EXPECT_EQ(picker.shown[0], fullScreen);
    }
    picker.shown.clear();
    rightClick(*p.LSUM()->LYR(0), QPoint(100, 15));
    ASSERT_EQ(picker.shown.size(), 1u);
    EXPECT_NE(picker.shown[0], fullScreen);
    picker.shown.clear();
    const QmSVirPRGCont *knob = section.At(0);
    ASSERT_TRUE(knob && knob->Visible);
    rightClick(section, QPoint(int(knob->Left + knob->width / 2), int(knob->Top + knob->Height / 2)));
    EXPECT_EQ(std::count(picker.shown.begin(), picker.shown.end(), fullScreen), 0);
    p.close();
}
