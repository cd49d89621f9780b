#include <QCoreApplication>
#include <QSignalSpy>

#include <map>
#include <set>

#include "HexBytes.h"
#include "RecordingLayerWindow.h"
#include "TestOpenViews.h"
#include "app/Notify.h"
#include "core/protocol/EditProtocolFixture.h"
#include "model/LayerMap.h"
#include "params/ParamDomain.h"
#include "program/LayerHandlers.h"
#include "program/LayerPageTables.h"
#include "program/LayerDomain.h"
#include "program/SharedLayout.h"
#include "protocol/Vyx_MIDI_Declarations_Module.h"
#include "sim/SimInstrument.h"
#include "sim/SimParameters.h"
#include "app/ViewRegistry.h"

using namespace New_ProgramModule;

namespace {

// A fresh model, fresh layer values and a recording layer and organ window; the simulated
// instrument on the port.
class LayerPage : public EditProtocolFixture
{
protected:
    void SetUp() override
    {
        EditProtocolFixture::SetUp();
        Vyx_MIDI_Declarations_Module::Reset_FIFO();
        ParamDomain::Reset();
        ResetLayerValues();
        Declaration_Module::Qrn_MODE = {};
        TestViews().Set(OpenViews::LAYR, true);
        TestViews().Set(OpenViews::QrnWin, false);
        ViewRegistry::Register<LayerWindowView>(window);
        ViewRegistry::Register<OrganWindowView>(organ);
        edit(0).ProgramLayerNo = 4;
    }
    void TearDown() override
    {
        ViewRegistry::Withdraw<LayerWindowView>(window);
        ViewRegistry::Withdraw<OrganWindowView>(organ);
        TestViews().Set(OpenViews::LAYR, false);
        Declaration_Module::Qrn_MODE = {};
        EditProtocolFixture::TearDown();
    }
    static void deliver()
    {
        for (int i = 0; i < 5; ++i)
            QCoreApplication::processEvents();
    }
    static qint64 slot(int ch, int l, int p) { return LayerValue(ch, l, p); }
    static ParamDomain &layers() { return *ParamDomain::Find(709); }

    RecordingLayerWindow window;
    RecordingOrganWindow organ;
};

}  // namespace

