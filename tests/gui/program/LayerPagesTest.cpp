#include <QApplication>
#include <QDir>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTest>
#include <QWheelEvent>
#include <functional>
#include <gtest/gtest.h>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "CountingLayerHandler.h"
#include "HexBytes.h"
#include "LayerPageFixture.h"
#include "PagePointer.h"
#include "PaintSpy.h"
#include "PumpEvents.h"
#include "RepeatedReads.h"
#include "Screenshots.h"
#include "app/HeldEdits.h"
#include "app/Notify.h"
#include "app/ViewRegistry.h"
#include "controls/GuiState.h"
#include "midi/VirtualMidiBackend.h"
#include "model/LayerIntClass.h"
#include "model/LayerMap.h"
#include "model/Model_Module.h"
#include "params/ProgramControlTables.h"
#include "program/LAYR.h"
#include "program/LayerPages.h"
#include "program/SharedLayout.h"
#include "protocol/DumpReq_Module.h"
#include "protocol/EditReads.h"
#include "protocol/NRPN_Module.h"
#include "protocol/Sent_Module.h"
#include "protocol/Vyx_MIDI_Declarations_Module.h"
#include "sim/SimInstrument.h"
#include "sim/SimParameters.h"

using namespace New_ProgramModule;

namespace {

using namespace PagePointer;

// What the layer window does with the layer handlers' pushes: hands each to its pages, which
// redraw the controls they hold. Every push is written down as well.
class PageRouter : public RecordingLayerWindow
{
public:
    std::vector<LayerPageCanvas *> pages;
    void Par_SetValueL(qint64 n) override
    {
        RecordingLayerWindow::Par_SetValueL(n);
        for (LayerPageCanvas *p : pages)
            p->Par_SetValueL(n);
    }
    void Par_SetVisibleL(qint64 n, bool visible) override
    {
        RecordingLayerWindow::Par_SetVisibleL(n, visible);
        for (LayerPageCanvas *p : pages)
            p->Par_SetVisibleL(n, visible);
    }
    void Par_SetValueC(qint64 n) override
    {
        RecordingLayerWindow::Par_SetValueC(n);
        for (LayerPageCanvas *p : pages)
            p->Par_SetValueC(n);
    }
};

// The pages over the real layer table and handler, layer 1 of channel 1 on the simulated
// instrument, the window's routing reaching the pages.
class LayerPages : public LayerPageFixture
{
protected:
    void SetUp() override
    {
        LayerPageFixture::SetUp();
        Model_Module::Model_ID = 15;
        Model_Module::Device_ID = 0;
        NRPN_Module::Reset();
        Declaration_Module::GONOT = false;
        HeldEdits::Forget();
        sim = std::make_unique<SimInstrument>(
            VirtualMidiBackend::installWithInstrument(QStringLiteral("VyxK")));
        buffers = std::make_unique<SimParameters>(*sim);
        buffers->layers[0][0] = QByteArray(LayerIntClass::kImageSize, '\0');
        Program_Banks_Module::VyxEDIT[0]->Set_Layer(0, QByteArray(LayerIntClass::kImageSize, '\0'));
        ViewRegistry::Register<LayerWindowView>(router);
    }
    void TearDown() override
    {
        ViewRegistry::Withdraw<LayerWindowView>(router);
        LayerPageFixture::TearDown();
    }

    // A page of the layer window, shown at the top left of the screen.
    template <class Page> std::unique_ptr<Page> open()
    {
        auto page = std::make_unique<Page>();
        page->move(0, 0);
        page->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(page.get()));
        router.pages.push_back(page.get());
        return page;
    }
    static QPoint centre(const QmSVirPRGCont &c)
    {
        return QPoint(int(c.Left + c.width / 2), int(c.Top + c.Height / 2));
    }
    // Inside the value label of a draggable label, or the lamp of an LED.
    static QPoint active(const QmSVirPRGCont &c)
    {
        if (c.CntType == 1)
            return QPoint(int(c.Left + c.KnLeft + 5), int(c.Top + c.KnTop + 5));
        return QPoint(int(c.Left + c.KnLeft + c.LabP.width() / 2), int(c.Top + c.Height / 2));
    }
    static QRect rectOf(const QmSVirPRGCont &c)
    {
        return QRect(int(c.Left), int(c.Top), int(c.width), int(c.Height));
    }
    static qint64 value(int p) { return LayerValue(0, 0, p); }
    static void setValue(int p, qint64 v) { PRG_LAY_SET(0, 0, p, v); }
    static QByteArray text(int p, qint64 v)
    {
        return ParamDomain::Find(709)->ValueText({ .channel = 0, .layer = 0 }, p, v).toLatin1();
    }
    bool change(int domain, int p, qint64 v)
    {
        return ParamDomain::Find(domain)->Change({ .channel = 0, .layer = 0 }, p, v);
    }

    PageRouter router;
    std::unique_ptr<SimInstrument> sim;
    std::unique_ptr<SimParameters> buffers;
};

}  // namespace

