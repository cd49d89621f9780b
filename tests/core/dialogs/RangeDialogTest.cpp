/*
 * Checks the range dialogs for receiving and transmitting objects. Receive and Transmit look up a
 * code and propose caption and range; the typed fields are read and guarded as text; CheckReceive
 * and CheckTransmit then accept, refuse or adjust the range. Each step is tested from a table,
 * with the proposals of the first step feeding the checks of the last.
 */
#include <gtest/gtest.h>

#include "dialogs/RangeDialog.h"

using namespace RangeDialog;

TEST(RangeDialog, ReceiveProposesTheKindsDefaults)
{
    struct Case
    {
        qint64 code;
        qint64 bank;
        const char *caption;
        qint64 kind;
        qint64 first;
        qint64 last;
        qint64 length;
    };
    // The bank matters for code 1 alone: bank 8 starts at 8 x 128 + 1 = 1025, but bank 32 starts
    // at 4096 itself, without the added 1. Code 3 ignores its bank 5.
    const Case cases[] = {
        { 1, 0, "Programs:", 138, 1, 128, 0 },
        { 1, 8, "Programs:", 138, 1025, 1152, 0 },
        { 1, 32, "Programs:", 138, 4096, 4223, 0 },
        { 3, 5, "Programs:", 138, 1, 2560, 0 },
        { 8, 0, "Setups:", 155, 1, 2560, 0 },
        { 13, 0, "FX Chains:", 156, 1, 2560, 0 },
        { 200, 8, "Algs:", 149, 1, 2560, 0 },
        { 300, 0, "FX Preset Boxes:", 151, 1, 2560, 0 },
        { 405, 0, "Songs:", 112, 1, 2560, 20 },
        { 455, 0, "Shift Patterns:", 163, 1, 2560, 20 },
        { 465, 0, "Velocity Patterns:", 164, 1, 2560, 20 },
        { 475, 0, "Intonation Table:", 103, 1, 2560, 20 },
        { 480, 0, "Keymaps:", 133, 1, 2560, 20 },
        { 481, 0, "Samples:", 158, 1, 2560, 20 },
        { 1313, 0, "FX Presets:", 151, 1, 2560, 0 },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.code);
        const auto d = Receive(c.code, c.bank);
        // Stops the test at an unknown code, since the lines below dereference the result.
        ASSERT_TRUE(d);
        EXPECT_EQ(d->caption, QString::fromLatin1(c.caption));
        EXPECT_EQ(d->kind, c.kind);
        EXPECT_EQ(d->first, c.first);
        EXPECT_EQ(d->last, c.last);
        EXPECT_EQ(d->length, c.length);
    }
    // A code without a dialog gives an empty result.
    EXPECT_FALSE(Receive(2, 0));
}

TEST(RangeDialog, ReceiveRewritesTheDataFilesOfTheSmallKindsOnly)
{
    // 0 means that no file is rewritten. Other results equal the kind that Receive reports for the
    // code, but the kind alone does not decide: 300 and 1313 share kind 151, and only 1313 returns
    // it.
    const std::pair<qint64, int> cases[]
        = { { 1, 0 }, { 3, 0 }, { 8, 0 }, { 13, 0 }, { 200, 0 }, { 300, 0 }, { 405, 112 }, { 455, 163 },
              { 465, 164 }, { 475, 103 }, { 480, 133 }, { 481, 158 }, { 1313, 151 }, { 7, 0 } };
    for (const auto &[code, kind] : cases)
        EXPECT_EQ(ReceiveSaveKind(code), kind) << code;
}

TEST(RangeDialog, TransmitProposesTheKindsDefaults)
{
    struct Case
    {
        qint64 code;
        const char *caption;
        qint64 first;
        qint64 last;
        // Highest ID that To may have; it can lie above the proposed last one, as 2048 does above
        // 2047.
        qint64 upper;
    };
    const Case cases[] = {
        { 1, "USER Programs:", 1024, 2047, 2048 },
        { 3, "Programs:", 1024, 2047, 2048 },
        { 8, "Multi", 1024, 2047, 2048 },
        { 13, "FX Chains:", 1, 7000, 7000 },
        { 200, "Algs:", 1, 2560, 2560 },
        { 405, "Songs:", 1, 2560, 2560 },
        { 455, "Shift Pattern Data:", 1, 2560, 2560 },
        { 465, "Velocity Pattern Data:", 1, 2560, 2560 },
        { 475, "Intonation Table Data:", 1, 2560, 2560 },
        { 480, "Keymap Data:", 1, 5120, 5120 },
        { 481, "Sample Setting Data:", 1, 5120, 5120 },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.code);
        const auto d = Transmit(c.code);
        ASSERT_TRUE(d);
        EXPECT_EQ(d->caption, QString::fromLatin1(c.caption));
        EXPECT_EQ(d->first, c.first);
        EXPECT_EQ(d->last, c.last);
        EXPECT_EQ(d->upper, c.upper);
    }
    // These two codes can be received but have no transmit dialog.
    EXPECT_FALSE(Transmit(300));
    EXPECT_FALSE(Transmit(1313));
}

