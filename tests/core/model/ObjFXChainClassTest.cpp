#include "FXChainFixtures.h"
#include "FXChainTestBase.h"
#include "HexBytes.h"
#include "app/Notify.h"
#include <QSignalSpy>
#include "model/ObjFXChainClass.h"

using namespace FXChainFixtures;

class ObjFXChainClassTest : public FXChainTestBase
{
};

TEST_F(ObjFXChainClassTest, NameAndReName)
{
    ObjFXChainClass c;
    EXPECT_FALSE(c.OK());
    EXPECT_EQ(c.Name(), QByteArray());
    c.ReName("Anything");
    EXPECT_TRUE(c.DATA.isEmpty());

    c.CopyFrom(image("Hall", {}));
    EXPECT_EQ(c.Name(), "Hall");
    c.CopyFrom(image("ABCDEFGHIJKLMNOPQRSTUVW", {}));
    EXPECT_EQ(c.Name(), "ABCDEFGHIJKLMNOPQRST");
    c.CopyFrom(QByteArray(1, '\0') + image("Hall", {}).mid(1));
    EXPECT_EQ(c.Name(), QByteArray(1, '\0') + QByteArray("all") + QByteArray(16, '\0'));

    const QByteArray body = image("Hall", {}).mid(20);
    c.ReName("0123456789012345678901234");
    EXPECT_EQ(c.DATA.left(20), "01234567890123456789");
    c.ReName("Short");
    EXPECT_EQ(c.DATA.left(20), QByteArray("Short") + QByteArray(15, '\0'));
    EXPECT_EQ(c.DATA.mid(20), body);
}

TEST_F(ObjFXChainClassTest, RecordKeepsEveryByte)
{
    ObjFXChainClass c;
    QByteArray img(300, '\0');
    for (int i = 0; i < img.size(); ++i)
        img[i] = char(i * 7);
    c.CopyFrom(img);
    const QByteArray record = c.Format_FXC(7);
    ASSERT_EQ(record.size(), 348);
    EXPECT_EQ(record, "FX***Data>0007FX*-*Data>" + img + "<FX*-*Data<FX***Data0007");

    ObjFXChainClass back;
    back.U_Format_FXC(record);
    EXPECT_EQ(back.DATA, img);

    // Too short, or without the inner opener: the image stays as it was.
    back.U_Format_FXC(record.left(99));
    back.U_Format_FXC(QByteArray(record).replace("FX*-*Data>", "FX*x*Data>"));
    EXPECT_EQ(back.DATA, img);
    // No closer behind the opener: the image becomes empty.
    back.U_Format_FXC(record.left(record.size() - 20));
    EXPECT_TRUE(back.DATA.isEmpty());
}

TEST_F(ObjFXChainClassTest, ReadsBaseBoxesModulationsAndInfo)
{
    ObjFXChainClass c;
    c.CopyFrom(image("Hall", {Box{1234, 2, {1, 2, 3}}, Box{5, 300, {}}}, "INFO"));
    EXPECT_EQ(c.OFS_BASE(), 22);
    EXPECT_EQ(c.FUN_Box_Count(), 2);
    const auto &t = c.Tables();
    EXPECT_EQ(t.Box_Offset[1], 222 + 14);
    EXPECT_EQ(t.Box_Len[0], 14);
    EXPECT_EQ(t.Box_IDno[0], 1234);
    EXPECT_EQ(t.OFF_INFO, c.DATA.size() - 4);
    EXPECT_EQ(c.GET_BASE().size(), 234);
    EXPECT_EQ(hex(c.GET_BOX(1)), "AB CD 01 2C 00 00");
    EXPECT_TRUE(c.GET_BOX(2).isEmpty());
    EXPECT_EQ(c.GET_INFO(), "INFO");
    const QByteArray mods = c.GET_MODS();
    ASSERT_EQ(mods.size(), 150);
    EXPECT_EQ(hex(mods.mid(10, 10)), "00 00 00 03 FF 9C 00 05 00 FF");

    // Without a base there is nothing to read.
    ObjFXChainClass none;
    none.CopyFrom(name20("x") + bytes("01 02"));
    EXPECT_TRUE(none.GET_BASE().isEmpty());
    EXPECT_TRUE(none.GET_MODS().isEmpty());
    EXPECT_TRUE(none.GET_INFO().isEmpty());
    EXPECT_EQ(none.FUN_Box_Count(), 0);
}