// The rows of every page, the numbers the control table is built with, and what the rows say of
// the blocks, the hidden controls and the knob pictures.
TEST(LayerPageTables, DefineEveryControlOnceWithItsPlace)
{
    std::set<int> numbers;
    for (const LayerRun &run : kLayerRuns) {
        ASSERT_EQ(run.definitions.size(), run.places.size());
        for (size_t i = 0; i < run.definitions.size(); ++i) {
            const ParamDef &def = run.definitions[i];
            SCOPED_TRACE(def.number);
            EXPECT_EQ(run.places[i].number, def.number);
            EXPECT_EQ(run.places[i].visible, def.visible);
            EXPECT_TRUE(numbers.insert(def.number).second);
            EXPECT_LE(def.min, def.max);
            EXPECT_EQ(ParamDomain::Find(709)->Definition(def.number), &def);
        }
    }
    EXPECT_EQ(numbers.size(), 223u);
    // Controls of each kind: value field, LED, slider, knob, fader, value box, picture switch.
    std::map<int, int> kinds;
    for (const LayerRun &run : kLayerRuns)
        for (const ParamDef &def : run.definitions)
            ++kinds[def.look.kind];
    EXPECT_EQ(kinds,
        (std::map<int, int> { { 0, 77 }, { 1, 8 }, { 2, 6 }, { 3, 10 }, { 4, 2 }, { 5, 117 }, { 11, 3 } }));
    std::set<int> expected;
    const auto add = [&](int a, int b) {
        for (int n = a; n <= b; ++n)
            expected.insert(n);
    };
    add(0, 76), add(79, 80), add(83, 107), add(112, 144), add(210, 228), add(275, 275), add(277, 283);
    add(290, 293), add(300, 302), add(320, 320), add(323, 323), add(325, 326);
    for (int b = 400; b < 800; b += 100)
        add(b, b + 10), add(b + 13, b + 13);
    EXPECT_EQ(numbers, expected);

    struct Case
    {
        int number, group, text, knob;
        bool visible;
    };
    const Case cases[] = {
        { 405, 379, 5, 0, true },
        { 713, 379, 5, 0, true },
        { 76, 365, 0, 0, true },
        { 302, 367, 0, 0, true },
        { 6, 369, 0, 0, true },
        { 280, 353, 0, 0, true },
        { 281, 363, 0, 0, false },
        { 106, 375, 0, 0, false },
        { 134, 347, 0, 0, false },
        { 144, 331, 0, 0, true },
        { 79, 367, 0, 2, true },
        { 101, 362, 0, 1, true },
        { 278, 363, 0, 1, true },
        { 326, 363, 0, 2, true },
        { 57, 339, 0, 0, true },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.number);
        const ParamDef *def = LayerPageDefinition(c.number);
        ASSERT_NE(def, nullptr);
        EXPECT_EQ(def->group, c.group);
        EXPECT_EQ(def->text, c.text);
        EXPECT_EQ(def->look.knobType, c.knob);
        EXPECT_EQ(def->visible, c.visible);
    }
    // 405 is block 0 control 5, 713 block 3 control 13; 411 is no control.
    EXPECT_EQ(DspControlNumber(0, 5), 405);
    EXPECT_EQ(DspControlNumber(3, 13), 713);
    EXPECT_FALSE(IsDspControl(411));
    EXPECT_EQ(LayerParameterOf(302), 76);
    EXPECT_EQ(LayerGroup(185), 303);
    EXPECT_EQ(LayerGroup(249), 309);
    EXPECT_EQ(LayerGroup(145), 0);
    // "Alg ID" takes 1 to 5120, every ID the store holds algorithms under; "Insert Chain" stops at
    // 2560 although the store keeps chains beyond it.
    EXPECT_EQ(LayerPageDefinition(300)->max, 5120);
    EXPECT_EQ(LayerPageDefinition(277)->min, 0);
    EXPECT_EQ(LayerPageDefinition(277)->max, 2560);
}

