#include <gtest/gtest.h>

#include "HexBytes.h"
#include "algorithm/AlgControl.h"
#include "algorithm/Alg_Fun_Module.h"
#include "algorithm/Alg_Menu_Actions.h"
#include "core/protocol/EditProtocolFixture.h"
#include "objects/Copy_Module.h"
#include "model/MIDI_codec_Module.h"
#include "protocol/Vyx_MIDI_Declarations_Module.h"
#include "shell/Win_Manage_Module.h"
#include "model/ModToVP_module.h"

namespace {

using namespace Alg_Menu_Module;

// Structure 2 (0 / 1-2 / 3), dual inputs fed from the lower input line, node 3 from block 1-2,
// the output from the last block; packs and unpacks to itself.
QByteArray algorithmBlock()
{
    return bytes("00 00 02 00 00 0A 01 02 01 01 01 06 01 08 01 01 01 01 01 01 00 00 00 00");
}

// MOD settings of a layer: each block's 15 values, some negative.
ModToVP_module::BoxTable *const kTables[4] = { &ModToVP_module::Mod_A_Box, &ModToVP_module::Mod_B_Box,
    &ModToVP_module::Mod_C_Box, &ModToVP_module::Mod_D_Box };

void setMods(int layer, int seed)
{
    for (int k = 0; k < 4; ++k)
        for (int j = 0; j < 15; ++j)
            (*kTables[k])[size_t(layer)][size_t(j)] = (j % 3 == 0 ? -1 : 1) * (seed + 10 * k + j);
}

QByteArray modBytes(int seed)
{
    QByteArray b;
    for (int k = 0; k < 4; ++k)
        for (int j = 0; j < 15; ++j)
            b.append(char(((j % 3 == 0 ? -1 : 1) * (seed + 10 * k + j)) & 0xFF));
    return b;
}

class AlgMenuActions : public EditProtocolFixture
{
protected:
    void SetUp() override
    {
        EditProtocolFixture::SetUp();
        Vyx_MIDI_Declarations_Module::Reset_FIFO();  // the pastes' echo goes through it
        Copy_Module::Copy_Alg.clear();
        for (auto *table : kTables)
            *table = {};
    }
    void TearDown() override
    {
        Copy_Module::Copy_Alg.clear();
        Alg_Fun_Module::NewAlgCnt();
        EditProtocolFixture::TearDown();
    }

    // A layer image whose MOD row the layer owns, so that sending the layer writes the row.
    void giveLayerAnImage(int channel, int l)
    {
        QByteArray image(LayerIntClass::kImageSize, '\0');
        image.replace(0, 6, "Layer ");
        edit(channel).Set_Layer(l, image);
    }

    static QByteArray algorithmText(const QByteArray &alg, const QByteArray &mods)
    {
        return "Alg**Data>0000" + alg + "<Alg**Data0000" + "AlgFnData>" + mods + "<AlgFnData";
    }
};

}  // namespace

TEST_F(AlgMenuActions, MenuItemsFollowTheClipboard)
{
    const auto captions = [](const QList<MenuItem> &items) {
        QStringList out;
        for (const MenuItem &i : items)
            out << QStringLiteral("%1=%2").arg(i.caption).arg(i.tag);
        return out;
    };
    EXPECT_EQ(captions(EditItems({})), (QStringList { "Copy Algorithm=1", "=0" }));
    EXPECT_EQ(captions(EditItems("x")),
        (QStringList { "Copy Algorithm=1", "Paste Algorithm=2", "Paste Algorithm with MOD settings=3" }));
    EXPECT_EQ(
        captions(FileItems()), (QStringList { "Save Algorithm Bank As...=3", "Load Algorithm Bank=4" }));
    EXPECT_EQ(captions(MidiItems()),
        (QStringList {
            "Receive Algorithm Factory Bank=1", "Receive Algorithm User Bank=2", "Send Algorithm Bank=3" }));
}

