// The data window's loader against whole-instrument files users kept: what it takes, the editor's
// own whole-file writer gives back, and every record it leaves out is named.
#include <gtest/gtest.h>

#include "FilesFixture.h"
#include "TestData.h"
#include "files/FileKinds.h"
#include "files/Loader_Functions.h"
#include "files/Vyx_File_Module.h"
#include "protocol/ObjectKinds.h"

namespace {

using namespace ObjectKinds;

// The order here is also the order in which written() joins the sections, and roundTrip() compares
// just these kinds.
constexpr int kLoaded[] = { kProgram, kSetup, kFXChain, kAlgorithm };

// Each test first checks what the loader took into a set, then hands that set to roundTrip(),
// which checks that the writer loses none of it.
class WholeFileRoundTrip : public FilesFixture
{
protected:
    // The four sections of a set as "Save Vyx All Data" writes them.
    static QByteArray written(VyxClass &set)
    {
        QByteArray text;
        for (int kind : kLoaded)
            text += Vyx_File_Module::S_Format_Section(set, kind, true);
        return text;
    }
    // Loads the file, writes what was taken, loads that again: the same objects, nothing left out.
    static void roundTrip(VyxClass &set, VyxClass &factory)
    {
        // A fresh set, so whatever it holds after the load came from the written text and not from
        // the set under test.
        VyxClass again;
        const auto report = Loader_Functions::Load_ALL_User(again, &factory, written(set));
        // This holds for sets from damaged files too: a record the first load left out is not in
        // the set, so it never reaches the written text.
        EXPECT_EQ(report.skipped, QStringList());
        for (int kind : kLoaded) {
            const FileKinds::Row &row = *FileKinds::Find(kind);
            // Runs over empty IDs as well, so an object that turns up in only one of the two sets
            // is caught. IDs start at 1 and include lastId.
            for (int id = 1; id <= row.lastId; ++id)
                if (FileKinds::Record(set, row, id) != FileKinds::Record(again, row, id))
                    ADD_FAILURE() << row.plural << " " << id << " reads back changed";
        }
    }
    // GoogleTest builds the fixture anew for each test, so an algorithm put in here by one test
    // does not reach the next.
    VyxClass factory;
};

TEST_F(WholeFileRoundTrip, KeptFilesReadBackEqualFromWhatTheEditorWrites)
{
    struct Case
    {
        const char *file;
        // The complete report in its order, as the lists are compared whole: an extra, missing or
        // moved message fails the case.
        QStringList skipped;
    };
    // Messages about whole sections come before those about single records. The layer figures fit
    // 318 bytes a layer: one layer ends at 567, and 567 + 31 * 318 = 10425 for 32 layers. So
    // images of 466 and 1098 bytes both end too early.
    const Case cases[] = {
        { "whole/three-setups.hvy", {} },
        // Chains and programs whose images hold other sections' tags or are cut inside the layers
        // or zones their counts give, records twice, records whose closer names another ID: all
        // named, and none of them taken.
        { "whole/chains-damaged-differs-a.hvy",
            { "programs record 1024 is damaged: its program of 1098 bytes is cut short of the 32 layers its "
              "count gives, which end at byte 10425.",
                "programs record 1025 is damaged: its program of 466 bytes is cut short of the 1 layer its "
                "count gives, which ends at byte 567.",
                "A record of the setups at byte 1 has no ID.",
                "FX chains record 1 is damaged: it holds no readable FX chain.",
                "FX chains record 2 is damaged: it holds no readable FX chain.",
                "FX chains record 4000 is not closed.", "FX chains record 1 stands twice; the first is kept.",
                "FX chains record 2 stands twice; the first is kept.",
                "FX chains record 4000 at byte 3395 ends with the closing tag of record 4001.",
                "algorithms record 2 is damaged: its algorithm has 2362 bytes, not 24.",
                "algorithms record 3 is not closed." } },
        { "whole/records-damaged-differs-b.hvy",
            { "The section of the algorithms is not closed; none of them was read.",
                "setups record 1024 is damaged: its setup of 2801 bytes is cut short of the 2 zones its "
                "count "
                "gives, which end at byte 2889.",
                "A record of the setups at byte 2850 has no ID." } },
        { "whole/records-damaged-skipped-a.hvy",
            { "The section of the setups is not closed; none of them was read.",
                "programs record 1025 is damaged: it holds the section tag \"<Set**Bank\".",
                "FX chains record 4000 is damaged: it holds no readable FX chain." } },
        { "whole/records-damaged-skipped-b.hvy",
            { "The section of the setups is not closed; none of them was read.",
                "programs record 1025 is damaged: it holds the section tag \"<Set**Bank\".",
                "FX chains record 4000 is damaged: it holds no readable FX chain." } },
        { "whole/fx-chain-1-twice.hvy",
            { "The section of the setups is not closed; none of them was read.",
                "The section of the FX chains is not closed; none of them was read.",
                "programs record 1024 is damaged: its program of 1098 bytes is cut short of the 32 layers "
                "its "
                "count gives, which end at byte 10425.",
                "programs record 1025 is damaged: its program of 466 bytes is cut short of the 1 layer its "
                "count gives, which ends at byte 567." } },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.file);
        const QByteArray text = TestData(QLatin1String(c.file));
        // Stops the test on a text too short to be a real file; an empty set would pass
        // roundTrip() without proving anything.
        ASSERT_GT(text.size(), Loader_Functions::kSmallestFile);
        VyxClass set;
        const QStringList skipped = Loader_Functions::Load_ALL_User(set, &factory, text).skipped;
        EXPECT_EQ(skipped, c.skipped) << skipped.join(QLatin1Char(10)).toStdString();
        roundTrip(set, factory);
    }
}