// Storing "Timbre Shift" v moves the ranges: "Pitch Coarse" -128 - v..127 - v (-128..127 on an organ
// program), "XPose" -128 - v..127 - v as far as its byte, XPose less v, holds it: -118..117 with v 10
// or -10; an organ program's first layer, shown 40 lower than its byte keeps it, -138..97 with v 10
// and -118..77 with v -10. A normal program's Pitch Coarse comes back
// within range (120 with v 10 gives 117; -135 stays; -125 with v -10 gives -118). Both keep their values
// wherever the layer's bytes can hold them with the new shift, and take the nearest that fits
// elsewhere, on an organ program too: 120 with v 10 would be kept as -136.
TEST_F(LayerPage, TimbreShiftSetsTheRangesItMoves)
{
    struct Case
    {
        bool organ;
        qint64 layer, shiftBefore, coarse, xpose, shift;
        qint64 min2, max2, min218, max218, coarseAfter, xposeAfter;
    };
    const Case cases[] = {
        { false, 1, 0, 120, 0, 10, -118, 117, -138, 117, 117, 0 },
        { false, 1, 10, -135, 0, 10, -118, 117, -138, 117, -135, 0 },
        { false, 1, 10, -125, 0, -10, -118, 117, -118, 137, -118, 0 },
        { false, 1, 0, 0, -128, 10, -118, 117, -138, 117, 0, -118 },
        { false, 1, 0, 0, 127, -10, -118, 117, -118, 137, 0, 117 },
        { true, 1, -10, 100, 0, 10, -118, 117, -128, 127, 100, 0 },
        { true, 1, -10, 120, 0, 10, -118, 117, -128, 127, 117, 0 },
        { true, 1, 0, -128, 0, -10, -118, 117, -128, 127, -118, 0 },
        { true, 0, 0, 0, -168, 10, -138, 97, -128, 127, 0, -158 },
        { true, 0, 0, 0, 87, -10, -118, 77, -128, 127, 0, 77 },
    };
    edit(3).Set_Layer(0, QByteArray(LayerIntClass::kImageSize, '\0'));
    edit(3).Set_Layer(1, QByteArray(LayerIntClass::kImageSize, '\0'));
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << "layer " << c.layer << " coarse " << c.coarse << " xpose " << c.xpose
                                        << " shift " << c.shift << (c.organ ? " organ" : ""));
        Declaration_Module::Qrn_MODE[3] = c.organ;
        PRG_LAY_SET(3, c.layer, 7, c.shiftBefore);
        PRG_LAY_SET(3, c.layer, 218, c.coarse);
        PRG_LAY_SET(3, c.layer, 2, c.xpose);
        ASSERT_EQ(slot(3, c.layer, 218), c.coarse);
        ASSERT_EQ(slot(3, c.layer, 2), c.xpose);
        PRG_LAY_SET(3, c.layer, 7, c.shift);
        EXPECT_EQ(slot(3, c.layer, 7), c.shift);
        EXPECT_EQ(LayerRange(3, c.layer, 2, -128, 127), std::make_pair(c.min2, c.max2));
        EXPECT_EQ(LayerRange(3, c.layer, 218, 0, 127), std::make_pair(c.min218, c.max218));
        EXPECT_EQ(slot(3, c.layer, 218), c.coarseAfter);
        EXPECT_EQ(slot(3, c.layer, 2), c.xposeAfter);
    }
    Declaration_Module::Qrn_MODE[3] = false;
}

// The send types cap the send levels; storing 76 shows under 302 too; nothing else moves.
TEST_F(LayerPage, SendTypesAndLevelCopy)
{
    PRG_LAY_SET(0, 2, 278, 115);
    PRG_LAY_SET(0, 2, 290, 1);
    EXPECT_EQ(LayerRange(0, 2, 278, 0, 120).second, 100);
    EXPECT_EQ(slot(0, 2, 278), 115);  // the stored level stays
    PRG_LAY_SET(0, 2, 290, 0);
    EXPECT_EQ(LayerRange(0, 2, 278, 0, 120).second, 120);
    PRG_LAY_SET(0, 2, 291, 1);
    PRG_LAY_SET(0, 2, 291, 5);
    EXPECT_EQ(LayerRange(0, 2, 279, 0, 120).second, 100);
    // Only layers 0-31 start with the definitions' ranges; layer 32 and both ranges of 2 start at 0.
    ResetLayerValues();
    EXPECT_EQ(LayerRange(15, 31, 218, 0, 127), std::make_pair(qint64(0), qint64(127)));
    EXPECT_EQ(LayerRange(15, 31, 278, 0, 120).second, 120);
    EXPECT_EQ(LayerRange(15, 32, 218, 0, 127), std::make_pair(qint64(0), qint64(0)));
    EXPECT_EQ(LayerRange(15, 32, 279, 0, 120).second, 0);
    EXPECT_EQ(LayerRange(15, 31, 2, -128, 127), std::make_pair(qint64(0), qint64(0)));

    PRG_LAY_SET(0, 2, 76, -6);
    EXPECT_EQ(slot(0, 2, 302), -6);
    PRG_LAY_SET(0, 2, 302, -9);  // storing 302 itself changes nothing else
    EXPECT_EQ(slot(0, 2, 76), -6);
    EXPECT_EQ(layer(0, 2).Value(76), -6);
    Diagnostics::clear();
    PRG_LAY_SET(16, 0, 1, 1);
    PRG_LAY_SET(0, 33, 1, 1);
    PRG_LAY_SET(0, 0, 1001, 1);
    EXPECT_EQ(Diagnostics::lines().size(), 3);
}