// A drag on a control changes its value through the layer handler, which sends it to the
// instrument and comes back through the window's routing; a changed value redraws that one
// control and nothing else.
TEST_F(LayerPages, DragReachesTheInstrumentAndComesBack)
{
    auto page = open<LRC_KeyMap>();
    QmSVirPRGCont &keyTrack = *page->Control(3);
    const QPoint at = active(keyTrack);
    press(*page, at);
    EXPECT_EQ(page->Cur_Cnt, 3);
    drag(*page, at + QPoint(40, 30));  // far outside the control: the drag stays with it
    drag(*page, at + QPoint(7, 0));
    QTest::mouseRelease(page.get(), Qt::LeftButton, Qt::NoModifier, at + QPoint(7, 0));
    EXPECT_EQ(value(3), 7);
    EXPECT_EQ(page->Cur_Cnt, 3);  // the release keeps the pressed control
    EXPECT_TRUE(router.take().contains(QStringLiteral("value 3")));
    EXPECT_TRUE(PumpEvents::until([&] { return buffers->layerValue(0, 0, 3) == 7; }, 2000));
    EXPECT_EQ(keyTrack.ValueLabel, text(3, 7));

    // A value set elsewhere (a menu, the list mode) is drawn in the control's own rectangle only.
    PaintSpy spy(*page);
    PumpEvents::settle();
    spy.clear();
    ASSERT_TRUE(change(709, 4, -12));
    PumpEvents::settle();
    EXPECT_EQ(router.take(), QStringList { QStringLiteral("value 4") });
    EXPECT_EQ(spy.region, QRegion(rectOf(*page->Control(4))));
    EXPECT_EQ(page->Control(4)->ValueLabel, text(4, -12));
}

// The wheel acts on the control under the last pointer move: before any move it finds nothing;
// a move over empty space ends keyboard stepping.
TEST_F(LayerPages, WheelActsAtTheLastMove)
{
    auto page = open<LRC_LFO1P>();
    const QPoint phase = centre(*page->Control(100));
    wheel(*page, phase, -120);
    EXPECT_EQ(value(100), 0);
    EXPECT_TRUE(router.take().isEmpty());

    hover(*page, phase);
    EXPECT_TRUE(ACT_READY);
    wheel(*page, QPoint(5, 5), -120);  // the event's own position does not matter
    EXPECT_EQ(value(100), 1);
    EXPECT_EQ(router.take(), QStringList { QStringLiteral("value 100") });
    EXPECT_TRUE(PumpEvents::until([&] { return buffers->layerValue(0, 0, 100) == 1; }, 2000));

    hover(*page, QPoint(240, 100));  // below every control
    EXPECT_FALSE(ACT_READY);
    wheel(*page, phase, -120);
    EXPECT_EQ(value(100), 1);
}

// The wheel over "Alt Input" steps through the layer numbers 0 to 32, a layer the program lacks
// too, and each step is sent; the layer's own number is stepped over, and where nothing lies past
// it the value stays.
TEST_F(LayerPages, WheelStepsAltInputOverItsOwnLayer)
{
    buffers->layers[0][1] = QByteArray(LayerIntClass::kImageSize, '\0');
    Program_Banks_Module::VyxEDIT[0]->Set_Layer(1, QByteArray(LayerIntClass::kImageSize, '\0'));
    Declaration_Module::CUR_LAYER = 1;
    auto page = open<LRC_ALGPCon>();
    const QPoint input = centre(*page->Control(301));
    hover(*page, input);
    const auto alt = [] { return LayerValue(0, 1, 301); };
    struct Case
    {
        qint64 from;
        int delta;
        qint64 to;
    };
    // A notch up (Qt's positive delta) steps the value down, as every drawn control does.
    const Case cases[] = { { 2, 120, 0 }, { 0, -120, 2 }, { 5, -120, 6 }, { 31, -120, 32 }, { 32, -120, 32 },
        { 0, 120, 0 } };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.from << " " << c.delta);
        PRG_LAY_SET(0, 1, 301, c.from);
        page->repaint();  // a drawn control takes its value from the layer as it is drawn
        router.take();
        wheel(*page, input, c.delta);
        EXPECT_EQ(alt(), c.to);
        EXPECT_EQ(router.take().contains(QStringLiteral("value 301")), c.to != c.from);
        if (c.to != c.from) {
            EXPECT_TRUE(PumpEvents::until([&] { return buffers->layerValue(0, 1, 301) == c.to; }, 2000));
        }
    }
    // Stepped onto from the other side, the own layer is passed too: 1 is never stored.
    PRG_LAY_SET(0, 1, 301, 0);
    page->repaint();
    wheel(*page, input, -120);
    wheel(*page, input, 120);
    EXPECT_EQ(alt(), 0);
}

// The output page's level is control 302 showing and editing parameter 76, as the level page's
// "Output" does.
TEST_F(LayerPages, OutputLevelIsParameter76)
{
    auto page = open<LRC_OutPutCon>();
    QmSVirPRGCont &level = *page->Control(302);
    hover(*page, centre(level));
    wheel(*page, centre(level), -120);
    EXPECT_EQ(value(76), 1);
    EXPECT_EQ(router.take(), QStringList { QStringLiteral("value 76") });
    EXPECT_TRUE(PumpEvents::until([&] { return buffers->layerValue(0, 0, 76) == 1; }, 2000));
    ASSERT_TRUE(change(709, 76, -6));  // "Output" moved on the level page
    EXPECT_EQ(level.ValueLabel, text(76, -6));
    press(*page, centre(level));
    EXPECT_EQ(page->Cur_Cnt, 302);
}

