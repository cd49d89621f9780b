/*
 * Checks how a 45-byte parameter record is decoded and how such records are fetched from the
 * table. GETFXPAR finds a record by algorithm and index, and FXParRecord::Read turns its bytes
 * into a name, ranges and display types. A failed fetch yields empty bytes, which Read accepts as
 * well, so the two can be chained without a check between them.
 */
#include <gtest/gtest.h>

#include "HexBytes.h"
#include "model/FX_Module.h"
#include "params/FXParRecord.h"

TEST(FXParRecord, ReadsNamesRangesAndSignRule)
{
    // index, "Wet/Dry" padded, min 65535 (-1), max 1, display 30, unit 2, unused, mod min 32001,
    // mod max 65535, mod display 4, mod unit 5, five unused bytes
    QByteArray record = bytes("00 03") + QByteArray("  Wet/Dry           ");
    record += bytes("FF FF 00 01 00 1E 00 02 00 00 7D 01 FF FF 00 04 00 05 00 00 00 00 00");
    ASSERT_EQ(record.size(), 45);
    // Numbers are two bytes, high byte first. Raw minimums above 32000 have 65536 taken off, while
    // the modulation maximum FF FF stays 65535, so one sign rule must not be applied to every
    // field.
    const FXParRecord r = FXParRecord::Read(record);
    EXPECT_EQ(r.name, "Wet/Dry");
    EXPECT_EQ(r.min, -1);
    EXPECT_EQ(r.max, 1);
    EXPECT_EQ(r.displayType, 30);
    EXPECT_EQ(r.unitType, 2);
    EXPECT_EQ(r.modMin, 32001 - 65536);
    EXPECT_EQ(r.modMax, 65535);
    EXPECT_EQ(r.modDisplayType, 4);
    EXPECT_EQ(r.modUnitType, 5);

    struct Case { const char *minHex; qint64 min; };
    for (const Case c : {Case{"7D 00", 32000}, Case{"7D 01", -33535}, Case{"00 00", 0}}) {
        QByteArray changed = record;
        // The minimum sits at offset 22, after two index bytes and twenty name bytes. Swapping two
        // bytes for two leaves the later fields where they were. The cases straddle the limit:
        // 32000 stays, 32001 becomes -33535.
        changed.replace(22, 2, bytes(c.minHex));
        EXPECT_EQ(FXParRecord::Read(changed).min, c.min) << c.minHex;
    }
}

TEST(FXParRecord, ShortRecordsReadMissingBytesAsZero)
{
    QByteArray record = bytes("00 00") + QByteArray("Decay Time          ") + bytes("00 05 01");
    const FXParRecord r = FXParRecord::Read(record);   // 25 bytes: max's low byte is missing
    EXPECT_EQ(r.name, "Decay Time");
    EXPECT_EQ(r.min, 5);
    // The lone 01 is the high byte of the maximum, so it counts as 1 * 256 + 0.
    EXPECT_EQ(r.max, 256);
    EXPECT_EQ(r.displayType, 0);
    EXPECT_EQ(r.modMax, 0);
    EXPECT_EQ(FXParRecord::Read(QByteArray()).name, "");
}

TEST(FXParRecord, TableSectionsByAlgorithmAndIndex)
{
    EXPECT_EQ(FX_Module::GETFXPAR(1, 0).size(), 45);
    EXPECT_EQ(FXParRecord::Read(FX_Module::GETFXPAR(1, 0)).name, "Wet/Dry");
    EXPECT_EQ(FXParRecord::Read(FX_Module::GETFXPAR(1, 3)).min, -1);
    EXPECT_EQ(FXParRecord::Read(FX_Module::GETFXPAR(2, 2)).name, "Predelay");
    EXPECT_EQ(FXParRecord::Read(FX_Module::GETFXPAR(300, 1)).name, "Room Size");
    EXPECT_TRUE(FX_Module::GETFXPAR(1, 5).isEmpty());    // past the section's end
    EXPECT_TRUE(FX_Module::GETFXPAR(77, 0).isEmpty());   // no section for the id
    EXPECT_TRUE(FX_Module::GETFXPAR(-1, 0).isEmpty());
    EXPECT_TRUE(FX_Module::GETFXPAR(1, -1).isEmpty());
}