// A received layer is in the edit buffer: the pages show its values (an organ program's XPose 40
// lower) and the ranges follow its 7, 290 and 291; a parameter the image has no byte for and the
// block values keep what they held.
TEST_F(LayerPage, ReceivedLayerIsShownWithItsRanges)
{
    for (bool organ : { false, true }) {
        SCOPED_TRACE(organ);
        ResetLayerValues();
        Declaration_Module::Qrn_MODE[1] = organ;
        LayerIntClass received;
        received.SETLayer(0, QByteArray(LayerIntClass::kImageSize, '\0'));
        for (const auto &[p, v] :
            { std::pair { 7, 10 }, { 2, 30 }, { 218, 100 }, { 290, 1 }, { 76, -3 }, { 145, 9 }, { 300, 12 } })
            received.SetValue(p, v);
        PRG_LAY_SET(1, 0, 405, 77);
        PRG_LAY_SET(1, 0, 145, 5);
        edit(1).Set_Layer(0, received.Collect_Layer(0));
        APL_StdLayer(1, 0);
        EXPECT_EQ(slot(1, 0, 2), organ ? -10 : 30);
        EXPECT_EQ(slot(1, 0, 218), 100);
        EXPECT_EQ(slot(1, 0, 302), -3);
        EXPECT_EQ(slot(1, 0, 300), 12);
        EXPECT_EQ(slot(1, 0, 405), 77);
        EXPECT_EQ(slot(1, 0, 145), 5);
        // XPose with Timbre Shift 10: -138..117, of which its byte holds -118 up, or up to 97 on an
        // organ program's first layer, which shows it 40 lower.
        EXPECT_EQ(LayerRange(1, 0, 2, -128, 127),
            organ ? std::make_pair(qint64(-138), qint64(97)) : std::make_pair(qint64(-118), qint64(117)));
        EXPECT_EQ(LayerRange(1, 0, 218, 0, 127),
            organ ? std::make_pair(qint64(-128), qint64(127)) : std::make_pair(qint64(-138), qint64(117)));
        EXPECT_EQ(LayerRange(1, 0, 278, 0, 120).second, 100);

        // Received values are shown as they came, whatever the ranges: a Pitch Coarse byte of -128
        // with Timbre Shift 10 is -138, on an organ program too.
        QByteArray bytes(LayerIntClass::kImageSize, '\0');
        bytes[LayerMap::RowOf(7)->byte] = char(10);
        bytes[LayerMap::RowOf(218)->byte] = char(0x80);
        bytes[LayerMap::RowOf(2)->byte] = char(0x7F);
        edit(1).Set_Layer(0, bytes);
        APL_StdLayer(1, 0);
        EXPECT_EQ(slot(1, 0, 218), -138);
        EXPECT_EQ(slot(1, 0, 2), organ ? 97 : 137);
    }
    Declaration_Module::Qrn_MODE[1] = false;
    Diagnostics::clear();
    APL_StdLayer(1, 33);
    EXPECT_EQ(Diagnostics::lines(), QStringList { "layer 33 of channel 1 not shown: no such layer" });
}

