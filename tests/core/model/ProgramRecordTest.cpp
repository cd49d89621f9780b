#include "HexBytes.h"
#include "ModelFixture.h"
#include "TestData.h"
#include "model/MIDI_codec_Module.h"
#include "model/ObjProgramClass.h"

using MIDI_codec_Module::Data_Pack;

class ProgramRecord : public ModelFixture
{
protected:
    static QByteArray common(int layers, int organMark = 0)
    {
        QByteArray c = patternBlock(133, 9);
        c[35] = char(layers);
        c[132] = char(organMark);
        return c;
    }
    static QByteArray layer(int seed)
    {
        QByteArray img = patternBlock(LayerIntClass::kImageSize, seed);
        img.replace(290, 20, NameField(QByteArray("Layer ") + QByteArray::number(seed), 20));
        return img;
    }
    // A two-layer program with info pages and a parameter table.
    void fill(VyxProgClass &b)
    {
        b.CopyFrom_Common("Two Layers", common(2));
        b.Set_Layer(0, layer(1));
        b.Set_Layer(1, layer(2));
        b.CopyFrom_Info(patternBlock(12, 3));
        b.CopyFrom_VPS(patternBlock(8, 4));
    }
};

// An empty program written under ID 0: every piece of the record in its place.
TEST_F(ProgramRecord, RecordOfAProgramWithoutLayers)
{
    VyxProgClass &b = edit(0);
    b.CopyFrom_Common("Init", common(0));
    const QByteArray expected = "Prog*Dat*>0000Prog*Comm>" + NameField("Init", 20) + Data_Pack(common(0)) +
                                "<Prog*Comm" + "<InfoPages" + bytes("00 00 00 00 00 F7") + "InfoPages>" +
                                "<VirParTab" + bytes("00 00 00 00 00 F7") + "VirParTab>" + "<Prog*Dat*0000";
    EXPECT_EQ(b.Format_PRG(0), expected);
    const QByteArray at1024 = b.Format_PRG(1024);
    EXPECT_TRUE(at1024.startsWith("Prog*Dat*>1024Prog*Comm>"));
    EXPECT_TRUE(at1024.endsWith("<Prog*Dat*1024"));
}

TEST_F(ProgramRecord, SectionsStandInOrder)
{
    VyxProgClass &b = edit(0);
    QByteArray c = common(11);
    b.CopyFrom_Common("Eleven", c);
    for (int i = 0; i < 11; ++i)
        b.Set_Layer(i, layer(i + 1));
    b.CopyFrom_Qrn(patternBlock(92, 1));
    const QByteArray rec = b.Format_PRG(0);
    const qsizetype organ = rec.indexOf("Qrn**Data>000");
    EXPECT_GT(organ, rec.indexOf("<Prog*Comm"));
    EXPECT_LT(organ, rec.indexOf("Layer*Dat>000"));
    EXPECT_EQ(rec.mid(organ + 13, 107), b.PackQrn());
    const qsizetype l10 = rec.indexOf("Layer*Dat>010");
    ASSERT_GT(l10, 0);
    EXPECT_EQ(rec.mid(l10 + 13, 365), b.PackLayer(10));
    EXPECT_EQ(rec.mid(l10 + 13 + 365, 13), QByteArray("<Layer*Dat010"));
}

TEST_F(ProgramRecord, WrittenAndReadBackByteExact)
{
    VyxProgClass &b = edit(0);
    fill(b);
    b.CopyFrom_Qrn(patternBlock(92, 7));
    const QByteArray rec = b.Format_PRG(0);
    VyxProgClass &target = edit(1);
    target.U_Format_PRG(rec);
    EXPECT_EQ(target.Format_PRG(0), rec);
    EXPECT_EQ(target.pName, QByteArray("Two Layers"));
    EXPECT_EQ(target.DAT_C, b.DAT_C);
    EXPECT_EQ(target.DAT_K, b.DAT_K);
    EXPECT_EQ(target.LAY_X[1].MLbL, b.LAY_X[1].MLbL);
    EXPECT_EQ(target.DAT_I, b.DAT_I);
    EXPECT_EQ(target.DAT_VPS, b.DAT_VPS);
}

// Reading a record leaves no organ block of the previous program behind when the record has none;
// the layer slots above the new layer count keep the previous program's layers, unused.
TEST_F(ProgramRecord, ReadingDropsTheOldOrganBlockAndKeepsUnusedLayerSlots)
{
    VyxProgClass &b = edit(0);
    b.CopyFrom_Common("Old", common(8));
    for (int i = 0; i < 8; ++i)
        b.Set_Layer(i, layer(20 + i));
    b.CopyFrom_Qrn(patternBlock(92, 1));

    VyxProgClass source;
    fill(source);
    b.U_Format_PRG(source.Format_PRG(0));
    EXPECT_TRUE(b.DAT_K.isEmpty());
    EXPECT_EQ(b.ProgramLayerNo, 2);
    for (int i = 2; i < 8; ++i)
        EXPECT_EQ(b.LAY_X[i].MLbL, layer(20 + i)) << i;
    EXPECT_EQ(b.Format_PRG(0), source.Format_PRG(0));
}

