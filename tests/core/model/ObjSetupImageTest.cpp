/*
 * Checks how a setup image is read and changed in place: name, base fields, effects block and a
 * row of zones. Zones vary in length, so the start of one depends on the pad types and extensions
 * of those before it, and a wrong length would shift every later field. Reads outside the image
 * give zero or empty results, and the setters tried on empty or cut-off images must not make them
 * grow.
 */
#include <gtest/gtest.h>

#include "HexBytes.h"
#include "ObjSetupTestImages.h"
#include "model/MIDI_codec_Module.h"

using namespace ObjSetupTestImages;
using MIDI_codec_Module::Data_Pack;
using MIDI_codec_Module::Data_Unpack;

TEST(ObjSetupImage, NewImageHoldsNoSetup)
{
    ObjSetupClass s;
    EXPECT_FALSE(s.OK());
    EXPECT_EQ(s.Name(), QByteArray());
    EXPECT_EQ(s.FUN_Zone_Count(), 0);
    EXPECT_EQ(s.CatM(), 0);
    EXPECT_EQ(s.FUN_Zone_Program(0), 0);
    EXPECT_TRUE(s.Get_ObjDep_Setup().isEmpty());
    // Offsets are computed even without data: 50 bytes of name and base plus 319 of effects put
    // zone 0 at 369.
    EXPECT_EQ(s.OF_Zone(0), 369);
    EXPECT_EQ(s.OF_Pad(0), 1419);
    EXPECT_TRUE(s.GET_BASE().isEmpty());
    EXPECT_TRUE(s.GET_FXData().isEmpty());
    EXPECT_TRUE(s.GET_ZONE(0).isEmpty());
    EXPECT_TRUE(s.PACK_Base().isEmpty());
    EXPECT_TRUE(s.PACK_FX().isEmpty());
    EXPECT_TRUE(s.PACK_Zone(0).isEmpty());
    // Neither setter turns an empty image into a setup.
    s.ReName("x");
    s.Change_Zone_Count(3);
    EXPECT_FALSE(s.OK());
}

TEST(ObjSetupImage, ZoneLengthsFollowPadTypesAndExtensions)
{
    struct Case { const char *what; Zone zone; qint64 length; qint64 pads; };
    // A zone has 1136 fixed bytes, its pads and 4 bytes per extension. Pad types 0 to 4 take 10,
    // 12, 19, 39 and 9 bytes, so eight pads of type 0 give 1136 + 80 = 1216. With types 1, 2, 7
    // counting stops at the 7: 12 + 19 = 31.
    const Case cases[] = {
        {"eight pads of type 0", {}, 1216, 80},
        {"eight pads of type 3", {{3, 3, 3, 3, 3, 3, 3, 3}}, 1448, 312},
        {"eight pads of type 4", {{4, 4, 4, 4, 4, 4, 4, 4}}, 1208, 72},
        {"mixed types", {{0, 1, 2, 3, 4, 0, 1, 2}}, 1136 + 10 + 12 + 19 + 39 + 9 + 10 + 12 + 19, 130},
        {"pad 2 of an unknown type ends the block", {{1, 2, 7, 0, 0, 0, 0, 0}}, 1136 + 31, 31},
        {"two extensions", {{}, 2}, 1224, 80},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        const ObjSetupClass s = make(setup({zone(c.zone), zone({})}));
        EXPECT_EQ(s.Len_Zone(0), c.length);
        EXPECT_EQ(s.Len_Zn_Pad(0, s.OF_Pad(0)), c.pads);
        EXPECT_EQ(s.OF_Zone(1), 369 + c.length);
        // The offset after the last zone equals the image size, so no byte is left unaccounted
        // for.
        EXPECT_EQ(s.OF_Zone(2), s.DATA.size());
        EXPECT_EQ(s.GET_ZONE(1), zone({}));
    }
}