// A page edit is stored as it stands: the ranges that follow "Timbre Shift" and the send types stay
// as the layer last stored left them, until it is stored again. "XPose" and "Pitch Coarse" keep
// their values where the layer's bytes can hold them with a new shift (the nearest value that fits
// elsewhere), and a value the range still takes but the bytes cannot hold is refused: kept, it
// would read back wrapped (Pitch Coarse 117 with the shift 20 as -139).
TEST_F(LayerPage, EditsLeaveTheRangesUntilTheLayerIsStoredAgain)
{
    SimInstrument sim(*vyx);
    SimParameters buffers(sim);
    buffers.layers[0][1] = QByteArray(LayerIntClass::kImageSize, '\0');
    const ParamAt at { .channel = 0, .layer = 1 };
    // The layer as it was stored: "Timbre Shift" 10, "Pitch Coarse" 117.
    PRG_LAY_SET(0, 1, 218, 117);
    PRG_LAY_SET(0, 1, 7, 10);
    EXPECT_TRUE(layers().Change(at, 7, 20));
    EXPECT_EQ(slot(0, 1, 7), 20);
    EXPECT_EQ(slot(0, 1, 218), 107);
    // The ranges of Timbre Shift 10.
    EXPECT_EQ(LayerRange(0, 1, 2, -128, 127), (std::pair<qint64, qint64> { -118, 117 }));
    EXPECT_EQ(LayerRange(0, 1, 218, 0, 127), (std::pair<qint64, qint64> { -138, 117 }));
    EXPECT_TRUE(layers().Change(at, 2, 117));
    EXPECT_FALSE(layers().Change(at, 2, 118));  // outside the range
    EXPECT_FALSE(layers().Change(at, 2, -118));  // its byte would hold -138
    EXPECT_TRUE(layers().Change(at, 2, -108));
    EXPECT_FALSE(layers().Change(at, 218, 117));  // its byte would hold 137
    EXPECT_TRUE(layers().Change(at, 218, 107));
    EXPECT_TRUE(layers().Change(at, 218, -138));
    EXPECT_EQ(slot(0, 1, 2), -108);
    EXPECT_EQ(slot(0, 1, 218), -138);
    // Stored again, the ranges follow Timbre Shift 20.
    APL_StdLayer(0, 1);
    EXPECT_EQ(LayerRange(0, 1, 2, -128, 127), (std::pair<qint64, qint64> { -108, 107 }));
    EXPECT_EQ(LayerRange(0, 1, 218, 0, 127), (std::pair<qint64, qint64> { -148, 107 }));
    EXPECT_TRUE(layers().Change(at, 2, 107));
    EXPECT_FALSE(layers().Change(at, 2, 108));
    EXPECT_EQ(slot(0, 1, 2), 107);
    EXPECT_TRUE(layers().Change(at, 290, 1));
    EXPECT_TRUE(layers().Change(at, 278, 101));
    EXPECT_FALSE(layers().Change(at, 278, 121));
    // Stored again, the layer's ranges follow its values.
    PRG_LAY_SET(0, 1, 290, 1);
    EXPECT_FALSE(layers().Change(at, 278, 101));
    EXPECT_TRUE(layers().Change(at, 278, 100));
    // The output page's level is parameter 76.
    QSignalSpy changed(&NOTIFY(), &Notify::parameterChanged);
    EXPECT_TRUE(layers().Change(at, 302, -6));
    ASSERT_EQ(changed.count(), 2);  // both controls of the level redraw
    EXPECT_EQ(changed.at(0), (QList<QVariant> { 709, 0, 1, 76 }));
    EXPECT_EQ(changed.at(1), (QList<QVariant> { 709, 0, 1, 302 }));
    EXPECT_EQ(slot(0, 1, 76), -6);
    EXPECT_EQ(slot(0, 1, 302), -6);
    EXPECT_EQ(layer(0, 1).Value(76), -6);
    deliver();
    EXPECT_EQ(buffers.layerValue(0, 1, 76), -6);
    EXPECT_EQ(buffers.layerValue(0, 1, 7), 20);
    // Key zones reach key 120; a key above it is neither stored nor sent.
    EXPECT_TRUE(layers().Change(at, 107, 120));
    EXPECT_FALSE(layers().Change(at, 107, 121));
    EXPECT_FALSE(layers().Change(at, 106, 121));
}