// Releasing a dragged envelope level moves its graph point: level 5 of envelope 3 dragged to -40
// puts point 5 of that graph at 60.
TEST_F(LayerPages, ReleasedEnvelopeLevelMovesItsGraphPoint)
{
    auto page = open<LRC_ENV3P>();
    const QPoint at = active(*page->Control(71));
    press(*page, at);
    drag(*page, at + QPoint(-40, 0));
    QTest::mouseRelease(page.get(), Qt::LeftButton, Qt::NoModifier, at + QPoint(-40, 0));
    EXPECT_EQ(value(71), -40);
    EXPECT_TRUE(router.take().contains(QStringLiteral("graph 2 point 5 y 60")));
}

// A press on empty space is not taken: the drag and release that follow reach no control.
TEST_F(LayerPages, PressOnEmptySpaceTakesNothing)
{
    auto page = open<LRC_LayerCom>();
    const qint64 before = value(19);
    for (QPoint empty : { QPoint(40, 100), QPoint(88, 20), QPoint(26, 15) }) {  // frame, an edge, the caption
        SCOPED_TRACE(testing::Message() << empty.x() << "," << empty.y());
        press(*page, empty);
        EXPECT_EQ(page->Cur_Cnt, -1);
        EXPECT_EQ(page->PressedIndex(), -1);
        drag(*page, active(*page->Control(19)));
        QTest::mouseRelease(page.get(), Qt::LeftButton, Qt::NoModifier, active(*page->Control(19)));
    }
    EXPECT_TRUE(router.take().isEmpty());
    EXPECT_EQ(value(19), before);
}

// On the LAYER and KEYMAP pages a taken press on an LED shows at once, before the release; other
// pages show a pressed switch only when its value comes back. The release switches the value.
TEST_F(LayerPages, LedPressRepaintsAtOnce)
{
    struct Case
    {
        std::function<std::unique_ptr<LayerPageCanvas>()> make;
        int entry;
        bool atOnce;
    };
    ASSERT_TRUE(change(709, 280, 1));  // the layer FX page's switches show
    const Case cases[] = {
        { [this] { return std::unique_ptr<LayerPageCanvas>(open<LRC_LayerCom>()); }, 24, true },
        { [this] { return std::unique_ptr<LayerPageCanvas>(open<LRC_KeyMap>()); }, 6, true },
        { [this] { return std::unique_ptr<LayerPageCanvas>(open<LRC_FXcon>()); }, 275, false },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.entry);
        setValue(c.entry, 0);
        std::unique_ptr<LayerPageCanvas> page = c.make();
        page->Par_SetValueL(280);
        page->Par_SetVisibleL(275, true);
        PumpEvents::settle();
        PaintSpy spy(*page);
        QmSVirPRGCont &led = *page->Control(c.entry);
        const QPoint at = led.CntType == 1 ? active(led) : centre(led);
        press(*page, at);
        EXPECT_EQ(spy.paints > 0, c.atOnce);
        const int applied = buffers->applied;
        QTest::mouseRelease(page.get(), Qt::LeftButton, Qt::NoModifier, at);
        EXPECT_EQ(value(c.entry), 1);
        EXPECT_TRUE(
            PumpEvents::until([&] { return buffers->applied > applied; }, 2000));  // the instrument took it
        router.pages.clear();
    }
}

// The ASR page tests no visibility: a hidden control of its slot list is still hit and still
// drawn. The LFO 2 page leaves a hidden control out of both.
TEST_F(LayerPages, OnlyTheAsrPageHitsAndDrawsAHiddenControl)
{
    struct Case
    {
        std::function<std::unique_ptr<LayerPageCanvas>()> make;
        int number;
        bool hiddenCounts;
    };
    const Case cases[] = {
        { [this] { return std::unique_ptr<LayerPageCanvas>(open<LRC_ASRPCon>()); }, 91, true },
        { [this] { return std::unique_ptr<LayerPageCanvas>(open<LRC_LFO2P>()); }, 101, false },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.number);
        std::unique_ptr<LayerPageCanvas> page = c.make();
        PumpEvents::settle();
        QmSVirPRGCont &control = *page->Control(c.number);
        const QPoint at = centre(control);
        ASSERT_EQ(page->FindControl(at.x(), at.y()), c.number);
        const QImage shown = page->grab().toImage();
        control.Visible = false;
        EXPECT_EQ(page->FindControl(at.x(), at.y()), c.hiddenCounts ? c.number : -1);
        EXPECT_EQ(page->grab().toImage() == shown, c.hiddenCounts);
        router.pages.clear();
    }
}

// Stereo off leaves nothing to hit where the second key map and its pan were; the layer FX mode
// shows its own controls.
TEST_F(LayerPages, VisibilityFollowsStereoAndTheFXMode)
{
    auto keys = open<LRC_KeyMap>();
    auto out = open<LRC_OutPutCon>();
    auto fx = open<LRC_FXcon>();
    ASSERT_TRUE(change(709, 6, 0));
    EXPECT_EQ(keys->FindControl(100, 60), -1);
    EXPECT_EQ(out->FindControl(230, 130), -1);
    wheel(*keys, QPoint(100, 60), 120);
    hover(*keys, QPoint(100, 60));
    EXPECT_FALSE(ACT_READY);
    setValue(1, 33);  // arrives while hidden
    ASSERT_TRUE(change(709, 6, 1));
    EXPECT_EQ(keys->FindControl(100, 60), 1);
    EXPECT_EQ(out->FindControl(230, 130), 80);
    EXPECT_EQ(keys->Control(1)->ValueLabel, text(1, 33));

    struct Case
    {
        int mode;
        std::vector<std::pair<QPoint, int>> hits;
    };
    const Case cases[] = {
        { 0, { { { 100, 48 }, 280 }, { { 100, 80 }, -1 }, { { 300, 45 }, -1 }, { { 400, 45 }, -1 } } },
        { 1, { { { 100, 80 }, 277 }, { { 300, 45 }, -1 }, { { 400, 45 }, 323 }, { { 60, 150 }, 278 } } },
        { 2, { { { 100, 80 }, -1 }, { { 300, 45 }, 281 }, { { 400, 45 }, 281 }, { { 60, 150 }, -1 } } },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.mode);
        ASSERT_TRUE(change(709, 280, c.mode));
        for (const auto &[at, entry] : c.hits)
            EXPECT_EQ(fx->FindControl(at.x(), at.y()), entry) << at.x() << "," << at.y();
    }
}

