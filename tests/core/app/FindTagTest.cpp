#include <gtest/gtest.h>

#include <QByteArray>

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