// "Key Map 1" takes key maps up to 5120 as the start-up table defines it, and up to 999 only while
// the organ layout stands; the normal layout gives it 5120 back. "Key Map 2" keeps 5120.
TEST_F(LayerPage, KeyMapOneNarrowsWhileTheOrganLayoutStands)
{
    SimInstrument sim(*vyx);
    SimParameters buffers(sim);
    buffers.layers[0][1] = QByteArray(LayerIntClass::kImageSize, '\0');
    const ParamAt at { .channel = 0, .layer = 1 };
    Initialize_QMSLAY_STD_OK = true;
    Initialize_QMSLAY_Qrn_OK = KeyMap1Narrowed = false;
    struct Case { int parameter; qint64 value; bool taken; };
    const Case before[] = { { 0, 5120, true }, { 0, 5121, false }, { 1, 5120, true } };
    const Case after[] = { { 0, 999, true }, { 0, 1000, false }, { 1, 5120, true } };
    const auto check = [&](const Case (&cases)[3], const char *when) {
        for (const Case &c : cases) {
            SCOPED_TRACE(testing::Message() << when << " " << c.parameter << " " << c.value);
            EXPECT_EQ(layers().Change(at, c.parameter, c.value), c.taken);
        }
    };
    check(before, "at start");
    Initialize_QMSLAY_Qrn();
    check(after, "organ");
    Initialize_QMSLAY_STD();
    check(before, "normal after organ");
    Initialize_QMSLAY_STD_OK = Initialize_QMSLAY_Qrn_OK = KeyMap1Narrowed = false;
    Initialize_QMSLAY_STD();
    check(before, "normal alone");
    Initialize_QMSLAY_STD_OK = Initialize_QMSLAY_Qrn_OK = KeyMap1Narrowed = false;
}

// "Alt Input" is stored and sent for any layer of its range 0 to 32 (one the program lacks too) or
// none; its own layer is refused whole. "Use FX From Layer" is stored and sent for any layer of its
// range (its own, one the program lacks) or none.
TEST_F(LayerPage, AltInputNamesAnotherLayerOrNone)
{
    struct Case
    {
        int parameter;
        qint64 value;
        bool taken;
    };
    const Case cases[] = { { 301, 2, false }, { 301, 1, true }, { 301, 127, true }, { 301, 3, true },
        { 301, 4, true }, { 301, 32, true }, { 301, 33, false }, { 301, -1, false }, { 281, 2, true },
        { 281, 1, true }, { 281, 127, true }, { 281, 3, true }, { 281, 4, true }, { 281, 31, true },
        { 281, 32, false }, { 281, -1, false } };
    Declaration_Module::CUR_LAYER = 0;  // judged against the edited layer, not the shown one
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.parameter << " " << c.value);
        PRG_LAY_SET(0, 2, c.parameter, 55);
        takeParameters();
        EXPECT_EQ(layers().Change({ .channel = 0, .layer = 2 }, c.parameter, c.value), c.taken);
        EXPECT_EQ(slot(0, 2, c.parameter), c.taken ? c.value : 55);
        EXPECT_EQ(takeParameters().size(), c.taken ? 1 : 0);
    }
}

// A new algorithm number is sent, then the stored algorithm, the layer and the layer's algorithm
// are asked for, and the layer window redraws it even on an organ program.
TEST_F(LayerPage, AlgorithmNumberAsksForWhatItMakesStale)
{
    SimInstrument sim(*vyx);
    SimParameters buffers(sim);
    buffers.layers[2][4] = QByteArray(LayerIntClass::kImageSize, '\0');
    Declaration_Module::CUR_CHANNEL = 2;  // the layer window shows the edited layer
    Declaration_Module::CUR_LAYER = 4;
    for (bool organProgram : { false, true }) {
        SCOPED_TRACE(organProgram);
        Declaration_Module::Qrn_MODE[2] = organProgram;
        TestViews().Set(OpenViews::QrnWin, organProgram);
        window.take();
        EXPECT_TRUE(layers().Change({ .channel = 2, .layer = 4 }, 300, 7));
        // The parameter message first, then the three requests.
        QStringList sent;
        for (const QByteArray &m : vyx->takeReceived())
            if (uchar(m[0]) == 0xF0)
                sent << QString::fromStdString(hex(m));
            else if (sent.isEmpty() || sent.last() != "parameter")
                sent << "parameter";
        EXPECT_EQ(sent,
            (QStringList { "parameter", "F0 07 0F 00 05 00 07 20 00 00 00 F7",
                "F0 07 0F 00 02 00 00 02 01 04 00 F7", "F0 07 0F 00 05 00 00 02 01 04 00 F7" }));
        EXPECT_EQ(Vyx_MIDI_Declarations_Module::FIFO->RecType, 201);
        EXPECT_EQ(window.take(), QStringList { "value 300" });
        EXPECT_TRUE(organ.calls.isEmpty());
    }
    deliver();
    EXPECT_EQ(buffers.layerValue(2, 4, 300), 7);
}

