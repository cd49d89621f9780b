/*
 * Pins down the name helpers, which fit byte strings to fixed widths or overwrite part of them,
 * and the mapping from a key's first byte to an integer code. The padding and overwriting helpers
 * edit their argument, so those loops build a fresh string for each row. SCOPED_TRACE names the
 * row in a failure.
 */
#include <gtest/gtest.h>

#include "HexBytes.h"
#include "app/Declaration_Module.h"
#include "app/MacModule.h"

TEST(NameHelpers, PadOrCutToTheirWidth)
{
    struct Case { const char *name; qint64 n; bool zeros; QByteArray expected; };
    const Case cases[] = {
        {"Piano", 20, true, QByteArray("Piano") + QByteArray(15, '\0')},
        {"Piano", 20, false, QByteArray("Piano") + QByteArray(15, ' ')},
        {"ABCDEFGHIJKLMNOPQRST", 20, true, "ABCDEFGHIJKLMNOPQRST"},
        {"ABCDEFGHIJKLMNOPQRSTU", 20, true, "ABCDEFGHIJKLMNOPQRST"},
        {"ABCDEFGHIJKLMNOPQRSTUVWXY", 20, false, "ABCDEFGHIJKLMNOPQRST"},
        {"Piano", 0, true, ""},
        {"", 3, false, "   "},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << c.name << " n=" << c.n << (c.zeros ? " zeros" : " spaces"));
        QByteArray s(c.name);
        if (c.zeros)
            MacModule::NameStrN(s, c.n);
        else
            MacModule::NameStr(s, c.n);
        EXPECT_EQ(s, c.expected);
    }
}

TEST(NameHelpers, FixNameMakesTheEighteenByteField)
{
    EXPECT_EQ(MacModule::FixName(""), QByteArray(18, '\0'));
    EXPECT_EQ(MacModule::FixName("ABCDEFGHIJKLMNOP"), QByteArray("ABCDEFGHIJKLMNOP") + QByteArray(2, '\0'));
    // A name gets at most 16 bytes and the last two of the 18 stay zero, so the 17th letter, Q, is
    // dropped.
    EXPECT_EQ(MacModule::FixName("ABCDEFGHIJKLMNOPQ"), QByteArray("ABCDEFGHIJKLMNOP") + QByteArray(2, '\0'));
    const QByteArray original("Strings");
    EXPECT_EQ(MacModule::FixName(original).size(), 18);
    EXPECT_EQ(original, QByteArray("Strings"));
}

TEST(NameHelpers, MidStrReplacesBytesInPlace)
{
    // Position a counts from 1 and b is the number of bytes replaced. With a=2 and b=3 the bytes
    // 123 go and ab comes in, leaving 0ab456789. A position past the end, such as 11 in ten bytes,
    // changes nothing.
    struct Case { const char *target; qint64 a; qint64 b; const char *source; const char *expected; };
    const Case cases[] = {
        {"0123456789", 3, 1, "x", "01x3456789"},
        {"0123456789", 10, 1, "x", "012345678x"},
        {"0123456789", 11, 1, "x", "0123456789"},
        {"", 1, 1, "x", ""},
        {"0123456789", 2, 3, "ab", "0ab456789"},      // fewer bytes in than out: shrinks
        {"0123456789", 9, 3, "abc", "01234567abc"},   // runs past the end: ends with the source
        {"ab", 1, 1, "xyz", "ab"},                    // target shorter than source
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << c.target << " a=" << c.a << " b=" << c.b);
        QByteArray s(c.target);
        MacModule::MidStr(s, c.a, c.b, c.source);
        EXPECT_EQ(s, QByteArray(c.expected));
    }
}

TEST(SelectKey, MapsTheFirstByteOfTheKey)
{
    // Only the first byte counts: the letter a followed by a carriage return gives -999, though
    // byte 13 alone gives 100. The escape literal is split because the letters abc are hex digits
    // and would otherwise be read as part of the escape.
    struct Case { QByteArray key; int code; };
    const Case cases[] = {
        {QByteArray(1, 3), 100}, {QByteArray(1, 13), 100}, {QByteArray(1, 27), 999},
        {QByteArray(1, 28), -1}, {QByteArray(1, 31), -1}, {QByteArray(1, 29), 1},
        {QByteArray(1, 30), 1}, {"a", -999}, {"", -999}, {QByteArray("\x1b" "abc"), 999},
        {QByteArray("a\r"), -999},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(hex(c.key));
        EXPECT_EQ(Declaration_Module::Select_Key(c.key), c.code);
    }
}

TEST(DeclarationModule, ProgramArrayHasAnUnusedSeventeenthElement)
{
    // Valid indexes run from 0 to 16, so the read below needs this size.
    EXPECT_EQ(Declaration_Module::CUR_Prg.size(), 17u);
    EXPECT_EQ(Declaration_Module::CUR_Prg[16], 0);
}
