#include <QTest>

#include "EditorSession.h"
#include "app/Declaration_Module.h"
#include "app/MenuCommands.h"
#include "controls/EnvGraphBase.h"
#include "controls/GuiState.h"
#include "controls/SingleWindows.h"
#include "model/LayerIntClass.h"
#include "model/VyxClass.h"
#include "model/Vyx_Program_Setup_Module.h"
#include "organ/OrganPanel.h"
#include "organ/QrnWin.h"
#include "params/ParamDomain.h"
#include "params/ParamPageCanvas.h"
#include "params/QmSVirPRGCont.h"
#include "program/CommonPages.h"
#include "program/LAYR.h"
#include "program/LayerPageSlots.h"
#include "program/LayerPages.h"
#include "sim/SimOrgan.h"

namespace {

struct LayerValue
{
    int parameter;
    qint64 value;
};

// A layer image the instrument could send, with some of its values set as it stores them.
QByteArray withValues(const QByteArray &image, std::initializer_list<LayerValue> values)
{
    LayerIntClass layer;
    layer.SETLayer(0, image);
    for (const LayerValue &v : values)
        layer.SetValue(v.parameter, v.value);
    return layer.Collect_Layer(0);
}

// What a window shows of one value: its text, read from the control the page draws.
struct Shown
{
    const char *what;
    ParamPageCanvas *page;
    int number;
    int domain;
    const char *text;
};

void expectShown(const std::vector<Shown> &rows)
{
    for (const Shown &s : rows) {
        SCOPED_TRACE(s.what);
        ASSERT_NE(s.page, nullptr);
        QmSVirPRGCont *c = s.page->Control(s.number, s.domain);
        ASSERT_NE(c, nullptr);
        EXPECT_TRUE(c->Visible);
        EXPECT_EQ(c->ValueLabel, QByteArray(s.text));
    }
}

// The program editor's windows over programs of channel 1's edit buffer of the instrument.
class ValueTextsShown : public EditorSession
{
protected:
    static constexpr int kProgram = 1024;
    static constexpr int kOrganProgram = 1030;

    void SetUp() override
    {
        EditorSession::SetUp();
        if (IsSkipped())
            return;
        _ApplicationAddMenuHandlers();
        programs->programs[kProgram] = SimProgramStore::factoryProgram(kProgram, 4);
        Declaration_Module::CUR_CHANNEL = 0;
        Declaration_Module::CUR_LAYER = 0;
        GuiState::ScreenRes = 1400;
    }
    void TearDown() override
    {
        if (QrnWinWindow *w = QrnWinOpen())
            w->close();
        settle();
        GuiState::ScreenRes = 0;
        EditorSession::TearDown();
    }

    // The layer window opened on the program's first layer, its answers taken in.
    LAYRWindow *openLayerWindow()
    {
        if (!goOnLine() || !selectProgram(0, kProgram))
            return nullptr;
        EXPECT_TRUE(app->MenuCommand(QStringLiteral("PROGRAMEDITLayer")));
        LAYRWindow *w = LAYROpen();
        if (!w)
            return nullptr;
        w->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(w));
        settleLine();
        return w;
    }
    static ParamPageCanvas *page(LAYRWindow *w, LayerPageId id) { return w->LayerPage(id); }
};

}  // namespace

// The layer window over the instrument's data: each value shows the text its kind gives it, the
// extremes of the control sources and of the signed values included; a value without a text
// leaves its box empty. -1 shows in a box first drawn at 0.
TEST_F(ValueTextsShown, LayerWindowShowsEachValueInItsWords)
{
    QByteArray &first = programs->programs[kProgram].layers[0];
    first = withValues(first,
        { { 9, 255 }, { 83, 133 }, { 86, 132 }, { 98, 0 }, { 7, -1 }, { 20, -1 }, { 3, 121 }, { 99, 58 },
            { 100, 3 }, { 12, 3 }, { 43, 0 }, { 42, 4 } });
    LAYRWindow *w = openLayerWindow();
    ASSERT_NE(w, nullptr);
    using Id = LayerPageId;
    expectShown({
        { "Alt Control at the top of the sources", page(w, Id::Key), 9, 709, "Soft Pd+ MW" },
        { "Cross Fade on a number no source has", page(w, Id::Out), 83, 709, "" },
        { "ASR 1 Trigger on the last named source below 133", page(w, Id::ASRP), 86, 709, "GHiKey" },
        { "LFO 1 Rate Control off", page(w, Id::LFO1), 98, 709, "OFF" },
        { "Timbre Shift -1", page(w, Id::Key), 7, 709, "-1 ST" },
        { "Enable Max -1, a plain number", page(w, Id::Com), 20, 709, "-1" },
        { "KeyTrack above its scale", page(w, Id::Key), 3, 709, "" },
        { "LFO 1 Shape with two blanks", page(w, Id::LFO1), 99, 709, "12  Step" },
        { "LFO 1 Phase 270", page(w, Id::LFO1), 100, 709, "270 deg" },
        { "PB Mode past its names", page(w, Id::Com), 12, 709, "" },
        { "AMP Env Loop X endless", page(w, Id::ENV1P), 43, 709, "Inf" },
        { "AMP Env Loop backwards", page(w, Id::ENV1P), 42, 709, "Seg 1 B" },
        { "AMP Env Mode", page(w, Id::ENV1P), 41, 709, "User" },
        { "Level as the instrument holds it", page(w, Id::Out), 302, 709, "-16 dB" },
    });
}