// The Globals switch turns the ASR page's second row and the LFO 2 page into the program's common
// controls at once, and back, whichever window hosts the pages: a page re-reads its list itself.
TEST_F(LayerPages, GlobalsSwitchTheListsAtOnce)
{
    auto asr = open<LRC_ASRPCon>();
    auto lfo = open<LRC_LFO2P>();
    for (bool hosted : { true, false }) {
        SCOPED_TRACE(hosted ? "layer window" : "a host that never re-initialises");
        if (hosted)
            ViewRegistry::Register<LayerWindowView>(router);
        else
            ViewRegistry::Withdraw<LayerWindowView>(router);
        ASSERT_TRUE(ParamDomain::Find(701)->Change({ .channel = 0 }, 100, 1));
        EXPECT_TRUE(asr->GlobalsShown());
        EXPECT_EQ(asr->FindControl(100, 60), 61);
        EXPECT_EQ(asr->FindControl(100, 30), 86);
        EXPECT_EQ(lfo->FindControl(100, 40), 72);
        EXPECT_EQ(lfo->FindControl(300, 34), 75);

        // A press on the second row edits the program's common parameter.
        const QPoint delay = active(*asr->Control(63, 701));
        press(*asr, delay);
        drag(*asr, delay + QPoint(3, 0));
        QTest::mouseRelease(asr.get(), Qt::LeftButton, Qt::NoModifier, delay + QPoint(3, 0));
        EXPECT_EQ(PRG_COM[0][63], 3);
        EXPECT_EQ(value(93), 0);

        ASSERT_TRUE(ParamDomain::Find(701)->Change({ .channel = 0 }, 100, 0));
        EXPECT_FALSE(asr->GlobalsShown());
        EXPECT_EQ(asr->FindControl(100, 60), 91);
        EXPECT_EQ(lfo->FindControl(100, 40), 101);
        EXPECT_EQ(lfo->FindControl(300, 34), 104);
        PRG_COM[0][63] = 0;
        PumpEvents::settle();
    }
}

// Every control of the ASR page is drawn with a bevel, the program's global row as much as the
// layer's two rows.
TEST_F(LayerPages, EveryAsrControlHasABevel)
{
    auto asr = open<LRC_ASRPCon>();
    for (int n = 86; n <= 95; ++n) {
        SCOPED_TRACE(n);
        ASSERT_NE(asr->Control(n), nullptr);
        EXPECT_TRUE(asr->Control(n)->HasBevel);
    }
    ASSERT_TRUE(ParamDomain::Find(701)->Change({ .channel = 0 }, 100, 1));
    for (int n = 61; n <= 65; ++n) {
        SCOPED_TRACE(n);
        ASSERT_NE(asr->Control(n, 701), nullptr);
        EXPECT_TRUE(asr->Control(n, 701)->HasBevel);
    }
    ASSERT_TRUE(ParamDomain::Find(701)->Change({ .channel = 0 }, 100, 0));
    PumpEvents::settle();
}

// Pushes for controls a page does not show, or shows in the other form, draw nothing; a number
// without a control is passed over.
TEST_F(LayerPages, PushesOnlyRedrawShownControls)
{
    auto asr = open<LRC_ASRPCon>();
    auto alg = open<LRC_ALGPCon>();
    PumpEvents::settle();
    PaintSpy spy(*asr);
    for (qint64 n : { 1000, -1, 5000 })
        asr->Par_SetValueL(n);
    asr->Par_SetValueC(63);  // layer form: the common control is not shown
    PumpEvents::settle();
    EXPECT_EQ(spy.paints, 0);
    asr->Par_SetValueL(88);
    PumpEvents::settle();
    EXPECT_EQ(spy.region, QRegion(rectOf(*asr->Control(88))));

    ViewRegistry::Withdraw<LayerWindowView>(router);
    ASSERT_TRUE(ParamDomain::Find(701)->Change({ .channel = 0 }, 100, 1));
    PumpEvents::settle();
    spy.clear();
    asr->Par_SetValueL(93);  // global form: the layer's second row is not shown
    PumpEvents::settle();
    EXPECT_EQ(spy.paints, 0);
    asr->Par_SetValueC(63);
    PumpEvents::settle();
    EXPECT_EQ(spy.region, QRegion(rectOf(*asr->Control(63, 701))));

    // The algorithm page never hides its controls: a request to only redraws them.
    alg->Par_SetVisibleL(301, false);
    EXPECT_TRUE(alg->Control(301)->Visible);
    EXPECT_EQ(alg->FindControl(200, 20), 301);
}

