/*
 * Compares colour arithmetic and two colour lookups with fixed expected values. Tint adds one
 * offset to the three components and holds each within 0 to 255, and ToHex packs the result with
 * red in the high byte. ForStyle and GridColours turn a number into a set of colours, and the
 * unlisted numbers tried here fall back to a default set.
 */
#include <gtest/gtest.h>

#include "controls/ButtonSchemes.h"
#include "controls/ColourMath.h"
#include "controls/ThemeColours.h"

using ColourMath::Rgb;

TEST(ColourMath, TintOffsetsAreHeldWithin0To255)
{
    // The offset n is added before clamping: 11, 24, 38 with 32 - 42 = -10 gives 1, 14, 28, which
    // packs to 0x010E1C. With -96, a component of 21 becomes -75 and is held at 0.
    struct Case { qint64 rc, gc, bc, n; quint32 hex; };
    const Case cases[] = {
        {35, 35, 35, 32, 0x434343},      // released gradient, row 0, default scheme
        {35, 35, 35, 32 - 3 * 17, 0x101010},  // row 17
        {35, 35, 35, 64, 0x636363},      // inner highlight
        {35, 35, 35, 96, 0x838383},      // top edge
        {35, 35, 35, 12, 0x2F2F2F},      // pressed face
        {21, 21, 30, 32, 0x35353E},      // channel bar, row 0
        {21, 21, 30, 2, 0x171720},       // channel bar, row 10
        {21, 21, 30, -96, 0x000000},     // dark edge: negative components held at 0
        {11, 24, 38, 32 - 42, 0x010E1C}, // selector button, row 14
        {11, 24, 38, -64, 0x000000},
        {65, 65, 65, -64, 0x010101},
        {200, 230, 250, 96, 0xFFFFFF},   // above 255 held at 255
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.rc << "," << c.gc << "," << c.bc << " + " << c.n);
        EXPECT_EQ(ColourMath::ToHex(ColourMath::Tint(c.rc, c.gc, c.bc, c.n)), c.hex);
    }
    EXPECT_EQ(ColourMath::Clamp255(-75), 0);
    EXPECT_EQ(ColourMath::Clamp255(300), 255);
    EXPECT_EQ(ColourMath::Clamp255(128), 128);
    // The extra parentheses keep the commas inside the braces from splitting the macro's
    // arguments.
    EXPECT_EQ(ColourMath::FromHex(0x0B1826), (Rgb{11, 24, 38}));
}

TEST(ButtonSchemes, StyleChoosesTintTextAndCloseButton)
{
    // Styles such as 3, 92 and -1 share the fallback: 35, 35, 35 with text 0xEEEEEE and no close
    // button. Style 5 has the same colours, so only its close flag sets it apart; style 70 shares
    // the tint but not the text colour.
    struct Case { qint64 style; int rc, gc, bc; quint32 text; bool close; };
    const Case cases[] = {
        {0, 60, 60, 60, 0xFFFFFF, false},  {1, 65, 65, 65, 0xFFFFFF, false},  {2, 26, 26, 26, 0xE5E5E5, false},
        {5, 35, 35, 35, 0xEEEEEE, true},   {10, 21, 21, 21, 0xE9E9E9, false}, {33, 60, 60, 60, 0xFFFFFF, false},
        {70, 35, 35, 35, 0xE5E5E5, false}, {87, 15, 30, 50, 0xEEEEEE, false}, {93, 60, 60, 60, 0xF0DB88, false},
        {3, 35, 35, 35, 0xEEEEEE, false},  {4, 35, 35, 35, 0xEEEEEE, false},  {7, 35, 35, 35, 0xEEEEEE, false},
        {92, 35, 35, 35, 0xEEEEEE, false}, {95, 35, 35, 35, 0xEEEEEE, false}, {100, 35, 35, 35, 0xEEEEEE, false},
        {-1, 35, 35, 35, 0xEEEEEE, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.style);
        const auto s = ButtonSchemes::ForStyle(c.style);
        EXPECT_EQ((Rgb{s.rc, s.gc, s.bc}), (Rgb{c.rc, c.gc, c.bc}));
        EXPECT_EQ(s.text, c.text);
        EXPECT_EQ(s.closeButton, c.close);
    }
}

TEST(ThemeColours, GridSchemesByNumber)
{
    EXPECT_EQ(ThemeColours::GridColours(5), ThemeColours::GridColours(7));
    // Scheme 1 doubles as the fallback, so 9, 0, -1 and 3 must give its whole array.
    for (qint64 other : {1, 9, 0, -1, 3})
        EXPECT_EQ(ThemeColours::GridColours(other), ThemeColours::GridColours(1)) << other;
    // These five entries vary between the schemes; the entries compared with literals in the loop
    // are the same for all four.
    struct Case { qint64 scheme; quint32 e0, e3, e6, e7, e9; };
    const Case cases[] = {
        {2, 0x000000, 0xF8E2B1, 0x0D0D0D, 0x000000, 0xFFFFD2},
        {7, 0x000000, 0xB4CDF3, 0x131E22, 0x313131, 0xFFFFD2},
        {8, 0x000000, 0xD7FFFF, 0x151726, 0x313131, 0xFFFFD2},
        {1, 0x122025, 0xBCECFC, 0x141414, 0x232323, 0xF8CC7C},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.scheme);
        const auto s = ThemeColours::GridColours(c.scheme);
        EXPECT_EQ(s[0], c.e0);
        EXPECT_EQ(s[1], 0xDDBBFFu);
        EXPECT_EQ(s[2], 0x0F0F0Fu);
        EXPECT_EQ(s[3], c.e3);
        EXPECT_EQ(s[5], 0x4F4F4Fu);
        EXPECT_EQ(s[6], c.e6);
        EXPECT_EQ(s[7], c.e7);
        EXPECT_EQ(s[8], 0x313846u);
        EXPECT_EQ(s[9], c.e9);
        // The OR is zero only when all three entries are zero.
        EXPECT_EQ(s[10] | s[11] | s[12], 0u);
    }
    EXPECT_EQ(ThemeColours::GridColours(1)[4], 0xC6C6FFu);
    EXPECT_EQ(ThemeColours::GridColours(2)[4], 0xD8D8D8u);
}
