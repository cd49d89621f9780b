#include <QCoreApplication>
#include <QTest>

#include <map>

#include "HexBytes.h"
#include "RecordingLayerRows.h"
#include "TestOpenViews.h"
#include "app/HeldEdits.h"
#include "app/Notify.h"
#include "app/ViewRegistry.h"
#include "core/protocol/EditProtocolFixture.h"
#include "model/MIDI_codec_Module.h"
#include "params/GEN_StrLayer_Module.h"
#include "params/ObjectNames.h"
#include "params/ParamDomain.h"
#include "params/Vyx_Labels_Module.h"
#include "program/LayerDomain.h"
#include "program/LayerHandlers.h"
#include "program/Layer_Module.h"
#include "program/ProgramCommonValues.h"
#include "protocol/ClockWin.h"
#include "sim/SimInstrument.h"
#include "sim/SimLayerMute.h"
#include "sim/SimParameters.h"

using namespace Layer_Module;

namespace {

class FakeNames : public ObjectNames
{
public:
    std::map<std::pair<Kind, qint64>, QByteArray> names;
    std::optional<QByteArray> name(Kind kind, qint64 id) const override
    {
        if (id < 0 || id > 5120)
            return std::nullopt;
        const auto it = names.find({ kind, id });
        return it == names.end() ? QByteArray() : it->second;
    }
};

// A fresh model and page values, the recording strip, mixer and matrix installed for channel 0,
// nothing soloed or muted.
class LayerSend : public EditProtocolFixture
{
protected:
    void SetUp() override
    {
        EditProtocolFixture::SetUp();
        ParamDomain::Reset();
        ClockWinClass::reset();
        New_ProgramModule::ResetLayerValues();
        ResetSoloMute();
        Declaration_Module::Qrn_MODE = {};
        Declaration_Module::GONOT = false;
        HeldEdits::Forget();
        TestViews().Set(OpenViews::LRMake, true);
        GEN_StrLayer_Module::PARAMLAY = { 76, 5, 12, 5, 0 };
        ViewRegistry::Register<LayerStripView>(strip);
        ViewRegistry::Register<LayerMixerView>(mixer);
        ViewRegistry::Register<LayerMatrixView>(matrix);
        ViewRegistry::Register<ObjectNames>(names);
    }
    void TearDown() override
    {
        ViewRegistry::Withdraw<LayerStripView>(strip);
        ViewRegistry::Withdraw<LayerMixerView>(mixer);
        ViewRegistry::Withdraw<LayerMatrixView>(matrix);
        ViewRegistry::Withdraw<ObjectNames>(names);
        TestViews().Set(OpenViews::LRMake, false);
        Declaration_Module::GONOT = false;
        HeldEdits::Forget();
        Declaration_Module::Qrn_MODE = {};
        GEN_StrLayer_Module::PARAMLAY = {};
        ResetSoloMute();
        EditProtocolFixture::TearDown();
    }
    qint64 dat(int ch, int l, int p) { return layer(ch, l).Value(p); }
    // A layer edit as a page makes it: through the layer domain, which stores, sends and shows it.
    static void change(qint64 ch, qint64 l, qint64 p, qint64 v)
    {
        EXPECT_TRUE(New_ProgramModule::LAYR_ValueChanged(ch, l, p, v)) << "parameter " << p << " value " << v;
    }

    RecordingLayerStrip strip;
    RecordingLayerRows<LayerMixerView> mixer;
    RecordingLayerRows<LayerMatrixView> matrix;
    FakeNames names;
};

}  // namespace

