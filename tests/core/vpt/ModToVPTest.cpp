#include <gtest/gtest.h>

#include "app/ViewRegistry.h"
#include "model/LayerIntClass.h"
#include "model/ModToVP_module.h"
#include "vpt/ModToVP_Lookup.h"

using namespace ModToVP_module;

namespace {

class ModToVP : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Mod_L_Src = {};
        for (int b = 0; b < 4; ++b)
            BlockBox(b) = {};
        // The look-ups get their texts from this view, so it must be registered before a test asks
        // for a name.
        ViewRegistry::Register<SourceNames>(names);
    }
    void TearDown() override
    {
        // The registered object is a fixture member, so it is withdrawn before the fixture is
        // destroyed.
        ViewRegistry::Withdraw<SourceNames>(names);
        Mod_L_Src = {};
    }
    struct NumberedNames : SourceNames
    {
        // Puts the number itself in the text, so a test can see which source reached the look-up,
        // sign included.
        QString SourceName(qint64 s) const override { return QStringLiteral("src %1").arg(s); }
    } names;
    static QByteArray image() { return QByteArray(LayerIntClass::kImageSize, '\0'); }
};

}  // namespace

TEST_F(ModToVP, SetModsTakesTheTargetsSources)
{
    QByteArray img = image();
    img[145] = char(200);
    // The byte is read as signed here: 200 - 256 = -56. It lands both in target 404 and in cell 4
    // of the first block, while byte 145 above stays unsigned at 200.
    img[168] = char(200);
    img[282] = char(7);
    img[5] = char(3);
    Mod_L_Src[2][500] = 11;  // no target: kept
    Mod_A_Box[2][4] = 42;
    Set_MODS(2, img);
    EXPECT_EQ(Mod_L_Src[2][9], 200);
    EXPECT_EQ(Mod_L_Src[2][404], -56);
    EXPECT_EQ(Mod_A_Box[2][4], -56);
    EXPECT_EQ(Mod_L_Src[2][282], 7);
    EXPECT_EQ(Mod_L_Src[2][17], 3);
    EXPECT_EQ(Mod_L_Src[2][500], 11);

    // Nothing for an empty image, a layer outside 0-32 or an image too short for the targets.
    Set_MODS(2, QByteArray());
    Set_MODS(33, img);
    Set_MODS(-1, img);
    // These 282 bytes end at index 281, one short of target byte 282. Nothing is stored, not even
    // byte 145, which is present.
    Set_MODS(3, img.left(282));
    EXPECT_EQ(Mod_L_Src[2][9], 200);
    EXPECT_EQ(Mod_L_Src[3][9], 0);

    // Through the layer decoder: the block tables and the sources agree.
    LayerIntClass layer;
    // Five bytes past 168, so it is target 404 + 5 = 409 and cell 4 + 5 = 9, with the value 250 -
    // 256 = -6.
    img[173] = char(250);
    layer.SETLayer(4, img);
    EXPECT_EQ(Mod_L_Src[4][409], -6);
    EXPECT_EQ(Mod_A_Box[4][9], -6);
}

// Set_MODS fills the four block tables of the layer too: the eleven cells after each function
// byte and cell 13 signed, cell 14 the function as the block shows it; cells 11 and 12 stay.
TEST_F(ModToVP, SetModsFillsTheLayersBlockTables)
{
    struct Case
    {
        const char *what;
        int byte, value;
        // The block index counts from 0, while the case names count blocks from 1.
        int block, cell;
        qint64 expected;
    };
    const Case cases[] = {
        { "cell 13 of block 4", 265, 5, 3, 13, 5 },
        { "cell 13 of block 4, signed", 265, 250, 3, 13, -6 },
        { "cell 13 of block 3", 243, 9, 2, 13, 9 },
        { "cell 0 of block 2", 186, 130, 1, 0, -126 },
        { "cell 10 of block 3", 240, 17, 2, 10, 17 },
        { "function 5 of block 1", 163, 5, 0, 14, 2 },
        { "function 0 of block 1", 163, 0, 0, 14, 60 },
        { "function 2 of block 1", 163, 2, 0, 14, 2 },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // Marker values in the two cells that the image must not overwrite.
        BlockBox(c.block)[1][11] = 71;
        BlockBox(c.block)[1][12] = 72;
        QByteArray img = image();
        img[243] = char(9);
        img[c.byte] = char(c.value);
        Set_MODS(1, img);
        EXPECT_EQ(BlockBox(c.block)[1][size_t(c.cell)], c.expected);
        EXPECT_EQ(Mod_C_Box[1][13], c.byte == 243 ? c.value : 9);
        EXPECT_EQ(BlockBox(c.block)[1][11], 71);
        EXPECT_EQ(BlockBox(c.block)[1][12], 72);
    }
    // An empty image leaves every cell as it was.
    Set_MODS(1, QByteArray());
    // The last case stored function 2, which is also shown as 2.
    EXPECT_EQ(Mod_A_Box[1][14], 2);
}