// The normal layout is the start-up definition: "Sus Pedal" and "Sos Pedal" stand at 434 (Top 58 and
// 80) beside the other switches and "Key Map 1" takes up to 5120, at start, after a first normal
// program, and after an organ program and a normal one; only while the organ layout stands does
// "Key Map 1" take up to 999.
TEST_F(LayerPages, NormalLayoutKeepsThePedalsAndKeyMapOfTheStart)
{
    ASSERT_TRUE(Initialize_QMSLAY_STD_OK);  // as start-up leaves it
    ASSERT_FALSE(Initialize_QMSLAY_Qrn_OK);
    auto keysAtStart = open<LRC_KeyMap>();
    auto atStart = open<LRC_LayerCom>();
    const auto pedalsAt = [](LRC_LayerCom &page, int left) {
        EXPECT_EQ(page.Control(22)->Left, left);
        EXPECT_EQ(page.Control(23)->Left, left);
        EXPECT_EQ(page.Control(22)->Top, 58);
        EXPECT_EQ(page.Control(23)->Top, 80);
        EXPECT_EQ(page.FindControl(left + 8, 65), 22);
        EXPECT_EQ(page.FindControl(left + 8, 87), 23);
        EXPECT_EQ(page.FindControl(440, 30), 21);  // "Opaque" keeps its column
    };
    pedalsAt(*atStart, 434);
    EXPECT_EQ(atStart->FindControl(420, 65), -1);
    EXPECT_EQ(keysAtStart->Control(0)->Max, 5120);

    // The first normal program.
    Initialize_QMSLAY_STD();
    emit NOTIFY().programCommonChanged(Declaration_Module::CUR_CHANNEL);
    pedalsAt(*atStart, 434);
    pedalsAt(*open<LRC_LayerCom>(), 434);
    EXPECT_EQ(keysAtStart->Control(0)->Max, 5120);

    // An organ program, then a normal one.
    Initialize_QMSLAY_Qrn();
    emit NOTIFY().programCommonChanged(Declaration_Module::CUR_CHANNEL);
    EXPECT_EQ(keysAtStart->Control(0)->Max, 999);
    auto duringOrgan = open<LRC_LayerCom>();
    pedalsAt(*duringOrgan, 434);
    Initialize_QMSLAY_STD();
    emit NOTIFY().programCommonChanged(Declaration_Module::CUR_CHANNEL);
    for (LRC_LayerCom *page : { atStart.get(), duringOrgan.get() })
        pedalsAt(*page, 434);
    auto normal = open<LRC_LayerCom>();
    pedalsAt(*normal, 434);
    EXPECT_EQ(normal->Control(23)->width, 84);
    EXPECT_EQ(normal->Control(23)->Height, 16);
    EXPECT_EQ(keysAtStart->Control(0)->Max, 5120);
    auto keys = open<LRC_KeyMap>();
    EXPECT_EQ(keys->Control(0)->Min, 0);
    EXPECT_EQ(keys->Control(0)->Max, 5120);
    EXPECT_EQ(keys->Control(0)->caption, "Key Map 1");
    EXPECT_EQ(keys->Control(0)->Group, 355);
    EXPECT_EQ(keys->Control(1)->Max, 5120);
    Initialize_QMSLAY_STD_OK = true;  // as start-up leaves them
    Initialize_QMSLAY_Qrn_OK = KeyMap1Narrowed = false;
}

// The LFO rates below zero are tempo-related note values; the header bar's velocities are
// dynamics.
TEST_F(LayerPages, ValueTexts)
{
    auto lfo = open<LRC_LFO1P>();
    auto bar = open<LRC_BARcon>();
    const std::vector<std::pair<qint64, QByteArray>> rates
        = { { -1, "1/4 nt" }, { -2, "1/8 nt" }, { -3, "1/8 tr" }, { -4, "1/16 nt" } };
    // The layer holds its rate in the synced form already; only there do the note values fit.
    Program_Banks_Module::VyxEDIT[0]->LAY_X[0].MLbL[LayerMap::RowOf(96)->byte] = char(189);
    for (const auto &[v, text] : rates) {
        setValue(96, v);
        lfo->Par_SetValueL(96);
        EXPECT_EQ(lfo->Control(96)->ValueLabel, text) << v;
    }
    const char *const dynamics[] = { "ppp", "pp", "p", "mp", "mf", "f", "ff", "fff" };
    for (int v = 7; v >= 0; --v) {
        setValue(10, v);
        bar->Par_SetValueL(10);
        EXPECT_EQ(bar->Control(10)->ValueLabel, QByteArray(dynamics[v])) << v;
    }
}

// A page shown at another width lays its frame out for that width at the next paint.
TEST_F(LayerPages, FrameFollowsANewWidth)
{
    auto page = open<LRC_ENVCNTcon>();
    PumpEvents::settle();
    EXPECT_EQ(page->Background().size(), QSize(620, 210));
    page->resize(584, 210);
    page->repaint();
    EXPECT_EQ(page->Background().size(), QSize(584, 210));
    auto lfo = open<LRC_LFO1P>();
    lfo->resize(300, 103);
    lfo->repaint();
    EXPECT_EQ(lfo->Background().size(), QSize(470, 103));  // a page that never changes size keeps its frame
}

