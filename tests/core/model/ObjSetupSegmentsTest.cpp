/*
 * Checks the packed segments of a setup image: base with name, effects block and zones. Packing
 * and unpacking have to be exact inverses, while each write puts the current version stamp over
 * the first two bytes of its segment. A zone of another length shifts those behind it, and short
 * data or an invalid index is refused. The later tests cover what an import does when the image is
 * empty or too short to take the segment.
 */
#include <functional>

#include <gtest/gtest.h>

#include "HexBytes.h"
#include "ObjSetupTestImages.h"
#include "model/MIDI_codec_Module.h"

using namespace ObjSetupTestImages;
using MIDI_codec_Module::Data_Pack;
using MIDI_codec_Module::Data_Unpack;

TEST(ObjSetupSegments, ExportThenImportIsTheIdentity)
{
    const QByteArray original = setup({zone({{4, 4, 4, 4, 4, 4, 4, 4}, 3, 12}), zone({{2, 3, 9}, 0, 13}),
                                       zone({{1, 1, 1, 1, 1, 1, 1, 1}, 1, 14})});
    ObjSetupClass s = make(original);
    EXPECT_EQ(s.PACK_Base(), s.EXPORT_Base());
    EXPECT_EQ(s.PACK_Base().left(20), original.left(20));
    // The name stays unpacked; the 27 base bytes become 32.
    EXPECT_EQ(s.PACK_Base().size(), 20 + 32);
    EXPECT_EQ(s.PACK_FX().size(), 366);
    for (int z = 0; z < 3; ++z) {
        EXPECT_EQ(s.PACK_Zone(z), s.EXPORT_Zone(z));
        EXPECT_EQ(Data_Unpack(s.PACK_Zone(z)), s.GET_ZONE(z));
    }
    s.UNPACK_Base(s.PACK_Base());
    s.UNPACK_FX(s.PACK_FX());
    for (int z = 0; z < 3; ++z)
        s.UNPACK_Zone(z, s.PACK_Zone(z));
    // Unpacking stamps each segment, so the result matches because the original already carries
    // the same stamps.
    EXPECT_EQ(s.DATA, original);
    EXPECT_EQ(Data_Pack(zone({})).size(), 1391);
}

TEST(ObjSetupSegments, WritesAreStamped)
{
    ObjSetupClass s = make(setup({zone({}), zone({}), zone({{}, 0, 0, 0, 0x22})}));
    const QByteArray zone2 = s.GET_ZONE(2);
    QByteArray base = s.GET_BASE();
    // The first two base bytes are the version stamp. They are cleared to show that the image gets
    // 03 09 from the write and not from the data.
    base[0] = 0;
    base[1] = 0;
    s.UNPACK_Base(QByteArray("Renamed") + QByteArray(13, '\0') + Data_Pack(base));
    EXPECT_EQ(s.Name(), QByteArray("Renamed"));
    EXPECT_EQ(hex(s.DATA.mid(20, 5)), "56 79 78 03 09");

    QByteArray fx(319, '\x09');
    fx[0] = 0;
    fx[1] = 0;
    s.UNPACK_FX(Data_Pack(fx));
    EXPECT_EQ(hex(s.DATA.mid(50, 2)), "01 05");
    // Past the stamp the data is taken over unchanged.
    EXPECT_EQ(s.DATA.mid(52, 317), fx.mid(2));

    QByteArray z1 = zone({{}, 0, 99, 0, 0x33});
    z1[0] = 0;
    z1[1] = 0;
    s.UNPACK_Zone(1, Data_Pack(z1));
    EXPECT_EQ(hex(s.GET_ZONE(1).left(2)), "03 0C");
    EXPECT_EQ(s.GET_ZONE(1).mid(2), z1.mid(2));
    // Zone 1 was replaced by one of equal length, so its neighbour must be untouched.
    EXPECT_EQ(s.GET_ZONE(2), zone2);
}

TEST(ObjSetupSegments, AZoneOfAnotherLengthMovesTheZonesAfterIt)
{
    ObjSetupClass s = make(setup({zone({}), zone({}), zone({{}, 0, 55})}));
    const QByteArray last = s.GET_ZONE(2);
    // Eight pads of type 3 and two extensions give 1136 + 312 + 8 = 1456 bytes in place of 1216,
    // so zone 2 moves back by 240.
    const QByteArray longer = zone({{3, 3, 3, 3, 3, 3, 3, 3}, 2, 44});
    s.UNPACK_Zone(1, Data_Pack(longer));
    EXPECT_EQ(s.GET_ZONE(1), longer);
    EXPECT_EQ(s.GET_ZONE(2), last);
    EXPECT_EQ(s.FUN_Zone_Program(2), 55);
    EXPECT_EQ(s.OF_Zone(3), s.DATA.size());

    // One pad of type 4 makes this zone a byte shorter than the one it replaces, 1215 against
    // 1216; the end offset shows that no old byte remains.
    s.IMPORT_Zone(2, Data_Pack(zone({{4}, 0, 66})));
    EXPECT_EQ(s.FUN_Zone_Program(2), 66);
    EXPECT_EQ(s.OF_Zone(3), s.DATA.size());
}

