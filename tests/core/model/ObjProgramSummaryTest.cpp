#include <gtest/gtest.h>

#include "ObjProgramTestImages.h"
#include "ObjSetupTestImages.h"
#include "StoreStandIn.h"
#include "app/Declaration_Module.h"
#include "model/Program_Banks_Module.h"
#include "model/VyxClass.h"
#include "model/Vyx_Program_Setup_Module.h"

using namespace ObjProgramTestImages;

class ObjProgramSummary : public ::testing::Test
{
protected:
    // Names are padded with zeros to 40 bytes. The two categories match the 3 and 2 that
    // twoLayers() sets, the second table being indexed by both numbers.
    void SetUp() override
    {
        store.FXXChain(12).CopyFrom(QByteArray("Hall Insert").leftJustified(40, '\0'));
        store.FXXChain(7).CopyFrom(QByteArray("Plate").leftJustified(40, '\0'));
        Program_Banks_Module::CategoryPrg_M[3] = QStringLiteral("Strings");
        Program_Banks_Module::CategoryPrg_S[3][2] = QStringLiteral("Ensemble");
    }

    static ObjProgramClass twoLayers()
    {
        ObjProgramClass p = make(program(2, "Summary"));
        p.ReCatM(3);
        p.ReCatS(2);
        p.Change_Insert(12);
        p.Change_AUX1(0);
        p.Change_AUX2(7);
        const qint64 l0 = ObjProgramClass::OF_Layer(0), l1 = ObjProgramClass::OF_Layer(1);
        // Byte 280 of a layer selects where its effects come from: 0 prints PROGRAM, and 2 points
        // to another layer, whose number is in byte 281. Layers are printed counting from 1, so
        // offset l0 becomes "Layer 1".
        p.DATA[l0 + 280] = 0;
        p.Change_LayAlg(0, 1);
        p.DATA[l1 + 280] = 2;
        p.DATA[l1 + 281] = 1;
        p.Change_LayAlg(1, 0);
        return p;
    }
    StoreStandIn standIn;
    // Bound to standIn, which therefore has to be declared before it.
    VyxClass &store = standIn.Store();
};

TEST_F(ObjProgramSummary, SummaryListsChainsLayersAndAlgorithms)
{
    const auto s = twoLayers().DisplayProgramProperty(129);
    ASSERT_TRUE(s.has_value());
    EXPECT_EQ(s->summary, QStringLiteral("FX Insert: 12 Hall Insert\nAux 1: NONE\nAux 2: 7 Plate\nLayers: 2\n"
                                         "Layer 1 FX: PROGRAM\nLayer 1 ALG: 1\nLayer 2 FX: -> Layer FX 1\n"
                                         "Layer 2 ALG: NONE\n"));
    EXPECT_EQ(s->captions, (QStringList{QStringLiteral("BS2: 001   Summary"), QStringLiteral("Ensemble"),
                                        QStringLiteral("Strings"), QString(), QString()}));
    EXPECT_EQ(s->nameCap, QStringLiteral("Summary"));
    EXPECT_EQ(s->lastChecked, 129);
}

TEST_F(ObjProgramSummary, OrganProgramsAndUnusualLayers)
{
    ObjProgramClass organ = twoLayers();
    // 0x78 in byte 157 marks an organ program: the layer count gives way to "Qrn" and no layer
    // lines follow, which leaves four lines.
    organ.DATA[157] = 0x78;
    EXPECT_EQ(organ.DisplayProgramProperty(5)->summary.count(QLatin1Char('\n')), 4);
    EXPECT_TRUE(organ.DisplayProgramProperty(5)->summary.endsWith(QStringLiteral("Layers: Qrn\n")));

    ObjProgramClass odd = twoLayers();
    // Value 3 prints no FX line for the layer, though its ALG line stays. Value 1 takes the
    // layer's own insert chain, and chain 0 reads NONE.
    odd.DATA[ObjProgramClass::OF_Layer(0) + 280] = 3;
    odd.DATA[ObjProgramClass::OF_Layer(1) + 280] = 1;
    odd.Change_LayInsert(1, 0);
    const QString text = odd.DisplayProgramProperty(5)->summary;
    EXPECT_TRUE(text.contains(QStringLiteral("Layers: 2\nLayer 1 ALG: 1\nLayer 2 FX: NONE\n")));

    ObjProgramClass none = make(program(0, "Bare"));
    // program() fills the common segment with a pattern, so the three chain references have to be
    // cleared by hand.
    none.Change_Insert(0);
    none.Change_AUX1(0);
    none.Change_AUX2(0);
    EXPECT_EQ(none.DisplayProgramProperty(0)->summary,
              QStringLiteral("FX Insert: NONE\nAux 1: NONE\nAux 2: NONE\nLayers: 0\n"));
    EXPECT_FALSE(ObjProgramClass().DisplayProgramProperty(5).has_value());
}

TEST_F(ObjProgramSummary, SetupsThatPlayTheProgram)
{
    using namespace ObjSetupTestImages;
    // Zones 1 and 3 play program 129, and each gets a line of its own; zone 2 plays program 5 and
    // is skipped.
    store.Setup(3).CopyFrom(setup({zone({{}, 0, 129}), zone({{}, 0, 5}), zone({{}, 0, 129})}, "Split"));
    store.Setup(40).CopyFrom(setup({zone({{}, 0, 129})}, "Solo"));
    const auto s = twoLayers().DisplayProgramProperty(129);
    EXPECT_EQ(s->setups, QStringLiteral("0003  Split:  Zone 1\n0003  Split:  Zone 3\n0040  Solo:  Zone 1\n"));
    // With ID 0 no setups are listed and the caption is the bare name without a bank position.
    const auto bare = twoLayers().DisplayProgramProperty(0);
    EXPECT_TRUE(bare->setups.isEmpty());
    EXPECT_EQ(bare->captions[0], QStringLiteral("Summary"));
}

TEST(BankLabels, ProgramPositionsAsTheEditorShowsThem)
{
    struct Case { qint64 id; const char *label; };
    // Up to 2560 positions run from 1 to 128 within a bank, with ID 0 as an extra 000: 129 = 128 +
    // 1 gives 001, and 2560 = 19 * 128 + 128 gives 128. The higher IDs here show the plain
    // remainder: 3700 = 28 * 128 + 116 gives 116. 2688 has an empty bank name.
    const Case cases[] = {{0, "BS1: 000   "},   {128, "BS1: 128   "}, {129, "BS2: 001   "}, {2560, "U-L: 128   "},
                          {2688, ": 000   "},    {4096, "GM: 000   "},  {3700, "VL4: 116   "}};
    for (const Case &c : cases)
        EXPECT_EQ(Vyx_Program_Setup_Module::BANKNOPROGNO(c.id), QString::fromLatin1(c.label)) << c.id;
}
