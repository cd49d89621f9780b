/*
 * Checks the byte layout, value rules and mouse arithmetic of step patterns with plain function
 * calls, needing neither a window nor an instrument. A pattern travels as a Body: five header
 * bytes, a count, that many signed bytes and three closing bytes, with a 20-byte name in front
 * when it is a whole image. ApplyChord and ApplyFunction answer with a list of StepWrite, which
 * the tests compare with a table of expected values. The only state carried from one call to the
 * next is the copy array, which the test owns and passes in.
 */
#include <gtest/gtest.h>

#include "HexBytes.h"
#include "objects/PatternSteps.h"

using namespace PatternSteps;

namespace {

// Places the values side by side from position at and leaves the other steps 0: stepsOf({ 10, 20
// }, 2) sets steps 2 and 3. Nothing checks the end of the array, so at plus the number of values
// must stay within it.
StepArray stepsOf(std::initializer_list<qint64> values, int at = 0)
{
    StepArray s {};
    for (qint64 v : values)
        s[at++] = v;
    return s;
}

// Drops the step numbers, so tests using it check the order and the values of the writes but not
// their positions.
std::vector<qint64> valuesOf(const std::vector<StepWrite> &writes)
{
    std::vector<qint64> v;
    for (const StepWrite &w : writes)
        v.push_back(w.value);
    return v;
}

}  // namespace

TEST(PatternSteps, ReadsAndWritesTheBody)
{
    Body body;
    // Step bytes are signed: FB is 251 - 256 = -5 and 80 is 128 - 256 = -128, the lowest value a
    // step can hold.
    ASSERT_EQ(ReadBody(bytes("00 01 01 00 00 03 05 FB 80 00 00 00"), body), BodyRead::Ok);
    EXPECT_EQ(body.count, 3);
    EXPECT_EQ(body.values, (std::vector<qint64> { 5, -5, -128 }));

    StepArray steps = stepsOf({ 5, -5, -128 });
    QByteArray name("Short");
    EXPECT_EQ(hex(WriteImage(name, steps, 3)),
        hex(QByteArray("Short") + QByteArray(15, '\0') + bytes("00 01 01 00 00 03 05 FB 80 00 00 00")));
    // WriteImage pads the caller's own name to the 20-byte field, so the 5-byte "Short" comes back
    // with 15 zeros added.
    EXPECT_EQ(name.size(), 20);

    QByteArray none;
    // Expected size: 20 name bytes, 5 header bytes, 1 count byte, 48 steps and 3 closing bytes
    // make 77.
    const QByteArray fresh = WriteImage(none, StepArray {}, 48);
    EXPECT_EQ(fresh.size(), 77);
    EXPECT_EQ(hex(fresh),
        hex(QByteArray(20, '\0') + bytes("00 01 01 00 00 30") + QByteArray(48, '\0') + QByteArray(3, '\0')));
    // Header and closing bytes are always written as they should be.
    ASSERT_EQ(ReadBody(bytes("07 07 07 07 07 01 EC 09 09 09"), body), BodyRead::Ok);
    EXPECT_EQ(hex(WriteBody(stepsOf({ -20 }), 1)), hex(bytes("00 01 01 00 00 01 EC 00 00 00")));
}

TEST(PatternSteps, RefusesBodiesItCannotHold)
{
    struct Case
    {
        const char *body;
        BodyRead result;
    };
    // The count byte is read unsigned, so FF is 255 and not -1. A count of 0 or above 48 (31 is
    // 49) is refused before the values are looked at, hence BadCount and not Short for a body that
    // ends right after 31. The last case shows that missing closing bytes do not matter.
    const Case cases[] = {
        { "", BodyRead::Empty },
        { "00 01 01 00 00", BodyRead::Empty },
        { "00 01 01 00 00 00 00 00 00", BodyRead::BadCount },
        { "00 01 01 00 00 31", BodyRead::BadCount },
        { "00 01 01 00 00 FF 01", BodyRead::BadCount },
        { "00 01 01 00 00 04 01 02 03", BodyRead::Short },
        { "00 01 01 00 00 04 01 02 03 04", BodyRead::Ok },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.body);
        // Starts with a count none of the cases contains, so a refused read that still touched the
        // body would show.
        Body body { 9, { 1 } };
        const BodyRead r = ReadBody(bytes(c.body), body);
        EXPECT_EQ(r, c.result);
        if (r != BodyRead::Ok) {
            EXPECT_EQ(body.count, 9);
        }
    }
}

