/*
 * Exercises the blocks of a program edit buffer: layers, organ block, info, parameter table and
 * the FX assignments in the common block. Raw blocks go in through the setters, and the tests
 * compare expanded fields, packed forms and the rendered image with bytes worked out by hand.
 * Packed data is also unpacked into a second, separate buffer, so a result cannot come from data
 * left in the first. The final test extends the round trip to the setup and master buffers.
 */
#include "HexBytes.h"
#include "ModelFixture.h"
#include "model/MIDI_codec_Module.h"
#include "model/MasterClass.h"
#include "model/VyxClass.h"
#include "model/Vyx_Program_Setup_Module.h"
#include "model/ObjProgramClass.h"

using MIDI_codec_Module::Data_Pack;

class ProgramBlocks : public ModelFixture
{
protected:
    static QByteArray layerImage(const QByteArray &name = "Layer Name", int seed = 1)
    {
        // The pattern gives the unnamed bytes varied content, so a shifted copy shows up; the name
        // then overwrites the 20 bytes from offset 290.
        QByteArray img = patternBlock(LayerIntClass::kImageSize, seed);
        img.replace(290, 20, NameField(name, 20));
        return img;
    }
};

TEST_F(ProgramBlocks, LayerExpansionFollowsTheImage)
{
    VyxProgClass &b = edit(0);
    QByteArray img = layerImage("Bright Keys");
    img[16] = 9;
    img[17] = 4;
    img[158] = 0x01;
    // The algorithm number skips this byte: 158 holds the high part and 160 the low one, so 01 and
    // 02 give 258 whatever lies between them.
    img[159] = 0x7F;
    img[160] = 0x02;
    img[276] = 0x00;
    img[277] = 0x07;
    img[280] = 2;
    b.Set_Layer(3, img);
    EXPECT_EQ(b.LAY_X[3].MLbL.size(), 318);
    EXPECT_EQ(b.LAY_X[3].Layer_Name, QByteArray("Bright Keys"));
    EXPECT_EQ(b.LayerCatM[3], 9);
    EXPECT_EQ(b.LayerCatS[3], 4);
    EXPECT_EQ(b.ID_Alg[3], 258);
    EXPECT_EQ(b.ID_LayInsert[3], 7);
    EXPECT_EQ(b.LayFXMode[3], 2);

    VyxProgClass other;
    other.CopyFrom_Layer(3, img);
    EXPECT_EQ(other.LAY_X[3].MLbL, b.LAY_X[3].MLbL);
    EXPECT_EQ(other.LAY_X[3].Values(), b.LAY_X[3].Values());
    // The whole array is compared, so loading layer 3 must leave the other layers' numbers alike
    // in both buffers.
    EXPECT_EQ(other.ID_Alg, b.ID_Alg);
}

TEST_F(ProgramBlocks, LayerNameRules)
{
    Vyx_Program_Setup_Module::VyxOBJ()->KeyMap(258).CopyFrom(NameField("Choir Aahs", 20) + "rest");
    struct Case { QByteArray field; QByteArray name; };
    // A name ends at a zero or control byte, or after 20 bytes when neither occurs. A name that
    // starts with a blank is replaced by the name of the layer's first key map.
    const Case cases[] = {
        {QByteArray(20, '\0'), ""},
        {"ABCDEFGHIJKLMNOPQRST", "ABCDEFGHIJKLMNOPQRST"},
        {NameField("Pad\x14tail", 20), "Pad"},
        {NameField(" x", 20), "Choir Aahs"},
    };
    VyxProgClass &b = edit(0);
    for (const Case &c : cases) {
        QByteArray img = layerImage();
        img.replace(290, 20, c.field);
        // Bytes 01 02 select key map 258, the one named before the loop.
        img[142] = 0x01;
        img[143] = 0x02;
        b.Set_Layer(0, img);
        EXPECT_EQ(b.LAY_X[0].Layer_Name, c.name) << c.field.toHex().constData();
    }
    // A blank name standing for a key map that is itself named " " becomes empty.
    Vyx_Program_Setup_Module::VyxOBJ()->KeyMap(258).CopyFrom(NameField(" ", 20));
    QByteArray img = layerImage(" ");
    img[142] = 0x01;
    img[143] = 0x02;
    b.Set_Layer(0, img);
    EXPECT_EQ(b.LAY_X[0].Layer_Name, QByteArray());
}

