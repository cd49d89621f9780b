/*
 * Checks the catalogue of layer parameters, the fixed-capacity string list and the favourites file
 * that joins them. LoadKLYRLabels fills global name and range arrays once, and the favourite texts
 * take their names from those arrays, so it has to run first. ReadWriteLayF moves a ColStrClass
 * list between memory and the file whose place FavouritesPath derives from
 * MacModule::app_pref_path. The catalogue and that path are shared by all tests in the process, so
 * a test that alters them puts them back.
 */
#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <gtest/gtest.h>

#include "app/Diagnostics.h"
#include "app/MacModule.h"
#include "params/ColStrClass.h"
#include "params/GEN_StrLayer_Module.h"

using namespace GEN_StrLayer_Module;

namespace {

void resetCatalogue()
{
    LR_Label.fill(QString());
    LR_Min.fill(0);
    LR_Max.fill(0);
    // The flag has to be cleared along with the arrays. While it is set, LoadKLYRLabels returns
    // without filling anything, and the catalogue would stay blank.
    LoadKLAYLabels_OK = false;
}

}  // namespace

TEST(LayerCatalogue, EmptyUntilFilledThenFixed)
{
    resetCatalogue();
    EXPECT_TRUE(std::all_of(LR_Label.begin(), LR_Label.end(), [](const QString &s) { return s.isEmpty(); }));
    EXPECT_TRUE(std::all_of(LR_Max.begin(), LR_Max.end(), [](qint64 v) { return v == 0; }));

    LoadKLYRLabels();
    EXPECT_TRUE(LoadKLAYLabels_OK);
    // Numbers run from 0 to 500, but only 170 of them have a name. The others keep an empty name
    // and a range of 0 to 0, like 77 and 144 below.
    EXPECT_EQ(std::count_if(LR_Label.begin(), LR_Label.end(), [](const QString &s) { return !s.isEmpty(); }), 170);

    struct Case { int n; const char *name; qint64 min; qint64 max; };
    const Case cases[] = {
        {0, "Key Map 1", 0, 999},          {2, "XPose", -128, 127},             {9, "Alt Control", 0, 998},
        {27, "Til Dec", 0, 1},             {40, "AMP Env Rel 2 %", 0, 100},      {41, "AMP Env Mode", 0, 1},
        {57, "Env 2 Rel 3 %", -100, 100},  {75, "Env 3 Loop X", 0, 31},          {76, "Level", -96, 24},
        {77, "", 0, 0},                    {96, "LFO 1 Min Rate", -4, 184},      {97, "LFO 1 Max Rate", 0, 184},
        {116, "Fun. 1 Input b", 0, 998},   {123, "Fun. 4 Function", 0, 70},
        {125, "Env Cnt  Decay Adjust", -43, 43}, {126, "Env Cnt  Release Adjust", -43, 43},
        {128, "Env Cnt Attack KeyTkr", -43, 43}, {131, "Env Cnt Impact KeyTrk", -100, 100},
        {143, "Env Cnt Impact Depth", -120, 120}, {144, "", 0, 0},               {228, "Pitch Hz", -100, 100},
        {277, "Insert Chain", 0, 2560},    {283, "Aux 2 Mod", 0, 1000},          {293, "Aux 2 Pre/Post", 0, 1},
        {300, "Alg ID#", 1, 2560},         {301, "Alg Alt Input", 0, 32},        {323, "Out Gain", -96, 48},
        {324, "", 0, 0},                   {326, "Out Pan", -64, 64},            {327, "", 0, 0},
        {500, "", 0, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.n);
        EXPECT_EQ(LR_Label[c.n], QString::fromLatin1(c.name));
        EXPECT_EQ(LR_Min[c.n], c.min);
        EXPECT_EQ(LR_Max[c.n], c.max);
    }

    // A second fill changes nothing, not even what a reader wrote meanwhile.
    LR_Label[77] = QStringLiteral("kept");
    LoadKLYRLabels();
    EXPECT_EQ(LR_Label[77], QStringLiteral("kept"));
    // Drops the "kept" name and fills the catalogue afresh, because later tests read the same
    // arrays.
    resetCatalogue();
    LoadKLYRLabels();
}

TEST(LayerCatalogue, NamesOutsideTheNumbersAreEmpty)
{
    LoadKLYRLabels();
    EXPECT_EQ(LayerParamName(326), QStringLiteral("Out Pan"));
    // -1 and 501 lie just outside the numbers 0 to 500, and the lookup has to answer them with an
    // empty name instead of indexing the array.
    EXPECT_TRUE(LayerParamName(-1).isEmpty());
    EXPECT_TRUE(LayerParamName(501).isEmpty());
}

