#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "HexBytes.h"
#include "algorithm/AlgControl.h"
#include "algorithm/Alg_Fun_Module.h"
#include "app/Diagnostics.h"
#include "model/LayerIntClass.h"
#include "model/MIDI_codec_Module.h"

namespace {

using Translator = qint64 (LayerIntClass::*)(qint64) const;
const Translator kWayIn[8] = {&LayerIntClass::AI00, &LayerIntClass::AI01, &LayerIntClass::AI02,
                              &LayerIntClass::AI03, &LayerIntClass::AI04, &LayerIntClass::AI05,
                              &LayerIntClass::AI06, &LayerIntClass::AI07};
const Translator kWayOut[8] = {&LayerIntClass::AO00, &LayerIntClass::AO01, &LayerIntClass::AO02,
                               &LayerIntClass::AO03, &LayerIntClass::AO04, &LayerIntClass::AO05,
                               &LayerIntClass::AO06, &LayerIntClass::Ao07};

using Groups = std::vector<std::pair<int, int>>;   // first and last block of each group

Groups groupsOf(int structure)
{
    Groups groups;
    int first = 0;
    for (int k = 1; k <= 4; ++k) {
        if (k < 4 && ((structure >> (k - 1)) & 1))
            continue;
        groups.push_back({first, k - 1});
        first = k;
    }
    return groups;
}

// The diagram numbering built straight from its rule: the outputs that exist, numbered from 2 in
// block order, the last group always taking two numbers. Gives stored code -> diagram number
// for every source whose number changes.
std::map<qint64, qint64> diagramNumbers(int structure, const std::array<qint64, 4> &outs)
{
    std::map<qint64, qint64> numbers;
    const Groups groups = groupsOf(structure);
    qint64 next = 2;
    for (size_t g = 0; g < groups.size(); ++g) {
        const int last = groups[g].second;
        const bool two = g + 1 == groups.size() || outs[last] == 1;
        for (int out = 0; out < (two ? 2 : 1); ++out) {
            const qint64 stored = 2 + 2 * last + out;
            if (stored != next)
                numbers[stored] = next;
            ++next;
        }
    }
    return numbers;
}

class LayerAlg : public ::testing::Test
{
protected:
    void SetUp() override { Diagnostics::clear(); }
    void TearDown() override { Alg_Fun_Module::NewAlgCnt(); }

    // Shows a layer's algorithm in the diagram, as the receive handler does.
    void showInDiagram(const LayerIntClass &layer)
    {
        diagram.NoIns = layer.NoIns;
        diagram.NoOuts = layer.NoOuts;
        diagram.ConnectIN = layer.ConnectIN;
        diagram.AlgTypeNo = layer.AlgType;
    }

    AlgControl &diagram = Alg_Fun_Module::NewAlgCnt();
};

}  // namespace

// Every structure with every combination of group output counts: the AI function of the
// structure renumbers exactly the outputs the numbering rule moves, and its AO function undoes it.
TEST_F(LayerAlg, TranslationsFollowTheNumberingRuleForEveryStructure)
{
    for (int structure = 0; structure < 8; ++structure) {
        const Groups groups = groupsOf(structure);
        for (int combo = 0; combo < (1 << groups.size()); ++combo) {
            LayerIntClass layer;
            for (size_t g = 0; g < groups.size(); ++g)
                for (int k = groups[g].first; k <= groups[g].second; ++k)
                    layer.NoOuts[k] = (combo >> g) & 1;
            SCOPED_TRACE(testing::Message() << "structure " << structure << " outputs " << combo);
            const auto numbers = diagramNumbers(structure, layer.NoOuts);
            std::map<qint64, qint64> back;
            for (const auto &[stored, shown] : numbers)
                back[shown] = stored;
            for (qint64 v = -1; v <= 12; ++v) {
                const qint64 in = numbers.count(v) ? numbers.at(v) : v;
                const qint64 out = back.count(v) ? back.at(v) : v;
                EXPECT_EQ((layer.*kWayIn[structure])(v), in) << "in " << v;
                EXPECT_EQ((layer.*kWayOut[structure])(v), out) << "out " << v;
            }
        }
    }
}

