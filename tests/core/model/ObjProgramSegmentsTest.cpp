/*
 * Exports the segments of a program image in their packed exchange form and imports them again,
 * checking the result against the bytes of DATA. Common, organ and layer segments have fixed
 * sizes, and data of another size is refused before anything is written. Info pages and the
 * parameter table vary in length, so their imports must move the segments behind them and are
 * checked against their own counts. Common and organ overlap in one byte, which makes the order of
 * their imports matter.
 */
#include <gtest/gtest.h>

#include "HexBytes.h"
#include "ObjProgramTestImages.h"
#include "StoreStandIn.h"
#include "app/Declaration_Module.h"
#include "app/Diagnostics.h"
#include "model/MIDI_codec_Module.h"
#include "model/VyxClass.h"
#include "model/Vyx_Program_Setup_Module.h"

using namespace ObjProgramTestImages;
using MIDI_codec_Module::Data_Pack;
using MIDI_codec_Module::Data_Unpack;

TEST(ObjProgramSegments, ExportsHaveTheExchangeSizes)
{
    const ObjProgramClass p = make(program(2, "INITIAL"));
    const QByteArray common = p.EXPORT_Common();
    // The 20-byte name goes unpacked; the 133 common bytes pack seven into eight, giving 152, and
    // 0xF7 closes them: 20 + 152 + 1 = 173.
    ASSERT_EQ(common.size(), 173);
    EXPECT_EQ(common.left(20), QByteArray("INITIAL").leftJustified(20, '\0'));
    EXPECT_EQ(uchar(common[172]), 0xF7);
    EXPECT_EQ(Data_Unpack(common.mid(20)), p.DATA.mid(25, 133));
    for (int n : {0, 1}) {
        const QByteArray layer = p.EXPORT_Layer(n);
        EXPECT_EQ(layer.size(), 365);
        EXPECT_EQ(uchar(layer.back()), 0xF7);
    }
    // 92 bytes pack into 106, and the closing 0xF7 makes 107.
    EXPECT_EQ(p.EXPORT_Qrn().size(), 107);
    EXPECT_EQ(uchar(p.EXPORT_Qrn().back()), 0xF7);

    const ObjProgramClass empty;
    EXPECT_TRUE(empty.EXPORT_Common().isEmpty());
    EXPECT_TRUE(empty.EXPORT_Layer(0).isEmpty());
    EXPECT_TRUE(empty.EXPORT_Qrn().isEmpty());
    EXPECT_TRUE(empty.PACK_Info_Data().isEmpty());
    EXPECT_TRUE(empty.EXPORT_info().isEmpty());
}

TEST(ObjProgramSegments, ExportThenImportIsTheIdentity)
{
    const QByteArray original = program(3, "Round Trip", bytes("01 02 00 01 00 00 00 05 00 40 00 02 41 42"),
                                        bytes("01 02 00 01 01 02 03 04"));
    ObjProgramClass p = make(original);
    // Writes each segment back over itself, so a wrong offset or length anywhere shows as a
    // difference in the whole image.
    p.IMPORT_Common(p.EXPORT_Common());
    for (int n = 0; n < 3; ++n)
        p.IMPORT_Layer(n, p.EXPORT_Layer(n));
    p.IMPORT_Qrn(p.EXPORT_Qrn());
    p.IMPORT_Info(p.PACK_Info_Data());
    p.IMPORT_VirPar(p.PACK_VirTable_Data());
    EXPECT_EQ(p.DATA, original);
}

TEST(ObjProgramSegments, CommonImportStampsWhateverCame)
{
    ObjProgramClass p = make(program(1));
    // Bytes 20 to 29 hold two five-byte stamps. The second one, at 25, is part of the exported
    // common segment, so the import has to replace what arrived there as well.
    p.DATA.replace(20, 10, QByteArray(10, 'z'));
    const QByteArray before = p.DATA;
    p.IMPORT_Common(p.EXPORT_Common());
    EXPECT_EQ(p.DATA.left(20), before.left(20));
    EXPECT_EQ(hex(p.DATA.mid(20, 10)), "56 79 78 04 05 56 79 78 03 03");
    EXPECT_EQ(p.DATA.mid(30), before.mid(30));

    p.SET_Common("Renamed", QByteArray(133, '\x11'));
    EXPECT_EQ(p.Name(), QByteArray("Renamed"));
    // Of the 133 bytes given, the first five fall on the second stamp and are overwritten; the
    // other 128 start at offset 30.
    EXPECT_EQ(p.DATA.mid(30, 128), QByteArray(128, '\x11'));
    EXPECT_EQ(hex(p.DATA.mid(25, 5)), "56 79 78 03 03");
}

TEST(ObjProgramSegments, TheSegmentWrittenLastDecidesTheOrganMarker)
{
    ObjProgramClass p = make(program(1));
    // Byte 157 is both the last common byte, 25 + 132, and the first organ byte. The value 0x78
    // there marks an organ program, so importing either segment can switch the organ on or off.
    p.DATA[157] = 0x78;
    ASSERT_TRUE(p.Qrnon());
    QByteArray common = p.GET_Common();
    common[132] = 0;
    p.IMPORT_Common(p.DATA.left(20) + Data_Pack(common));
    EXPECT_FALSE(p.Qrnon());
    QByteArray organ(92, '\x05');
    organ[0] = 0x78;
    p.IMPORT_Qrn(Data_Pack(organ));
    EXPECT_TRUE(p.Qrnon());
    EXPECT_EQ(p.GET_Qrn(), organ);
}

