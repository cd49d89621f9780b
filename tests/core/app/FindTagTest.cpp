#include <gtest/gtest.h>

#include <QByteArray>
#include <cstring>
#include <memory>
#include <vector>

#include "app/FindTag.h"

// The tag search frames every record of the data files: it must answer where QByteArray::indexOf
// does, wherever the tag or a part of it stands.
TEST(FindTag, FindsWhatIndexOfFinds)
{
    struct Case { QByteArray text; QByteArray tag; qsizetype from; };
    const QByteArray binary = QByteArray("\0<Prog*Dat*\0<Prog*Dat*0001", 26);
    const Case cases[] = {
        {"Prog*Dat*>0001abc<Prog*Dat*0001", "<Prog*Dat*", 14},
        {"Prog*Dat*>0001abc<Prog*Dat*0001", "Prog*Dat*", 0},
        {"Prog*Dat*>0001abc<Prog*Dat*0001", "Prog*Dat*", 1},
        {"Prog*Dat*>0001abc<Prog*Dat*0001", "Prog*Dat*", 28},
        {"Prog*Dat*>0001abc<Prog*Dat*0001", "<Prog*Dat*", 40},
        {"Prog*Dat*>0001abc<Prog*Dat*0001", "<Prog*Dat*", -10},
        {"Prog*Dat*>0001abc<Prog*Dat*0001", "", 5},
        {"Prog*Dat*>0001abc<Prog*Dat*0001", "", 31},
        {"Prog*Dat*>0001abc<Prog*Dat*0001", "", 32},
        {"<<<Prog*Dat<Prog*Dat*", "<Prog*Dat*", 0},
        {"**Prog*Da*Prog*Dat*", "Prog*Dat*", 0},
        {"abc<Prog*Da", "<Prog*Dat*", 0},
        {"<Prog*Dat*", "<Prog*Dat*", 0},
        {"xx<Prog*Dat*", "<Prog*Dat*", 2},
        {"xx<Prog*Dat*", "<Prog*Dat*", 3},
        {"ABCDEFG", "DEF", 0},
        {"ABCDEFG", "G", 6},
        {binary, "<Prog*Dat*", 0},
        {binary, "<Prog*Dat*", 2},
        {binary, QByteArray("\0<", 2), 1},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.text.toHex(' ').constData() << " / " << c.tag.constData() << " from "
                                        << c.from);
        EXPECT_EQ(FindTag(c.text, c.tag, c.from), c.text.indexOf(c.tag, c.from));
    }
}

// A long text is searched many bytes at a time: wherever the tag stands, across those blocks and at
// the text's very end, the answer is indexOf's, no byte past the text is read (the text is an array
// of exactly its size), and every place of the pivot's byte up to the tag's own is seen, in order.
TEST(FindTag, FindsATagAnywhereInALongTextSeeingEveryPivotOnTheWay)
{
    const QByteArray tag = "Prog*Dat*";
    const qsizetype pivot = TagPivot(tag);
    const QByteArray filler = "P*og*Dat<Prog*Da";  // the pivot's byte, and near misses, everywhere
    for (qsizetype size : { 40, 64, 65, 97, 130 }) {
        for (qsizetype at = -1; at <= size - tag.size(); ++at) {
            const std::unique_ptr<char[]> bytes(new char[size_t(size)]);
            for (qsizetype i = 0; i < size; ++i)
                bytes[i] = filler[i % filler.size()];
            if (at >= 0)
                std::memcpy(bytes.get() + at, tag.constData(), size_t(tag.size()));
            const QByteArrayView text(bytes.get(), size);
            for (qsizetype from : { qsizetype(0), qsizetype(3) }) {
                SCOPED_TRACE(testing::Message() << "size " << size << ", tag at " << at << ", from " << from);
                const qsizetype expected = text.indexOf(tag, from);
                std::vector<qsizetype> seen;
                EXPECT_EQ(FindTagByPivotSeeing(text, tag, pivot, from, [&](qsizetype h) { seen.push_back(h); }),
                    expected);
                std::vector<qsizetype> pivots;
                const qsizetype lastPivot = expected >= 0 ? expected + pivot : size - tag.size() + pivot;
                for (qsizetype i = from + pivot; i <= lastPivot; ++i)
                    if (text[i] == tag[pivot])
                        pivots.push_back(i);
                EXPECT_EQ(seen, pivots);
            }
        }
    }
}