// The strip shows what the buffer holds, the mixer and matrix the value given, each only the
// controls of its own.
TEST_F(LayerSend, RefreshesTheWindowsThatShowTheParameter)
{
    struct Case
    {
        int parameter;
        qint64 value;
        QStringList strip, mixer, matrix;
    };
    const Case cases[] = {
        { 0, 12, { "L2 keymap 0 12" }, { "L2 K1 12" }, { "L2 K1 12" } },
        { 6, 0, { "L2 keymap 1 0" }, { "L2 S 0", "L2 K2 hidden" }, { "L2 S 0", "L2 K2 hidden" } },
        { 1, 33, { "L2 keymap 1 0" }, { "L2 K2 33" }, { "L2 K2 33" } },
        { 6, 1, { "L2 keymap 1 33" }, { "L2 S 1", "L2 K2 shown" }, { "L2 S 1", "L2 K2 shown" } },
        { 76, -6, { "L2 gain -6 dB" }, { "L2 V0 -6" }, {} },
        { 106, 40, { "L2 zone 40 0" }, {}, {} },
        { 89, 7, { "L2 asr 0 7 0 0 0 0" }, {}, {} },
        { 5, 1, {}, { "L2 V1 1", "L2 V3 1" }, {} },  // every column that shows it
        { 79, 3, {}, {}, {} },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.parameter);
        change(0, 2, c.parameter, c.value);
        EXPECT_EQ(dat(0, 2, c.parameter), c.value);
        EXPECT_EQ(strip.take(), c.strip);
        EXPECT_EQ(mixer.take(), c.mixer);
        EXPECT_EQ(matrix.take(), c.matrix);
    }
    // The matrix follows only while the overview it belongs to is open; another channel moves
    // no window but is still stored and sent.
    TestViews().Set(OpenViews::LRMake, false);
    change(0, 2, 0, 4);
    EXPECT_TRUE(matrix.take().isEmpty());
    strip.take();
    mixer.take();
    takeParameters();
    change(3, 2, 0, 9);
    EXPECT_TRUE(strip.take().isEmpty());
    EXPECT_TRUE(mixer.take().isEmpty());
    EXPECT_EQ(dat(3, 2, 0), 9);
    EXPECT_EQ(takeParameters().size(), 1);
}

// 7 keeps 218 within reach of the new shift; an organ's first layer keeps XPose 40 higher and
// goes to the organ sender with the value given, windows untouched. XPose takes the range of the
// layers as they arrived.
TEST_F(LayerSend, DependentValuesAndTheOrganRoad)
{
    edit(0).Set_Layer(1, QByteArray(LayerIntClass::kImageSize, '\0'));
    layer(0, 1).SetValue(218, 126);
    change(0, 1, 7, 3);
    EXPECT_EQ(dat(0, 1, 218), 124);
    EXPECT_EQ(dat(0, 1, 7), 3);
    EXPECT_EQ(New_ProgramModule::LayerValue(0, 1, 218), 124);

    Declaration_Module::Qrn_MODE[0] = true;
    // The layers have arrived: their ranges follow their values.
    New_ProgramModule::APL_StdLayer(0, 0);
    New_ProgramModule::APL_StdLayer(0, 1);
    takeParameters();
    change(0, 0, 2, 5);
    EXPECT_EQ(dat(0, 0, 2), 45);
    EXPECT_EQ(New_ProgramModule::LayerValue(0, 0, 2), 5);
    const QStringList organ = takeParameters();
    NRPN_Module::Reset();
    NRPN_Module::Send_NRPN_LayerSTQrn(0, 0, 2, 5);
    EXPECT_EQ(organ, takeParameters());
    EXPECT_FALSE(organ.isEmpty());
    change(0, 1, 2, 5);
    EXPECT_EQ(dat(0, 1, 2), 5);
    EXPECT_TRUE(strip.take().isEmpty());
    EXPECT_TRUE(mixer.take().isEmpty());
}