TEST(LayerCatalogue, AltInputNoneIsTheTopStep)
{
    LoadKLYRLabels();
    // Parameter 301 has steps 0 to 32, but its top step stands for the value 127. Both directions
    // must agree: step 32 gives 127 and 127 gives step 32. Steps below the top equal their value,
    // and other parameters pass through unchanged, so step 32 of parameter 300 stays 32 and 127 of
    // parameter 2 stays 127.
    EXPECT_EQ(LayerValueOfStep(301, 32), 127);
    EXPECT_EQ(LayerValueOfStep(301, 31), 31);
    EXPECT_EQ(LayerStepOfValue(301, 127), 32);
    EXPECT_EQ(LayerStepOfValue(301, 0), 0);
    EXPECT_EQ(LayerValueOfStep(300, 32), 32);
    EXPECT_EQ(LayerStepOfValue(2, 127), 127);
}

TEST(ColStrClass, EditsKeepItemsPacked)
{
    struct Case { const char *op; qint64 k; QStringList after; };
    // Each case starts from a, b, c. Remove takes the first item, RemoveItem the one at k, and Up
    // and Down swap item k with its neighbour. An index outside the list, or a move past either
    // end, leaves everything as it was: Up at 0 and Down at 2 do nothing.
    const Case cases[] = {
        {"Remove", 0, {"b", "c"}},
        {"RemoveItem", 1, {"a", "c"}},
        {"RemoveItem", 2, {"a", "b"}},
        {"RemoveItem", 3, {"a", "b", "c"}},
        {"RemoveItem", -1, {"a", "b", "c"}},
        {"Up", 1, {"b", "a", "c"}},
        {"Up", 0, {"a", "b", "c"}},
        {"Up", 3, {"a", "b", "c"}},
        {"Down", 1, {"a", "c", "b"}},
        {"Down", 2, {"a", "b", "c"}},
        {"Down", -1, {"a", "b", "c"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(::testing::Message() << c.op << " " << c.k);
        ColStrClass list;
        for (const char *s : {"a", "b", "c"})
            list.Add(QString::fromLatin1(s));
        const QByteArray op(c.op);
        if (op == "Remove") list.Remove();
        if (op == "RemoveItem") list.RemoveItem(c.k);
        if (op == "Up") list.Up(c.k);
        if (op == "Down") list.Down(c.k);
        EXPECT_EQ(list.items(), c.after);
        EXPECT_EQ(list.Count, c.after.size());
        // After a removal the items behind it move forward, and the slot they free at the end must
        // be cleared. Otherwise the old last string would remain just past Count.
        EXPECT_TRUE(list.A[std::size_t(list.Count)].isEmpty());
    }
}

TEST(ColStrClass, SmallAndFullLists)
{
    ColStrClass list;
    // Removing from an empty list must leave Count at 0 and not take it below zero.
    list.Remove();
    list.RemoveItem(0);
    EXPECT_EQ(list.Count, 0);
    list.Add(QStringLiteral("only"));
    list.Up(0);
    list.Down(0);
    EXPECT_EQ(list.items(), QStringList{QStringLiteral("only")});

    // Counting starts at 1 because "only" already fills one place. The loop therefore ends with
    // exactly kCapacity items, which is 2001.
    for (qint64 i = 1; i < ColStrClass::kCapacity; ++i)
        ASSERT_TRUE(list.Add(QString::number(i)));
    EXPECT_EQ(list.Count, 2001);
    // A full list refuses the new item by returning false and keeps its contents, so callers have
    // to look at the result to notice the loss.
    EXPECT_FALSE(list.Add(QStringLiteral("overflow")));
    EXPECT_EQ(list.Count, 2001);
    // 2000 is the last valid index of a full list. Nothing stands behind it to move forward, so
    // the slot itself has to be emptied.
    list.RemoveItem(2000);
    EXPECT_EQ(list.Count, 2000);
    EXPECT_TRUE(list.A[2000].isEmpty());
}

// Gives each test a loaded catalogue, the default preferences folder and no favourites file.
// FavouritesPath is worked out anew on each call, so a test that changes app_pref_path must clear
// it before it ends, or TearDown would remove a file in the wrong folder.
class FavouritesFile : public ::testing::Test
{
protected:
    void SetUp() override
    {
        LoadKLYRLabels();
        // This must come before the removal on the next line, which would otherwise follow a path
        // left by an earlier test.
        MacModule::app_pref_path.clear();
        QFile::remove(FavouritesPath());
        Diagnostics::clear();
    }
    void TearDown() override { QFile::remove(FavouritesPath()); }

    // Replaces the file with the given bytes, unchanged. It returns void because ASSERT_TRUE can
    // only be used in such functions, and a failure there leaves this helper but not the calling
    // test.
    static void writeFile(const QByteArray &bytes)
    {
        // The folder may not exist yet on a fresh machine, and opening a file for writing does not
        // create it.
        QDir().mkpath(QFileInfo(FavouritesPath()).absolutePath());
        QFile f(FavouritesPath());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    static QByteArray readFile()
    {
        QFile f(FavouritesPath());
        // The marker text keeps a file that does not exist apart from an empty one, a difference
        // the empty-list test depends on.
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
    }
};

TEST_F(FavouritesFile, LivesInThePreferencesFolder)
{
    EXPECT_TRUE(FavouritesPath().endsWith(QStringLiteral("/hvyxlfav.ini")));
    MacModule::app_pref_path = QStringLiteral("/somewhere/prefs/");
    EXPECT_EQ(FavouritesPath(), QStringLiteral("/somewhere/prefs/hvyxlfav.ini"));
    MacModule::app_pref_path.clear();
}

TEST_F(FavouritesFile, NoFileGivesAnEmptyListAndClosingWritesAnEmptyFile)
{
    std::unique_ptr<ColStrClass> list;
    // Reading creates the list, even when there is no file, and reports success. The pointer goes
    // in null and comes out owning an empty list.
    ASSERT_TRUE(ReadWriteLayF(QStringLiteral("R"), list));
    ASSERT_TRUE(list);
    EXPECT_EQ(list->Count, 0);
    ASSERT_TRUE(ReadWriteLayF(QStringLiteral("W"), list));
    EXPECT_EQ(readFile(), QByteArray());
}

TEST_F(FavouritesFile, EntriesAreOneBytePerColumnAndOtherNumbersSurviveASave)
{
    std::unique_ptr<ColStrClass> list = std::make_unique<ColStrClass>();
    list->Add(FavouriteEntry({ 76, 218, 219, 2, 255 }));
    list->Add(FavouriteEntry({300, 301, 10, 13, 326}));
    list->Add(FavouriteEntry({0, 1, 2, 3, 4}));
    ASSERT_TRUE(ReadWriteLayF(QStringLiteral("W"), list));
    // One byte per column; the numbers a byte of a line cannot carry keep their decimal form.
    EXPECT_EQ(readFile(), QByteArray("\x4C\xDA\xDB\x02\xFF\n300 301 10 13 326\n\x00\x01\x02\x03\x04\n", 30));

    std::unique_ptr<ColStrClass> back;
    ASSERT_TRUE(ReadWriteLayF(QStringLiteral("R"), back));
    // Saving leaves the list in place, so it can still be compared with what was read back.
    EXPECT_EQ(back->items(), list->items());
    struct Case
    {
        int item;
        std::array<qint64, kColumns> columns;
    };
    const Case cases[]
        = { { 0, { 76, 218, 219, 2, 255 } }, { 1, { 300, 301, 10, 13, 326 } }, { 2, { 0, 1, 2, 3, 4 } } };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.item);
        std::array<qint64, kColumns> columns {};
        ASSERT_TRUE(FavouriteColumns(back->A[std::size_t(c.item)], columns));
        EXPECT_EQ(columns, c.columns);
    }
}

TEST_F(FavouritesFile, EveryLineThatIsNotEmptyIsAnEntryWrittenBackWhole)
{
    // Byte entries (one longer than five bytes, one shorter), blank lines between, a decimal
    // entry, and CR line ends.
    writeFile(QByteArray("\x02\x03\x04\x05\x07\n\n\r\nab\n\xDA\xDB\x4C\x54\x65tail\r76 218 219 220 221", 40));
    std::unique_ptr<ColStrClass> list;
    ASSERT_TRUE(ReadWriteLayF(QStringLiteral("R"), list));
    ASSERT_EQ(list->Count, 4);
    EXPECT_EQ(list->A[1], QStringLiteral("ab"));
    LoadKLYRLabels();
    // The longer entry shows and applies its first five bytes only.
    EXPECT_EQ(FavouriteText(list->A[0]),
        QStringLiteral("XPose | KeyTrack | Vel Track | Alt Method | Timbre Shift"));
    // The first five bytes DA DB 4C 54 65 are the numbers 218, 219, 76, 84 and 101. The "tail"
    // behind them is not shown but stays in the entry.
    EXPECT_EQ(FavouriteText(list->A[2]),
        QStringLiteral("Pitch Coarse | Pitch Fine | Level | Pan Table | LFO 2 Min Rate"));
    std::array<qint64, kColumns> columns {};
    ASSERT_TRUE(FavouriteColumns(list->A[2], columns));
    EXPECT_EQ(columns, (std::array<qint64, kColumns> { 218, 219, 76, 84, 101 }));
    // Two bytes cannot fill five columns, so the entry is refused here, yet it stays in the list
    // and is saved again.
    EXPECT_FALSE(FavouriteColumns(list->A[1], columns));

    // The next save drops the blank lines and writes every entry whole.
    ASSERT_TRUE(ReadWriteLayF(QStringLiteral("W"), list));
    EXPECT_EQ(readFile(),
        QByteArray("\x02\x03\x04\x05\x07\nab\n\xDA\xDB\x4C\x54\x65tail\n76 218 219 220 221\n", 38));
}

TEST_F(FavouritesFile, OtherModesDoNothing)
{
    writeFile("1 2 3 4 5\n");
    std::unique_ptr<ColStrClass> list;
    // An unknown mode counts as success but neither creates a list nor touches the file. The
    // lower-case "r" below shows that the mode is case-sensitive.
    EXPECT_TRUE(ReadWriteLayF(QStringLiteral("X"), list));
    EXPECT_FALSE(list);
    list = std::make_unique<ColStrClass>();
    EXPECT_TRUE(ReadWriteLayF(QStringLiteral("r"), list));
    EXPECT_EQ(readFile(), QByteArray("1 2 3 4 5\n"));
    EXPECT_EQ(list->Count, 0);
}

TEST_F(FavouritesFile, AFileThatCannotBeWrittenKeepsTheOldOne)
{
    writeFile("1 2 3 4 5\n");
    // The preferences "folder" is a plain file, so nothing can be created in it.
    const QString blocker = QFileInfo(FavouritesPath()).absolutePath() + QStringLiteral("/blocker");
    QFile b(blocker);
    ASSERT_TRUE(b.open(QIODevice::WriteOnly));
    b.close();
    MacModule::app_pref_path = blocker + QStringLiteral("/");
    auto list = std::make_unique<ColStrClass>();
    list->Add(FavouriteEntry({5, 6, 7, 8, 9}));
    EXPECT_FALSE(ReadWriteLayF(QStringLiteral("W"), list));
    // The path has to point at the default folder again before the file is read back, since
    // readFile asks FavouritesPath where to look.
    MacModule::app_pref_path.clear();
    QFile::remove(blocker);
    EXPECT_EQ(readFile(), QByteArray("1 2 3 4 5\n"));
    // A failed save must leave the list intact, so that the entries are not lost and the save can
    // be tried again.
    EXPECT_EQ(list->Count, 1);
}

// However long the file, the list keeps its first 2001 entries, and the close writes them back.
TEST_F(FavouritesFile, ListKeepsTheFirst2001Lines)
{
    QByteArray many;
    for (int i = 0; i < 2001; ++i)
        many += QByteArray::number(i % 500) + " 1 2 3 4\n";
    struct Case { const char *what; QByteArray rest; };
    const Case cases[] = {
        { "four lines more", QByteArray("7 7 7 7 7\n").repeated(4) },
        { "a file over 4 MiB", QByteArray(5 * 1024 * 1024, 'x') + '\n' },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        writeFile(many + c.rest);
        std::unique_ptr<ColStrClass> list;
        ASSERT_TRUE(ReadWriteLayF(QStringLiteral("R"), list));
        EXPECT_EQ(list->Count, 2001);
        EXPECT_EQ(list->A[0], QStringLiteral("0 1 2 3 4"));
        EXPECT_EQ(list->A[2000], QStringLiteral("0 1 2 3 4"));
        ASSERT_TRUE(ReadWriteLayF(QStringLiteral("W"), list));
        // The saved file equals the first 2001 lines alone, so whatever lay beyond them is gone
        // after one read and save.
        EXPECT_EQ(readFile(), many);
    }
}

TEST(FavouriteEntries, TextJoinsTheCatalogueNames)
{
    LoadKLYRLabels();
    struct Case { const char *entry; const char *text; };
    // An entry counts as decimal only if its numbers fit the catalogue. 501 is too large, so "1 2
    // 3 4 501" is read as the characters 1, space, 2, space, 3, which are the numbers 49, 32, 50,
    // 32 and 51. The number 77 is valid but has no name, which leaves a gap between two
    // separators.
    const Case cases[] = {
        { "76 218 219 2 300", "Level | Pitch Coarse | Pitch Fine | XPose | Alg ID#" },
        { "76 77 77 2 300", "Level |  |  | XPose | Alg ID#" },
        // Any other entry is read a byte per column; one shorter than five bytes names the bytes
        // it has and leaves the missing ones' names empty.
        { "garbage",
            "LFO 2 Rate Control | LFO 1 Max Rate | Fun. 3 Input a | LFO 1 Rate Control | LFO 1 Max Rate" },
        { "1 2 3 4 501",
            "Env 2 Rel 2 Tm | AMP Env Rel 1 Tm | Env 2 Rel 3 Tm | AMP Env Rel 1 Tm | Env 2 Att 1 %" },
        { "ab", "LFO 1 Max Rate | LFO 1 Rate Control |  |  | " },
        { "L", "Level |  |  |  | " },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.entry);
        EXPECT_EQ(FavouriteText(QString::fromLatin1(c.entry)), QString::fromLatin1(c.text));
    }
}
