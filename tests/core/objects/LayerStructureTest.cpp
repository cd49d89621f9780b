#include <gtest/gtest.h>

#include "app/Declaration_Module.h"
#include "HexBytes.h"
#include "SimModelFixture.h"
#include "core/model/ModelFixture.h"
#include "core/model/ObjProgramTestImages.h"
#include "files/Vyx_File_Module.h"
#include "model/LayerIntClass.h"
#include "model/LayerMap.h"
#include "model/ModToVP_module.h"
#include "objects/Paste_Module_Layer.h"
#include "objects/Paste_Module_Zone.h"
#include "model/MIDI_codec_Module.h"
#include "protocol/M_REC_SM_Module.h"

namespace {

// The parameters that name another layer.
constexpr int kAlt = 301, kMode = 280, kFrom = 281;

struct LayerRefs
{
    qint64 alt, mode, from;
};

// A layer image (named "L<tag>") whose references are the given ones.
QByteArray layerImage(int slot, int tag, LayerRefs refs)
{
    QByteArray img = patternBlock(LayerIntClass::kImageSize, tag);
    img.replace(290, 20, QByteArray("L").append(QByteArray::number(tag)).leftJustified(20, '\0'));
    LayerIntClass l;
    l.SETLayer(slot, img);
    l.SetValue(kAlt, refs.alt);
    l.SetValue(kMode, refs.mode);
    l.SetValue(kFrom, refs.from);
    return l.Collect_Layer(slot);
}

class LayerStructure : public SimModelFixture
{
protected:
    // A program of the given layers on the channel, its common block counting them.
    void program(int ch, const QList<LayerRefs> &layers)
    {
        QByteArray common = patternBlock(133, 2);
        common[35] = char(layers.size());
        edit(ch).CopyFrom_Common("Four", common);
        edit(ch).ProgramLayerNo = layers.size();
        for (int i = 0; i < layers.size(); ++i)
            edit(ch).Set_Layer(i, layerImage(i, i + 1, layers[i]));
    }
    LayerRefs refs(int ch, int slot)
    {
        LayerIntClass l;
        l.SETLayer(slot, edit(ch).LAY_X[size_t(slot)].MLbL);
        return { l.Value(kAlt), l.Value(kMode), l.Value(kFrom) };
    }
    QByteArray name(int ch, int slot) { return edit(ch).LAY_X[size_t(slot)].MLbL.mid(290, 2); }
    // Edit-protocol messages the instrument got since the last call: "where sub idx" each.
    QStringList takeEdits()
    {
        QStringList out;
        for (const QByteArray &m : sim->received)
            if (m.size() > 11 && uchar(m[4]) == 0x02)
                out << QStringLiteral("%1 %2 %3").arg(uchar(m[7])).arg(uchar(m[8])).arg(uchar(m[9]));
        sim->received.clear();
        return out;
    }
};

}  // namespace

// Four layers lose layer 1: the references follow their layers; an alternative input that named
// the deleted layer names the first layer, and FX borrowed from it become the layer's own.
TEST_F(LayerStructure, DeletingALayerRenumbersTheReferences)
{
    program(2, { { 127, 2, 1 }, { 127, 0, 0 }, { 1, 0, 0 }, { 2, 2, 2 } });
    Paste_Module_Layer::DeleteLayer(edit(2), 2, 1);

    EXPECT_EQ(edit(2).ProgramLayerNo, 3);
    EXPECT_EQ(uchar(edit(2).DAT_C[35]), 3);
    struct Case
    {
        int slot;
        const char *name;
        qint64 alt, mode, from;
    };
    const Case cases[] = {
        { 0, "L1", 127, 1, 0 },  // borrowed FX from the deleted layer: its own FX now
        { 1, "L3", 0, 0, 0 },  // its alternative input was the deleted layer: the first layer
        { 2, "L4", 1, 2, 1 },  // both references move down with their layer
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.slot);
        EXPECT_EQ(name(2, c.slot), QByteArray(c.name));
        const LayerRefs r = refs(2, c.slot);
        EXPECT_EQ(r.alt, c.alt);
        EXPECT_EQ(r.mode, c.mode);
        EXPECT_EQ(r.from, c.from);
    }
    // The whole program went to channel 2's edit buffer, and the instrument holds three layers.
    EXPECT_EQ(buffers->program[2].value({ 1, 2 }), edit(2).PackLayer(2));
    EXPECT_TRUE(ui.messages.isEmpty());
}