TEST_F(ProgramBlocks, LayerPackAndUnpack)
{
    VyxProgClass &b = edit(0);
    // A layer that has received no image packs to nothing.
    EXPECT_EQ(b.PackLayer(5), QByteArray());
    const QByteArray img = layerImage("Round Trip", 4);
    b.Set_Layer(5, img);
    const QByteArray packed = b.PackLayer(5);
    // The size fits seven bytes carried in eight: 318 bytes need 364, and the closing F7 makes
    // 365.
    EXPECT_EQ(packed.size(), 365);
    EXPECT_EQ(uchar(packed.back()), 0xF7);
    VyxProgClass other;
    other.Unpack_Layer(5, packed);
    EXPECT_EQ(other.LAY_X[5].MLbL, b.LAY_X[5].MLbL);
    EXPECT_EQ(other.LAY_X[5].Layer_Name, QByteArray("Round Trip"));
}

TEST_F(ProgramBlocks, OrganBlockEdits)
{
    struct Case { int p; qint64 v; int stored; };
    // Some positions store an offset value: at 5 the value 0 wraps to FF and 1 gives 00, while at
    // 9 it takes 2 to reach 00. Negative values elsewhere are stored in two's complement, so -3
    // becomes FD.
    const Case cases[] = {
        {5, 0, 0xFF}, {5, 1, 0x00}, {9, 1, 0xFF}, {9, 2, 0x00}, {7, 1, 0xFF}, {8, 0, 0x00},
        {20, -3, 0xFD}, {85, -1, 0xFF}, {64, 12, 12}, {40, 100, 0x64}, {60, -128, 0x80},
    };
    VyxProgClass &b = edit(0);
    for (const Case &c : cases) {
        // The block is refilled before each edit, so a byte still holding 55 would mean that the
        // edit never reached it.
        b.CopyFrom_Qrn(QByteArray(92, '\x55'));
        b.UpDateQrn(c.p, c.v, false);
        EXPECT_EQ(uchar(b.DAT_K[c.p]), c.stored) << c.p << " " << c.v;
    }
    b.CopyFrom_Qrn(QByteArray(92, '\x55'));
    // Parameter 72 has no place in the block; an edit to it must leave all 92 bytes alone.
    b.UpDateQrn(72, 127, false);
    EXPECT_EQ(b.DAT_K, QByteArray(92, '\x55'));
    // Before an organ block has arrived there is nothing to edit.
    VyxProgClass empty;
    empty.UpDateQrn(5, 0, true);
    EXPECT_TRUE(empty.DAT_K.isEmpty());
}

TEST_F(ProgramBlocks, OrganBlockPacking)
{
    VyxProgClass &b = edit(0);
    const QByteArray organ = patternBlock(92, 2);
    b.CopyFrom_Qrn(organ);
    const QByteArray packed = b.PackQrn();
    EXPECT_EQ(packed.size(), 107);
    VyxProgClass other;
    other.Unpack_Qrn(packed);
    EXPECT_EQ(other.DAT_K, organ);
}

TEST_F(ProgramBlocks, InfoAndTableSegments)
{
    VyxProgClass &b = edit(0);
    // Even an empty block is packed with its four-byte length, here zero.
    EXPECT_EQ(hex(b.Pack_Info()), hex(Data_Pack(bytes("00 00 00 00"))));
    const QByteArray info = patternBlock(300, 5);
    b.CopyFrom_Info(info);
    // The length goes first, high byte leading, and is packed together with the data: 300 is 00 00
    // 01 2C.
    EXPECT_EQ(b.Pack_Info(), Data_Pack(bytes("00 00 01 2C") + info));
    VyxProgClass other;
    other.Unpack_Info(b.Pack_Info());
    EXPECT_EQ(other.DAT_I, info);
    // Two bytes are too few for a length, and the block read before must be emptied, not kept.
    other.Unpack_Info(Data_Pack(bytes("00 00")));
    EXPECT_TRUE(other.DAT_I.isEmpty());

    const QByteArray table = bytes("00 01 00 02 10 20 30 40 50 60 70 7F");
    b.CopyFrom_VPS(table);
    EXPECT_EQ(b.Pack_VPS(), Data_Pack(bytes("00 00 00 0C") + table));
    other.Unpack_VPTB(b.Pack_VPS());
    EXPECT_EQ(other.DAT_VPS, table);
    b.CopyFrom_VPS({});
    EXPECT_EQ(b.Pack_VPS(), Data_Pack(bytes("00 00 00 00")));
    other.Unpack_VPTB({});
    EXPECT_TRUE(other.DAT_VPS.isEmpty());

    QByteArray arp = patternBlock(34, 1);
    b.CopyFrom_ARP(arp);
    // Changes the caller's array after the handover; the buffer's block must keep its old first
    // byte.
    arp[0] = 'x';
    EXPECT_EQ(b.DAT_ARP, patternBlock(34, 1));
}