// Every page of the layer window over a layer with values, for a person to look at.
TEST_F(LayerPages, Screenshots)
{
    for (int p : { 0, 1, 6, 2, 3, 4, 7, 8, 12, 13, 14, 79, 80, 83, 84, 320, 301, 96, 97, 99, 100, 101, 102 })
        setValue(p, 1);
    setValue(6, 1);
    setValue(10, 7);
    setValue(300, 12);
    setValue(280, 1);
    setValue(277, 3);
    for (int p = 28; p <= 75; ++p)
        setValue(p, p);
    for (int p = 124; p <= 143; ++p)
        setValue(p, p - 133);
    const QString dir = ScreenshotDir();
    QDir().mkpath(dir);
    for (const LayerPageSpec &spec : kLayerPageSpecs) {
        std::unique_ptr<ParamPageCanvas> page(MakeLayerPage(spec.id, nullptr));
        auto &canvas = static_cast<LayerPageCanvas &>(*page);
        canvas.Par_SetVisibleL(277, true);
        if (spec.rebuildOnResize)
            page->resize(584, spec.height);
        page->move(0, 0);
        page->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(page.get()));
        page->grab().save(dir + QStringLiteral("/layer_page_%1.png").arg(QLatin1String(spec.name)));
    }
    ASSERT_TRUE(ParamDomain::Find(701)->Change({ .channel = 0 }, 100, 1));
    LRC_ASRPCon asr;
    asr.move(0, 0);
    asr.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&asr));
    asr.grab().save(dir + QStringLiteral("/layer_page_LRC_ASRPCon_globals.png"));
}

namespace {

// The pages inside the real layer window, opened wide on layer 1 of channel 1.
class LayerPagesInWindow : public LayerPages
{
protected:
    void SetUp() override
    {
        LayerPages::SetUp();
        GuiState::ScreenRes = 1400;
        Initialize_QMSCOM_vyx();
        window = &LAYR();
        ViewRegistry::Register<LayerWindowView>(*window);
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
        PumpEvents::settle();
    }
    void TearDown() override
    {
        GuiState::ScreenRes = 0;
        LayerPages::TearDown();
    }
    LayerPageCanvas &page(LayerPageId id) { return static_cast<LayerPageCanvas &>(*window->LayerPage(id)); }

    LAYRWindow *window = nullptr;
};

}  // namespace

// In the window: a drag and a wheel turn reach the instrument, and a value changed elsewhere comes
// back through the window's routing to redraw its one control.
TEST_F(LayerPagesInWindow, DragAndWheelReachTheInstrumentAndComeBack)
{
    LayerPageCanvas &keys = page(LayerPageId::Key);
    ASSERT_TRUE(keys.isVisible());
    const qint64 before = value(3);
    const QPoint at = active(*keys.Control(3));
    press(keys, at);
    drag(keys, at + QPoint(5, 0));
    QTest::mouseRelease(&keys, Qt::LeftButton, Qt::NoModifier, at + QPoint(5, 0));
    EXPECT_EQ(value(3), before + 5);
    EXPECT_TRUE(PumpEvents::until([&] { return buffers->layerValue(0, 0, 3) == before + 5; }, 2000));
    EXPECT_EQ(keys.Control(3)->ValueLabel, text(3, before + 5));

    LayerPageCanvas &lfo = page(LayerPageId::LFO1);
    const QPoint phase = centre(*lfo.Control(100));
    wheel(lfo, phase, -120);  // no move over the page yet
    EXPECT_EQ(value(100), 0);
    hover(lfo, phase);
    wheel(lfo, phase, -120);
    EXPECT_EQ(value(100), 1);
    EXPECT_TRUE(PumpEvents::until([&] { return buffers->layerValue(0, 0, 100) == 1; }, 2000));

    PumpEvents::settle();
    PaintSpy spy(keys);
    ASSERT_TRUE(change(709, 4, -12));
    PumpEvents::settle();
    EXPECT_EQ(spy.region, QRegion(rectOf(*keys.Control(4))));
    EXPECT_EQ(keys.Control(4)->ValueLabel, text(4, -12));
}

// A wheel turn goes from the control straight to the layer domain, not through the page's handler,
// and the changed control takes its new value from the layer once; a change of the same parameter
// on another channel's current layer redraws the control once more, with the shown channel's value.
TEST_F(LayerPagesInWindow, AWheelTurnRefreshesTheChangedControlOnce)
{
    LayerPageCanvas &lfo = page(LayerPageId::LFO1);
    const QPoint phase = centre(*lfo.Control(100));
    hover(lfo, phase);
    PumpEvents::settle();
    CountingLayerHandler counting;
    ParamDomains::Register(709, &counting);
    wheel(lfo, phase, -120);
    EXPECT_EQ(value(100), 1);
    EXPECT_EQ(counting.fetches, (std::map<qint64, int> { { 100, 1 } }));
    EXPECT_TRUE(PumpEvents::until([&] { return buffers->layerValue(0, 0, 100) == 1; }, 2000));
    EXPECT_EQ(lfo.Control(100)->ValueLabel, text(100, 1));

    counting.fetches.clear();
    ASSERT_TRUE(ParamDomain::Find(709)->Change({ .channel = 3, .layer = 0 }, 100, 2));
    PumpEvents::settle();
    // The changed control is redrawn once; the controls its value shows or hides are set again
    // from the shown channel's value, each at most once.
    EXPECT_EQ(counting.fetches[100], 1);
    for (const auto &[param, count] : counting.fetches)
        EXPECT_EQ(count, 1) << param;
    EXPECT_EQ(lfo.Control(100)->ValueLabel, text(100, 1));
    ParamDomains::Register(709, &LayerDomainHandler::instance());
}

