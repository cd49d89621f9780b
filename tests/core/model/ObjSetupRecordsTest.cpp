/*
 * Checks the two text forms in which a setup travels. Format_STP() wraps the raw image in markers,
 * while the segmented form carries base, effects and each zone as separately packed sections.
 * U_Format_STP() reads both, with or without the outer frame, and replaces the target's contents.
 * A record that lacks a needed section, or has one that is too short, must leave the target
 * exactly as it was.
 */
#include <gtest/gtest.h>

#include "HexBytes.h"
#include "ObjSetupTestImages.h"
#include "model/MIDI_codec_Module.h"

using namespace ObjSetupTestImages;
using MIDI_codec_Module::Data_Pack;

TEST(ObjSetupRecords, WholeRecordReadsBackByteExact)
{
    ObjSetupClass source = make(QByteArray(1500, 'x'));
    const QByteArray record = source.Format_STP(7);
    // 1500 data bytes plus four markers of 10 characters and the 4-digit ID twice: 1500 + 40 + 8 =
    // 1548.
    EXPECT_EQ(record.size(), 1548);
    EXPECT_TRUE(record.startsWith("Set**Dat*>0007Set*-Dat*>xxx"));
    EXPECT_TRUE(record.endsWith("xxx<Set*-Dat*<Set**Dat*0007"));
    EXPECT_EQ(ObjSetupClass().Format_STP(7), QByteArray("Set**Dat*>0007Set*-Dat*><Set*-Dat*<Set**Dat*0007"));
    // Cutting 14 characters at either end removes the outer marker and its ID.
    for (const QByteArray &text : {record, record.mid(14, record.size() - 28)}) {
        ObjSetupClass s;
        s.U_Format_STP(text);
        EXPECT_EQ(s.DATA, source.DATA);
    }
    // The first 99 characters lack the closing marker, so nothing is taken over.
    ObjSetupClass s = make("kept");
    s.U_Format_STP(record.left(99));
    EXPECT_EQ(s.DATA, QByteArray("kept"));
}

TEST(ObjSetupRecords, SegmentedRecordGivesZonesOfTheirOwnLength)
{
    const ObjSetupClass source = make(setup({zone({{3, 3, 3, 3, 3, 3, 3, 3}, 0, 10}), zone({{}, 2, 11}),
                                             zone({{4, 1}, 1, 12})}, "Segmented", 6));
    const QByteArray record = segmentedRecord(source, 1030);
    const qsizetype base = record.indexOf("Set**BASE>");
    // The name travels as 20 plain bytes and the base is packed to 32, which makes 52.
    EXPECT_EQ(record.indexOf("<Set**BASE") - base - 10, 52);
    EXPECT_EQ(record.indexOf("<Set****FX") - record.indexOf("Set****FX>") - 10, 366);
    for (const QByteArray &text : {record, record.mid(14)}) {
        // Into a store entry that holds another setup, and into an empty one (a paste into an unused ID).
        for (const QByteArray &target : {setup({zone({}), zone({}), zone({}), zone({})}), QByteArray()}) {
            ObjSetupClass s = make(target);
            s.U_Format_STP(text);
            // An exact match also proves that no zone of the four-zone target is left behind.
            EXPECT_EQ(s.DATA, source.DATA);
        }
    }
}

TEST(ObjSetupRecords, SegmentedRecordWithoutFXKeepsTheImagesFX)
{
    const ObjSetupClass source = make(setup({zone({{}, 0, 10})}));
    ObjSetupClass s = make(setup({zone({}), zone({})}));
    // Starts at 52, past the two stamp bytes of the effects block, and makes the target's effects
    // differ from the source's.
    s.DATA.replace(52, 10, QByteArray(10, '\x7E'));
    const QByteArray fx = s.GET_FXData();
    s.U_Format_STP(segmentedRecord(source, 3, false));
    EXPECT_EQ(s.GET_FXData(), fx);
    EXPECT_EQ(s.FUN_Zone_Count(), 1);
    EXPECT_EQ(s.GET_ZONE(0), source.GET_ZONE(0));
}

TEST(ObjSetupRecords, IncompleteSegmentedRecordsChangeNothing)
{
    const ObjSetupClass source = make(setup({zone({}), zone({})}));
    const QByteArray record = segmentedRecord(source, 3);
    const QByteArray before = setup({zone({{}, 0, 77})});
    QByteArray withoutBase = record;
    withoutBase.replace("Set**BASE>", "Set**BAZE>");
    // The replacement has the same length, so just the marker is spoilt. The base still announces
    // two zones, and the intact zone 0 must not be written by itself.
    QByteArray withoutZone1 = record;
    withoutZone1.replace("Set**Zone>001", "Set**Zonk>001");
    // Takes 200 characters out of zone 1 and puts the closing markers back, so that the section is
    // found but holds too little.
    QByteArray shortZone = record.left(record.indexOf("<Set**Zone001") - 200) + "<Set**Zone001<Set**Dat*0003";
    for (const QByteArray &bad : {withoutBase, withoutZone1, shortZone}) {
        ObjSetupClass s = make(before);
        s.U_Format_STP(bad);
        EXPECT_EQ(s.DATA, before);
    }
}