TEST_F(ModToVP, NamesTargetsAndSources)
{
    EXPECT_EQ(GetModDescriprion(136), "Envelope Cntr Attack ");
    EXPECT_EQ(GetModDescriprion(709), "DSP Source 2 Block 4");
    EXPECT_EQ(GetModDescriprion(15), "");
    EXPECT_EQ(GetModDescriprion(0), "");
    EXPECT_EQ(GetMIDIContr(4), "src 4");
    EXPECT_EQ(GetDspBlockDesc(), "");
    EXPECT_EQ(Get_ModAssignedValue(15, 0), "src 0");
    Mod_L_Src[1][404] = -56;
    EXPECT_EQ(Get_ModAssignedValue(404, 1), "src -56");
    // A layer or target out of range reads as source 0, so a name still comes back.
    EXPECT_EQ(Get_ModAssignedValue(404, 40), "src 0");  // outside the layers
    EXPECT_EQ(Get_ModAssignedValue(5000, 1), "src 0");
}

TEST_F(ModToVP, IsAssignedListsPairsByTargetThenLayer)
{
    QList<qint64> targets, layers;
    isAssigned(0, 1, targets, layers);
    // With the tables cleared, each target holds source 0: 39 targets times layers 0 and 1 gives
    // 78 pairs.
    ASSERT_EQ(targets.size(), 78);
    EXPECT_EQ(targets.mid(0, 3), QList<qint64>({ 9, 9, 86 }));
    EXPECT_EQ(layers.mid(0, 3), QList<qint64>({ 0, 1, 0 }));
    // Targets come in the order of their own list, not by number: 103 is last although 282 and 404
    // are targets too.
    EXPECT_EQ(targets.back(), 103);
    EXPECT_EQ(layers.back(), 1);

    Mod_L_Src[2][282] = 5;
    Mod_L_Src[2][9] = 5;
    Mod_L_Src[0][9] = 5;
    // Results are appended, so the pair already in the lists must stay in front.
    QList<qint64> t { 1 }, l { 1 };
    isAssigned(5, 2, t, l);
    EXPECT_EQ(t, QList<qint64>({ 1, 9, 9, 282 }));
    EXPECT_EQ(l, QList<qint64>({ 1, 0, 2, 2 }));
    isAssigned(5, -1, t, l);
    EXPECT_EQ(t.size(), 4);
    targets.clear();
    layers.clear();
    isAssigned(0, 100, targets, layers);  // held to the 33 layers
    // The three sources set to 5 above no longer match 0: 39 * 33 - 3 = 1284.
    EXPECT_EQ(targets.size(), 39 * 33 - 3);
}

TEST_F(ModToVP, ChangeModValueOpensTheLayerMenu)
{
    struct Menu : LayerMenuView
    {
        void LAYR_ShowMenu(qint64 c, qint64 l, qint64 p, qint64 x, qint64 y) override
        {
            call = { c, l, p, x, y };
        }
        QList<qint64> call;
    } menu;
    ViewRegistry::Register<LayerMenuView>(menu);
    ChangeModValue(404, 2, 5, 0, 0);
    // The target, given first, arrives third, after the channel-side arguments 2 and 5.
    EXPECT_EQ(menu.call, QList<qint64>({ 2, 5, 404, 0, 0 }));
    ViewRegistry::Withdraw<LayerMenuView>(menu);
}