// In the window: a press on empty space takes nothing; an LED press on the LAYER and KEYMAP pages
// shows at once.
TEST_F(LayerPagesInWindow, EmptyPressAndLedPress)
{
    window->HideLay(true);
    for (LayerPageId id : { LayerPageId::Com, LayerPageId::Key }) {
        LayerPageCanvas &p = page(id);
        SCOPED_TRACE(p.objectName().toStdString());
        ASSERT_TRUE(p.isVisible());
        press(p, id == LayerPageId::Com ? QPoint(40, 100) : QPoint(330, 100));  // the frame
        EXPECT_EQ(p.Cur_Cnt, -1);
        const int led = id == LayerPageId::Com ? 21 : 6;
        drag(p, active(*p.Control(led)));
        QTest::mouseRelease(&p, Qt::LeftButton, Qt::NoModifier, active(*p.Control(led)));
        EXPECT_EQ(value(led), 0);

        PumpEvents::settle();
        PaintSpy spy(p);
        press(p, active(*p.Control(led)));
        EXPECT_GT(spy.paints, 0);
        QTest::mouseRelease(&p, Qt::LeftButton, Qt::NoModifier, active(*p.Control(led)));
        EXPECT_EQ(value(led), 1);
    }
}

// In the window: Globals on turns the ASR page's second row and the LFO 2 page into the program's
// controls at once, and back.
TEST_F(LayerPagesInWindow, GlobalsSwitchThePages)
{
    LayerPageCanvas &asr = page(LayerPageId::ASRP);
    LayerPageCanvas &lfo = page(LayerPageId::LFO2);
    const QString dir = ScreenshotDir();
    QDir().mkpath(dir);
    window->grab().save(dir + QStringLiteral("/layer_window_pages.png"));
    ASSERT_TRUE(ParamDomain::Find(701)->Change({ .channel = 0 }, 100, 1));
    PumpEvents::settle();
    window->grab().save(dir + QStringLiteral("/layer_window_pages_globals.png"));
    EXPECT_EQ(asr.FindControl(100, 60), 61);
    EXPECT_EQ(lfo.FindControl(100, 40), 72);
    EXPECT_TRUE(window->GLLFO()->isVisible());
    ASSERT_TRUE(ParamDomain::Find(701)->Change({ .channel = 0 }, 100, 0));
    EXPECT_EQ(asr.FindControl(100, 60), 91);
    EXPECT_EQ(lfo.FindControl(100, 40), 101);
    EXPECT_FALSE(window->GLLFO()->isVisible());
}

// A page takes an announced value only for the channel and layer it shows: a change of another
// channel's or layer's value leaves its control as it is.
TEST_F(LayerPages, TakesAnnouncedValuesOfItsOwnLayerOnly)
{
    auto asr = open<LRC_ASRPCon>();
    PumpEvents::settle();
    QmSVirPRGCont *delay = asr->Control(88);
    ASSERT_NE(delay, nullptr);
    const qint64 shown = delay->mValue;
    setValue(88, shown + 5);
    for (const auto &[channel, layer] : { std::pair { 1, 0 }, std::pair { 0, 1 } }) {
        SCOPED_TRACE(testing::Message() << channel << " " << layer);
        emit NOTIFY().parameterChanged(709, channel, layer, 88);
        EXPECT_EQ(delay->mValue, shown);
    }
    emit NOTIFY().parameterChanged(709, 0, 0, 88);
    EXPECT_EQ(delay->mValue, shown + 5);
}

namespace {

// The layer window over the simulated instrument's layer 1 of channel 1, whose "KeyTrack" the
// cases turn; a fresh receive dispatcher hands the instrument's answers to the edit buffer.
class LayerAnswers : public LayerPagesInWindow
{
protected:
    static constexpr int kKeyTrack = 3;
    static constexpr qint64 kBefore = 10, kEdit = 20, kPanel = 30;

    void SetUp() override
    {
        LayerPagesInWindow::SetUp();
        Vyx_MIDI_Declarations_Module::Reset_FIFO();
    }
    void instrumentHolds(qint64 v) { buffers->layers[0][0][LayerMap::RowOf(kKeyTrack)->byte] = char(v); }
    // Asks for the layer and waits for the answer.
    void askAgain()
    {
        const qsizetype before = layers.count();
        DumpReq_Module::ASK_PROGRAM_LAYER(0, 0, 0);
        EXPECT_TRUE(PumpEvents::until([&] { return layers.count() > before; }, 5000));
        PumpEvents::settle();
    }

    QSignalSpy layers { &NOTIFY(), &Notify::layerChanged };
};

}  // namespace

