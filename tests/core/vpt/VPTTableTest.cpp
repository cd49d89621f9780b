#include <gtest/gtest.h>

#include "HexBytes.h"
#include "core/protocol/EditProtocolFixture.h"
#include "vpt/VPTClass.h"

namespace {

// A table block of the given rows (subsystem, control, value, controller), version 2.
QByteArray table(std::initializer_list<std::array<int, 4>> rows, int version = 2)
{
    QByteArray t;
    t.append(char(version >> 8)).append(char(version & 0xFF)).append(char(0)).append(char(rows.size()));
    for (const auto &r : rows)
        for (int b : r)
            t.append(char(b));
    return t;
}

// An info block: version, count, then (control, value word, text) entries.
struct Entry
{
    int control;
    int value;
    QByteArray text;
};
QByteArray info(std::initializer_list<Entry> entries, int version = 1)
{
    QByteArray b;
    b.append(char(version >> 8)).append(char(version & 0xFF)).append(char(0)).append(char(entries.size()));
    for (const Entry &e : entries) {
        b.append(char(0)).append(char(0)).append(char(e.control >> 8)).append(char(e.control & 0xFF));
        b.append(char(e.value >> 8)).append(char(e.value & 0xFF));
        b.append(char(e.text.size() >> 8)).append(char(e.text.size() & 0xFF)).append(e.text);
    }
    return b;
}

}  // namespace

TEST(VPTTable, DecodesRowsAndEncodesThemAgain)
{
    VPTClass t;
    t.Decode_IP(info({ { 1, 0, "a" }, { 2, 0, "b" }, { 3, 0, "c0123456789" } }));
    t.Decode_VP(table({ { 4, 6, 10, 7 }, { 5, 13, 255, 0 }, { 1, 22, 127, 64 } }));
    EXPECT_EQ(t.Version_VP, 2);
    EXPECT_EQ(t.Item_Count_VP, 3);
    EXPECT_EQ(t.vp_subsystem[1], 5);
    EXPECT_EQ(t.vp_control_id[2], 22);
    EXPECT_EQ(t.vp_Value[1], 255);
    EXPECT_EQ(t.Value(1), 255);
    EXPECT_EQ(t.vp_midi_cc[0], 7);
    EXPECT_EQ(t.MostCount, 3);
    EXPECT_EQ(t.Data_VP.size(), 16);
    t.vp_Value[0] = -1;
    t.vp_Value[2] = 128;
    EXPECT_EQ(hex(t.Collect_VP()), "00 03 00 03 04 06 FF 07 05 0D FF 00 01 16 FF 40");
    EXPECT_EQ(t.Version_VP, 3);

    // Fewer rows later: the rows past the new count keep what they held, and only the new count goes out.
    t.Decode_VP(table({ { 0, 1, 5, 0 } }, 0x0104));
    EXPECT_EQ(t.Item_Count_VP, 1);
    EXPECT_EQ(t.vp_control_id[2], 22);
    EXPECT_EQ(hex(t.Collect_VP()), "01 04 00 01 00 01 05 00");
}

TEST(VPTTable, ShortBlocksEmptyTheTableButKeepTheRest)
{
    VPTClass t;
    EXPECT_EQ(hex(t.Collect_VP()), "00 03 00 00");
    t.Decode_VP(table({}, 2));
    EXPECT_EQ(hex(t.Collect_VP()), "00 03 00 00");  // the worked example: version 2 goes out as 3

    t.Decode_VP(table({ { 1, 6, 9, 0 }, { 1, 6, 9, 0 } }, 7));
    t.Qrn_Control[72] = 55;
    for (const QByteArray &shortBlock : { bytes("00 09 00 00"), bytes("00 09 00 00 01") }) {
        t.Decode_VP(shortBlock);
        EXPECT_EQ(t.Item_Count_VP, 0);
        EXPECT_EQ(t.Version_VP, 7);
        EXPECT_EQ(t.MostCount, 2);
        EXPECT_EQ(t.Qrn_Control[72], 55);
        EXPECT_EQ(t.Data_VP, shortBlock);
    }
}