// Ordinary values on layer 1's AMP envelope pack to the text of the layer block's closer, with a
// few more to the closer with its number ("<Layer*Dat000"): the record the buffer writes, and the
// editor's own .vpr of such a program, read back with every layer whole.
TEST_F(ProgramRecord, ALayerPackingItsOwnCloserReadsBackWhole)
{
    using Values = std::vector<std::pair<int, int>>;
    const Values amp = { { 28, 30 }, { 29, 156 }, { 30, 203 }, { 31, 196 }, { 32, 29 }, { 35, 0 }, { 36, 51 },
        { 37, 47 }, { 38, 85 }, { 39, 48 } };
    Values numbered = amp;
    numbered.insert(numbered.end(), { { 33, 131 }, { 40, 6 }, { 144, 1 } });
    struct Case
    {
        const char *what;
        Values values;
        QByteArray spelled;
    };
    const Case cases[] = {
        { "AMP envelope", amp, "<Layer*Dat" },
        { "AMP envelope, closer with its number", numbered, "<Layer*Dat000" },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        VyxProgClass &b = edit(0);
        b.CopyFrom_Common("Sine", common(2));
        b.Set_Layer(0, QByteArray(LayerIntClass::kImageSize, '\0'));
        for (const auto &[slot, value] : c.values)
            b.LAY_X[0].SetValue(slot, value);
        b.Set_Layer(1, layer(2));
        ASSERT_TRUE(b.PackLayer(0).contains(c.spelled));
        const QByteArray rec = b.Format_PRG(0);
        VyxProgClass &target = edit(1);
        target.U_Format_PRG(rec);
        EXPECT_EQ(target.LAY_X[0].MLbL, b.LAY_X[0].MLbL);
        EXPECT_EQ(target.LAY_X[1].MLbL, b.LAY_X[1].MLbL);
        EXPECT_EQ(target.Format_PRG(0), rec);
    }

    const QByteArray file = TestData(QStringLiteral("layer/program-layer-0-packs-to-the-closer.vpr"));
    const qsizetype at = file.indexOf("Layer*Dat>000") + 13;
    ASSERT_GT(at, 13);
    ASSERT_TRUE(file.mid(at, 365).contains("<Layer*Dat000"));
    VyxProgClass &target = edit(2);
    target.U_Format_PRG(file);
    EXPECT_EQ(target.LAY_X[0].MLbL, MIDI_codec_Module::Data_Unpack(file.mid(at, 365)));
    EXPECT_EQ(target.Format_PRG(0), file);
}

// A name that is the common block's closer, or organ settings that pack to the organ block's
// closer: the record reads back whole.
TEST_F(ProgramRecord, ANameOrAnOrganBlockSpellingItsCloserReadsBackWhole)
{
    // 106 septets unpack to the 92 organ bytes, which pack to them again.
    const QByteArray organ = MIDI_codec_Module::Data_Unpack(
        QByteArray(8, '\0') + "<Qrn**Data000" + QByteArray(85, '\0') + char(0xF7));
    ASSERT_EQ(organ.size(), 92);
    struct Case
    {
        const char *name;
        QByteArray organ;
    };
    const Case cases[] = {
        { "<Prog*Comm", patternBlock(92, 1) },
        { "Organ", organ },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        VyxProgClass &b = edit(0);
        b.CopyFrom_Common(c.name, common(1));
        b.Set_Layer(0, layer(1));
        b.CopyFrom_Qrn(c.organ);
        const QByteArray rec = b.Format_PRG(0);
        VyxProgClass &target = edit(1);
        target.U_Format_PRG(rec);
        EXPECT_EQ(target.pName, QByteArray(c.name));
        EXPECT_EQ(target.DAT_C, b.DAT_C);
        EXPECT_EQ(target.DAT_K, c.organ);
        EXPECT_EQ(target.Format_PRG(0), rec);
    }
}

TEST_F(ProgramRecord, LayerSectionsAreFoundInAscendingOrderOnly)
{
    const QByteArray L0 = "Layer*Dat>000" + Data_Pack(layer(1)) + "<Layer*Dat000";
    const QByteArray L1 = "Layer*Dat>001" + Data_Pack(layer(2)) + "<Layer*Dat001";
    const QByteArray L2 = "Layer*Dat>002" + Data_Pack(layer(3)) + "<Layer*Dat002";
    const QByteArray head = "Prog*Dat*>0000Prog*Comm>" + NameField("Three", 20) + Data_Pack(common(3)) + "<Prog*Comm";

    VyxProgClass &b = edit(0);
    const QByteArray old = layer(40);
    for (int i = 0; i < 3; ++i)
        b.Set_Layer(i, old);
    b.U_Format_PRG(head + L0 + L2);
    EXPECT_EQ(b.LAY_X[0].MLbL, layer(1));
    EXPECT_EQ(b.LAY_X[1].MLbL, old);
    EXPECT_EQ(b.LAY_X[2].MLbL, layer(3));

    for (int i = 0; i < 3; ++i)
        b.Set_Layer(i, old);
    b.U_Format_PRG(head + L2 + L1 + L0);
    EXPECT_EQ(b.LAY_X[0].MLbL, layer(1));
    EXPECT_EQ(b.LAY_X[1].MLbL, old);
    EXPECT_EQ(b.LAY_X[2].MLbL, old);
}

