/*
 * Checks the small object images, which hold a 20-byte name field followed by a raw body, and the
 * algorithm image, which has no name field. One set of checks runs over each named kind through
 * forEveryKind(): reading and writing the name, joining name and body, and wrapping the image in a
 * tagged record that the file reader must cut out again unchanged. Separate tests cover what
 * single kinds add, such as the pattern body, the algorithm a preset refers to and the packed form
 * of an algorithm.
 */
#include <gtest/gtest.h>

#include "HexBytes.h"
#include "files/Vyx_File_Module.h"
#include "model/ObjAlgClass.h"
#include "model/ObjFXPresetClass.h"
#include "model/ObjKeyMapClass.h"
#include "model/ObjPatIntClass.h"
#include "model/ObjPatShiftClass.h"
#include "model/ObjPatVelClass.h"
#include "model/ObjSampleClass.h"
#include "model/ObjSongClass.h"
#include "model/MIDI_codec_Module.h"

namespace {

QByteArray named(const QByteArray &name, const QByteArray &body)
{
    // Cutting comes before padding, so the fill count cannot go negative and the body starts at
    // byte 20 whatever the name's length.
    QByteArray part = name.left(20);
    part.append(20 - part.size(), '\0');
    return part + body;
}

// Runs a check on one image object of every named kind, with its record tags.
template <typename F>
void forEveryKind(F check)
{
    // The lambdas take the object as auto, so their bodies are compiled once per class: a method
    // used in a check must exist in each class listed here. Every call starts from a fresh, empty
    // image.
    check(ObjSongClass(), "Song*Dat*>", "<Song*Dat*");
    check(ObjPatShiftClass(), "PatS*Dat*>", "<PatS*Dat*");
    check(ObjPatVelClass(), "PatV*Dat*>", "<PatV*Dat*");
    check(ObjPatIntClass(), "IntT*Dat*>", "<IntT*Dat*");
    check(ObjSampleClass(), "Samp*Dat*>", "<Samp*Dat*");
    check(ObjKeyMapClass(), "KeyM*Dat*>", "<KeyM*Dat*");
    check(ObjFXPresetClass(), "FXps*Dat*>", "<FXps*Dat*");
}

}  // namespace

TEST(SmallImages, NameReadsUpToTheFirstNul)
{
    forEveryKind([](auto image, const char *opener, const char *) {
        SCOPED_TRACE(opener);
        EXPECT_EQ(image.Name(), QByteArray());
        // 19 bytes cannot hold the name field, so there is no name. With 20 there is one, even
        // without a NUL to end it.
        image.CopyFrom(QByteArray(19, 'A'));
        EXPECT_EQ(image.Name(), QByteArray());
        image.CopyFrom(QByteArray("ABCDEFGHIJKLMNOPQRST"));
        EXPECT_EQ(image.Name(), "ABCDEFGHIJKLMNOPQRST");
        image.CopyFrom(named("Bells", "body"));
        EXPECT_EQ(image.Name(), "Bells");
        // A NUL in the very first byte does not end the name: all 20 bytes come back, while a NUL
        // further on cuts it. Trailing spaces are kept too.
        image.CopyFrom(QByteArray(1, '\0') + "Received Name      " + "body");
        EXPECT_EQ(image.Name(), QByteArray(1, '\0') + "Received Name      ");
        image.CopyFrom(QByteArray("Spaced Name         body"));
        EXPECT_EQ(image.Name(), "Spaced Name         ");
    });
}