// The edit rebuilds the layer's image; the instrument's buffer takes the parameter message; a
// parameter without one asks for the edited layer's algorithm 100 ms later, whatever is current
// by then. While the MIDI window rebuilds its ports nothing goes out.
TEST_F(LayerSend, SendsRebuildsAndAsksForTheAlgorithm)
{
    SimInstrument sim(*vyx);
    SimParameters buffers(sim);
    buffers.layers[2][4] = QByteArray(LayerIntClass::kImageSize, '\0');
    edit(2).Set_Layer(4, QByteArray(LayerIntClass::kImageSize, '\0'));
    change(2, 4, 76, -6);
    EXPECT_EQ(layer(2, 4).Collect_Layer(4), layer(2, 4).MLbL);
    QTest::qWait(20);
    EXPECT_EQ(buffers.layerValue(2, 4, 76), -6);

    // A page parameter the instrument has no parameter message for.
    int silent = -1;
    for (int p = 0; p < 340 && silent < 0; ++p)
        if (ParamDomain::Find(709)->Definition(p) && !NRPN_Module::Send_NRPN_Layer(2, 4, p, 0))
            silent = p;
    ASSERT_GE(silent, 0);
    QTest::qWait(20);
    sim.received.clear();
    change(2, 4, silent, 1);
    Declaration_Module::CUR_CHANNEL = 5;
    Declaration_Module::CUR_LAYER = 1;
    EXPECT_TRUE(ClockWin().A_ALG().isActive());
    const QByteArray ask = bytes("F0 07 0F 00 05 00 00 02 01 04 00 F7");
    EXPECT_TRUE(QTest::qWaitFor([&] { return sim.received.contains(ask); }, 1000));

    Declaration_Module::GONOT = true;
    takeParameters();
    change(2, 4, 76, 3);
    change(2, 4, silent, 0);
    EXPECT_TRUE(takeParameters().isEmpty());
    EXPECT_FALSE(ClockWin().A_ALG().isActive());
    EXPECT_EQ(dat(2, 4, 76), 3);
    // Once the lists are set, what waited goes: the message, and the request for the silent one.
    HeldEdits::Resume();
    EXPECT_EQ(takeParameters().size(), 1);
    EXPECT_TRUE(ClockWin().A_ALG().isActive());
}

// A layer edit held while the MIDI window sets its lists waits to leave, and every answer of its
// layer shows it meanwhile. The channel turning organ before the lists are set, the edit leaves as
// the organ's; another program taken, it does not leave at all: either way no layer answer after
// shows it, the layer shows what the instrument holds.
TEST_F(LayerSend, AHeldLayerEditLeavesNoEditBehindWhenTheChannelTurnsOrganOrTakesAnotherProgram)
{
    constexpr int kKeyTrack = 3;
    const auto answer = [this](qint64 keyTrack) {
        LayerIntClass held;
        held.SETLayer(0, QByteArray(LayerIntClass::kImageSize, '\0'));
        held.SetValue(kKeyTrack, keyTrack);
        edit(0).Answer_Layer(0, MIDI_codec_Module::Data_Pack(held.Collect_Layer(0)));
        return dat(0, 0, kKeyTrack);
    };
    struct Case
    {
        const char *what;
        bool organ;
        int program;
        int messages;
    };
    for (const Case &c : { Case { "the channel turns organ", true, 1, 1 }, Case { "another program", false, 2, 0 } }) {
        SCOPED_TRACE(c.what);
        Declaration_Module::Qrn_MODE[0] = false;
        Declaration_Module::CUR_Prg[0] = 1;
        ASSERT_EQ(answer(10), 10);
        Declaration_Module::GONOT = true;
        change(0, 0, kKeyTrack, 20);
        EXPECT_EQ(answer(10), 20);  // waiting to leave: over every answer
        Declaration_Module::Qrn_MODE[0] = c.organ;
        Declaration_Module::CUR_Prg[0] = c.program;
        takeParameters();
        HeldEdits::Resume();
        EXPECT_EQ(takeParameters().size(), c.messages);
        Declaration_Module::Qrn_MODE[0] = false;
        EXPECT_EQ(answer(30), 30);
    }
    Declaration_Module::CUR_Prg[0] = 1;
}