TEST(PatternSteps, KeysAndCaptions)
{
    // The value is the key's distance from key 64: 60 gives -4 and 127 gives 63.
    const std::pair<int, qint64> keys[] = { { 64, 0 }, { 60, -4 }, { 0, -64 }, { 127, 63 }, { 70, 6 } };
    for (auto [key, value] : keys)
        EXPECT_EQ(KeyValue(key), value) << key;
    // The second argument is the lowest value in view. A value below it counts as switched off and
    // reads NONE, while the lowest value itself still shows its number; LabelText gives an empty
    // string instead.
    EXPECT_EQ(ValueCaption(-128, -127), QStringLiteral("NONE"));
    EXPECT_EQ(ValueCaption(-127, -127), QStringLiteral("-127"));
    EXPECT_EQ(ValueCaption(-20, -12), QStringLiteral("NONE"));
    EXPECT_EQ(LabelText(-13, -12), QString());
    EXPECT_EQ(LabelText(6, -12), QStringLiteral("6"));
}

TEST(PatternSteps, ReadsTheLengthField)
{
    struct Case
    {
        const char *text;
        const char *corrected;  // null: left as typed
        int length;  // 0: none set
    };
    // Reading stops at the first character that does not belong to a whole number, so "7.9" gives
    // 7 and "24x" gives 24, and the text stays as typed. Only a length above 48 is replaced by the
    // limit, and text that gives no length of 1 or more is cleared.
    const Case cases[] = {
        { "60", "48", 48 },
        { "7.9", nullptr, 7 },
        { "07", nullptr, 7 },
        { "0", "", 0 },
        { "", "", 0 },
        { "steps", "", 0 },
        { "-3", "", 0 },
        { "48", nullptr, 48 },
        { "1", nullptr, 1 },
        { "24x", nullptr, 24 },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.text);
        const LengthEntry e = ReadLength(QString::fromLatin1(c.text));
        EXPECT_EQ(e.corrected.has_value(), c.corrected != nullptr);
        if (c.corrected) {
            EXPECT_EQ(*e.corrected, QString::fromLatin1(c.corrected));
        }
        EXPECT_EQ(e.length.value_or(0), c.length);
    }
}

TEST(PatternSteps, Chords)
{
    struct Case
    {
        const char *name;
        int chord;
        qint64 root;
        Range range;
        std::vector<qint64> after;  // steps from From + 1 on
    };
    // The root is the value already at From, and the chord's notes repeat from the next step on:
    // Major on 0 gives 4, 7, 0, 4 and so forth. A note above Max is written as the root, which is
    // why 110 stands twice in a row after 126, while 123 + 4 = 127 just fits.
    const Case cases[] = {
        { "Major from 0", 1, 0, { 0, 7, -127, 127 }, { 4, 7, 0, 4, 7, 0, 4 } },
        { "Major(2) over the top", 3, 110, { 0, 7, -127, 127 }, { 117, 122, 126, 110, 110, 117, 122 } },
        { "a note at Max is kept", 0, 123, { 0, 1, -127, 127 }, { 127 } },
        { "one step", 1, 5, { 3, 3, -127, 127 }, {} },
        { "To before From", 1, 5, { 5, 2, -127, 127 }, {} },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        StepArray s {};
        s[c.range.from] = c.root;
        EXPECT_EQ(valuesOf(ApplyChord(s, c.range, c.chord)), c.after);
    }
    EXPECT_EQ(std::size(kChords), 9u);
    EXPECT_STREQ(kChords[0].name, "Basic");
}

TEST(PatternSteps, StepFunctions)
{
    struct Case
    {
        const char *name;
        int code;
        StepArray before;
        Range range;
        std::vector<StepWrite> writes;
    };
    // A range with only two numbers takes the default limits of Range. An octave step that would
    // leave the limits yields no write at all rather than a clamped one: at ±12, 0 becomes 12, but
    // 1 would become 13 and is left out.
    const Case cases[] = {
        { "reverse", kReverse, stepsOf({ 10, 20, 30, 40 }, 2), { 2, 5 },
            { { 2, 40 }, { 3, 30 }, { 4, 20 }, { 5, 10 } } },
        { "reverse of one step", kReverse, stepsOf({ 10 }, 2), { 2, 2 }, { { 2, 10 } } },
        { "octave up at ±12", kOctaveUp, stepsOf({ 0, 1 }), { 0, 1, -12, 12 }, { { 0, 12 } } },
        { "octave down at ±12", kOctaveDown, stepsOf({ 0, -1 }), { 0, 1, -12, 12 }, { { 0, -12 } } },
        { "invert", kInvert, stepsOf({ -127, 0, 5 }), { 0, 2 }, { { 0, 127 }, { 1, 0 }, { 2, -5 } } },
        // Invert and Reset store their values unclamped: a zoomed view's switched-off step (-13)
        // comes back at 13, a step past the zoom at -20; Reset sets every step of the range to 0.
        { "invert past the zoom", kInvert, stepsOf({ -13, 20 }), { 0, 1, -12, 12 },
            { { 0, 13 }, { 1, -20 } } },
        // -128 has no opposite in a step's byte: 128 would be read back as -128.
        { "invert of -128", kInvert, stepsOf({ -128 }), { 0, 0 }, { { 0, -128 } } },
        { "reset switches every step on at 0", kReset, stepsOf({ -128, 50, -20 }), { 0, 2, -12, 12 },
            { { 0, 0 }, { 1, 0 }, { 2, 0 } } },
        { "To before From", kReset, stepsOf({ 5 }), { 1, 0 }, {} },
        { "unknown code", 5, stepsOf({ 5 }), { 0, 0 }, {} },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        StepArray copy {};
        const auto writes = ApplyFunction(c.before, copy, c.range, c.code, [](qint64, qint64) { return 0; });
        // The sizes must agree before the loop, as it indexes c.writes by the position in writes.
        ASSERT_EQ(writes.size(), c.writes.size());
        for (size_t i = 0; i < writes.size(); ++i) {
            EXPECT_EQ(writes[i].step, c.writes[i].step);
            EXPECT_EQ(writes[i].value, c.writes[i].value);
        }
    }
}

