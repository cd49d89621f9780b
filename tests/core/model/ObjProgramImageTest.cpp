/*
 * Checks how a program image, one flat byte array, is read and edited. The name fills the first 20
 * bytes, the layers follow one another at fixed steps, and the segments behind them move with the
 * layer count and with the lengths given in their own heads. The tests build images with helper
 * functions, poke single bytes at known offsets and compare what the accessors return. They also
 * cut images short, since a field outside the data must read as zero or empty. Only the key map
 * name test needs a store behind the image.
 */
#include <gtest/gtest.h>

#include "HexBytes.h"
#include "ObjProgramTestImages.h"
#include "StoreStandIn.h"
#include "app/Declaration_Module.h"
#include "model/MIDI_codec_Module.h"
#include "model/VyxClass.h"
#include "model/Vyx_Program_Setup_Module.h"

using namespace ObjProgramTestImages;
using MIDI_codec_Module::Data_Pack;

TEST(ObjProgramImage, NewImageHoldsNoProgram)
{
    ObjProgramClass p;
    EXPECT_FALSE(p.OK());
    EXPECT_EQ(p.Name(), QByteArray());
    EXPECT_EQ(p.CatM(), 0);
    EXPECT_EQ(p.FUN_Layer_Count(), 0);
    EXPECT_FALSE(p.Qrnon());
    EXPECT_TRUE(p.GET_Common().isEmpty());
    EXPECT_TRUE(p.GET_Layer(0).isEmpty());
    EXPECT_TRUE(p.GET_Info().isEmpty());
    // The offset is calculated from the layer count, so it has a value even when there is no data
    // behind it.
    EXPECT_EQ(p.OF_Info(), 250);
    EXPECT_EQ(p.Name_Layer(0), QByteArray());
    // None of the setters may create data: the image must still be empty after them.
    p.ReCatM(3);
    p.Change_Layer_Count(2);
    p.ReName_Layer(0, "x");
    EXPECT_FALSE(p.OK());
}

TEST(ObjProgramImage, SegmentsLieWhereTheLayerCountPutsThem)
{
    const ObjProgramClass none = make(program(0));
    EXPECT_EQ(none.OF_Info(), 250);
    EXPECT_EQ(none.Len_Info(), 4);
    EXPECT_EQ(none.OF_VPS(), 254);
    EXPECT_EQ(none.OF_PAD() + none.Len_PAD(), none.DATA.size());

    const ObjProgramClass two = make(program(2));
    // Layer n begins at 249 + 318 * n, so layer 1 is at 567 and layer 32 at 10425. One zero byte
    // follows the last layer, which puts the info of a two-layer program at 249 + 636 + 1 = 886.
    EXPECT_EQ(ObjProgramClass::OF_Layer(1), 567);
    EXPECT_EQ(two.OF_Info(), 886);
    EXPECT_EQ(uchar(two.DATA[885]), 0);
    EXPECT_EQ(two.GET_Layer(1), two.DATA.mid(567, 318));
    EXPECT_EQ(two.GET_ARP(), QByteArray(34, '\x33'));
    EXPECT_EQ(two.GET_PAD(), QByteArray(22, '\x44'));
    EXPECT_EQ(ObjProgramClass::OF_Layer(32), 10425);
    // Past the last layer lie the segments after the layers, and past the image nothing.
    EXPECT_EQ(two.GET_Layer(2).left(5), two.DATA.mid(885, 5));
    // Layer 40 would begin at 249 + 40 * 318 = 12969, beyond the end of this image.
    EXPECT_TRUE(two.GET_Layer(40).isEmpty());
}