TEST(ObjSetupSegments, ShortDataAndMissingZonesAreRefused)
{
    ObjSetupClass s = make(setup({zone({}), zone({})}));
    const QByteArray before = s.DATA;
    // One byte short of the 27 a base needs; the effects below are likewise 318 of 319, and the
    // zone 1200 of 1216.
    s.UNPACK_Base(QByteArray(20, 'n') + Data_Pack(QByteArray(26, '\x01')));
    s.UNPACK_FX(Data_Pack(QByteArray(318, '\x01')));
    s.UNPACK_Zone(0, Data_Pack(zone({}).left(1200)));
    s.UNPACK_Zone(2, Data_Pack(zone({})));   // past the last zone: the image would grow a stray zone
    s.UNPACK_Zone(-1, Data_Pack(zone({})));
    EXPECT_EQ(s.DATA, before);
}

TEST(ObjSetupSegments, ImportsIntoAnEmptyImageStartFromABlankSetup)
{
    ObjSetupClass s;
    s.IMPORT_Base(QByteArray("Fresh").leftJustified(20, '\0') + Data_Pack(QByteArray(27, '\0')));
    EXPECT_EQ(s.Name(), QByteArray("Fresh"));
    // The blank setup ends where zone 0 would start, so it has no zones. Its effects block is
    // stamped too, although just the base was imported.
    EXPECT_EQ(s.DATA.size(), 369);
    EXPECT_EQ(hex(s.DATA.mid(20, 5)), "56 79 78 03 09");
    EXPECT_EQ(hex(s.DATA.mid(50, 2)), "01 05");

    ObjSetupClass f;
    f.IMPORT_FXData(Data_Pack(QByteArray(319, '\x02')));
    // An effects import brings no name, so the blank setup's own remains.
    EXPECT_EQ(f.Name(), QByteArray("INITIAL"));
    // The first two bytes are left out of the comparison because the stamp replaces them.
    EXPECT_EQ(f.GET_FXData().mid(2), QByteArray(317, '\x02'));
}

// An image that holds bytes, however short, is never replaced by a blank setup: a segment that fits
// is written into it, one that does not is refused, and only an image shorter than 83 bytes (FX) or
// 50 (zones) is first stamped and named "INITIAL".
TEST(ObjSetupSegments, ImportsIntoAShortImageKeepItsBytes)
{
    const QByteArray whole = setup({ zone({}) });
    const QByteArray base = QByteArray("Base").leftJustified(20, '\0') + Data_Pack(QByteArray(27, '\x05'));
    const QByteArray fx = Data_Pack(QByteArray(319, '\x02'));
    const QByteArray zone0 = Data_Pack(zone({}));
    const QByteArray initial = QByteArray("INITIAL").leftJustified(20, '\0') + QByteArray("Vyx\x03\x09", 5);
    struct Case
    {
        const char *what;
        int size;
        std::function<void(ObjSetupClass &)> import;
        QByteArray head;  // the first 25 bytes afterwards; empty: as before
        bool baseWritten;
    };
    // A base needs 50 bytes and an effects block 369. The base therefore fits into 100 bytes but
    // the effects do not; at 60 bytes the effects are refused as well, yet the image is below 83
    // and still gets its name and stamp.
    const Case cases[] = {
        { "base into 100 bytes", 100, [&](ObjSetupClass &s) { s.IMPORT_Base(base); },
            QByteArray("Base").leftJustified(20, '\0') + QByteArray("Vyx\x03\x09", 5), true },
        { "base into 10 bytes", 10, [&](ObjSetupClass &s) { s.IMPORT_Base(base); }, {}, false },
        { "FX into 100 bytes", 100, [&](ObjSetupClass &s) { s.IMPORT_FXData(fx); }, {}, false },
        { "FX into 60 bytes", 60, [&](ObjSetupClass &s) { s.IMPORT_FXData(fx); }, initial, false },
        { "zone into 100 bytes", 100, [&](ObjSetupClass &s) { s.IMPORT_Zone(0, zone0); }, {}, false },
        { "zone into 40 bytes", 40, [&](ObjSetupClass &s) { s.IMPORT_Zone(0, zone0); }, initial, false },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        ObjSetupClass s = make(whole.left(c.size));
        c.import(s);
        // Stops here if the image grew or shrank, since the comparisons below rely on the original
        // size.
        ASSERT_EQ(s.DATA.size(), c.size);
        EXPECT_EQ(s.DATA.left(25), c.head.isEmpty() ? whole.left(qMin(25, c.size)) : c.head);
        // The lengths are clamped because the 10-byte image ends before byte 25 and the 40-byte
        // one has just 15 bytes from there on.
        EXPECT_EQ(s.DATA.mid(25, 25),
            c.baseWritten ? QByteArray(25, '\x05') : whole.mid(25, qMax(0, qMin(25, c.size - 25))));
        EXPECT_EQ(s.DATA.mid(50), whole.mid(50, qMax(0, c.size - 50)));
    }
}

TEST(ObjSetupSegments, NewSetupChangesOnlyNameAndStamp)
{
    const QByteArray original = setup({zone({})});
    ObjSetupClass s = make(original);
    s.New_Setup();
    EXPECT_EQ(s.DATA.left(20), QByteArray("INITIAL").leftJustified(20, '\0'));
    EXPECT_EQ(hex(s.DATA.mid(20, 5)), "56 79 78 03 09");
    // Zone count, effects and zones all stay, so the result is a renamed setup and not an empty
    // one.
    EXPECT_EQ(s.DATA.mid(25), original.mid(25));
}