TEST(ObjProgramSegments, ShortOrMisplacedDataIsRefusedWhole)
{
    ObjProgramClass p = make(program(2));
    const QByteArray before = p.DATA;
    // Each length is below what its segment needs: 100 and 132 against 133, 317 against 318, 91
    // against 92. Writing part of a segment would leave a mix of old and new bytes.
    p.IMPORT_Common(p.DATA.left(20) + Data_Pack(QByteArray(100, '\x22')));
    p.SET_Common("X", QByteArray(132, '\x22'));
    p.IMPORT_Layer(0, Data_Pack(QByteArray(317, '\x22')));
    p.IMPORT_Qrn(Data_Pack(QByteArray(91, '\x22')));
    // A layer index at or past the layer count would land on the info pages.
    p.SET_Layer(2, QByteArray(318, '\x22'));
    p.SET_Layer(-1, QByteArray(318, '\x22'));
    EXPECT_EQ(p.DATA, before);

    ObjProgramClass empty;
    empty.IMPORT_Common(p.EXPORT_Common());
    empty.SET_Layer(0, QByteArray(318, 'x'));
    EXPECT_FALSE(empty.OK());
}

TEST(ObjProgramSegments, NewProgramCopiesTheTemplateUnderTheNameInitial)
{
    StoreStandIn standIn;
    VyxClass &store = standIn.Store();
    store.Program(ObjProgramClass::kTemplateProgram).CopyFrom(program(2, "Template Program"));
    ObjProgramClass p;
    p.NEW_Program();
    EXPECT_EQ(p.Name(), QByteArray("INITIAL"));
    // The template's name is longer than the new one, so the whole 20-byte field has to be
    // cleared, or the end of the old name would remain.
    EXPECT_EQ(p.DATA.left(20), QByteArray("INITIAL").leftJustified(20, '\0'));
    EXPECT_EQ(p.DATA.mid(20), store.Program(ObjProgramClass::kTemplateProgram).DATA.mid(20));

    store.Program(ObjProgramClass::kTemplateProgram).DATA.clear();
    // p held a good program before this call; an empty template empties it and the earlier image
    // is not kept.
    p.NEW_Program();
    EXPECT_FALSE(p.OK());
}

TEST(ObjProgramInfoSegments, TransferFormIsHeadAndSegmentPackedTogether)
{
    const ObjProgramClass p = make(program(1));
    // The head is the segment's length in four bytes. Head and segment are packed as one run;
    // packing them apart would shift the groups of seven and give other bytes.
    EXPECT_EQ(p.PACK_Info_Data(), Data_Pack(bytes("00 00 00 04 01 02 00 00")));
    EXPECT_EQ(p.EXPORT_info(), p.PACK_Info_Data());
    EXPECT_EQ(p.PACK_VirTable_Data(), Data_Pack(bytes("00 00 00 04 01 00 00 00")));
}

TEST(ObjProgramInfoSegments, ImportingALongerSegmentMovesTheLaterOnes)
{
    ObjProgramClass p = make(program(1));
    const QByteArray tail = p.DATA.mid(p.OF_VPS());
    const QByteArray longer = bytes("07 07 00 01 00 00 00 05 00 40 00 06 41 42 43 44 45 46");
    // The head's length is not read: the segment goes in whatever it says.
    p.IMPORT_Info(Data_Pack(bytes("00 00 00 05") + longer));
    // 4 bytes of head, 8 of page head and 6 of text make 18, against 4 before, so the later
    // segments move up by 14 bytes.
    EXPECT_EQ(p.Len_Info(), 18);
    // The info segment keeps its own first two bytes, 01 02, whatever arrives; the table below
    // takes its first two from the import.
    EXPECT_EQ(p.GET_Info(), bytes("01 02") + longer.mid(2));
    EXPECT_EQ(p.DATA.mid(p.OF_VPS()), tail);

    p.SET_Info(bytes("09 09 00 00"));
    EXPECT_EQ(p.GET_Info(), bytes("01 02 00 00"));
    EXPECT_EQ(p.DATA.mid(p.OF_VPS()), tail);

    p.IMPORT_VirPar(Data_Pack(bytes("00 00 00 0C 05 06 00 02 01 02 03 04 05 06 07 08")));
    EXPECT_EQ(p.GET_VPS(), bytes("05 06 00 02 01 02 03 04 05 06 07 08"));
    EXPECT_EQ(p.GET_ARP(), QByteArray(34, '\x33'));
    EXPECT_EQ(p.GET_PAD(), QByteArray(22, '\x44'));
}

TEST(ObjProgramInfoSegments, CountsThatDisagreeWithTheLengthAreRefused)
{
    ObjProgramClass p = make(program(1));
    const QByteArray before = p.DATA;
    // Starts the log empty, so the lines counted at the end come from the four refusals of this
    // test.
    Diagnostics::clear();
    struct Case { const char *what; const char *transfer; };
    const Case cases[] = {
        {"page count calls for more than arrived", "00 00 00 04 01 02 00 01"},
        {"page text longer than the segment", "00 00 00 0C 01 02 00 01 00 00 00 05 00 40 00 09"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        p.IMPORT_Info(Data_Pack(bytes(c.transfer)));
        EXPECT_EQ(p.DATA, before);
    }
    // Two entries call for 4 + 2 * 4 = 12 bytes, but the segment holds 8.
    p.IMPORT_VirPar(Data_Pack(bytes("00 00 00 08 00 00 00 02 01 02 03 04")));
    p.SET_Info(bytes("01 02 00 01"));
    EXPECT_EQ(p.DATA, before);
    EXPECT_GE(Diagnostics::lines().size(), 4);
}