TEST(ObjProgramImage, ShortImagesReadAsZeroAndNeverPastTheirEnd)
{
    // Byte 157 holds the organ mark 0x78 and is the last byte here, so chopping one byte removes
    // the mark and Qrnon turns false.
    ObjProgramClass p = make(QByteArray(157, '\0') + char(0x78));
    EXPECT_TRUE(p.Qrnon());
    p.DATA.chop(1);
    p.DATA[60 - 1] = 5;
    EXPECT_FALSE(p.Qrnon());
    // The 5 now sits in the last byte left. A layer count read from that byte would give 5 instead
    // of 0.
    p.DATA.truncate(60);
    EXPECT_EQ(p.FUN_Layer_Count(), 0);

    // Every reader on every truncation of a full image: no read past the end (the sanitizer
    // watches), and a field that is cut off reads as zero.
    const QByteArray full = program(2);
    for (qsizetype size = 0; size <= full.size(); size += 7) {
        ObjProgramClass cut = make(full.left(size));
        SCOPED_TRACE(size);
        cut.Name();
        cut.CatM();
        cut.CatS();
        cut.Len_Info();
        cut.Len_VPS();
        cut.GET_Info();
        cut.GET_VPS();
        cut.GET_ARP();
        cut.GET_PAD();
        // Index 2 is one more than the two layers of the full image, so reads behind the last
        // layer are covered too.
        for (int n = 0; n < 3; ++n) {
            cut.GET_Layer(n);
            cut.Name_Layer(n);
            cut.FUN_Alg_Layer_ID(n);
            cut.FUN_FX_Layer_ID(n);
            cut.FUN_FX_Layer_Route(n);
            cut.CatM_Layer(n);
        }
        for (int parameter : {5, 8, 55, 84, 103, 108, 177, 765})
            cut.PAR_GET_Common(parameter);
        if (size <= 31) {
            EXPECT_EQ(cut.CatS(), 0);
        }
        // The route is byte 281 of the layer, index 567 + 281 = 848 for layer 1. An image of 848
        // bytes ends at index 847 and still lacks it.
        if (size <= ObjProgramClass::OF_Layer(1) + 281) {
            EXPECT_EQ(cut.FUN_FX_Layer_Route(1), 0);
        }
    }
}

TEST(ObjProgramImage, NameIsTheTextBeforeTheFirstNul)
{
    struct Case { QByteArray field; QByteArray name; };
    // A NUL ends the name only from the second byte on. With a NUL in front, the whole 20-byte
    // field comes back, NULs included. The x bytes added below show that a full field is not read
    // past its end.
    const Case cases[] = {
        {QByteArray("Pad") + QByteArray(17, '\0'), "Pad"},
        {QByteArray(1, '\0') + QByteArray("abc").leftJustified(19, '\0'), QByteArray(1, '\0') + QByteArray("abc").leftJustified(19, '\0')},
        {"ABCDEFGHIJKLMNOPQRST", "ABCDEFGHIJKLMNOPQRST"},
    };
    for (const Case &c : cases) {
        ObjProgramClass p = make(c.field + QByteArray(10, 'x'));
        EXPECT_EQ(p.Name(), c.name) << c.field.toHex().constData();
    }
    // With 19 bytes the name field is incomplete, and the name is empty rather than partial.
    EXPECT_EQ(make(QByteArray(19, 'a')).Name(), QByteArray());
}

TEST(ObjProgramImage, WholeImageOperations)
{
    ObjProgramClass p;
    // The name is the second argument but goes first in the image.
    p.PUT(QByteArray(3, 'b'), QByteArray(20, 'n'));
    EXPECT_EQ(p.DATA, QByteArray(20, 'n') + QByteArray(3, 'b'));

    p = make(program(1, "Long Program Name 20"));
    p.ReName("Short");
    EXPECT_EQ(p.DATA.left(20), QByteArray("Short").leftJustified(20, '\0'));
    p.ReCatM(7);
    p.ReCatS(9);
    EXPECT_EQ(p.CatM(), 7);
    EXPECT_EQ(p.CatS(), 9);
    // This fills mDATA, a buffer apart from the image in DATA.
    p.mCopyFrom("abc");
    EXPECT_EQ(p.mDATA, QByteArray("abc"));
    EXPECT_EQ(p.File_Version(), 0);

    ObjProgramClass tiny = make("abc");
    tiny.ReName("xyz");   // too short to hold a name: left as it is
    EXPECT_EQ(tiny.DATA, QByteArray("abc"));
}

