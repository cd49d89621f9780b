/*
 * Checks the texts of the diagnostic views and the messages composed from their selectors. The
 * composer tests follow one path: a row list offers the values, a choice structure holds the
 * selected ones, a refusal function names the first missing one, and a request function turns a
 * complete choice into bytes. The parameter tests cover the number arithmetic and the sweep that a
 * timer would step through.
 */
#include <gtest/gtest.h>

#include "HexBytes.h"
#include "diagnostics/DebugRows.h"
#include "diagnostics/ParameterComposer.h"
#include "diagnostics/SysExComposer.h"

namespace {

TEST(DebugRows, SysexRowsShowMarkLengthAndAtMostThirtyBytes)
{
    const QByteArray identity = bytes("F0 7E 7F 06 01 F7");
    // The flag is true for received messages, and the length is written in decimal.
    EXPECT_EQ(DebugRows::SysexMark(false, identity.size()), "TRN (6)");
    EXPECT_EQ(DebugRows::SysexMark(true, 31), "REC (31)");
    EXPECT_EQ(DebugRows::SysexHex(identity), "F0 7E 7F 06 01 F7 ");
    // Each byte is followed by a blank, the last one too, so the expected texts end with one.
    EXPECT_EQ(DebugRows::SysexHex(bytes("05")), "05 ");
    const QByteArray thirty(30, '\x11');
    EXPECT_EQ(DebugRows::SysexHex(thirty), QString("11 ").repeated(30));
    // The 31st byte is replaced by the dots; exactly 30 bytes get none.
    EXPECT_EQ(DebugRows::SysexHex(thirty + '\x22'), QString("11 ").repeated(30) + "...");
}

TEST(DebugRows, ParameterAndByteRows)
{
    // The address numbers are decimal but MSB and LSB are hexadecimal without padding: 64 becomes
    // 40 and 15 becomes F.
    EXPECT_EQ(DebugRows::ParameterRow(2, 0, 1, 3, 45, 64, 0),
              "DOM: 2 LAY: 0 SEG: 1 INS: 3 PAG: 45 Param Value Sent MSB: 40 LSB: 0");
    EXPECT_EQ(DebugRows::ParameterRow(2, 0, 1, 3, 45, 127, 15),
              "DOM: 2 LAY: 0 SEG: 1 INS: 3 PAG: 45 Param Value Sent MSB: 7F LSB: F");
    EXPECT_EQ(DebugRows::ByteRow(12, 240), "00012 =  240");
    // The offset is padded to five digits, and a longer one is written in full.
    EXPECT_EQ(DebugRows::ByteRow(123456, 0), "123456 =  0");
}

TEST(DebugRows, DifferingOffsetsOverTheShorterBlock)
{
    QByteArray a(20, '\0'), b(20, '\0');
    b[3] = 1;
    b[17] = 1;
    const QList<qint64> at = DebugRows::DifferingOffsets(a, b);
    EXPECT_EQ(at, (QList<qint64>{3, 17}));
    EXPECT_EQ(DebugRows::OffsetsText(at), " 3 17");
    EXPECT_TRUE(DebugRows::DifferingOffsets(a, a).isEmpty());
    // Offset 17 lies beyond the ten bytes of the shorter block, so it is not reported, and neither
    // is the difference in length.
    EXPECT_EQ(DebugRows::DifferingOffsets(a, b.left(10)), QList<qint64>{3});
}

TEST(SysExComposer, RowsOfTheSelectors)
{
    EXPECT_EQ(SysExComposer::ByteRowText(0), "000  (0)");
    EXPECT_EQ(SysExComposer::ByteRowText(10), "010  (A)");
    EXPECT_EQ(SysExComposer::ByteRowText(127), "127  (7F)");
    const QStringList domains = SysExComposer::DomainRows();
    // One row for each 7-bit value, with the row's index as the value. Rows without a name of
    // their own fall back to the number in decimal and hexadecimal, except row 0 here, which is
    // the bare number.
    ASSERT_EQ(domains.size(), 128);
    EXPECT_EQ(domains[0], "000");
    EXPECT_EQ(domains[2], "domain_prog_edit= 2");
    EXPECT_EQ(domains[15], "domain_qrn_edit= 15");
    EXPECT_EQ(domains[16], "016  (10)");
    const QStringList modes = SysExComposer::ModeRows();
    EXPECT_EQ(modes[0], "Channel Edit= 0");
    EXPECT_EQ(modes[15], "Channel Edit= 15");
    EXPECT_EQ(modes[32], "ROM=32");
    EXPECT_EQ(modes[33], "033  (21)");

    struct Case
    {
        int domain;
        QString seg0, seg2, inst0, inst12, inst31, inst32;
    };
    // The names of segments and instances depend on the chosen domain. Domain 1 names instances up
    // to 31, domain 12 still names 12 but no longer 31, and domains 2 and 13 show plain numbers in
    // the rows tested.
    const Case cases[] = {
        {1, "Program Setup= 0", "Qrn Layer= 2", "Layer 1= 0", "Layer 13= 12", "Layer 32= 31", "032  (20)"},
        {12, "ChainBase = 0", "002  (2)", "FX BOX 1= 0", "FX BOX 13= 12", "031  (1F)", "032  (20)"},
        {2, "000  (0)", "002  (2)", "000  (0)", "012  (C)", "031  (1F)", "032  (20)"},
        {13, "000  (0)", "002  (2)", "000  (0)", "012  (C)", "031  (1F)", "032  (20)"},
    };
    for (const Case &c : cases) {
        const QStringList seg = SysExComposer::SegmentRows(c.domain), inst = SysExComposer::InstanceRows(c.domain);
        ASSERT_EQ(seg.size(), 128);
        ASSERT_EQ(inst.size(), 128);
        EXPECT_EQ(seg[0], c.seg0) << c.domain;
        EXPECT_EQ(seg[2], c.seg2) << c.domain;
        EXPECT_EQ(inst[0], c.inst0) << c.domain;
        EXPECT_EQ(inst[12], c.inst12) << c.domain;
        EXPECT_EQ(inst[31], c.inst31) << c.domain;
        EXPECT_EQ(inst[32], c.inst32) << c.domain;
    }
    EXPECT_EQ(SysExComposer::SegmentRows(12)[1], "EffectBox=1");
    EXPECT_EQ(SysExComposer::FunctionRows()[0], "Request= 0");
}

TEST(SysExComposer, CommandRequestsAndRefusals)
{
    SysExComposer::CommandChoice c;
    c.model = 15;
    c.device = 0;
    c.domain = 2;
    c.data = {0, 0, 0, 0, 0, 0};
    // The second argument is the number of data bytes to send: three of the six go between the
    // domain and the closing F7, and with 0 the F7 follows the domain at once.
    EXPECT_EQ(hex(SysExComposer::CommandRequest(c, 3)), "F0 07 0F 00 02 00 00 00 F7");
    EXPECT_EQ(hex(SysExComposer::CommandRequest(c, 0)), "F0 07 0F 00 02 F7");
    c.data = {1, 2, 3, 4, 5, 127};
    EXPECT_EQ(hex(SysExComposer::CommandRequest(c, 6)), "F0 07 0F 00 02 01 02 03 04 05 7F F7");
    EXPECT_FALSE(SysExComposer::CommandRefusal(c, 6));

    // A new choice has nothing selected. The checks run in the order model, device, domain, data,
    // and 0 counts as a selection, as the device shows.
    SysExComposer::CommandChoice none;
    EXPECT_EQ(SysExComposer::CommandRefusal(none, 0), "Select Model!");
    none.model = 15;
    EXPECT_EQ(SysExComposer::CommandRefusal(none, 0), "Select Dev!");
    none.device = 0;
    EXPECT_EQ(SysExComposer::CommandRefusal(none, 0), "Select Doml!");
    none.domain = 2;
    EXPECT_FALSE(SysExComposer::CommandRefusal(none, 0));
    none.data[0] = 5;
    // Only the data bytes within the count are checked: with a count of 0 the unset ones were
    // accepted, with 2 the second is missing.
    EXPECT_EQ(SysExComposer::CommandRefusal(none, 2), "Select Data 2!");
}

TEST(SysExComposer, TwelveByteRequestAndItsCheckOrder)
{
    SysExComposer::RequestChoice c{15, 0, 2, 0, 0, 0, 0, 0, 0};
    EXPECT_EQ(hex(SysExComposer::Request(c)), "F0 07 0F 00 02 00 00 00 00 00 00 F7");
    c.domain = 1;
    c.segment = 1;
    c.instance = 31;
    c.mode = 32;
    // Mode 32 is sent as 20 at position 7, followed by the segment 01 and the instance 1F,
    // whatever order the fields were set in.
    EXPECT_EQ(hex(SysExComposer::Request(c)), "F0 07 0F 00 01 00 00 20 01 1F 00 F7");
    c.segment = -1;
    c.instance = -1;
    // Both segment and instance are missing, and the instance is reported first.
    EXPECT_EQ(SysExComposer::RequestRefusal(c), "Select Instl!");
    c.program = -1;
    c.domain = -1;
    // The program is reported before the domain and before the two values still missing from
    // above. The order decides which message the user sees.
    EXPECT_EQ(SysExComposer::RequestRefusal(c), "Select Progl!");
}

TEST(ParameterComposer, SliderTextsAndSweep)
{
    EXPECT_EQ(ParameterComposer::ParamRangeText(30), "Param No.  30 - 38");
    EXPECT_EQ(ParameterComposer::StructureText(30, 38), "Struc: 30 Par: 38");
    // Structure times 64 plus the parameter number, which is the first number of the slider plus
    // its position: 1920 + 30 + 8 = 1958.
    EXPECT_EQ(ParameterComposer::FlatParameter(30, 30, 8), 30 * 64 + 38);
    qint64 gain = 0, pan = 0;
    for (int tick = 0; tick < 24; ++tick)
        gain = ParameterComposer::NextGain(gain);
    EXPECT_EQ(gain, 24);
    // The gain steps by 1 and starts again at -96 after 24; the pan does the same at 63, going
    // back to -63.
    EXPECT_EQ(ParameterComposer::NextGain(gain), -96);
    for (int tick = 0; tick < 63; ++tick)
        pan = ParameterComposer::NextPan(pan);
    EXPECT_EQ(pan, 63);
    EXPECT_EQ(ParameterComposer::NextPan(pan), -63);
}

}  // namespace