TEST(PatternSteps, CopyPasteAndRandomize)
{
    StepArray copy {};
    // Paste before any copy sets the range to 0.
    EXPECT_EQ(valuesOf(ApplyFunction(stepsOf({ 9, 9 }), copy, { 0, 1 }, kPaste, nullptr)),
        (std::vector<qint64> { 0, 0 }));
    const StepArray copied = stepsOf({ 1, 2, 3, -128, 100 });
    // Copy takes the whole array whatever the range says, so even 4 to 2 fills it, and it returns
    // no writes.
    EXPECT_TRUE(ApplyFunction(copied, copy, { 4, 2 }, kCopy, nullptr).empty());
    EXPECT_EQ(copy, copied);
    // Same positions, the values as copied, also past the zoomed range.
    const auto pasted = ApplyFunction(StepArray {}, copy, { 1, 4, -12, 12 }, kPaste, nullptr);
    EXPECT_EQ(valuesOf(pasted), (std::vector<qint64> { 2, 3, -128, 100 }));

    std::vector<std::pair<qint64, qint64>> asked;
    int n = 0;
    // Answers with the low and the high bound in turn, so the result shows that both ends can be
    // reached, and notes each request so the bounds asked for can be checked.
    const auto random = [&](qint64 lo, qint64 hi) {
        asked.push_back({ lo, hi });
        return ++n % 2 ? lo : hi;
    };
    const auto r = ApplyFunction(StepArray {}, copy, { 0, 3, -24, 24 }, kRandomize, random);
    EXPECT_EQ(valuesOf(r), (std::vector<qint64> { -24, 24, -24, 24 }));
    EXPECT_EQ(asked, (std::vector<std::pair<qint64, qint64>>(4, { -24, 24 })));
}

TEST(PatternSteps, SliderMapping)
{
    // Row 135 is the middle of 271 rows. The expected values fit rounding down: 127 - 136 / 1.0669
    // is -0.47, which gives -1. Rows outside the area stop at the limits.
    const std::pair<double, qint64> ys[]
        = { { 0, 127 }, { 134, 1 }, { 135, 0 }, { 136, -1 }, { 270, -127 }, { 400, -127 }, { -20, 127 } };
    for (auto [y, v] : ys)
        EXPECT_EQ(ValueAtY(y, 271, -127, 127), v) << y;
    // The scale is the height over the span of values: 271 / 254 = 1.0669.
    EXPECT_FLOAT_EQ(ScaleY(271, -127, 127), 1.0669291f);

    struct Bar
    {
        qint64 max, value;
        int length;
    };
    // Lengths run against the sign of the value, so a positive step gives a negative length. The
    // two directions are not mirror images: 10 gives -10 but -10 gives 11.
    const Bar bars[] = { { 127, 127, -134 }, { 127, 10, -10 }, { 127, 2, -1 }, { 127, 1, -1 }, { 127, 0, 0 },
        { 127, -1, 1 }, { 127, -10, 11 }, { 127, -127, 135 }, { 12, 12, -135 }, { 12, 2, -22 }, { 12, 1, -1 },
        { 12, -1, 11 } };
    for (const Bar &b : bars)
        EXPECT_EQ(BarLength(b.value, 271, -b.max, b.max), b.length) << b.max << " " << b.value;

    EXPECT_EQ(ScaleBound(1), 12);
    EXPECT_EQ(ScaleBound(10), 120);
    // A bound is 12 per unit, capped at the largest step value: 11 * 12 = 132 becomes 127.
    EXPECT_EQ(ScaleBound(11), 127);
    // 335 / 21 is 15.95 and is cut to 15; positions beyond either end give the first or last of
    // the 16 steps.
    EXPECT_EQ(StepAtX(335, 21, 16), 15);
    EXPECT_EQ(StepAtX(1000, 21, 16), 15);
    EXPECT_EQ(StepAtX(-5, 21, 16), 0);
}