// The copy takes the menu's own layer, even while the shared diagram shows another one, and
// leaves every layer's algorithm as it was.
TEST_F(AlgMenuActions, CopyTakesTheLayersOwnAlgorithmAndModSettings)
{
    layer(1, 2).UnPackAlg(algorithmBlock());
    const LayerIntClass before = layer(1, 2);
    Alg_Fun_Module::AlgCnt().AlgTypeNo = 7;
    setMods(2, 56);

    CopyAlgorithm(1, 2);

    const QByteArray packed = MIDI_codec_Module::Data_Pack(algorithmBlock());
    ASSERT_EQ(packed.size(), 29);
    EXPECT_EQ(Copy_Module::Copy_Alg, algorithmText(packed, modBytes(56)));
    EXPECT_EQ(Copy_Module::Copy_Alg.size(), 137);
    EXPECT_EQ(uchar(Copy_Module::Copy_Alg[67]), 200);  // -56
    EXPECT_EQ(layer(1, 2).A, before.A);
    EXPECT_EQ(layer(1, 2).ConnectIN, before.ConnectIN);
    EXPECT_EQ(layer(1, 2).NoOuts, before.NoOuts);
    EXPECT_TRUE(takeSysex().isEmpty());

    // A second copy replaces the first; a layer that does not exist copies nothing.
    setMods(4, 3);
    CopyAlgorithm(1, 4);
    EXPECT_EQ(Copy_Module::Copy_Alg.mid(57), "AlgFnData>" + modBytes(3) + "<AlgFnData");
    CopyAlgorithm(1, 33);
    CopyAlgorithm(16, 0);
    EXPECT_EQ(Copy_Module::Copy_Alg.mid(57), "AlgFnData>" + modBytes(3) + "<AlgFnData");
}

TEST_F(AlgMenuActions, PasteSendsOnlyTheAlgorithm)
{
    const QByteArray packed = MIDI_codec_Module::Data_Pack(algorithmBlock());
    Copy_Module::Copy_Alg = algorithmText(packed, modBytes(56));
    setMods(5, 9);
    ASSERT_TRUE(PasteAlgorithm(3, 5, Copy_Module::Copy_Alg, false));
    const QList<QByteArray> sent = takeSysex();
    ASSERT_EQ(sent.size(), 1);
    EXPECT_EQ(hex(sent[0]), "F0 07 0F 00 05 00 00 03 01 05 01 " + hex(packed));
    EXPECT_EQ(edit(3).Alg_Data[5], packed);
    EXPECT_EQ(layer(3, 5).AlgType, 2);  // the echo shows it
    EXPECT_EQ(ModToVP_module::Mod_A_Box[5][0], -9);
}

TEST_F(AlgMenuActions, PasteWithModSettingsSetsThemSignedAndSendsTheLayer)
{
    giveLayerAnImage(3, 5);
    setMods(5, 2);
    const QByteArray packed = MIDI_codec_Module::Data_Pack(algorithmBlock());
    ASSERT_TRUE(PasteAlgorithm(3, 5, algorithmText(packed, modBytes(56)), true));

    EXPECT_EQ(ModToVP_module::Mod_A_Box[5][0], -56);
    EXPECT_EQ(ModToVP_module::Mod_D_Box[5][13], 56 + 30 + 13);
    // Values 14, the blocks' DSP functions, are pasted into the tables as well.
    EXPECT_EQ(ModToVP_module::Mod_A_Box[5][14], 56 + 14);
    EXPECT_EQ(ModToVP_module::Mod_D_Box[5][14], 56 + 30 + 14);
    const QList<QByteArray> sent = takeSysex();
    ASSERT_EQ(sent.size(), 2);
    EXPECT_EQ(hex(sent[0]), "F0 07 0F 00 05 00 00 03 01 05 01 " + hex(packed));
    EXPECT_EQ(hex(sent[1].left(11)), "F0 07 0F 00 02 00 00 03 01 05 05");
    const QByteArray image = MIDI_codec_Module::Data_Unpack(sent[1].mid(11));
    ASSERT_EQ(image.size(), LayerIntClass::kImageSize);
    const QByteArray mods = modBytes(56);
    struct Block
    {
        int first;
        int last;
    };
    const Block blocks[] = { { 164, 177 }, { 186, 199 }, { 230, 243 }, { 252, 265 } };
    for (int k = 0; k < 4; ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(image.mid(blocks[k].first, 11), mods.mid(15 * k, 11));
        EXPECT_EQ(image[blocks[k].last], mods[15 * k + 13]);
    }
}