TEST(RangeDialog, FieldsReadTheirLeadingNumberAndNeverGoBelowOne)
{
    struct Case
    {
        const char *text;
        qint64 value;
        const char *guarded;
    };
    // The guard replaces a text only when its value is below 1, and otherwise leaves it as typed,
    // so "12.9" and " 5" stay. An empty field reads 0 and still stays empty. A number too long to
    // hold reads as 99999.
    const Case cases[] = {
        { "", 0, "" },
        { "0", 0, "1" },
        { "-3", -3, "1" },
        { "abc", 0, "1" },
        { "12", 12, "12" },
        { "12.9", 12, "12.9" },
        { "7x", 7, "7x" },
        { " 5", 5, " 5" },
        { "99999999999999999999", 99999, "99999999999999999999" },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(FieldValue(QString::fromLatin1(c.text)), c.value);
        EXPECT_EQ(GuardField(QString::fromLatin1(c.text)), QString::fromLatin1(c.guarded));
    }
}

TEST(RangeDialog, ReceiveChecksAndForcesTypedRanges)
{
    struct Case
    {
        qint64 code;
        qint64 from;
        qint64 to;
        bool ok;
        qint64 first;
        qint64 last;
    };
    // A From above 4095 forces the whole range to 4096-4223, whatever To was: 5000-7500 ends there
    // too, while 4095-5000 does not. The order of the two ends is checked before that, so 5000-10
    // is refused.
    const Case cases[] = {
        { 3, 1, 2560, true, 1, 2560 },  // the default goes as it is
        { 3, 10, 5, false, 0, 0 },  // "Wrong Range!"
        { 3, 5000, 10, false, 0, 0 },  // refused before any forcing
        { 3, 5000, 5100, true, 4096, 4223 },  // programs above 4095 are the General MIDI bank
        { 1, 4100, 4100, true, 4096, 4223 },
        { 3, 4000, 4500, true, 4000, 4500 },
        { 13, 5000, 7500, true, 4096, 4223 },  // every kind starting above 4095, not only programs
        { 405, 5000, 5100, true, 4096, 4223 },
        { 481, 6000, 6100, true, 4096, 4223 },
        { 480, 4095, 5000, true, 4095, 5000 },  // above 2560 once To is raised, from 4095 down
        { 13, 4000, 9000, true, 4000, 9000 },  // what the steps give, written back as it is
        { 3, 1, 9999, true, 1, 9999 },
        { 8, 100, 3000, true, 100, 3000 },
        { 405, 0, 10, true, 1, 10 },  // never ID 0
        { 405, 0, 0, false, 0, 0 },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(QStringLiteral("%1: %2-%3").arg(c.code).arg(c.from).arg(c.to).toStdString());
        // Each code in the table must be one that Receive knows, because the result is
        // dereferenced without a check.
        const auto d = Receive(c.code, 0);
        const Checked r = CheckReceive(c.from, c.to, d->first, d->last);
        EXPECT_EQ(r.ok, c.ok);
        // The numbers of a refused range are not compared, so the zeros in those rows say nothing
        // about the result.
        if (c.ok) {
            EXPECT_EQ(r.first, c.first);
            EXPECT_EQ(r.last, c.last);
        }
    }
}

TEST(RangeDialog, TransmitChecksAndClipsOnlyChangedRanges)
{
    struct Case
    {
        qint64 code;
        qint64 from;
        qint64 to;
        bool ok;
        qint64 first;
        qint64 last;
    };
    // To is lowered to the kind's upper limit and From raised to 1. The order is not checked again
    // after the clipping, so 3000-4000 passes as 3000-2048, and a caller must be ready for a last
    // ID below the first.
    const Case cases[] = {
        { 3, 1024, 2047, true, 1024, 2047 },
        { 13, 1, 9000, true, 1, 7000 },
        { 3, 1, 9000, true, 1, 2048 },
        { 3, 10, 5, false, 0, 0 },
        { 480, 0, 20, true, 1, 20 },
        // To lowered to the kind's last ID below From: taken, and nothing in it to send.
        { 405, 3000, 3100, true, 3000, 2560 },
        { 3, 3000, 4000, true, 3000, 2048 },
        { 13, 8000, 9000, true, 8000, 7000 },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(QStringLiteral("%1: %2-%3").arg(c.code).arg(c.from).arg(c.to).toStdString());
        // A code without a transmit dialog, such as 300, must not enter this table: dereferencing
        // its empty result is undefined.
        const Checked r = CheckTransmit(c.from, c.to, *Transmit(c.code));
        EXPECT_EQ(r.ok, c.ok);
        if (c.ok) {
            EXPECT_EQ(r.first, c.first);
            EXPECT_EQ(r.last, c.last);
        }
    }
}