TEST_F(WholeFileRoundTrip, ADamagedIdInAnOpenerCostsOnlyThatRecord)
{
    // The intact file gives the reference objects for the setups that must survive in the damaged
    // one.
    VyxClass intact, damaged;
    Loader_Functions::Load_ALL_User(intact, &factory, TestData(QStringLiteral("whole/three-setups.hvy")));
    // Setup 1024's opener says 1026; its closer still says 1024.
    const auto report = Loader_Functions::Load_ALL_User(
        damaged, &factory, TestData(QStringLiteral("whole/setup-1024-opener-says-1026.hvy")));
    // The exact list also shows that the false 1026 did not claim the ID: otherwise the real setup
    // 1026 would be reported as standing twice.
    EXPECT_EQ(report.skipped,
        (QStringList { "setups record 1026 at byte 1 ends with the closing tag of record 1024." }));
    // The record is not filed under its closer's ID either; opener and closer have to agree.
    EXPECT_TRUE(damaged.Setup(1024).DATA.isEmpty());
    for (int id : { 1025, 1026 }) {
        EXPECT_FALSE(intact.Setup(id).DATA.isEmpty()) << id;
        EXPECT_EQ(damaged.Setup(id).DATA, intact.Setup(id).DATA) << id;
    }
    // Setups 1025 and 1026 and no others, so the rejected record was not stored under some other
    // ID.
    EXPECT_EQ(Loader_Functions::Display_NofO(damaged, kSetup), 2);
    roundTrip(damaged, factory);
}

TEST_F(WholeFileRoundTrip, EachIdIsTakenOnceAndFlaggedByItsOwnBytes)
{
    const QByteArray text = TestData(QStringLiteral("whole/algorithm-2-twice-factory-then-user.hvy"));
    // The section's two records of algorithm 2: the first equal to the factory algorithm, the
    // second the user's own.
    const QByteArray opener = "Alg**Data>0002";
    // The image follows the opener's 14 bytes directly, so an opener found at p has its image at p
    // + 14. The second search starts there and so finds the next record.
    const qsizetype first = text.indexOf(opener) + opener.size();
    const qsizetype second = text.indexOf(opener, first) + opener.size();
    const QByteArray factoryAlg = text.mid(first, ObjAlgClass::kImageSize);
    const QByteArray userAlg = text.mid(second, ObjAlgClass::kImageSize);
    // With equal images, neither the choice of the first record nor the change of the flag could
    // be seen.
    ASSERT_NE(factoryAlg, userAlg);
    // Must come before the load, which sets the ROM flag by comparing with this set.
    factory.Alg(2).CopyFrom(factoryAlg);

    VyxClass set;
    const auto report = Loader_Functions::Load_ALL_User(set, &factory, text);
    // Looks for this one message only; the file may give others.
    EXPECT_TRUE(
        report.skipped.contains(QStringLiteral("algorithms record 2 stands twice; the first is kept.")))
        << report.skipped.join('\n').toStdString();
    EXPECT_EQ(set.Alg(2).DATA, factoryAlg);
    EXPECT_TRUE(set.Alg(2).ROM);
    // Flagged factory exactly when equal: the same set loading the user's algorithm at 2 drops
    // the flag again.
    QByteArray user = text;
    // Both images have the same length, so the records around stay where they are. Both records of
    // algorithm 2 now hold the user's bytes, and keeping the first yields those.
    user.replace(first, ObjAlgClass::kImageSize, userAlg);
    // Loads into the same set on purpose: algorithm 2 is still flagged there from the first load,
    // and a new set could not show the flag being cleared.
    Loader_Functions::Load_ALL_User(set, &factory, user);
    EXPECT_EQ(set.Alg(2).DATA, userAlg);
    EXPECT_FALSE(set.Alg(2).ROM);
    EXPECT_TRUE(
        Loader_Functions::UserObjects(set, kAlgorithm).contains(qMakePair(2, QStringLiteral("Alg 0002"))));
    roundTrip(set, factory);
}

TEST_F(WholeFileRoundTrip, TheWholeFileLeavesOutAnObjectHoldingASectionTagAndSaysSo)
{
    // The tag stands right after the 20 name bytes, inside the program's data, where a reader
    // looking for sections could take it for the start of the FX chains.
    store().Program(1030).CopyFrom(
        QByteArray("Tagged").leftJustified(20, ' ') + "FX***Bank>" + QByteArray(600, '\x01'));
    // The same filler without the tag, so the refusal of 1030 can only come from the tag.
    store().Program(1031).CopyFrom(QByteArray("Plain").leftJustified(20, ' ') + QByteArray(600, '\x01'));
    const QByteArray text = Vyx_File_Module::Save_ALL_Vyx(QStringLiteral("SSS"));
    ASSERT_EQ(ui.messages.size(), 1);
    EXPECT_EQ(ui.messages[0],
        QStringLiteral("These programs could not be written, as they would not read back: 1030."));
    VyxClass set;
    // An empty report means the writer left program 1030 out itself; the loader had nothing to
    // reject.
    EXPECT_EQ(Loader_Functions::Load_ALL_User(set, &factory, text).skipped, QStringList());
    EXPECT_TRUE(set.Program(1030).DATA.isEmpty());
    EXPECT_EQ(set.Program(1031).DATA, store().Program(1031).DATA);
}

}  // namespace