// A clipboard that is no whole algorithm text sends nothing at all: no message without its
// closing F7, no 8-bit bytes on the wire, and no second send of the layer's current algorithm.
// The menus show no message of their own: the refusal is a line in the diagnostics log.
TEST_F(AlgMenuActions, ClipboardsThatAreNoAlgorithmTextAreRefused)
{
    const QByteArray packed = MIDI_codec_Module::Data_Pack(algorithmBlock());
    const QByteArray mods = modBytes(1);
    struct Case
    {
        const char *what;
        QByteArray text;
    };
    const Case cases[] = {
        { "an 8-bit image",
            "Alg**Data>" + algorithmBlock() + "<Alg**Data" + "AlgFnData>" + mods + "<AlgFnData" },
        { "a 24-byte image with an id", algorithmText(algorithmBlock(), mods) },
        { "a cut algorithm", algorithmText(packed.left(20), mods) },
        { "no closing F7", algorithmText(packed.left(28) + char(0x01), mods) },
        { "an 8-bit septet", algorithmText(packed.left(5) + char(0x85) + packed.mid(6), mods) },
        { "no MOD section", "Alg**Data>0000" + packed + "<Alg**Data0000" },
        { "a short MOD section", algorithmText(packed, mods.left(30)) },
        { "another record", "Prg**Data>0000" + packed + "<Prg**Data0000" },
    };
    setMods(5, 4);
    for (const Case &c : cases) {
        for (const bool withMod : { false, true }) {
            SCOPED_TRACE(c.what + std::string(withMod ? " with MOD" : ""));
            ui.messages.clear();
            Diagnostics::clear();
            EXPECT_FALSE(PasteAlgorithm(3, 5, c.text, withMod));
            EXPECT_TRUE(takeSysex().isEmpty());
            EXPECT_TRUE(ui.messages.isEmpty());
            EXPECT_TRUE(Diagnostics::lines().join(' ').contains("algorithm paste refused"));
            EXPECT_EQ(ModToVP_module::Mod_A_Box[5][1], 5);
        }
    }
    ui.messages.clear();
    EXPECT_FALSE(PasteAlgorithm(3, 5, {}, true));
    EXPECT_TRUE(ui.messages.isEmpty());
    EXPECT_TRUE(takeSysex().isEmpty());
}

// The Edit menu's algorithm copy and paste, in the algorithm window's context, are the same
// actions on the current layer.
TEST_F(AlgMenuActions, EditMenuCopiesAndPastesTheCurrentLayer)
{
    using namespace Win_Manage_Module;
    Declaration_Module::CUR_CHANNEL = 3;
    Declaration_Module::CUR_LAYER = 2;
    layer(3, 2).UnPackAlg(algorithmBlock());
    setMods(2, 7);
    FRM_FunctionSet(kContextAlgorithm);
    FRM_Function("c");
    const QByteArray packed = MIDI_codec_Module::Data_Pack(algorithmBlock());
    EXPECT_EQ(Copy_Module::Copy_Alg, algorithmText(packed, modBytes(7)));

    Declaration_Module::CUR_LAYER = 6;
    FRM_Function("p");
    const QList<QByteArray> sent = takeSysex();
    ASSERT_EQ(sent.size(), 1);
    EXPECT_EQ(hex(sent[0]), "F0 07 0F 00 05 00 00 03 01 06 01 " + hex(packed));
    EXPECT_FALSE(Diagnostics::lines().join(' ').contains("edit step not available"));

    Copy_Module::Copy_Alg = "Alg**Data>0000<Alg**Data0000";
    FRM_Function("p");
    EXPECT_TRUE(takeSysex().isEmpty());
    EXPECT_TRUE(ui.messages.isEmpty());
}
