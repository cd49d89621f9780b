#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "EmptyLibraryTest.h"
#include "app/MacModule.h"
#include "app/ViewRegistry.h"
#include "librarian/Lib_Prg_Module.h"

namespace {

using namespace Lib_Prg_Module;

// A program image of the size with its name in bytes 0-19 and its main category in byte 30.
ObjProgramClass program(const QByteArray &name, int category, int size = 120, char fill = '\x11')
{
    ObjProgramClass p;
    QByteArray image = name.leftJustified(20, '\0') + QByteArray(size - 20, fill);
    if (size > 30)
        image[30] = char(category);
    p.CopyFrom(image);
    return p;
}

QByteArray record(qint64 index, const QByteArray &payload)
{
    const QByteArray n = QByteArray::number(index).rightJustified(5, '0');
    return "<VyxPr_Lib" + n + payload + "VyxPr_Lib>" + n;
}

QList<QByteArray> names(int category)
{
    QList<QByteArray> out;
    for (int k = 0; k < LIB_PRG_SIZE[size_t(category)]; ++k)
        out.append(LIB_PRG[size_t(category)][size_t(k)].Name());
    return out;
}

class LibPrgModule : public EmptyLibraryTest
{
};

TEST_F(LibPrgModule, WritesRecordsCategoryAfterCategoryAndReadsThemBackByteForByte)
{
    const ObjProgramClass a = program("A", 0), b = program("B", 0), c = program("C", 3, 200);
    AddPresetToLibLg(a, 0);
    AddPresetToLibLg(b, 0);
    AddPresetToLibLg(c, 3);
    const QByteArray text = F_Collect_Library_Program();
    EXPECT_EQ(text, record(0, a.DATA) + record(1, b.DATA) + record(2, c.DATA));
    EXPECT_EQ(record(2, c.DATA).size(), c.DATA.size() + 30);
    EXPECT_TRUE(text.startsWith("<VyxPr_Lib00000A"));

    Reset();
    EXPECT_EQ(F_Collect_Library_Program(), QByteArray());  // an empty library is an empty text
    ASSERT_TRUE(F_Load_Library_Program(text));
    EXPECT_TRUE(LIB_PRG_On);
    EXPECT_EQ(names(0), (QList<QByteArray> { "A", "B" }));
    EXPECT_EQ(names(3), (QList<QByteArray> { "C" }));
    EXPECT_EQ(F_Collect_Library_Program(), text);

    // Reading the same text again adds every program again.
    ASSERT_TRUE(F_Load_Library_Program(text));
    EXPECT_EQ(names(0), (QList<QByteArray> { "A", "B", "A", "B" }));
}

TEST_F(LibPrgModule, ReaderTakesRecordsByIndexAndTheCategoryTheirImageCarries)
{
    struct Case
    {
        const char *what;
        QByteArray text;
        bool result;
        QList<QByteArray> cat0, cat5;
        QStringList problems;
    };
    const QByteArray a = program("A", 0).DATA, b = program("B", 0).DATA, five = program("Five", 5).DATA;
    const QByteArray digitName = program("123 Strings", 0).DATA;
    const Case cases[] = {
        { "99 bytes are no library", QByteArray(99, 'x'), false, {}, {},
            { "it is too short to be a program library" } },
        { "100 bytes without records", QByteArray(100, 'x'), true, {}, {}, {} },
        { "records in any order", record(1, b) + "junk" + record(0, a), true, { "A", "B" }, {}, {} },
        { "byte 30 decides", record(0, five) + record(1, a), true, { "A" }, { "Five" }, {} },
        { "a name of digits", record(0, digitName), true, { "123 Strings" }, {}, {} },
        // A library is taken whole or not at all: each fault is named, nothing is taken.
        { "a gap", record(0, a) + record(1, b) + record(3, five), false, {}, {},
            { "record 00002 is missing" } },
        // Any payload that reaches the category byte is a program; a shorter one is named.
        { "payloads of 31 and 99 bytes",
            record(0, program("Least", 0, 31).DATA) + record(1, program("Most", 5, 99).DATA), true,
            { "Least" }, { "Most" }, {} },
        { "a payload of 30 bytes", record(0, QByteArray(30, 'x')) + record(1, a), false, {}, {},
            { "record 00000 holds 30 bytes, too few for a program" } },
        // A record left out is named once, and not again as missing.
        { "a record without its closing tag", "<VyxPr_Lib00000" + a + record(1, b), false, {}, {},
            { "record 00000 at byte 1 is not closed" } },
        { "indexes that differ", "<VyxPr_Lib00000" + a + "VyxPr_Lib>00007" + record(1, b), false, {}, {},
            { "record 00000 at byte 1 ends with the closing tag of record 00007" } },
        { "an index twice", record(0, a) + record(0, b), false, {}, {}, { "record 00000 stands twice" } },
        { "an opener without digits", record(0, a) + "<VyxPr_Lib0001x", false, {}, {},
            { "a record at byte 151 has no index" } },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        Reset();
        QStringList problems;
        EXPECT_EQ(F_Load_Library_Program(c.text, &problems), c.result);
        EXPECT_EQ(LIB_PRG_On, c.result);
        EXPECT_EQ(names(0), c.cat0);
        EXPECT_EQ(names(5), c.cat5);
        EXPECT_EQ(problems, c.problems);
    }
}

TEST_F(LibPrgModule, CategoriesAboveTwentyAreFiledUnderZeroWithTheirBytes)
{
    const QByteArray odd = program("Odd", 23).DATA, far = program("Far", 200).DATA;
    ASSERT_TRUE(F_Load_Library_Program(record(0, odd) + record(1, far)));
    EXPECT_EQ(names(0), (QList<QByteArray> { "Odd", "Far" }));
    EXPECT_EQ(LIB_PRG[0][0].DATA, odd);
    EXPECT_EQ(LIB_PRG[0][1].CatM(), 200);
}

TEST_F(LibPrgModule, AFullLibraryReadsBackWholeAndTakesNoMore)
{
    // As many programs as one file's five-digit indexes 00000-32000 can number.
    for (int k = 0; k < kLibraryEntries; ++k)
        ASSERT_TRUE(Append(k % kShownRows, program(QByteArray::number(k), 0, 100)));
    const QByteArray text = F_Collect_Library_Program();
    EXPECT_TRUE(text.endsWith("VyxPr_Lib>32000"));
    QString why;
    EXPECT_FALSE(Append(3, program("One more", 0), &why));
    EXPECT_EQ(why, QStringLiteral("the library already holds 32001 programs"));
    Reset();
    QStringList problems;
    ASSERT_TRUE(F_Load_Library_Program(text, &problems));
    EXPECT_TRUE(problems.isEmpty());
    EXPECT_EQ(Entries(), kLibraryEntries);
    EXPECT_EQ(F_Collect_Library_Program(), text);
    // Read again on top, it would not fit: refused whole.
    EXPECT_FALSE(F_Load_Library_Program(text, &problems));
    EXPECT_EQ(problems, (QStringList { "the library would hold more than 32001 programs" }));
    EXPECT_EQ(Entries(), kLibraryEntries);
}

TEST_F(LibPrgModule, EarlierFormIsReadWhollyAsSuch)
{
    const ObjProgramClass old = program("Old", 4, 300);
    const auto oldRecord = [](qint64 i, const QByteArray &payload) {
        const QByteArray n = QByteArray::number(i).rightJustified(5, '0');
        return "<VyxPrgLib" + n + payload + "VyxPrgLib>" + n;
    };
    // Current-form records beside earlier ones are read with them: left unread, they would be
    // gone from the file at the next save. A damaged earlier one still refuses the text.
    const QByteArray text = oldRecord(0, old.Format_PRG(1)) + record(1, program("New", 4).DATA)
        + oldRecord(1, QByteArray(120, 'z'));
    QStringList problems;
    EXPECT_FALSE(F_Load_Library_Program(text, &problems));
    EXPECT_EQ(problems, (QStringList { "record 00001 holds no program" }));
    EXPECT_EQ(Entries(), 0);
    ASSERT_TRUE(F_Load_Library_Program(oldRecord(0, old.Format_PRG(1)) + record(1, program("New", 4).DATA)));
    ASSERT_EQ(names(4), (QList<QByteArray> { "Old", "New" }));
    EXPECT_EQ(LIB_PRG[4][0].DATA, old.DATA);
}

TEST_F(LibPrgModule, AddersKeepTheirOwnTests)
{
    ObjProgramClass p = program("Pad", 2);
    EXPECT_FALSE(Already_In_Lib(p, 2));

    Libra_Program_AddItem(p, 5);
    EXPECT_TRUE(LIB_PRG_On);
    ASSERT_EQ(LIB_PRG_SIZE[5], 1);
    EXPECT_EQ(LIB_PRG[5][0].CatM(), 5);  // the copy takes the category
    EXPECT_EQ(p.CatM(), 2);  // the program copied from keeps its own

    ObjProgramClass same = LIB_PRG[5][0];
    Libra_Program_AddItem(same, 5);  // already there
    EXPECT_EQ(LIB_PRG_SIZE[5], 1);
    EXPECT_TRUE(Already_In_Lib(same, 5));
    EXPECT_FALSE(Already_In_Lib(same, 6));  // another category
    ObjProgramClass changed = same;
    changed.DATA[50] = '\x22';
    EXPECT_FALSE(Already_In_Lib(changed, 5));  // same name, other bytes

    // Under 100 bytes the librarian's add refuses and leaves the in-use flag alone.
    Reset();
    Libra_Program_AddItem(program("Short", 1, 99), 1);
    EXPECT_EQ(LIB_PRG_SIZE[1], 0);
    EXPECT_FALSE(LIB_PRG_On);

    // The transfer windows' add takes the same program twice; the librarian's once.
    Add_Program_To_Lib(p, 7);
    Add_Program_To_Lib(p, 7);
    EXPECT_EQ(LIB_PRG_SIZE[7], 2);
    Add_Program_To_Lib(ObjProgramClass(), 7);
    EXPECT_EQ(LIB_PRG_SIZE[7], 2);

    // A cleared category starts again at its first position.
    LIB_PRG_SIZE[7] = 0;
    AddPresetToLibLg(program("Again", 0), 7);
    EXPECT_EQ(names(7), (QList<QByteArray> { "Again" }));
    EXPECT_FALSE(is_ROM(1));
}

TEST_F(LibPrgModule, WindowHearsOfChangesOnlyWhileOpen)
{
    struct Window : LibraryView
    {
        ~Window() override { ViewRegistry::Withdraw<LibraryView>(*this); }
        void RefreshAll() override { ++all; }
        void RefreshCategory(int c) override { categories.append(c); }
        QList<int> categories;
        int all = 0;
    } window;
    ViewRegistry::Register<LibraryView>(window);
    QList<int> &categories = window.categories;
    int &all = window.all;
    Libra_Program_AddItem(program("X", 0), 3);
    F_Load_Library_Program(record(0, program("Y", 0).DATA));
    EXPECT_TRUE(categories.isEmpty());
    EXPECT_EQ(all, 0);
    Win_Lib = 1;
    Libra_Program_AddItem(program("Z", 0), 4);
    AddPresetToLibLg(program("W", 0), 4);
    F_Load_Library_Program(record(0, program("Y", 0).DATA));
    EXPECT_EQ(categories, (QList<int> { 4 }));
    EXPECT_EQ(all, 1);
}

TEST_F(LibPrgModule, PreferencesLibraryIsMarkedLoadedOnlyWhenNothingCanBeLost)
{
    struct Case
    {
        const char *what;
        bool exists;
        QByteArray text;
        bool loaded;
        int entries;
    };
    const QByteArray one = record(0, program("Kept", 0).DATA);
    const Case cases[] = {
        { "no file", false, {}, true, 1 },
        { "an empty file", true, {}, true, 1 },
        { "a library", true, one, true, 2 },
        // Moved aside, a damaged file cannot be overwritten; the session's library is saved anew.
        { "a short damaged file", true, "<VyxPr_Lib", true, 1 },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        Reset();
        QFile::remove(PreferencesLibraryPath());
        if (c.exists) {
            QFile f(PreferencesLibraryPath());
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(c.text);
        }
        Add_Program_To_Lib(program("New", 0), 0);
        EXPECT_EQ(LIB_PRG_Loaded, c.loaded);
        EXPECT_TRUE(LIB_PRG_On);
        EXPECT_EQ(LIB_PRG_SIZE[0], c.entries);
        EXPECT_EQ(LIB_PRG[0][size_t(c.entries - 1)].Name(), "New");
    }
    QFile::remove(PreferencesLibraryPath());
}

}  // namespace