TEST_F(ProgramBlocks, FXAndAlgorithmAssignment)
{
    VyxProgClass &b = edit(0);
    b.CopyFrom_Common("A", QByteArray(133, '\0'));
    b.Change_Insert(1025);
    // An assignment has to reach three places together: the raw bytes, here 1025 as 04 01, the
    // number field and the expanded value. If one lagged, a later collection could write the old
    // number back.
    EXPECT_EQ(hex(b.DAT_C.mid(84, 2)), "04 01");
    EXPECT_EQ(b.ID_Insert, 1025);
    EXPECT_EQ(b.CMN_E[84], 1025);
    b.Change_AUX1(7000);
    EXPECT_EQ(hex(b.DAT_C.mid(96, 2)), "1B 58");
    b.Change_AUX2(2);
    EXPECT_EQ(hex(b.DAT_C.mid(108, 2)), "00 02");
    EXPECT_EQ(b.CMN_E[108], 2);

    const QByteArray img = layerImage();
    b.Set_Layer(3, img);
    b.Change_LayAlg(3, 300);
    // The number 300 is split around byte 159, which must come through unchanged.
    EXPECT_EQ(hex(b.LAY_X[3].MLbL.mid(158, 3)), "01 " + hex(img.mid(159, 1)) + " 2C");
    EXPECT_EQ(b.ID_Alg[3], 300);
    b.Set_Layer(0, img);
    b.Change_LayInsert(0, 7);
    EXPECT_EQ(hex(b.LAY_X[0].MLbL.mid(276, 2)), "00 07");
    EXPECT_EQ(b.ID_LayInsert[0], 7);
}

TEST_F(ProgramBlocks, RenderedImageLayout)
{
    VyxProgClass &b = edit(0);
    QByteArray common = patternBlock(133, 1);
    // Byte 35 is the layer count, which decides how many 318-byte layers are rendered.
    common[35] = 2;
    b.CopyFrom_Common("Render", common);
    b.CopyFrom_Qrn(patternBlock(92, 2));
    b.Set_Layer(0, layerImage("L0", 3));
    b.Set_Layer(1, layerImage("L1", 4));
    b.CopyFrom_Info(patternBlock(10, 5));
    b.CopyFrom_VPS(patternBlock(8, 6));
    b.CopyFrom_ARP(patternBlock(34, 7));
    b.CopyFrom_PAD(patternBlock(22, 8));
    const QByteArray image = b.Render_Obj();
    ASSERT_EQ(image.size(), 20 + 5 + 133 + 91 + 636 + 1 + 10 + 8 + 34 + 22);
    EXPECT_EQ(image.left(20), NameField("Render", 20));
    EXPECT_EQ(hex(image.mid(20, 5)), "56 79 78 04 05");
    EXPECT_EQ(image.mid(25, 133), common);
    // The image leaves out the first of the 92 organ bytes, so 91 are kept and the first layer
    // starts at 158 + 91 = 249.
    EXPECT_EQ(image.mid(158, 91), patternBlock(92, 2).mid(1));
    EXPECT_EQ(image.mid(249, 318), b.LAY_X[0].MLbL);
    EXPECT_EQ(image.mid(567, 318), b.LAY_X[1].MLbL);
    // A single zero byte separates the layers from the info block; the second layer ends at 567 +
    // 318 = 885.
    EXPECT_EQ(uchar(image[885]), 0);
    EXPECT_EQ(image.mid(886, 10), patternBlock(10, 5));
    b.Rename("ABCDEFGHIJKLMNOPQRSTUVWXY");
    EXPECT_EQ(b.Render_Obj().left(20), QByteArray("ABCDEFGHIJKLMNOPQRST"));
}