// A block control goes to the block route: sent at its own number, kept in the store, redrawn.
TEST_F(LayerPage, BlockControlsTakeTheBlockRoute)
{
    SimInstrument sim(*vyx);
    SimParameters buffers(sim);
    buffers.layers[0][0] = QByteArray(LayerIntClass::kImageSize, '\0');
    EXPECT_TRUE(layers().Change({ .channel = 0, .layer = 0 }, 405, 20));
    EXPECT_TRUE(window.take().contains("value 405"));
    deliver();
    EXPECT_EQ(buffers.layers[0][0].at(164 + 5), 20);  // the block's own byte
}

// The layer window redraws only the layer it shows, while open; the organ window only layer 0 of
// its own groups.
TEST_F(LayerPage, RefreshReachesOnlyTheWindowThatShowsTheLayer)
{
    Declaration_Module::CUR_LAYER = 0;
    LAYR_Update_STD(0, 3, 12);
    TestViews().Set(OpenViews::LAYR, false);
    LAYR_Update_STD(0, 0, 12);
    EXPECT_TRUE(window.take().isEmpty());
    TestViews().Set(OpenViews::LAYR, true);
    // The current layer of another channel: the control is redrawn, with the current channel's value.
    LAYR_Update_STD(5, 0, 12);
    EXPECT_EQ(window.take(), QStringList { "value 12" });
    LAYR_Update_STD(0, 0, 12);
    EXPECT_EQ(window.take(), QStringList { "value 12" });

    struct Case
    {
        qint64 layer, param;
        bool open, redrawn;
    };
    const Case cases[] = {
        { 0, 22, true, true },
        { 0, 93, true, true },
        { 0, 2, true, true },
        { 0, 215, true, true },
        { 0, 28, true, false },
        { 0, 145, true, false },
        { 0, 60, true, false },
        { 1, 22, true, false },
        { 0, 22, false, false },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.layer << " " << c.param << " " << c.open);
        TestViews().Set(OpenViews::QrnWin, c.open);
        organ.calls.clear();
        LAYR_Update_Qrn(0, c.layer, c.param);
        EXPECT_EQ(organ.calls,
            c.redrawn ? QStringList { QStringLiteral("organ %1").arg(c.param) } : QStringList {});
    }
}

// The windows are reached through the views they registered. A closed window has nothing to
// redraw; an open one that registered no view is a fault, reported once per call.
TEST_F(LayerPage, AnOpenWindowWithoutItsViewIsReported)
{
    Declaration_Module::CUR_LAYER = 0;
    ViewRegistry::Withdraw<LayerWindowView>(window);
    ViewRegistry::Withdraw<OrganWindowView>(organ);
    TestViews().Set(OpenViews::LAYR, false);
    TestViews().Set(OpenViews::QrnWin, false);
    LAYR_Update_STD(0, 0, 12);
    LAYR_Update_Qrn(0, 0, 12);
    LAYR_Par_MouseUp(0, 0, 30, 5);
    PRGGLB_SET_L();
    EXPECT_TRUE(ViewRegistry::TakeMissing().isEmpty());

    TestViews().Set(OpenViews::LAYR, true);
    TestViews().Set(OpenViews::QrnWin, true);
    LAYR_Update_STD(0, 0, 12);
    LAYR_Update_Qrn(0, 0, 12);
    const QStringList missing = ViewRegistry::TakeMissing();
    ASSERT_EQ(missing.size(), 2);
    EXPECT_TRUE(missing[0].contains(QLatin1String("the layer window")));
    EXPECT_TRUE(missing[1].contains(QLatin1String("the organ window")));
    TestViews().Set(OpenViews::QrnWin, false);

    ViewRegistry::Register<LayerWindowView>(window);
    LAYR_Update_STD(0, 0, 12);
    EXPECT_EQ(window.take(), QStringList { "value 12" });
    EXPECT_TRUE(ViewRegistry::TakeMissing().isEmpty());
}