TEST_F(LayerStructure, RefusalsLeaveTheProgramAlone)
{
    struct Case
    {
        int layers;
        int count;  // the layer count the common block gives; 0: the layers'
        bool organ;
        std::function<void()> run;
        const char *message;
    };
    const Case cases[] = {
        { 4, 0, false, [this] { Paste_Module_Layer::DeleteLayer(edit(0), 0, 4); },
            "Layer 5 does not exist!" },
        { 1, 0, false, [this] { Paste_Module_Layer::DeleteLayer(edit(0), 0, 0); },
            "Layer 1 cannot be removed!" },
        { 1, 0, false, [this] { Paste_Module_Layer::DeleteLayer(edit(0), 0, 3); },
            "Layer 4 does not exist!" },
        { 1, 0, false, [] { Paste_Module_Layer::Remove_Layer(0, 4); }, "Layer 5 cannot be removed!" },
        { 4, 0, true, [this] { Paste_Module_Layer::DeleteLayer(edit(0), 0, 1); }, "" },
        // A count of 40 does not fit the deletion's 32 layers: it ends there, with nothing changed.
        { 32, 40, false, [this] { Paste_Module_Layer::DeleteLayer(edit(0), 0, 5); }, "" },
        { 32, 40, false, [this] { Paste_Module_Layer::DeleteLayer(edit(0), 0, 39); }, "" },
        { 32, 40, false, [this] { Paste_Module_Layer::DeleteLayer(edit(0), 0, 40); },
            "Layer 41 does not exist!" },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << c.layers << " layers, count " << c.count << ": " << c.message);
        program(0, QList<LayerRefs>(c.layers, { 127, 2, 3 }));
        if (c.count) {
            edit(0).DAT_C[35] = char(c.count);
            edit(0).ProgramLayerNo = c.count;
        }
        edit(0).Qrnon = c.organ;
        const QByteArray common = edit(0).DAT_C;
        QList<QByteArray> layers;
        for (int i = 0; i < c.layers; ++i)
            layers << edit(0).LAY_X[size_t(i)].MLbL;
        ui.messages.clear();
        sim->received.clear();
        c.run();
        EXPECT_EQ(ui.messages.join('|'), QString::fromLatin1(c.message));
        EXPECT_EQ(edit(0).ProgramLayerNo, c.count ? c.count : c.layers);
        EXPECT_EQ(hex(edit(0).DAT_C), hex(common));
        for (int i = 0; i < c.layers; ++i)
            EXPECT_EQ(edit(0).LAY_X[size_t(i)].MLbL, layers[i]) << "layer " << i;
        EXPECT_TRUE(takeEdits().isEmpty());
        EXPECT_TRUE(windows.calls.isEmpty());
    }
}

TEST_F(LayerStructure, InsertSendsCommonLayerCommonAndStopsAtThirtyTwo)
{
    program(3, QList<LayerRefs>(31, { 127, 0, 0 }));
    sim->received.clear();
    const QByteArray data = layerImage(31, 40, { 127, 0, 0 });
    Paste_Module_Layer::Insert_Layer(3, data);
    settle();
    EXPECT_EQ(takeEdits(), (QStringList { "3 0 0", "3 1 31", "3 0 0" }));
    EXPECT_EQ(edit(3).ProgramLayerNo, 32);
    EXPECT_EQ(name(3, 31), QByteArray("L4"));
    EXPECT_EQ(buffers->program[3].value({ 0, 0 }).mid(20), MIDI_codec_Module::Data_Pack(edit(3).DAT_C));
    EXPECT_EQ(uchar(edit(3).DAT_C[35]), 32);

    Paste_Module_Layer::Insert_Layer(3, data);
    EXPECT_EQ(ui.messages, QStringList { "Cannot insert more layers!" });
    EXPECT_EQ(edit(3).ProgramLayerNo, 32);
    EXPECT_TRUE(takeEdits().isEmpty());
}