TEST(VPTTable, NeverReadsPastTheBlockOrStoresPastTheSlots)
{
    VPTClass t;
    QByteArray claimsMore = table({ { 1, 2, 3, 4 }, { 5, 6, 7, 8 } });
    claimsMore[3] = char(40);
    claimsMore.append(char(9));  // a partial third row
    t.Decode_VP(claimsMore);
    EXPECT_EQ(t.Item_Count_VP, 2);

    QByteArray huge = bytes("00 03 FF FF");
    for (int i = 0; i < 300; ++i)
        huge.append(bytes("01 02 03 04"));
    t.Decode_VP(huge);
    EXPECT_EQ(t.Item_Count_VP, VPTClass::kSlots);
    EXPECT_EQ(t.Collect_VP().size(), 4 + 4 * VPTClass::kSlots);
    EXPECT_EQ(hex(t.Collect_VP().left(4)), "00 03 01 01");  // 257 as a 16-bit count
    EXPECT_FALSE(t.PutValue(0, 101, 5));  // no hidden control past 300
}

TEST(VPTTable, OrganMapFollowsTheClaimingControls)
{
    VPTClass t;
    t.Decode_VP(table({}, 3) + bytes("00 00"));  // 6 bytes, no rows: every default
    EXPECT_EQ(t.Version_VP, 3);
    const int defaults[][2]
        = { { 72, 1 }, { 73, 3 }, { 74, 25 }, { 80, 9 }, { 43, 17 }, { 9, 18 }, { 12, 19 } };
    for (const auto &d : defaults)
        EXPECT_EQ(t.QrnRow(d[0]), d[1]) << d[0];
    EXPECT_EQ(t.QrnRow(7), -1);

    // Two rows of control 22: the later one serves drawbar 3. No row of 6: drawbar 1 keeps row 1.
    t.Decode_VP(
        table({ { 0, 22, 0, 0 }, { 0, 90, 0, 0 }, { 0, 22, 0, 0 }, { 0, 28, 0, 0 }, { 0, 12, 0, 0 } }));
    EXPECT_EQ(t.Qrn_Control[74], 2);
    EXPECT_EQ(t.Qrn_Control[12], 1);
    EXPECT_EQ(t.Qrn_Control[80], 3);
    EXPECT_EQ(t.Qrn_Control[72], 1);  // 12 is no slider
    t.Decode_VP(table({ { 0, 6, 0, 0 } }));
    EXPECT_EQ(t.Qrn_Control[72], 0);
    EXPECT_EQ(t.Qrn_Control[74], 25);
}

class VPTSend : public EditProtocolFixture
{
protected:
    VPTClass t;
    void SetUp() override
    {
        EditProtocolFixture::SetUp();
        t.Decode_VP(table({ { 0, 1, 0, 0 }, { 0, 1, 0, 0 }, { 0, 1, 0, 0 }, { 0, 1, 0, 0 }, { 0, 1, 0, 0 },
            { 6, 13, 0, 74 } }));
    }
    QString sent() { return QString::fromStdString(hex(vyx->takeReceived().join())); }
};

TEST_F(VPTSend, RowValueGoesAsAParameterMessage)
{
    NRPN_Module::Send_NRPN(3, 2, 0, 0, 0, 0, 0, 0);  // another address first
    vyx->takeReceived();
    t.Send_NRPN_VPT(3, 205, 100, 1);
    EXPECT_EQ(sent(), "B3 6E 01 B3 6F 06 B3 70 09 B3 71 05 B3 72 01 B3 76 40 B3 77 64");
    t.Send_NRPN_VPT(3, 205, -1, 1);
    EXPECT_EQ(sent(), "B3 72 01 B3 76 3F B3 77 7F");
    t.Send_NRPN_VPT(3, 205, 255, 2);
    EXPECT_EQ(sent(), "B3 72 02 B3 76 41 B3 77 7F");
    t.Send_NRPN_VPT(3, 206, 1, 1);  // no such row
    EXPECT_EQ(sent(), "");
}