// A message the layer cannot give (a pedal flag of a layer whose image has not arrived: the flag
// goes out inside its image byte) ends the send: nothing goes and nothing is asked for, on a normal
// program and on an organ program; the value stays in the buffer.
TEST_F(LayerSend, ARefusedMessageSendsNothingAndAsksForNothing)
{
    for (bool organ : { false, true }) {
        SCOPED_TRACE(organ ? "organ program" : "normal program");
        Declaration_Module::Qrn_MODE[2] = organ;
        ClockWin().A_ALG().stop();
        takeParameters();
        Diagnostics::clear();
        change(2, 3, 22, 1);
        EXPECT_TRUE(takeParameters().isEmpty());
        EXPECT_FALSE(ClockWin().A_ALG().isActive());
        EXPECT_EQ(dat(2, 3, 22), 1);
        EXPECT_EQ(
            Diagnostics::lines().filter(QStringLiteral("not sent: the layer image has not arrived")).size(),
            1);
    }
    Declaration_Module::Qrn_MODE[2] = false;
}

// Solo and mute reach the instrument as commands of their own and the editor keeps their state.
TEST_F(LayerSend, SoloAndMuteCommands)
{
    SimInstrument sim(*vyx);
    SimLayerMute layers(sim);
    SoloLayer(0, 5, 1);
    SoloLayer(0, 3, 1);
    MuteLayer(2, 7, 2);
    MuteLayer(2, 7, 3);
    const QList<QByteArray> sent = takeSysex();
    QStringList texts;
    for (const QByteArray &m : sent)
        texts << QString::fromStdString(hex(m));
    EXPECT_EQ(texts,
        (QStringList { "F0 07 0F 00 22 00 05 01 F7", "F0 07 0F 00 22 00 03 01 F7",
            "F0 07 0F 00 21 02 07 02 F7", "F0 07 0F 00 21 02 07 03 F7" }));
    QCoreApplication::processEvents();
    EXPECT_TRUE(layers.solo[0][3]);
    EXPECT_FALSE(layers.solo[0][5]);
    EXPECT_TRUE(layers.mute[2][7]);
    EXPECT_EQ(layers.unknown, 1);  // mode 3

    EXPECT_EQ(SoloL_ON[0][3], 1);
    EXPECT_EQ(SoloL_ON[0][5], 0);
    EXPECT_EQ(MuteL_ON[2][7], 1);
    EXPECT_EQ(strip.solo[3], 1);
    EXPECT_EQ(strip.solo[5], 0);
    EXPECT_EQ(mixer.soloLights[3], 1);
    EXPECT_EQ(matrix.soloLights[5], 0);
    // Channel 2 is not shown: its mute changes no light.
    EXPECT_EQ(strip.mute[7], 0);

    MuteLayer(0, 7, 2);
    MuteLayer(0, 8, 2);
    EXPECT_EQ(strip.mute[7], 1);
    MuteLayer(0, 7, 1);
    EXPECT_EQ(strip.mute[7], 0);
    EXPECT_EQ(MuteL_ON[0][8], 1);
    MuteLayer(0, 7, 0);
    EXPECT_EQ(MuteL_ON[0], (std::array<qint64, 32> {}));
    EXPECT_EQ(strip.mute[8], 0);
    SoloLayer(0, 3, 0);
    EXPECT_EQ(SoloL_ON[0], (std::array<qint64, 32> {}));
    EXPECT_EQ(mixer.soloLights[3], 0);
    EXPECT_EQ(SoloL_ON[0][3] + MuteL_ON[2][7], 1);  // solo and mute keep apart
}

// Another program on the channel leaves its layers soloed and muted as they were, lights and all.
TEST_F(LayerSend, SoloAndMuteOutlastAProgramChange)
{
    SoloLayer(0, 3, 1);
    MuteLayer(0, 4, 2);
    emit NOTIFY().programSelected(0, 12);
    EXPECT_EQ(SoloL_ON[0][3], 1);
    EXPECT_EQ(MuteL_ON[0][4], 1);
    EXPECT_EQ(strip.solo[3], 1);
    EXPECT_EQ(strip.mute[4], 1);
}