TEST_F(LayerStructure, TooLittleDataIsNoLayer)
{
    program(1, QList<LayerRefs>(2, { 127, 0, 0 }));
    sim->received.clear();
    Paste_Module_Layer::Insert_Layer(1, QByteArray(49, 'x'));
    Paste_Module_Layer::Paste_Layer_Fun_One(1, 0, 1, QByteArray(49, 'x'));
    settle();
    EXPECT_EQ(edit(1).ProgramLayerNo, 2);
    EXPECT_TRUE(takeEdits().isEmpty());

    Paste_Module_Layer::Paste_Layer_Fun_One(1, 0, 1, layerImage(0, 9, { 127, 0, 0 }));
    settle();
    EXPECT_EQ(takeEdits(), QStringList { "1 1 0" });
    EXPECT_EQ(name(1, 0), QByteArray("L9"));
}

TEST_F(LayerStructure, RemovalReadsTheProgramAgainThenDeletes)
{
    program(0, QList<LayerRefs>(3, { 127, 0, 0 }));
    Paste_Module_Layer::Remove_Layer(0, 1);
    EXPECT_EQ(windows.calls, QStringList { "M_BAR_PN.ShowRecR 340 205 0 1 0" });
    // What the instrument holds is read back; then the action deletes layer 1.
    VyxProgClass &b = edit(0);
    b.CopyFrom_Info(patternBlock(12, 3));
    b.CopyFrom_VPS(patternBlock(8, 4));
    buffers->program[0].insert({ 0, 0 }, b.PackCommon());
    buffers->program[0].insert({ 4, 0 }, b.Pack_Info());
    buffers->program[0].insert({ 5, 0 }, b.Pack_VPS());
    for (int i = 0; i < 3; ++i)
        buffers->program[0].insert({ 1, i }, b.PackLayer(i));
    ASSERT_TRUE(runProgress({ 340, 205, 0, 1, 0 }));
    EXPECT_EQ(edit(0).ProgramLayerNo, 2);
    EXPECT_EQ(name(0, 1), QByteArray("L3"));

    // The small window's deferred removal deletes the same way.
    M_REC_SM_Module::Actions({ QStringLiteral("RemLay"), 205, 0, 0, 0 });
    EXPECT_EQ(edit(0).ProgramLayerNo, 1);
    EXPECT_EQ(name(0, 0), QByteArray("L3"));
}

namespace {
// A whole zone of the instrument's layout: eight pads of mode 0, no key triggers, the rest fill.
QByteArray wholeZone(char fill)
{
    QByteArray zone(1216, fill);
    for (int pad = 0; pad < 8; ++pad)
        zone[1055 + 10 * pad] = 0;
    zone[1215] = 0;
    return zone;
}
}  // namespace

