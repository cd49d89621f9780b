#include <gtest/gtest.h>

#include "librarian/STCollection.h"

namespace {

STCollection of(const QByteArray &letters)
{
    STCollection c;
    for (char l : letters)
        c.Add(QByteArray(1, l));
    return c;
}

QByteArray rows(const STCollection &c)
{
    QByteArray all;
    for (qint64 i = 0; i < c.Count(); ++i)
        all += c.Item(i);
    return all;
}

}  // namespace

TEST(STCollection, EditsKeepAValidListWhateverTheIndexes)
{
    struct Case
    {
        const char *name;
        QByteArray start;
        std::function<void(STCollection &)> edit;
        QByteArray after;
    };
    const Case cases[] = {
        { "remove 3..1", "abcde", [](STCollection &c) { c.Remove(3, 1); }, "ae" },
        { "remove 1..3", "abcde", [](STCollection &c) { c.Remove(1, 3); }, "ae" },
        { "remove clipped", "abcd", [](STCollection &c) { c.Remove(2, 9); }, "ab" },
        { "remove past the end", "abcd", [](STCollection &c) { c.Remove(4, 6); }, "abcd" },
        { "remove all", "abcd", [](STCollection &c) { c.Remove(0, 3); }, "" },
        { "insert appends", "abc",
            [](STCollection &c) {
                c.Insert({ "x", "y" }, 99);
            },
            "abcxy" },
        { "insert first", "abc",
            [](STCollection &c) {
                c.Insert({ "x", "y" }, 0);
            },
            "xyabc" },
        { "insert at 1", "abc",
            [](STCollection &c) {
                c.Insert({ "x", "y" }, 1);
            },
            "axybc" },
        { "insert nothing", "abc", [](STCollection &c) { c.Insert({}, 1); }, "abc" },
        { "replace past the end", "abc", [](STCollection &c) { c.Replace(3, "z"); }, "abc" },
        { "replace", "abc", [](STCollection &c) { c.Replace(1, "z"); }, "azc" },
        { "exchange", "abc", [](STCollection &c) { c.ExhangeTwo(0, 2); }, "cba" },
        { "exchange past the end", "abc", [](STCollection &c) { c.ExhangeTwo(0, 3); }, "abc" },
        { "exchange negative with past the end", "abc", [](STCollection &c) { c.ExhangeTwo(-1, 3); }, "abc" },
        { "exchange with itself", "abc", [](STCollection &c) { c.ExhangeTwo(1, 1); }, "abc" },
        { "remove first", "abc", [](STCollection &c) { c.Remove1st(); }, "bc" },
        { "remove first of none", "", [](STCollection &c) { c.Remove1st(); }, "" },
        { "clear then add", "abc",
            [](STCollection &c) {
                c.Clear();
                c.Add("q");
            },
            "q" },
    };
    for (const Case &c : cases) {
        STCollection list = of(c.start);
        c.edit(list);
        EXPECT_EQ(rows(list), c.after) << c.name;
        EXPECT_EQ(list.Count(), c.after.size()) << c.name;
    }
}

// A negative index an edit reaches is an out-of-range error, and the list is as it was.
TEST(STCollection, ANegativeIndexFailsAndLeavesTheRows)
{
    const std::pair<const char *, std::function<void(STCollection &)>> cases[] = {
        { "remove", [](STCollection &c) { c.Remove(-1, 2); } },
        { "insert rows", [](STCollection &c) { c.Insert({ "x" }, -1); } },
        { "insert nothing", [](STCollection &c) { c.Insert({}, -1); } },
        { "replace", [](STCollection &c) { c.Replace(-1, "z"); } },
        { "exchange", [](STCollection &c) { c.ExhangeTwo(-1, 0); } },
    };
    for (const auto &[name, edit] : cases) {
        STCollection list = of("abcd");
        EXPECT_THROW(edit(list), std::out_of_range) << name;
        EXPECT_EQ(rows(list), "abcd") << name;
        EXPECT_EQ(list.Count(), 4) << name;
    }
}
