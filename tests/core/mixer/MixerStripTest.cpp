/*
 * Checks the arithmetic and texts behind one mixer strip with tables of fixed inputs; no test
 * leaves state for another. Values become a knob frame or a slider offset, positions become a
 * control number or a value, and Clamp keeps a value in its control's range. The control numbers
 * mean the same in the frame, hit and clamp tests, while captions go by a separate kind number.
 */
#include <gtest/gtest.h>

#include "mixer/ChanButText.h"
#include "mixer/MixerStrip.h"

using namespace MixerStrip;

TEST(MixerStrip, KnobFramesAndSliderThumb)
{
    struct Case
    {
        int control;
        qint64 value;
        int frame;
    };
    // The last frame is 64 and is reached before the range ends: control 4 shows it from 98 up,
    // control 11 already at 61.
    const Case frames[] = {
        { 4, 0, 0 },
        { 4, 1, 0 },
        { 4, 2, 1 },
        { 4, 50, 32 },
        { 4, 97, 63 },
        { 4, 98, 64 },
        { 4, 99, 64 },
        { 4, 100, 64 },
        { 11, -64, 0 },
        { 11, 0, 32 },
        { 11, 61, 64 },
        { 11, 64, 64 },
    };
    for (const Case &c : frames) {
        SCOPED_TRACE(testing::Message() << c.control << " " << c.value);
        EXPECT_EQ(GetValueK(c.control, c.value), c.frame);
    }
    EXPECT_FLOAT_EQ(SliderRange(), 1.0434783f);
    // The 120 steps from 24 down to -96 lie on offsets 1 to 116, and 120 / 115 = 1.0434783. Value
    // 0 is 24 steps down: 24 / 1.0434783 = 23, plus 1 gives 24.
    const std::pair<qint64, int> thumbs[] = { { 24, 1 }, { 0, 24 }, { -95, 115 }, { -96, 116 } };
    for (const auto &[value, offset] : thumbs)
        EXPECT_EQ(MoveSlider(value), offset) << value;
    // GetValueV does not clamp: depth 19 gives 25 and 137 gives -97, one step outside each end,
    // and Clamp brings both back for control 12.
    const std::pair<int, qint64> depths[]
        = { { 19, 25 }, { 20, 24 }, { 21, 24 }, { 22, 23 }, { 136, -95 }, { 137, -97 } };
    for (const auto &[depth, value] : depths)
        EXPECT_EQ(GetValueV(depth), value) << depth;
}

TEST(MixerStrip, FindsControlsStrictlyInsideTheirRectangles)
{
    for (int x = 25; x < 50; ++x)
        for (int y = 0; y < 15; ++y)
            EXPECT_EQ(FindControl(x, y) == 0, x >= 31 && x <= 43 && y >= 4 && y <= 10) << x << "," << y;
    EXPECT_EQ(FindControl(10, 100), 4);
    EXPECT_EQ(FindControl(30, 500), 12);
    EXPECT_EQ(FindControl(1, 1), -1);
    EXPECT_EQ(ControlOf(55), 12);
    EXPECT_EQ(ControlOf(176), -1);
}

// Each control keeps to its own range: the chain names stop at 2560 although a program's chains
// reach 5120, the send knobs at 100 although a send reaches 120.
TEST(MixerStrip, ClampsEachControlToItsRange)
{
    struct Case
    {
        int control;
        qint64 in, out;
    };
    const Case cases[] = {
        { 1, 2560, 2560 },
        { 1, 2561, 2560 },
        { 3, 5120, 2560 },
        { 7, -1, 0 },
        { 7, 12, 12 },
        { 0, 2, 1 },
        { 10, -1, 0 },
        { 4, 101, 100 },
        { 8, 100, 100 },
        { 11, 65, 64 },
        { 11, -65, -64 },
        { 12, 25, 24 },
        { 12, -97, -96 },
    };
    for (const Case &c : cases)
        EXPECT_EQ(Clamp(c.control, c.in), c.out) << c.control << ": " << c.in;
}

TEST(MixerStrip, CaptionsByKind)
{
    struct Case
    {
        int kind;
        qint64 value;
        qint64 sendType;
        const char *text;
    };
    // With send type 0, kind 2 shows the value less 96 as decibels, so 100 is 4 dB, but 0 is OFF.
    // Kind 3 uses the same offset and shows -96 dB for 0.
    const Case cases[] = {
        { 2, 0, 0, "OFF" },
        { 2, 1, 0, "-95 dB" },
        { 2, 96, 0, "0 dB" },
        { 2, 100, 0, "4 dB" },
        { 2, 0, 1, "0 %" },
        { 2, 50, 1, "50 %" },
        { 0, -64, 0, "-64" },
        { 0, 64, 0, "64" },
        { 1, -96, 0, "-96 dB" },
        { 1, 24, 0, "24 dB" },
        { 3, -1, 0, "PRG" },
        { 3, 0, 0, "-96 dB" },
        { 4, -5, 0, "< 5" },
        { 4, 0, 0, "<-->" },
        { 4, 7, 0, "7 >" },
    };
    for (const Case &c : cases)
        EXPECT_EQ(CaptionText(c.kind, c.value, c.sendType), QString::fromLatin1(c.text))
            << c.kind << " " << c.value;
    EXPECT_TRUE(CaptionText(7, 5).isNull());
}

TEST(ChanButText, SplitsAProgramNameOverTwoLines)
{
    struct Case
    {
        const char *name, *top, *bottom;
    };
    // A break comes only at a space, which stays on the top line. Leading blanks are dropped,
    // trailing ones cause no break.
    const Case cases[] = {
        { "Piano", "Piano", "" },
        { "Grand Piano 1", "Grand ", "Piano 1" },
        { "Big Piano Stack", "Big Piano ", "Stack" },
        { "Big PianoStack", "Big ", "PianoStack" },
        { "StringEnsemble", "StringEnsemble", "" },
        { "Piano           ", "Piano           ", "" },
        { "  Grand Piano 1", "Grand ", "Piano 1" },
    };
    for (const Case &c : cases) {
        const ChanButText::Lines l = ChanButText::FilterText(QString::fromLatin1(c.name));
        EXPECT_EQ(l.top, QString::fromLatin1(c.top)) << c.name;
        EXPECT_EQ(l.bottom, QString::fromLatin1(c.bottom)) << c.name;
    }
}