TEST(SmallImages, ReNameWritesTwentyBytesAndKeepsTheBody)
{
    forEveryKind([](auto image, const char *opener, const char *) {
        SCOPED_TRACE(opener);
        image.CopyFrom(named("Old", "BODY"));
        image.ReName("0123456789ABCDEFGHIJKLMNO");
        EXPECT_EQ(image.DATA, "0123456789ABCDEFGHIJBODY");
        image.ReName("New");
        EXPECT_EQ(image.DATA, named("New", "BODY"));
        // An image shorter than the name field becomes a bare 20-byte name; its old bytes are
        // replaced and not kept as a body.
        image.CopyFrom("short");
        image.ReName("Name");
        EXPECT_EQ(image.DATA, named("Name", ""));
    });
    // An empty image is no object: only a song becomes a name-only image.
    ObjKeyMapClass map;
    map.ReName("Name");
    EXPECT_TRUE(map.DATA.isEmpty());
    ObjSongClass song;
    EXPECT_EQ(song.OKN(), "Bad");
    song.ReName("Tune");
    EXPECT_EQ(song.DATA, named("Tune", ""));
    EXPECT_EQ(song.OKN(), "");
    // OKN() judges the name and OKD() the data, and both return an empty string when satisfied. A
    // name-only song passes the first but not the second, which needs more than 100 bytes.
    EXPECT_EQ(song.OKD(), "Bad");
    EXPECT_EQ(song.Name(), "Tune");
    song.CopyFrom(QByteArray(100, 'x'));
    EXPECT_EQ(song.OKD(), "Bad");
    song.CopyFrom(QByteArray(101, 'x'));
    EXPECT_EQ(song.OKD(), "");
}

TEST(SmallImages, RecordsAndParts)
{
    forEveryKind([](auto image, const char *opener, const char *closer) {
        SCOPED_TRACE(opener);
        EXPECT_EQ(image.Format_ME(7), QByteArray(opener) + "0007" + closer + "0007");
        // The opener and closer have 10 characters each and are both followed by the four-digit
        // ID, so an empty image still gives a 28-byte record.
        EXPECT_EQ(image.Format_ME(7).size(), 28);
        // NUL, F7 and bytes with the top bit set must come through unchanged, as the record holds
        // the image raw and not packed.
        QByteArray source = named("Bells", bytes("00 F7 FF 80 0A"));
        image.CopyFrom(source);
        source[0] = 'X';
        EXPECT_EQ(image.Name(), "Bells");
        const QByteArray record = image.Format_ME(12);
        EXPECT_EQ(record.size(), 28 + 25);
        EXPECT_EQ(record.mid(14, 25), image.DATA);
        EXPECT_EQ(record.left(14), QByteArray(opener) + "0012");
        EXPECT_EQ(record.right(14), QByteArray(closer) + "0012");
        // The data-file loaders cut the image out by the tags and the id, byte for byte.
        decltype(image) back;
        back.CopyFrom(Vyx_File_Module::GET_DATA_FROM_FILE(QByteArray(opener) + "0012", QByteArray(closer) + "0012", record));
        EXPECT_EQ(back.DATA, image.DATA);
        // PUT() takes the body first and the name field second, but stores the name in front.
        image.PUT(QByteArray(), named("Only", ""));
        EXPECT_EQ(image.DATA.size(), 20);
        image.PUT(bytes("01 02"), named("Pat", ""));
        EXPECT_EQ(image.DATA, named("Pat", bytes("01 02")));
        EXPECT_TRUE(image.OK());
        image.Constructor();
        EXPECT_FALSE(image.OK());
    });
}

TEST(SmallImages, PatternBody)
{
    ObjPatShiftClass shift;
    shift.CopyFrom(named("P", bytes("01 02")));
    EXPECT_EQ(shift.Get_Data(), shift.DATA);   // 22 bytes: the image as it is
    // With 23 bytes, one more than above, the name field is cut off and the body alone is
    // returned.
    shift.CopyFrom(named("P", bytes("01 02 03")));
    EXPECT_EQ(hex(shift.Get_Data()), "01 02 03");
    ObjPatVelClass vel;
    vel.CopyFrom(named("V", bytes("05 06 07 08")));
    EXPECT_EQ(hex(vel.Get_Data()), "05 06 07 08");
}

TEST(SmallImages, FXPresetNamesItsAlgorithm)
{
    ObjFXPresetClass preset;
    EXPECT_EQ(preset.AlgType(), "");
    EXPECT_EQ(preset.AlgName(), "");
    preset.CopyFrom(named("Warm Hall", bytes("00 00 01 2C 55")));
    // 01 2C is read high byte first: 1 * 256 + 44 = 300. AlgName() writes it as four digits, a
    // space and a name padded to 16 characters, 21 in all.
    EXPECT_EQ(preset.FXAlgId(), 300);
    EXPECT_EQ(preset.AlgType(), "RVRB");
    EXPECT_EQ(preset.AlgName(), "0300 Hall Reverb     ");
    EXPECT_EQ(preset.AlgName().size(), 21);
    preset.CopyFrom(named("Dry", bytes("00 00 00 00")));
    EXPECT_EQ(preset.AlgType(), "");         // category 0005: none
    EXPECT_EQ(preset.AlgName(), "0000 No Effect       ");
    preset.CopyFrom(named("Echo", bytes("00 00 00 01")));
    EXPECT_EQ(preset.AlgType(), "DELY");
}