// A layer control turned just after the window came to the front, which asks for the layer: the
// turned value stays over exactly the answers to the requests for the layer that left before the
// turn, a request asked again counting as often as it leaves, and no other answer. The instrument
// answers at once (the answer to the activation comes after the turn), after one and a half reply
// waits (the activation's ask and its repeat both answered, the turn made between the two
// answers), or not at all past the last repeat (the turn, which the silent instrument never heard,
// counts over no answer once the read is given up, and goes again before the next read). After
// that the instrument's own word is shown: a value set on its panel, or, after the silence, the
// turn it took then.
TEST_F(LayerAnswers, ATurnedControlOutlivesExactlyTheAnswersToTheRequestsThatLeftBeforeIt)
{
    constexpr int kWait_ms = 400;
    const RepeatedReads onLine(kWait_ms);
    using Instrument = RepeatedReads::Instrument;
    const QByteArray ask = bytes("F0 07 0F 00 02 00 00 00 01 00 00 F7");
    const auto asked = [&] { return int(sim->received.count(ask)); };
    for (const RepeatedReads::Kind &i : RepeatedReads::kInstruments) {
        SCOPED_TRACE(std::string("an instrument that ") + i.what);
        instrumentHolds(kBefore);
        askAgain();
        QTest::qWait(kWait_ms);  // every answer to the window's activation is in
        ASSERT_FALSE(EditReads::Waiting());
        ASSERT_EQ(value(kKeyTrack), kBefore);

        sim->faults.delay_ms = i.kind == Instrument::Slow ? kWait_ms * 3 / 2 : 0;
        sim->faults.silent = i.kind == Instrument::Silent;
        sim->received.clear();
        const qsizetype answered = layers.count();
        QWidget other;
        other.show();
        other.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window));
        if (i.kind == Instrument::Slow) {
            // The repeat left at one reply wait; the first answer comes half a wait later.
            ASSERT_TRUE(PumpEvents::until([&] { return layers.count() > answered; }, 5000));
            EXPECT_EQ(asked(), 2);
        }
        ASSERT_TRUE(change(709, kKeyTrack, kEdit));
        if (i.kind == Instrument::Silent) {
            ASSERT_TRUE(PumpEvents::until([] { return !EditReads::Waiting(); }, 10000));
            EXPECT_EQ(asked(), 4);
            EXPECT_EQ(value(kKeyTrack), kEdit);  // no answer came
            sim->faults.silent = false;
            askAgain();
            EXPECT_EQ(value(kKeyTrack), kEdit);  // sent again before the read
            EXPECT_EQ(buffers->layerValue(0, 0, kKeyTrack), kEdit);
        } else {
            QTest::qWait(3 * kWait_ms);  // past every answer
            PumpEvents::settle();
            EXPECT_EQ(asked(), i.kind == Instrument::Slow ? 2 : 1);
            EXPECT_EQ(value(kKeyTrack), kEdit);
            EXPECT_EQ(buffers->layerValue(0, 0, kKeyTrack), kEdit);
            instrumentHolds(kPanel);
            askAgain();
            EXPECT_EQ(value(kKeyTrack), kPanel);
        }
        if (i.kind == Instrument::Slow)
            QTest::qWait(3 * kWait_ms);  // the last ask was asked again: its late answer comes
        sim->faults.delay_ms = 0;
        sim->faults.silent = false;
        EditReads::Forget();
    }
}

// A turn made while the MIDI window sets its lists waits to leave: every answer until then, also
// one to a request after the turn, shows the turned value. Once it has left, an answer is the
// instrument's own word again.
TEST_F(LayerAnswers, ATurnHeldForTheMidiWindowOutlivesEveryAnswerUntilItLeaves)
{
    instrumentHolds(kBefore);
    askAgain();
    ASSERT_EQ(value(kKeyTrack), kBefore);
    Declaration_Module::GONOT = true;
    const auto resumed = qScopeGuard([] {
        Declaration_Module::GONOT = false;
        HeldEdits::Forget();
    });
    ASSERT_TRUE(change(709, kKeyTrack, kEdit));
    ASSERT_EQ(HeldEdits::Count(), 1);
    askAgain();
    EXPECT_EQ(buffers->layerValue(0, 0, kKeyTrack), kBefore);
    EXPECT_EQ(value(kKeyTrack), kEdit);

    HeldEdits::Resume();
    EXPECT_TRUE(PumpEvents::until([&] { return buffers->layerValue(0, 0, kKeyTrack) == kEdit; }, 2000));
    instrumentHolds(kPanel);
    askAgain();
    EXPECT_EQ(value(kKeyTrack), kPanel);
}

// A layer the editor sends whole (a paste, a copied layer) while a request for it is on its way:
// the answer to that request shows the layer sent; the instrument's own answer after it is shown.
TEST_F(LayerAnswers, ALayerSentWholeOutlivesTheAnswerToTheRequestBeforeIt)
{
    instrumentHolds(kBefore);
    askAgain();
    ASSERT_EQ(value(kKeyTrack), kBefore);
    sim->faults.delay_ms = 300;
    const qsizetype answered = layers.count();
    DumpReq_Module::ASK_PROGRAM_LAYER(0, 0, 0);
    LayerIntClass pasted = Program_Banks_Module::EditBuffer(0).LAY_X[0];
    pasted.SetValue(kKeyTrack, kEdit);
    Sent_Module::Send_Edit_Layer(0, 0, pasted.MLbL, 1);
    ASSERT_EQ(value(kKeyTrack), kEdit);
    // The echo of the layer sent, then the slow answer.
    ASSERT_TRUE(PumpEvents::until([&] { return layers.count() > answered + 1; }, 3000));
    PumpEvents::settle();
    EXPECT_EQ(value(kKeyTrack), kEdit);

    sim->faults.delay_ms = 0;
    instrumentHolds(kPanel);
    askAgain();
    EXPECT_EQ(value(kKeyTrack), kPanel);
}