TEST_F(LayerStructure, APastedZoneKeepsTheCurrentZonesChannel)
{
    QByteArray current = wholeZone('\x07');
    current[3] = 9;
    setup().Set_Zone(5, current);
    QByteArray copied = wholeZone('\x21');
    copied[3] = 2;
    Copy_Module::Copy_Zone_Fun("Zone 3", copied);

    sim->received.clear();
    Paste_Module_Zone::Paste_Zone_Fun_One(
        5, 1, Paste_Module_Zone::ZoneChannel(5), Vyx_File_Module::U_Format_DATA(Copy_Module::Copy_Zone));
    settle();
    QByteArray expected = copied;
    expected[3] = 9;
    EXPECT_EQ(setup().DAT_Z[5], expected);
    ASSERT_FALSE(sim->received.isEmpty());
    EXPECT_EQ(hex(sim->received.first().left(11)), "F0 07 0F 00 0B 00 00 00 02 05 01");

    // Less than the whole zone its own bytes announce changes nothing and sends nothing.
    QByteArray switchPad = wholeZone('\x33');
    switchPad[1055] = 3;  // a switch pad is 29 bytes longer than the block holds
    const struct
    {
        const char *what;
        QByteArray data;
    } refused[] = {
        { "49 bytes", QByteArray(49, 'z') },
        { "the 50 bytes once taken", wholeZone('\x33').left(50) },
        { "one byte short", wholeZone('\x33').chopped(1) },
        { "a pad longer than the block", switchPad },
    };
    for (const auto &c : refused) {
        SCOPED_TRACE(c.what);
        sim->received.clear();
        Paste_Module_Zone::Paste_Zone_Fun_One(5, 1, 9, c.data);
        settle();
        EXPECT_EQ(setup().DAT_Z[5], expected);
        EXPECT_TRUE(sim->received.isEmpty());
    }
}

TEST_F(LayerStructure, TheInitialLayerIsTheTemplatesSecondLayer)
{
    EXPECT_TRUE(Paste_Module_Layer::Initial_Layer().isEmpty());  // no template program
    store->Program(999).CopyFrom(ObjProgramTestImages::program(2, "Template"));
    const QByteArray layer = Paste_Module_Layer::Initial_Layer();
    ASSERT_EQ(layer.size(), 318);
    EXPECT_EQ(layer.mid(290, 7), QByteArray("Layer 2"));
    EXPECT_EQ(layer.at(0), '\x02');
    // A template of one layer gives that layer.
    store->Program(999).CopyFrom(ObjProgramTestImages::program(1, "Template"));
    const QByteArray only = Paste_Module_Layer::Initial_Layer();
    ASSERT_EQ(only.size(), 318);
    EXPECT_EQ(only.mid(290, 7), QByteArray("Layer 1"));
}

// A zone removal keeps the setup window's next activation from asking for the zones it
// rearranges, whether the window is open now or opens only later; a setup of one zone keeps its
// zone and the flag stays down.
TEST_F(LayerStructure, ZoneRemovalSkipsTheSetupWindowsNextRequest)
{
    for (const qint64 zones : { 1, 3 }) {
        SCOPED_TRACE(zones);
        Declaration_Module::SetupWin_NoDump = false;
        setup().NoOfZones = zones;
        ui.messages.clear();
        windows.calls.clear();
        Paste_Module_Layer::Remove_Zone(0);
        EXPECT_EQ(Declaration_Module::SetupWin_NoDump, zones > 1);
        EXPECT_EQ(ui.messages.join('|'), zones > 1 ? QString() : QStringLiteral("Zone 1 cannot be removed!"));
        EXPECT_EQ(windows.calls,
            zones > 1 ? QStringList { "M_BAR_PN.ShowRecR 341 10 0 0 0" } : QStringList {});
    }
    Declaration_Module::SetupWin_NoDump = false;
}

// After a deletion every remaining layer encodes its own modulation rows again, the layers
// below the deleted one too: a modulation edit made afterwards reaches the layer's image.
TEST_F(LayerStructure, LayersBelowTheDeletedOneKeepTheirModulationEdits)
{
    program(0, QList<LayerRefs>(3, { 127, 0, 0 }));
    Paste_Module_Layer::DeleteLayer(edit(0), 0, 2);
    ASSERT_EQ(edit(0).ProgramLayerNo, 2);
    const int at = LayerMap::kBlockBase[0] + 1;
    for (int slot : { 0, 1 }) {
        SCOPED_TRACE(slot);
        const uchar edited = uchar(edit(0).LAY_X[size_t(slot)].MLbL[at]) ^ 0x15;
        ModToVP_module::BlockBox(0)[size_t(slot)][0] = edited;
        EXPECT_EQ(uchar(edit(0).LAY_X[size_t(slot)].Collect_Layer(slot)[at]), edited);
    }
}