TEST_F(VPTSend, RowControllerGoesAsAControlChange)
{
    t.Send_VP_CC(2, 205, 100, 1);
    EXPECT_EQ(sent(), "B2 4A 64");
    t.Send_VP_CC(2, 205, 100, 0);
    t.Send_VP_CC(2, 204, 100, 1);  // no controller
    t.Send_VP_CC(2, 205, 128, 1);
    t.vp_midi_cc[5] = 200;  // not a data byte
    t.Send_VP_CC(2, 205, 1, 1);
    EXPECT_EQ(sent(), "");
}

// Both sends of a row are values first: the parameter message of a field and the row's control change.
TEST_F(VPTSend, RowMessagesAreBuiltAsValues)
{
    struct Case { const char *what; qint64 control, value, field; const char *pair; };
    const Case values[] = {
        {"worked example", 205, 100, 1, "64 100"},
        {"value 0", 205, 0, 1, "64 0"},
        {"value 127", 205, 127, 1, "64 127"},
        {"value -1", 205, -1, 1, "63 127"},
        {"value 255 as the controller field", 205, 255, 2, "65 127"},
    };
    for (const Case &c : values) {
        SCOPED_TRACE(c.what);
        const auto m = t.VPTMessage(3, c.control, c.value, c.field);
        ASSERT_TRUE(m.has_value());
        EXPECT_EQ(m->to.channel, 3);
        EXPECT_EQ(m->to.dom, 1);
        EXPECT_EQ(m->to.lay, 6);  // the row's subsystem
        EXPECT_EQ(m->to.seg, 9);
        EXPECT_EQ(m->to.ins, 5);
        EXPECT_EQ(m->to.pag, c.field);
        EXPECT_EQ(QStringLiteral("%1 %2").arg(m->msb).arg(m->lsb), c.pair);
    }
    QByteArray stream;
    for (const QByteArray &b : NRPN_Module::Controllers(NRPN_Module::Address {}, *t.VPTMessage(3, 205, 100, 1)))
        stream += b;
    EXPECT_EQ(hex(stream), "B3 6E 01 B3 6F 06 B3 70 09 B3 71 05 B3 72 01 B3 76 40 B3 77 64");
    EXPECT_FALSE(t.VPTMessage(3, 206, 1, 1).has_value());  // no such row
    EXPECT_FALSE(t.VPTMessage(3, 199, 1, 1).has_value());

    EXPECT_EQ(hex(t.VPControllerMessage(2, 205, 100, 1)), "B2 4A 64");
    EXPECT_EQ(hex(t.VPControllerMessage(15, 205, 0, 1)), "BF 4A 00");
    EXPECT_EQ(hex(t.VPControllerMessage(2, 205, 100, 0)), "");  // flag 0
    EXPECT_EQ(hex(t.VPControllerMessage(2, 204, 100, 1)), "");  // no controller
    EXPECT_EQ(hex(t.VPControllerMessage(2, 205, 128, 1)), "");  // no data byte
    EXPECT_EQ(hex(t.VPControllerMessage(16, 205, 1, 1)), "");   // no channel
    t.vp_midi_cc[5] = 200;
    EXPECT_EQ(hex(t.VPControllerMessage(2, 205, 1, 1)), "");
}