// Texts of the layer and program-common values, by parameter and value.
TEST_F(LayerSend, ValueTexts)
{
    names.names[{ ObjectNames::Kind::KeyMap, 5 }] = "Grand Piano";
    names.names[{ ObjectNames::Kind::Song, 1 }] = "Waltz";
    New_ProgramModule::PRG_LAY_SET(2, 3, 290, 1);
    edit(Declaration_Module::CUR_CHANNEL).LAY_X[3].SetValue(291, 1);
    struct Case
    {
        const char *kind;
        int parameter;
        qint64 value;
        QString text;
    };
    const Case cases[] = {
        { "layer", 7, -12, "-12 ST" },
        { "layer", 219, 5, "5 ct" },
        { "layer", 211, -3, "-3 dB" },
        { "layer", 0, 5, "5 Grand Piano" },
        { "layer", 1, 6, "6 " },
        { "layer", 0, 6000, "6000" },  // outside the store: the number alone
        { "layer", 278, 50, "50 %" },
        { "layer", 279, 50, Vyx_Labels_Module::PEPDBFX(50) },
        { "layer", 140, 3, Vyx_Labels_Module::PEPEnvCntAdj(3) },
        { "layer", 143, 3, Vyx_Labels_Module::PEPEnvDBAdj(3) },
        { "layer", 77, 5, "5" },
        { "layer", 1277, 2, Vyx_Labels_Module::PEPINSERTclean(2) },
        { "mixer", 77, 5, "" },
        { "mixer", 300, 12, "12" },
        { "mixer", 1277, 2, "" },
        { "mixer", 279, 50, "50 %" },
        { "mixer", 278, 50, Vyx_Labels_Module::PEPDBFX(50) },
        { "common", 8, 60000, "NONE" },
        { "common", 8, 1, "1 Waltz" },
        { "common", 40, 1, "Halv 1" },
        { "common", 40, 2, "Halv 2" },
        { "common", 40, 3, "3" },
        { "common", 57, 1, "+MIDI" },
        { "common", 83, 0, "MAIN" },
        { "common", 83, -1, "SEC." },
        { "common", 100, -1, "OFF" },
        { "common", 52, -1, "ON" },
        { "common", 61, 127, Vyx_Labels_Module::PEPModControl(127) },
        { "common", 75, 4, Vyx_Labels_Module::PEPLFOShape(4) },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.kind << " " << c.parameter << "/" << c.value);
        const QString kind = QLatin1String(c.kind);
        const QString text = kind == "layer" ? Let_Layer_Label(2, 3, c.parameter, c.value)
            : kind == "mixer"                ? Let_Layer_LabelX(3, c.parameter, c.value)
                                             : Let_PrgCommon_Label(2, c.parameter, c.value);
        EXPECT_EQ(text, c.text);
    }
    // The aux sends of the program follow the send type the pages hold (176 for 86, 177 for 87),
    // whatever unit the edit buffer holds meanwhile.
    struct Send
    {
        qint64 parameter, type, value;
        QString text;
    };
    New_ProgramModule::ResetProgramCommonValues();
    for (const Send &s : { Send { 86, 0, 0, "OFF" }, Send { 86, 0, 96, "0 dB" }, Send { 86, 0, 120, "24 dB" },
             Send { 86, 0, 1, "-95 dB" }, Send { 86, 1, 0, "0 %" }, Send { 86, 1, 50, "50 %" },
             Send { 86, 2, 7, "7" }, Send { 87, 0, 0, "OFF" }, Send { 87, 1, 50, "50 %" },
             Send { 87, 2, 7, "7" } }) {
        SCOPED_TRACE(testing::Message() << s.parameter << " type " << s.type << " value " << s.value);
        const size_t unit = s.parameter == 86 ? 176 : 177;
        New_ProgramModule::PRG_COM[2][unit] = s.type;
        edit(2).CMN_E[unit] = s.type == 0 ? 1 : 0;
        EXPECT_EQ(Let_PrgCommon_Label(2, s.parameter, s.value), s.text);
    }
    New_ProgramModule::ResetProgramCommonValues();
    // The editor's value lists take these texts.
    EXPECT_EQ(ParamDomain::Texts().layerText(2, 3, 7, -12), "-12 ST");
    EXPECT_EQ(ParamDomain::Texts().prgCommonText(2, 40, 1), "Halv 1");
}
