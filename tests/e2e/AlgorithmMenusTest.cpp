#include "EditorSession.h"
#include "HexBytes.h"
#include "algorithm/AlgControl.h"
#include "algorithm/Alg_Fun_Module.h"
#include "algorithm/Alg_Menu_Module.h"
#include "gui/params/MenuPicker.h"
#include "model/Program_Banks_Module.h"
#include "objects/Copy_Module.h"
#include "protocol/DumpReq_Module.h"
#include "model/MIDI_codec_Module.h"
#include "model/ModToVP_module.h"

namespace {

// Structure 2 (0 / 1-2 / 3) and structure 7, both as the instrument stores them.
const QByteArray kLayer2Alg
    = bytes("00 00 02 00 00 0A 01 02 01 01 01 06 01 08 01 01 01 01 01 01 00 00 00 00");
const QByteArray kLayer4Alg
    = bytes("00 02 02 02 00 0A 00 0A 00 0A 00 0A 00 08 00 00 00 00 00 00 00 00 00 00");

QList<QByteArray> writesOfType(const QList<QByteArray> &received, int type)
{
    QList<QByteArray> out;
    for (const QByteArray &m : received)
        if (m.size() > 12 && uchar(m[0]) == 0xF0 && uchar(m[4]) == type && uchar(m[10]) != 0)
            out.append(m);
    return out;
}

QList<QByteArray> sysexOnly(const QList<QByteArray> &received)
{
    QList<QByteArray> out;
    for (const QByteArray &m : received)
        if (!m.isEmpty() && uchar(m[0]) == 0xF0)
            out.append(m);
    return out;
}

}  // namespace

// The algorithm menus of channel 4's program against the instrument: the instrument keeps the
// algorithms written into its edit buffer and answers requests for them; a copy takes the
// menu's own layer while the shared diagram shows another; "Paste Algorithm" sends the algorithm
// alone and "Paste Algorithm with MOD settings" the algorithm and then the layer carrying the
// copied MOD settings.
TEST_F(EditorSession, AlgorithmCopyAndPastesReachTheInstrument)
{
    programs->programs[1024] = SimProgramStore::factoryProgram(1024, 6);
    const QByteArray packed2 = MIDI_codec_Module::Data_Pack(kLayer2Alg);
    editBuffers->algorithm[3][{ 1, 2 }] = packed2;
    editBuffers->algorithm[3][{ 1, 4 }] = MIDI_codec_Module::Data_Pack(kLayer4Alg);
    ASSERT_TRUE(goOnLine());
    ASSERT_TRUE(selectProgram(3, 1024));
    VyxProgClass &buffer = Program_Banks_Module::EditBuffer(3);

    // The instrument answers for layer 2's algorithm, then layer 4's, which the diagram then shows.
    DumpReq_Module::ASK_ALG(0, 3, 2);
    ASSERT_TRUE(pumpUntil([&] { return buffer.LAY_X[2].AlgType == 2; }));
    DumpReq_Module::ASK_ALG(0, 3, 4);
    ASSERT_TRUE(pumpUntil([] { return Alg_Fun_Module::AlgCnt().AlgTypeNo == 7; }));

    // Layer 2's MOD settings as the user set them.
    QByteArray mods;
    ModToVP_module::BoxTable *tables[] = { &ModToVP_module::Mod_A_Box, &ModToVP_module::Mod_B_Box,
        &ModToVP_module::Mod_C_Box, &ModToVP_module::Mod_D_Box };
    for (int k = 0; k < 4; ++k)
        for (int j = 0; j < 15; ++j) {
            const qint64 v = j == 14 ? (*tables[k])[2][14] : (j % 2 ? 1 : -1) * (50 + 5 * k + j);
            (*tables[k])[2][size_t(j)] = v;
            mods.append(char(v & 0xFF));
        }

    MenuPicker picker;
    const auto pick = [&picker](int tag) {
        picker.picks.push_back([tag](QMenu &m) { return MenuPicker::byData(m, tag); });
    };
    pick(Alg_Menu_Module::kCopyAlgorithm);
    Alg_Menu_Module::PopAlgEdit(3, 2, 0, 0);
    EXPECT_EQ(
        Copy_Module::Copy_Alg, "Alg**Data>0000" + packed2 + "<Alg**Data0000AlgFnData>" + mods + "<AlgFnData");
    EXPECT_EQ(Alg_Fun_Module::AlgCnt().AlgTypeNo, 7);

    // "Paste Algorithm" into layer 5: the algorithm only; the instrument keeps it and answers with it.
    settle();
    sim->received.clear();
    pick(Alg_Menu_Module::kPasteAlgorithm);
    Alg_Menu_Module::PopAlgEdit(3, 5, 0, 0);
    settle();
    const QList<QByteArray> pasted = sysexOnly(sim->received);
    ASSERT_EQ(pasted.size(), 1);
    EXPECT_EQ(hex(pasted[0]), "F0 07 0F 00 05 00 00 03 01 05 01 " + hex(packed2));
    EXPECT_EQ(editBuffers->algorithm[3].value({ 1, 5 }), packed2);
    buffer.LAY_X[5].AlgType = 0;
    DumpReq_Module::ASK_ALG(0, 3, 5);
    ASSERT_TRUE(pumpUntil([&] { return buffer.LAY_X[5].AlgType == 2; }));

    // "Paste Algorithm with MOD settings": the algorithm, then the layer with the copied settings.
    sim->received.clear();
    pick(Alg_Menu_Module::kPasteWithMod);
    Alg_Menu_Module::PopAlgEdit(3, 5, 0, 0);
    settle();
    const QList<QByteArray> sent = sysexOnly(sim->received);
    ASSERT_EQ(sent.size(), 2);
    EXPECT_EQ(hex(sent[0]), "F0 07 0F 00 05 00 00 03 01 05 01 " + hex(packed2));
    EXPECT_EQ(hex(sent[1].left(11)), "F0 07 0F 00 02 00 00 03 01 05 05");
    const QByteArray image = MIDI_codec_Module::Data_Unpack(sent[1].mid(11));
    ASSERT_EQ(image.size(), LayerIntClass::kImageSize);
    const int first[] = { 164, 186, 230, 252 };
    for (int k = 0; k < 4; ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(image.mid(first[k], 11), mods.mid(15 * k, 11));
        EXPECT_EQ(image[first[k] + 13], mods[15 * k + 13]);
        EXPECT_EQ((*tables[k])[5][0], -(50 + 5 * k));
    }
    EXPECT_EQ(writesOfType(sim->received, 2).size(), 1);
    EXPECT_TRUE(ui.messages.isEmpty()) << ui.messages.join(" | ").toStdString();
    Copy_Module::Copy_Alg.clear();
}