TEST(VPTInfo, DecodesEntriesWithinTheBlock)
{
    VPTClass t;
    EXPECT_FALSE(t.OK_IP());
    // 19 bytes: an entry with a 7-byte text is too short to read; 20 bytes are read.
    t.Decode_IP(info({ { 5, 0, "abcdefg" } }));
    EXPECT_EQ(t.Item_Count_IP, 0);
    EXPECT_TRUE(t.OK_IP());
    t.Decode_IP(info({ { 5, 0, "abcdefgh" } }, 9));
    EXPECT_EQ(t.Item_Count_IP, 1);
    EXPECT_EQ(t.Version_IP, 9);
    EXPECT_EQ(t.ip_String[0], "abcdefgh");

    struct Case
    {
        int value;
        QByteArray text;
        qint64 decodedValue;
        QByteArray decodedText;
    };
    const Case cases[] = {
        { 0x80, QByteArray("abcdef\0", 7), -1, "abcdef" },
        { 0xFFFF, "abcdef", -1, "abcdef" },
        { 0x7F, QByteArray("\r", 1), 127, "" },
        { 0, QByteArray("abcdef\0\0", 8), 0, QByteArray("abcdef\0", 7) },
    };
    for (const Case &c : cases) {
        t.Decode_IP(info({ { 7, c.value, c.text }, { 8, 0, "padding-text" } }));
        EXPECT_EQ(t.ip_Cnt_Val[0], c.decodedValue) << c.value;
        EXPECT_EQ(t.ip_String[0], c.decodedText) << c.value;
    }

    // Fewer entries: texts up to 100 cleared, numbers kept.
    t.Decode_IP(info({ { 1, 1, "one" }, { 2, 2, "two" }, { 3, 3, "three" }, { 4, 4, "four" } }));
    t.Decode_IP(info({ { 9, 9, "nine-nine-nine" } }));
    EXPECT_EQ(t.Item_Count_IP, 1);
    EXPECT_EQ(t.ip_String[2], "");
    EXPECT_EQ(t.ip_Cnt_No[2], 3);
    EXPECT_EQ(t.ip_Cnt_Val[3], 4);

    // A count beyond the bytes: the whole entries are read, nothing past the block.
    QByteArray claimsMore = info({ { 1, 1, "first entry" }, { 2, 2, "second" } });
    claimsMore[3] = char(200);
    t.Decode_IP(claimsMore);
    EXPECT_EQ(t.Item_Count_IP, 2);
    QByteArray longText = info({ { 1, 1, QByteArray(30, 'x') } });
    longText[11] = char(200);  // a text running past the block's end
    t.Decode_IP(longText);
    EXPECT_EQ(t.ip_String[0], QByteArray(30, 'x'));

    // The FX lists read the same form into their own columns.
    t.Decode_FX_AUX2(info({ { 13, 5, "aux two text" } }));
    EXPECT_EQ(t.Item_Count_FX_aux2, 1);
    EXPECT_EQ(t.fx_aux2_String[0], "aux two text");
    EXPECT_EQ(t.Item_Count_IP, 1);  // the info pages' own list is untouched
}

TEST(VPTInfo, CollectWritesTheFormTheDecoderReads)
{
    VPTClass t;
    t.Version_IP = 0x0102;
    EXPECT_EQ(hex(t.Collect_IP()), "01 02 00 00");
    t.Add_Parameter("ab", 300);
    t.Add_Parameter(QByteArray(200, 'z'), 5);
    t.ip_Cnt_Val[1] = -1;
    const QByteArray block = t.Collect_IP();
    EXPECT_EQ(hex(block.left(14)), "01 02 00 02 00 00 01 2C 00 00 00 02 61 62");
    EXPECT_EQ(hex(block.mid(14, 8)), "00 00 00 05 FF FF 00 80");
    EXPECT_EQ(block.size(), 4 + 8 + 2 + 8 + 128);
    EXPECT_EQ(t.ip_String[1].size(), 128);

    VPTClass again;
    again.Decode_IP(block);
    EXPECT_EQ(again.Item_Count_IP, 2);
    EXPECT_EQ(again.ip_Cnt_No[0], 300);
    EXPECT_EQ(again.ip_Cnt_Val[1], -1);
    EXPECT_EQ(again.ip_String[1], t.ip_String[1]);
}