TEST(ObjProgramImage, LayerFields)
{
    ObjProgramClass p = make(program(3));
    const qint64 l1 = ObjProgramClass::OF_Layer(1);
    // The algorithm number has its high byte at 158 and its low byte at 160: 1 * 256 + 44 = 300.
    // The 99 between them must not count. The FX number uses neighbouring bytes: 2 * 256 + 1 =
    // 513.
    p.DATA[l1 + 16] = 12;
    p.DATA[l1 + 158] = 1;
    p.DATA[l1 + 159] = 99;
    p.DATA[l1 + 160] = 44;
    p.DATA[l1 + 276] = 2;
    p.DATA[l1 + 277] = 1;
    p.DATA[l1 + 280] = 2;
    p.DATA[l1 + 281] = 3;
    EXPECT_EQ(p.CatM_Layer(1), 12);
    EXPECT_EQ(p.FUN_Alg_Layer_ID(1), 300);
    EXPECT_EQ(p.FUN_FX_Layer_ID(1), 513);
    EXPECT_EQ(p.FUN_FX_Layer_Type(1), 2);
    EXPECT_FALSE(p.FUN_FX_Layer_ON(1));
    EXPECT_EQ(p.FUN_FX_Layer_Route(1), 3);
    // Only byte 280 changes, from 2 to 1, and that alone turns the FX on.
    p.DATA[l1 + 280] = 1;
    EXPECT_TRUE(p.FUN_FX_Layer_ON(1));
    EXPECT_EQ(p.Name_Layer(1), QByteArray("Layer 2"));
    p.ReName_Layer(1, "Strings");
    EXPECT_EQ(p.DATA.mid(l1 + 290, 20), QByteArray("Strings").leftJustified(20, '\0'));
}

class ObjProgramWithStore : public ::testing::Test
{
protected:
    // Declared before store, whose initializer calls it; members are initialized in order of
    // declaration.
    StoreStandIn standIn;
    VyxClass &store = standIn.Store();
};

TEST_F(ObjProgramWithStore, UnnamedLayersShowTheirKeyMapNameInTheCopyOnly)
{
    store.KeyMap(300).CopyFrom(QByteArray("Grand Map") + QByteArray(11, '\0') + "body");
    // Both texts fill the 20-byte name field and count as no name: the fixed placeholder and a
    // field of blanks.
    for (const QByteArray &placeholder : {QByteArray("layernamehere0123456"), QByteArray(20, ' ')}) {
        ObjProgramClass p = make(program(1));
        const qint64 l0 = ObjProgramClass::OF_Layer(0);
        p.DATA.replace(l0 + 290, 20, placeholder);
        // The layer's key map number, high byte first: 1 * 256 + 44 = 300, the map named above.
        p.DATA[l0 + 142] = 1;
        p.DATA[l0 + 143] = 44;
        EXPECT_EQ(p.GET_Layer(0).mid(290, 20), QByteArray("Grand Map").leftJustified(20, '\0'));
        EXPECT_EQ(p.Name_Layer(0), QByteArray("Grand Map"));
        EXPECT_EQ(p.DATA.mid(l0 + 290, 20), placeholder);
        // The export packs the stored bytes, so the borrowed name does not get into a sent layer.
        EXPECT_EQ(MIDI_codec_Module::Data_Unpack(p.EXPORT_Layer(0)).mid(290, 20), placeholder);
    }
}

TEST(ObjProgramImage, VariableSegmentLengthsFollowTheirHeads)
{
    struct Case { const char *info; qint64 infoLength; const char *table; qint64 tableLength; };
    // Info is a 4-byte head whose last byte counts the pages, then 8 bytes per page plus the
    // length at the page head's end: 4 + 8 + 10 = 22, and an empty second page makes 30. The table
    // is 4 bytes plus 4 times the word in its bytes 2 and 3: 0x0100 gives 4 + 4 * 256 = 1028,
    // 0x0102 gives 1036.
    const Case cases[] = {
        {"01 02 07 00", 4, "00 00 00 00", 4},
        {"01 02 00 01  00 00 00 05 00 40 00 0A  41 42 43 44 45 46 47 48 49 4A", 22, "00 00 01 00", 1028},
        {"01 02 00 02  00 00 00 05 00 40 00 0A  41 42 43 44 45 46 47 48 49 4A  00 00 00 06 FF FF 00 00", 30,
         "01 02 01 02", 1036},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.info);
        const ObjProgramClass p = make(program(1, "P", bytes(c.info), bytes(c.table)));
        EXPECT_EQ(p.Len_Info(), c.infoLength);
        EXPECT_EQ(p.GET_Info(), bytes(c.info));
        EXPECT_EQ(p.Len_VPS(), c.tableLength);
        EXPECT_EQ(p.OF_VPS(), p.OF_Info() + c.infoLength);
    }
}