// A normal program read from the instrument brings no organ block: its image still keeps the 91
// organ bytes, so a library entry made from it gives back the layers it was made from.
TEST_F(ProgramBlocks, AnImageWithoutAnOrganBlockKeepsItsLayersInPlace)
{
    VyxProgClass &b = edit(0);
    QByteArray common = patternBlock(133, 1);
    common[35] = 2;
    common[132] = 0;
    b.CopyFrom_Common("No Organ", common);
    b.CopyFrom_Qrn(QByteArray());
    b.Set_Layer(0, layerImage("L0", 3));
    b.Set_Layer(1, layerImage("L1", 4));
    const QByteArray image = b.Render_Obj();
    EXPECT_EQ(image.mid(158, 91), QByteArray(91, '\0'));
    EXPECT_EQ(image.mid(249, 318), b.LAY_X[0].MLbL);
    EXPECT_EQ(image.mid(567, 318), b.LAY_X[1].MLbL);
    // The stored object finds its layers by position, so without the 91 filler bytes they would be
    // read from the wrong place.
    ObjProgramClass stored;
    stored.CopyFrom(image);
    EXPECT_EQ(stored.GET_Layer(0), b.LAY_X[0].MLbL);
    EXPECT_EQ(stored.GET_Layer(1), b.LAY_X[1].MLbL);
}

// Every block the buffers carry comes back from its packed form unchanged, for every value each
// byte can hold.
TEST_F(ProgramBlocks, BlocksSurviveTheirPackedForm)
{
    for (int v = 0; v < 256; ++v) {
        const auto block = [v](int size) {
            QByteArray b(size, '\0');
            for (int i = 0; i < size; ++i)
                b[i] = char((i * 7 + v) & 0xFF);
            return b;
        };
        VyxProgClass p;
        p.CopyFrom_Common("Blocks", QByteArray(133, '\0'));
        p.CopyFrom_Qrn(block(92));
        p.CopyFrom_Info(block(300));
        p.CopyFrom_VPS(block(4 + 4 * 9));
        VyxProgClass q;
        q.Unpack_Qrn(p.PackQrn());
        q.Unpack_Info(p.Pack_Info());
        q.Unpack_VPTB(p.Pack_VPS());
        ASSERT_EQ(q.DAT_K, p.DAT_K) << v;
        ASSERT_EQ(q.DAT_I, p.DAT_I) << v;
        ASSERT_EQ(q.DAT_VPS, p.DAT_VPS) << v;
        p.CopyFrom_ARP(block(34));
        p.CopyFrom_PAD(block(22));
        // The arpeggiator and pad blocks are checked through a whole-buffer copy, not through a
        // packed form.
        q.CopyFrom_VyxProgClass(p);
        ASSERT_EQ(q.DAT_ARP, p.DAT_ARP) << v;
        ASSERT_EQ(q.DAT_PAD, p.DAT_PAD) << v;

        VyxSetupClass s;
        s.Set_Base(NameField("S", 20), block(27));
        // The zone count and category are also held in fields beside the block; setting them from
        // bytes 26 and 2 keeps both in agreement before packing.
        s.NoOfZones = uchar(s.DAT_B[26]);
        s.CatM = uchar(s.DAT_B[2]);
        s.Copy_FX(block(319));
        s.Set_Zone(0, block(1216));
        VyxSetupClass t;
        t.Unpack_Base(s.PackBase());
        t.Unpack_FX(s.PackFX());
        t.Unpack_Zone(0, s.PackZone(0));
        ASSERT_EQ(t.DAT_B, block(27)) << v;
        ASSERT_EQ(t.DAT_F, s.DAT_F) << v;
        ASSERT_EQ(t.DAT_Z[0], s.DAT_Z[0]) << v;

        MasterClass m;
        m.SetFX(MIDI_codec_Module::Data_Pack(block(500)));
        m.SetMM(MIDI_codec_Module::Data_Pack(block(100)));
        m.setEDIT(MIDI_codec_Module::Data_Pack(block(504)));
        ASSERT_EQ(m.DAT_F, block(500)) << v;
        ASSERT_EQ(m.DAT_M, block(100)) << v;
        ASSERT_EQ(m.DAT_E, block(504)) << v;
        ASSERT_EQ(m.PackFX(), MIDI_codec_Module::Data_Pack(block(500))) << v;
    }
}