TEST(ObjSetupImage, FieldsOfZonesAndBase)
{
    ObjSetupClass s = make(setup({zone({{}, 0, 12, 5}), zone({{3, 3}, 1, 1000, 7}), zone({{}, 0, 0})}, "Stage", 9));
    EXPECT_EQ(s.Name(), QByteArray("Stage"));
    EXPECT_EQ(s.CatM(), 9);
    EXPECT_EQ(s.FUN_Zone_Count(), 3);
    EXPECT_EQ(s.FUN_Zone_Program(1), 1000);
    EXPECT_EQ(s.FUN_Zone_Channel(1), 7);
    EXPECT_EQ(s.FUN_Zone_Status(1), 1);
    // Zone programs are listed by position, and a 0 stays in the list.
    EXPECT_EQ(s.Get_ObjDep_Setup(), (QList<qint64>{12, 1000, 0}));
    s.Change_Zone_Prg(2, 2047);
    EXPECT_EQ(uchar(s.DATA[s.Of_Zone_Program(2)]), 7);
    EXPECT_EQ(uchar(s.DATA[s.Of_Zone_Program(2) + 1]), 255);
    s.z_Change_Zone_Channel(0, 9);
    EXPECT_EQ(s.FUN_Zone_Channel(0), 9);
    // Program 1000 appears as its two bytes, 3 * 256 + 232, and the channel comes last.
    EXPECT_EQ(s.ZoneSumValues(1), (std::array<qint64, 5>{3, 232, 36, 96, 7}));
    // The count is written without adding zones; the dependency list stops at 16 entries even so.
    s.Change_Zone_Count(20);
    EXPECT_EQ(s.Get_ObjDep_Setup().size(), 16);
}

TEST(ObjSetupImage, NamesAndWholeImage)
{
    ObjSetupClass s = make(setup({zone({})}, "Four"));
    EXPECT_EQ(s.Name(), QByteArray("Four"));
    // The new name is shorter than "Four", so without zero padding the old "r" would remain.
    s.ReName("ABC");
    EXPECT_EQ(s.DATA.left(20), QByteArray("ABC").leftJustified(20, '\0'));
    s.ReName("ABCDEFGHIJKLMNOPQRSTUVWXY");
    EXPECT_EQ(s.Name(), QByteArray("ABCDEFGHIJKLMNOPQRST"));
    ObjSetupClass p;
    // The second argument, the name, ends up in front of the first: 20 + 1000 bytes.
    p.PUT(QByteArray(1000, 'b'), QByteArray(20, 'n'));
    EXPECT_EQ(p.DATA.size(), 1020);
    EXPECT_EQ(p.DATA.left(20), QByteArray(20, 'n'));
}

TEST(ObjSetupImage, CutOffImagesReadAsZeroAndNeverPastTheirEnd)
{
    const QByteArray full = setup({zone({{3, 3, 3}}), zone({{}, 2, 77})});
    for (qsizetype size = 0; size <= full.size(); size += 13) {
        SCOPED_TRACE(size);
        ObjSetupClass s = make(full.left(size));
        // Results are ignored here, as the calls just have to cope with an image that ends
        // anywhere. Zone 2 does not exist even in the full image.
        s.Name();
        s.CatM();
        s.Get_ObjDep_Setup();
        for (int z = 0; z < 3; ++z) {
            s.GET_ZONE(z);
            s.PACK_Zone(z);
            s.ZoneSumValues(z);
            s.FUN_Zone_Channel(z);
        }
        s.GET_BASE();
        s.PACK_FX();
        // A program number needs both of its bytes; if one is cut off, it reads as 0.
        if (size < s.Of_Zone_Program(1) + 2) {
            EXPECT_EQ(s.FUN_Zone_Program(1), 0);
        }
        s.Change_Zone_Prg(1, 5);
        s.Stamp_Version_Zone(1);
        // Writes that fall beyond the end must not extend the image.
        EXPECT_EQ(s.DATA.size(), size);
    }
}