TEST_F(ProgramRecord, TextsWithoutACommonSectionChangeNothing)
{
    VyxProgClass &b = edit(0);
    fill(b);
    const QByteArray before = b.Format_PRG(0);
    b.U_Format_PRG("no record here");
    b.U_Format_PRG("Prog_Dat*>0001" + b.Render_Obj() + "<Prog_Dat*0001");
    b.U_Format_PRG_no(before, 5);
    EXPECT_EQ(b.Format_PRG(0), before);

    VyxProgClass other;
    other.U_Format_PRG_no("junk" + b.Format_PRG(12) + "more", 12);
    EXPECT_EQ(other.Format_PRG(0), before);
}

TEST_F(ProgramRecord, CopyingAProgramIn)
{
    VyxProgClass source;
    source.CopyFrom_Common("Four", common(4));
    for (int i = 0; i < 6; ++i)
        source.Set_Layer(i, layer(i + 1));
    source.ProgramLayerNo = 6;
    source.CopyFrom_ARP(patternBlock(34, 1));
    source.CopyFrom_PAD(patternBlock(22, 2));

    VyxProgClass &b = edit(0);
    b.CopyFrom_Common("Eight", common(8));
    for (int i = 0; i < 8; ++i)
        b.Set_Layer(i, layer(30 + i));
    b.CopyFrom_Qrn(patternBlock(92, 3));
    b.CopyFrom_VyxProgClass(source);
    EXPECT_EQ(b.ProgramLayerNo, 4);
    EXPECT_EQ(b.LAY_X[3].MLbL, layer(4));
    // The copy's common block counts four layers: the slots above keep the old program's layers.
    for (int i = 4; i < 8; ++i)
        EXPECT_EQ(b.LAY_X[i].MLbL, layer(30 + i)) << i;
    EXPECT_TRUE(b.DAT_K.isEmpty());
    EXPECT_EQ(b.DAT_ARP, source.DAT_ARP);
    EXPECT_EQ(b.DAT_PAD, source.DAT_PAD);
    b.DAT_C[0] = 'x';
    b.DAT_ARP[0] = 'x';
    EXPECT_NE(source.DAT_C[0], 'x');
    EXPECT_NE(source.DAT_ARP[0], 'x');
}

// A stored program that is not there, or a record whose common block is cut short, gives no
// layer count: the copy and the reading stop after the name and the common block.
TEST_F(ProgramRecord, ShortCommonBlocksStopCopyAndReading)
{
    VyxProgClass &b = edit(0);
    fill(b);
    const QByteArray layer0 = b.LAY_X[0].MLbL;
    b.CopyFrom_Obj(ObjProgramClass());
    EXPECT_TRUE(b.pName.isEmpty());
    EXPECT_TRUE(b.DAT_C.isEmpty());
    EXPECT_EQ(b.LAY_X[0].MLbL, layer0);
    EXPECT_EQ(b.DAT_I, patternBlock(12, 3));

    fill(b);
    b.U_Format_PRG("Prog*Dat*>0000Prog*Comm>" + NameField("Cut", 20) + Data_Pack(QByteArray(40, '\x01')) +
                   "<Prog*Comm<InfoPages" + Data_Pack(QByteArray(4, '\0')) + "InfoPages><Prog*Dat*0000");
    EXPECT_EQ(b.pName, QByteArray("Cut"));
    EXPECT_EQ(b.LAY_X[1].MLbL, layer(2));
    EXPECT_EQ(b.DAT_I, patternBlock(12, 3));
}

TEST_F(ProgramRecord, CopyingAStoredProgramIn)
{
    VyxProgClass source;
    fill(source);
    source.CopyFrom_Qrn(patternBlock(92, 6));
    source.CopyFrom_ARP(patternBlock(34, 1));
    source.CopyFrom_PAD(patternBlock(22, 2));
    // Blocks laid out as a stored image measures them: no info pages, a table of one entry.
    source.CopyFrom_Info(bytes("00 01 00 00"));
    source.CopyFrom_VPS(bytes("00 01 00 01 0A 0B 0C 0D"));
    ObjProgramClass stored;
    stored.CopyFrom(source.Render_Obj());
    VyxProgClass &b = edit(2);
    b.CopyFrom_Obj(stored);
    EXPECT_EQ(b.pName, QByteArray("Two Layers"));
    EXPECT_EQ(b.DAT_C, source.DAT_C);
    EXPECT_EQ(b.DAT_K.mid(1), source.DAT_K.mid(1));
    EXPECT_EQ(b.LAY_X[1].MLbL, source.LAY_X[1].MLbL);
    EXPECT_EQ(b.DAT_I, source.DAT_I);
    EXPECT_EQ(b.DAT_VPS, source.DAT_VPS);
    EXPECT_EQ(b.DAT_ARP, source.DAT_ARP);
    EXPECT_EQ(b.DAT_PAD, source.DAT_PAD);
}