TEST_F(LayerAlg, TranslationWithoutARowChangesNothing)
{
    LayerIntClass layer;
    layer.NoOuts = {0, 1, 0, 0};   // AO01 with key 1
    const qint64 shown[] = {2, 3, 4, 5};
    const qint64 stored[] = {4, 5, 6, 8};
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(layer.AO01(shown[i]), stored[i]);
    EXPECT_EQ(layer.AO01(6), 9);
    layer.NoOuts = {2, 2, 2, 2};   // a count the instrument never sends: no row for its key
    for (int s = 0; s < 7; ++s)
        for (qint64 v = 0; v <= 12; ++v)
            EXPECT_EQ((layer.*kWayIn[s])(v), v) << "structure " << s;
}

TEST_F(LayerAlg, AdjustsOnlyTheNodesAfterTheFirstGroup)
{
    struct Case
    {
        const char *what;
        qint64 structure;
        std::array<qint64, 4> outs;
        std::array<std::array<qint64, 2>, 5> stored;
        std::array<std::array<qint64, 2>, 5> shown;
        bool returns;   // AdjConPk brings back the stored form
    };
    const Case cases[] = {
        {"all single outputs", 0, {0, 0, 0, 0},
         {{{1, 0}, {2, 3}, {4, 2}, {6, 4}, {8, 9}}}, {{{1, 0}, {2, 3}, {3, 2}, {4, 3}, {5, 6}}}, true},
        {"one group", 7, {0, 0, 0, 0},
         {{{8, 9}, {8, 9}, {8, 9}, {8, 9}, {8, 9}}}, {{{8, 9}, {8, 9}, {8, 9}, {8, 9}, {2, 3}}}, true},
        {"two pairs, first with two outputs", 5, {1, 1, 0, 0},
         {{{0, 1}, {4, 5}, {4, 5}, {4, 5}, {8, 9}}}, {{{0, 1}, {4, 5}, {2, 3}, {4, 5}, {4, 5}}}, true},
        {"node 1 inside the first group", 1, {0, 0, 0, 0},
         {{{0, 0}, {6, 8}, {4, 0}, {6, 4}, {8, 9}}}, {{{0, 0}, {6, 8}, {2, 0}, {3, 2}, {4, 5}}}, true},
        {"unchanged sources", 0, {1, 0, 0, 0},
         {{{0, 1}, {2, 3}, {0, 1}, {2, 3}, {0, 1}}}, {{{0, 1}, {2, 3}, {0, 1}, {2, 3}, {0, 1}}}, true},
        {"a missing output stays", 0, {0, 0, 0, 0},
         {{{0, 0}, {0, 0}, {0, 0}, {0, 0}, {5, 8}}}, {{{0, 0}, {0, 0}, {0, 0}, {0, 0}, {5, 5}}}, false},
        {"unknown structure", 8, {0, 0, 0, 0},
         {{{9, 8}, {9, 8}, {9, 8}, {9, 8}, {9, 8}}}, {{{9, 8}, {9, 8}, {9, 8}, {9, 8}, {9, 8}}}, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        LayerIntClass layer;
        layer.AlgType = c.structure;
        layer.NoOuts = c.outs;
        layer.ConnectIN = c.stored;
        layer.AdjConUnpk();
        EXPECT_EQ(layer.ConnectIN, c.shown);
        layer.AdjConPk();
        if (c.returns) {
            EXPECT_EQ(layer.ConnectIN, c.stored);
        }
    }
    // A missing output's stored code is taken as the diagram number it equals on the way out.
    LayerIntClass layer;
    layer.ConnectIN[4] = {5, 5};
    layer.AdjConPk();
    EXPECT_EQ(layer.ConnectIN[4][0], 8);
}

namespace {

struct Worked
{
    const char *block;                                 // 24 bytes as the instrument sends them
    qint64 structure;
    std::array<qint64, 4> outs;                        // diagram form
    std::array<std::array<qint64, 2>, 5> shown;        // sources in diagram numbers
    const char *remade;                                // the block MakeAlg gives back
};

// One algorithm per block structure. Coming back through the diagram, the first block of each
// group carries the group's output count and an empty source byte reads 0A.
const Worked kWorked[] = {
    {"33 01 00 00 44 01 0A 02 0A 04 05 06 02 08 09 01 00 01 00 02 00 01 00 01", 0, {0, 1, 0, 1},
     {{{1, 0}, {2, 0}, {3, 4}, {5, 2}, {6, 7}}},
     "33 01 00 00 44 01 0A 02 0A 04 05 06 02 08 09 01 00 01 00 02 00 01 00 01"},
    {"00 02 00 00 00 01 0A 0A 00 04 05 06 07 08 09 00 00 00 00 00 00 01 01 00", 1, {1, 1, 1, 0},
     {{{1, 0}, {0, 0}, {2, 3}, {4, 5}, {6, 7}}},
     "00 02 00 00 00 01 0A 0A 0A 04 05 06 07 08 09 00 00 00 00 00 01 01 01 00"},
    {"00 00 02 00 00 01 0A 02 03 0A 0A 06 0A 08 09 00 01 00 00 01 01 00 00 01", 2, {1, 0, 0, 1},
     {{{1, 0}, {2, 3}, {0, 0}, {4, 0}, {5, 6}}},
     "00 00 02 00 00 01 0A 02 03 0A 0A 06 0A 08 09 00 01 00 00 01 01 00 00 01"},
    {"00 03 02 00 00 01 0A 0A 0A 0A 0A 06 07 08 09 01 01 01 01 00 00 00 01 00", 3, {1, 0, 1, 0},
     {{{1, 0}, {0, 0}, {0, 0}, {2, 3}, {4, 5}}},
     "00 03 02 00 00 01 0A 0A 0A 0A 0A 06 07 08 09 01 01 01 01 00 01 00 01 00"},
    {"00 00 00 02 00 01 0A 02 0A 04 05 0A 0A 08 09 00 00 00 00 00 00 01 00 00", 4, {0, 1, 0, 0},
     {{{1, 0}, {2, 0}, {3, 4}, {0, 0}, {5, 6}}},
     "00 00 00 02 00 01 0A 02 0A 04 05 0A 0A 08 09 00 00 00 00 00 00 01 00 00"},
    {"00 02 00 02 00 01 0A 0A 0A 04 05 0A 0A 08 09 00 00 00 00 00 00 01 00 01", 5, {1, 1, 1, 1},
     {{{1, 0}, {0, 0}, {2, 3}, {0, 0}, {4, 5}}},
     "00 02 00 02 00 01 0A 0A 0A 04 05 0A 0A 08 09 00 00 00 00 00 01 01 01 01"},
    {"00 00 02 02 00 01 0A 02 03 0A 0A 0A 0A 08 09 00 00 00 00 00 01 00 00 00", 6, {1, 0, 0, 0},
     {{{1, 0}, {2, 3}, {0, 0}, {0, 0}, {4, 5}}},
     "00 00 02 02 00 01 0A 02 03 0A 0A 0A 0A 08 09 00 00 00 00 00 01 00 00 00"},
    {"FF 02 03 02 80 01 0A 0A 0A 0A 0A 0A 0A 08 09 01 01 01 01 03 00 00 00 01", 7, {1, 0, 0, 1},
     {{{1, 0}, {0, 0}, {0, 0}, {0, 0}, {2, 3}}},
     "FF 02 03 02 80 01 0A 0A 0A 0A 0A 0A 0A 08 09 01 01 01 01 03 01 00 00 01"},
};

}  // namespace

TEST_F(LayerAlg, UnpacksAndRemakesAWorkedBlockOfEveryStructure)
{
    for (const Worked &w : kWorked) {
        SCOPED_TRACE(w.block);
        const QByteArray block = bytes(w.block);
        LayerIntClass layer;
        layer.UnPackAlg(block);
        EXPECT_EQ(layer.AlgType, w.structure);
        EXPECT_EQ(layer.NoOuts, w.outs);
        EXPECT_EQ(layer.ConnectIN, w.shown);
        for (int k = 0; k < 4; ++k)
            EXPECT_EQ(layer.NoIns[k], uchar(block[15 + k]));
        EXPECT_EQ(layer.NoIns[4], uchar(block[19]));
        for (int i = 0; i < 24; ++i)
            EXPECT_EQ(layer.A[i], uchar(block[i])) << "byte " << i;

        showInDiagram(layer);
        const QByteArray packed = LayerIntClass().MakeAlg();   // any layer: the diagram decides
        const QByteArray remade = layer.MakeAlg();
        EXPECT_EQ(packed.size(), 29);
        EXPECT_EQ(remade.size(), 29);
        EXPECT_EQ(uchar(remade.back()), 0xF7);
        EXPECT_EQ(uchar(remade[27]) & 0x78, 0);
        EXPECT_EQ(hex(MIDI_codec_Module::Data_Unpack(remade).left(24)), w.remade);
    }
}

TEST_F(LayerAlg, PacksTheBlockIntoItsSevenBitForm)
{
    LayerIntClass layer;
    layer.UnPackAlg(bytes(kWorked[0].block));
    showInDiagram(layer);
    EXPECT_EQ(hex(layer.MakeAlg()),
              "33 02 00 00 40 28 00 05 02 14 10 28 60 40 00 04 09 02 00 08 00 40 00 00 01 00 04 00 F7");
}

TEST_F(LayerAlg, StructureAndOutputCountsFollowTheJoinFlags)
{
    LayerIntClass layer;
    // Structure 1 with the group's count in its last block: both entries hold it.
    layer.UnPackAlg(bytes("00 02 00 00 00 0A 0A 0A 0A 0A 0A 0A 0A 0A 0A 00 00 00 00 00 00 01 00 00"));
    EXPECT_EQ(layer.NoOuts[0], 1);
    EXPECT_EQ(layer.NoOuts[1], 1);
    showInDiagram(layer);
    QByteArray block = MIDI_codec_Module::Data_Unpack(layer.MakeAlg());
    EXPECT_EQ(hex(block.mid(20, 2)), "01 01");
    diagram.NoOuts[0] = 0;
    block = MIDI_codec_Module::Data_Unpack(layer.MakeAlg());
    EXPECT_EQ(hex(block.mid(20, 2)), "00 00");

    // Bits above bit 1 count into the structure number.
    layer.UnPackAlg(bytes("00 04 00 00 00 0A 0A 0A 0A 0A 0A 0A 0A 0A 0A 00 00 00 00 00 00 00 00 00"));
    EXPECT_EQ(layer.AlgType, 2);

    // A structure beyond 7 copies and translates nothing, and packs without join flags.
    layer.UnPackAlg(bytes("00 00 00 04 00 0A 0A 0A 0A 0A 0A 0A 0A 0A 09 00 00 00 00 00 01 00 00 00"));
    EXPECT_EQ(layer.AlgType, 8);
    EXPECT_EQ(layer.ConnectIN[4][1], 9);
    EXPECT_EQ(layer.NoOuts, (std::array<qint64, 4>{1, 0, 0, 0}));
    showInDiagram(layer);
    block = MIDI_codec_Module::Data_Unpack(layer.MakeAlg());
    EXPECT_EQ(hex(block.mid(1, 3)), "00 00 00");
    LayerIntClass again;
    again.UnPackAlg(block);
    EXPECT_EQ(again.AlgType, 0);
}

TEST_F(LayerAlg, MakesABlockOnAFreshLayer)
{
    diagram.AlgTypeNo = 5;
    diagram.ConnectIN[4] = {4, 5};
    diagram.NoOuts = {1, 0, 0, 0};
    LayerIntClass layer;
    const QByteArray block = MIDI_codec_Module::Data_Unpack(layer.MakeAlg());
    EXPECT_EQ(hex(block.left(24)), "00 02 00 02 00 0A 0A 0A 0A 0A 0A 0A 0A 08 09 00 00 00 00 00 01 01 00 00");

    // A fresh diagram reads as an empty one.
    Alg_Fun_Module::NewAlgCnt();
    EXPECT_EQ(hex(MIDI_codec_Module::Data_Unpack(LayerIntClass().MakeAlg()).left(24)),
              "00 00 00 00 00 0A 0A 0A 0A 0A 0A 0A 0A 0A 0A 00 00 00 00 00 00 00 00 00");
}

TEST_F(LayerAlg, RefusesAShortBlockAndKeepsEveryEntryToOneByte)
{
    LayerIntClass layer;
    layer.UnPackAlg(bytes(kWorked[5].block));
    const auto connections = layer.ConnectIN;
    layer.UnPackAlg(bytes(kWorked[0].block).left(23));
    EXPECT_EQ(layer.AlgType, 5);
    EXPECT_EQ(layer.ConnectIN, connections);
    EXPECT_EQ(Diagnostics::lines().size(), 1);

    // A value wider than a byte must not spill into the next byte of the block.
    diagram.NoIns = {0x101, 0, 0, 0, 0};
    const QByteArray block = MIDI_codec_Module::Data_Unpack(LayerIntClass().MakeAlg());
    EXPECT_EQ(hex(block.mid(15, 2)), "01 00");
}