TEST_F(ObjFXChainClassTest, BoxTablesFromTheAlgorithmRecords)
{
    ObjFXChainClass c;
    QList<int> words { 9, 9, 9, 0x0000, 0x7D00, 0x7D01, 0xFFFE, 0x0001 };
    c.CopyFrom(image("Hall", {Box{1, 300, words}, Box{2, 0, {1, 2}}}));
    store().FXpreset(1).CopyFrom(name20("Big Room") + bytes("00 00 01 2C"));
    ASSERT_EQ(c.FUN_Box_Count(), 2);
    c.Set_Par_Box(0);
    c.Set_Par_Box(1);
    const auto &t = c.Tables();
    EXPECT_EQ(t.FXAlg[0], 300);
    EXPECT_EQ(t.NoOfBoxParam[0], 14);
    EXPECT_EQ(t.AlgCat[0], "Rvrb");
    EXPECT_EQ(t.ChainMap_Caption[0], "RVRB");
    // Word offset 3: the values begin with the fourth word; the box's last word is not read.
    EXPECT_EQ((std::vector<int>(t.FBX_PAR[0].begin(), t.FBX_PAR[0].begin() + 5)),
        (std::vector<int> { 0, 32000, -33535, -2, 0 }));
    // Category code 0005 means none.
    EXPECT_EQ(t.AlgCat[1], "");
    EXPECT_EQ(t.ChainMap_Caption[1], "");
    EXPECT_EQ(c.FXBOXNAME(0), "Big Room");
    EXPECT_EQ(c.FXBOXNAME(1), "");

    ObjFXChainClass src;
    src.CopyFrom(c.DATA);
    src.Set_Par_Box_src(0);
    EXPECT_EQ(src.Tables().AlgCat[0], "Rvrb");
    EXPECT_EQ(src.Tables().NoOfBoxParam[0], 0);
}

// SetChainBox shows box n's FX algorithm, as the tables hold it, in rack n (and the extra rack
// window): algorithm, parameter count and category; the block and the flag play no part.
TEST_F(ObjFXChainClassTest, SetChainBoxShowsTheBoxsAlgorithmInItsRack)
{
    ObjFXChainClass c;
    c.CopyFrom(image("Hall", {Box{1, 300, {9, 9, 9, 0, 1, 2, 3, 4}}, Box{2, 0, {1, 2}}}));
    c.Set_Par_Box(0);
    QSignalSpy racks(&NOTIFY(), &Notify::fxRackShown);
    c.SetChainBox(bytes("01 02 F7"), 0, true);
    c.SetChainBox({}, 1, false);  // a box whose tables were not filled shows what they hold
    c.SetChainBox({}, 16, false);  // no such rack
    ASSERT_EQ(racks.count(), 2);
    EXPECT_EQ(racks.at(0), (QList<QVariant> { 0, 300, 14, QStringLiteral("Rvrb") }));
    EXPECT_EQ(racks.at(1), (QList<QVariant> { 1, 0, 0, QString() }));
}

TEST_F(ObjFXChainClassTest, ModulationText)
{
    // The page's texts stand here as the numbers of the controls' values.
    const auto numbers = [](int k) { return QByteArray::number(New_FXModule::QMS_FXM[size_t(k)]); };
    New_FXModule::MOD_BoxNum.fill(-1);
    New_FXModule::MOD_BoxFXID.fill(7);
    for (int k = 0; k < 100; ++k)
        New_FXModule::QMS_FXM[k] = 1000 + k;
    ObjFXChainClass c;
    EXPECT_EQ(c.FX_MODX(numbers), "");  // no image, no base

    // Slot 1 is in use (see the fixture), every other slot is empty.
    c.CopyFrom(image("Hall", {Box{1, 2, {}}}));
    EXPECT_EQ(c.FX_MODX(numbers), Declaration_Module::NL + "B o x  1001");
    EXPECT_EQ(New_FXModule::MOD_BoxFXID[0], 0);
    EXPECT_EQ(New_FXModule::MOD_BoxFXID[1], 7);
    New_FXModule::MOD_BoxNum[1] = 0;
    EXPECT_EQ(c.FX_MODX(numbers), Declaration_Module::NL + "B o x  1001 1021 1041 1081 1061");

    // No slot in use: the empty text.
    QByteArray none = c.DATA;
    none[22 + 58] = char(0xFF);
    c.CopyFrom(none);
    EXPECT_EQ(c.FX_MODX(numbers), "");
    EXPECT_EQ(New_FXModule::MOD_BoxFXID[1], 0);
}