TEST(AlgorithmImage, ImageAndPackedForm)
{
    QByteArray image(24, '\0');
    // The values run from 80h to F3h, so every byte has its top bit set and a packing that lost it
    // would show. 24 bytes are 192 bits, thus 28 septets, and F7 makes 29.
    for (int i = 0; i < 24; ++i)
        image[i] = char(0x80 + i * 5);
    const QByteArray packed = MIDI_codec_Module::Data_Pack(image);
    ASSERT_EQ(packed.size(), 29);

    ObjAlgClass alg;
    EXPECT_EQ(alg.Name(), "Alg");
    EXPECT_FALSE(alg.OK());
    EXPECT_EQ(alg.AlgTypeNo(), 0);
    alg.CopyFrom(image);
    EXPECT_EQ(alg.DATA, image);
    alg.ReName("Anything");
    EXPECT_EQ(alg.DATA, image);
    EXPECT_EQ(alg.Name(), "Alg");

    struct Case { const char *what; QByteArray block; QByteArray result; };
    // CopyFrom() unpacks the septets with or without the closing F7, and it takes the 24 raw bytes
    // as they are, as shown above.
    const Case cases[] = {
        {"packed with F7", packed, image},
        {"septets alone", packed.left(28), image},
        {"empty", QByteArray(), QByteArray()},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        ObjAlgClass a;
        a.CopyFrom(c.block);
        EXPECT_EQ(a.DATA, c.result);
    }

    // mDATA takes a 24-byte image only, and DATA is left alone.
    ObjAlgClass m;
    EXPECT_TRUE(m.mDATA.isNull());
    m.mCopyFrom(packed);
    EXPECT_TRUE(m.mDATA.isNull());
    m.mCopyFrom(image);
    EXPECT_EQ(m.mDATA, image);
    EXPECT_TRUE(m.DATA.isEmpty());

    m.PUT(image, QByteArray(20, 'N'));
    EXPECT_EQ(m.DATA, image);
    // Get_Data() hands out DATA itself, so writing through its result changes the image.
    m.Get_Data()[0] = 'Z';
    EXPECT_EQ(m.DATA[0], 'Z');

    const QByteArray record = alg.Format_Alg(7);
    ASSERT_EQ(record.size(), 52);
    EXPECT_EQ(record, "Alg**Data>0007" + image + "<Alg**Data0007");
    ObjAlgClass back;
    back.CopyFrom(Vyx_File_Module::GET_DATA_FROM_FILE("Alg**Data>0007", "<Alg**Data0007", record));
    EXPECT_EQ(back.DATA, image);
    EXPECT_EQ(ObjAlgClass().Format_Alg(7).size(), 28);
}

TEST(AlgorithmImage, StructureNumber)
{
    struct Case { int b1, b2, b3, number; };
    // The expected numbers drop the lowest bit of each byte and weight the halves by 1, 2 and 4:
    // 2, 0, 2 gives 1 + 0 + 4 = 5, and three times 255 gives 127 + 254 + 508 = 889.
    const Case cases[] = {{2, 0, 2, 5}, {1, 1, 1, 0}, {3, 3, 3, 7}, {7, 0, 0, 3}, {0, 2, 0, 2}, {255, 255, 255, 889}};
    for (const Case &c : cases) {
        QByteArray image(24, '\0');
        image[1] = char(c.b1);
        image[2] = char(c.b2);
        image[3] = char(c.b3);
        ObjAlgClass alg;
        alg.CopyFrom(image);
        EXPECT_EQ(alg.AlgTypeNo(), c.number) << c.b1 << " " << c.b2 << " " << c.b3;
    }
}