// The layer FX mode shows the FX controls it uses, "Stereo" the second key map and pan.
TEST_F(LayerPage, DependentControlsFollowTheirSwitch)
{
    const QStringList fx
        = { "277", "275", "290", "291", "278", "292", "279", "293", "282", "283", "323", "326", "325" };
    const auto expect = [&](const char *for281, const char *forRest) {
        QStringList calls { "value 280", QStringLiteral("%1 281").arg(for281) };
        for (const QString &p : fx)
            calls << QStringLiteral("%1 %2").arg(forRest, p);
        return calls;
    };
    for (qint64 mode : { 0, 1, 2, 3 }) {
        SCOPED_TRACE(mode);
        PRG_LAY_SET(0, 0, 280, mode);
        LAYR_Update_STD(0, 0, 280);
        if (mode == 3)
            EXPECT_EQ(window.take(), QStringList { "value 280" });
        else
            EXPECT_EQ(window.take(), expect(mode == 2 ? "show" : "hide", mode == 1 ? "show" : "hide"));
    }
    PRG_LAY_SET(0, 0, 6, 1);
    LAYR_Update_STD(0, 0, 6);
    EXPECT_EQ(window.take(), (QStringList { "value 6", "show 1", "show 80" }));
    // The same switch on another channel's current layer: the window follows the value of the
    // channel it shows.
    LAYR_Update_STD(5, 0, 6);
    EXPECT_EQ(window.take(), (QStringList { "value 6", "show 1", "show 80" }));
}

// "Globals" switches the pages to the program-global controls and back.
TEST_F(LayerPage, ProgramGlobalsRetitleAndRedraw)
{
    edit(0).GlobalsON = true;
    PRGGLB_SET_L();
    QStringList calls = window.take();
    ASSERT_FALSE(calls.isEmpty());
    EXPECT_EQ(calls.takeFirst(), "GLOBALS ON GLB FUN 2/GLB FUN 4 0DB7CA");
    EXPECT_EQ(calls.first(), "common 67");
    EXPECT_EQ(calls.size(), 16);
    edit(0).GlobalsON = false;
    PRGGLB_SET_L();
    calls = window.take();
    EXPECT_EQ(calls.takeFirst(), "GLOBALS OFF FUNCTION 2/FUNCTION 4 D4D4D4");
    EXPECT_EQ(calls.first(), "value 91");
    EXPECT_EQ(calls.size(), 16);
}

// Releasing a dragged envelope value moves its graph point; levels of envelopes 2 and 3 shifted.
TEST_F(LayerPage, ReleasedEnvelopeValuesMoveTheirGraphPoint)
{
    struct Case
    {
        qint64 param, value;
        const char *call;
    };
    const Case cases[] = {
        { 57, -40, "graph 1 point 7 y 60" },
        { 28, 5, "graph 0 point 1 x 5" },
        { 66, 9, "graph 2 point 7 x 9" },
        { 40, 50, "graph 0 point 6 y 50" },
        { 144, 70, "graph 0 point 7 y 70" },
        { 67, 0, "graph 2 point 1 y 100" },
        { 41, 1, nullptr },
        { 76, 1, nullptr },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.param);
        LAYR_Par_MouseUp(0, 0, c.param, c.value);
        EXPECT_EQ(window.take(), c.call ? QStringList { c.call } : QStringList {});
    }
}