// "Natural" has no times, levels or loops: the AMP ENVELOPE page keeps its mode field alone, and
// the amplitude graph goes; the other envelopes stay whole.
TEST_F(ValueTextsShown, NaturalAmpEnvelopeKeepsOnlyItsMode)
{
    QByteArray &first = programs->programs[kProgram].layers[0];
    first = withValues(first, { { 41, 1 } });
    LAYRWindow *w = openLayerWindow();
    ASSERT_NE(w, nullptr);
    ParamPageCanvas *amp = page(w, LayerPageId::ENV1P);
    ASSERT_NE(amp, nullptr);
    QList<qint64> shown;
    for (int i = 0; i < amp->count(); ++i)
        if (amp->At(i)->Visible)
            shown << amp->At(i)->xIndex;
    EXPECT_EQ(shown, QList<qint64> { 41 });
    EXPECT_EQ(amp->Control(41)->ValueLabel, QByteArray("Natural"));
    EXPECT_FALSE(w->EnvA(0)->isVisible());
    ParamPageCanvas *env2 = page(w, LayerPageId::ENV2P);
    for (int i = 0; i < env2->count(); ++i)
        EXPECT_TRUE(env2->At(i)->Visible) << env2->At(i)->xIndex;
}

// A natural amp envelope hides the amp graph while the layer's times are given to it; made a user
// envelope, the graph shows them: seven segments of 255 end at x 61, 122, 183, 244, 305, 366 and
// 427. The graph opened with the window, before any layer's times reached it.
TEST_F(ValueTextsShown, AnAmpGraphHiddenByANaturalEnvelopeShowsItsTimesWhenItReturns)
{
    QByteArray &first = programs->programs[kProgram].layers[0];
    first = withValues(first,
        { { 41, 1 }, { 28, 255 }, { 29, 255 }, { 30, 255 }, { 31, 255 }, { 32, 255 }, { 33, 255 },
            { 34, 255 } });
    LAYRWindow *w = openLayerWindow();
    ASSERT_NE(w, nullptr);
    EnvAmpClass *amp = w->EnvA(0);
    ASSERT_FALSE(amp->isVisible());
    EXPECT_EQ(amp->EWidth, 437);
    ASSERT_EQ(amp->ValueX[7], 255);
    ASSERT_TRUE(ParamDomain::Find(709)->Change({ .channel = 0, .layer = 0 }, 41, 0));
    settle();
    ASSERT_TRUE(amp->isVisible());
    for (int k = 1; k <= 7; ++k)
        EXPECT_EQ(amp->XX[size_t(k)], 61 * k) << k;
}

// The organ window's LFO and FX panels over an organ program: the layer's rate controls name
// their sources, an aux chain shows its ID, two blanks and the name the store holds for it, and a
// signed organ value keeps its sign.
TEST_F(ValueTextsShown, OrganWindowShowsItsLfoSourcesAndAuxChains)
{
    SimOrgan organSim(*sim, *programs);
    SimProgramStore::Program organ
        = SimOrgan::organProgram(kOrganProgram, SimOrgan::block({ { 72, 127 }, { 85, 255 } }));
    organ.layers[0] = withValues(organ.layers[0], { { 98, 133 }, { 103, 255 } });
    organ.common[108] = 0;  // aux 2 chain 3, high byte first
    organ.common[109] = 3;
    organ.common[96] = 0;  // aux 1 chain 0: none
    organ.common[97] = 0;
    programs->programs[kOrganProgram] = organ;
    Vyx_Program_Setup_Module::VyxOBJ()->FXXChain(3).CopyFrom(QByteArray("Hall").leftJustified(30, '\0'));

    ASSERT_TRUE(goOnLine());
    ASSERT_TRUE(selectProgram(0, kOrganProgram));
    ASSERT_TRUE(app->MenuCommand(QStringLiteral("PROGRAMEDITCommon")));
    QrnWinWindow *w = QrnWinOpen();
    ASSERT_NE(w, nullptr);
    w->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(w));
    settleLine();
    expectShown({
        { "LFO 1 Rate Control on a number no source has", w->LRC_LFO1(), 98, 709, "" },
        { "LFO 2 Rate Control at the top of the sources", w->LRC_LFO2(), 103, 709, "Soft Pd+ MW" },
        { "Aux 2 FX", w->CMN_FX(), 108, 701, "3  Hall" },
        { "Aux 1 FX none", w->CMN_FX(), 96, 701, "---------------" },
        { "Lower XPose -1", w->Page(OrganWindowRules::Panel::ToneWheel), 85, 707, "-1 ST" },
    });
}
