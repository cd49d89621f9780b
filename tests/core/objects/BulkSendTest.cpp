#include <QSignalSpy>
#include <QTimer>
#include <gtest/gtest.h>

#include "RecordingProgressView.h"
#include "app/Notify.h"
#include "core/model/ObjProgramTestImages.h"
#include "core/model/ObjSetupTestImages.h"
#include "core/protocol/ObjectTransferFixture.h"
#include "model/ObjSetupClass.h"
#include "model/ObjSongClass.h"
#include "objects/LoadedSetSend.h"
#include "objects/Write_Module.h"

namespace {

// Bulk sends from a loaded store to the simulated instrument; the saves it acknowledged are
// recorded in the order they came, "kind:ID".
class BulkSend : public ObjectTransferFixture
{
protected:
    void SetUp() override
    {
        ObjectTransferFixture::SetUp();
        sim->addHandler([this](const QByteArray &m, SimInstrument &) {
            if (m.size() > 11 && uchar(m[4]) == 0x5A && uchar(m[5]) == 0x21)
                saves << QStringLiteral("%1:%2")
                             .arg(uchar(m[8]) * 128 + uchar(m[7]))
                             .arg(uchar(m[10]) * 128 + uchar(m[9]));
            return false;
        });
    }
    void TearDown() override
    {
        Write_Module::SpoolBuilding = false;
        ObjectTransferFixture::TearDown();
    }

    // A program of the given layers that uses no FX chain and no algorithm until told to.
    void program(int id, int layers, const QByteArray &name = "Prg")
    {
        source.Program(id).CopyFrom(ObjProgramTestImages::unlinked(layers, name));
    }
    void named(ObjImage &image, const QByteArray &name, int size = 60)
    {
        image.CopyFrom(name.leftJustified(20, '\0') + QByteArray(size, '\x05'));
    }
    QStringList takeSaves()
    {
        QStringList s = saves;
        saves.clear();
        return s;
    }

    VyxClass source;
    QStringList saves;
};

}  // namespace

TEST_F(BulkSend, EverythingGoesKindByKindAndAlgorithmsLast)
{
    source.Alg(1025).CopyFrom(QByteArray(ObjAlgClass::kImageSize, '\x02'));
    named(source.KeyMap(5120), "Map");
    named(source.Song(7), "Short", 80);  // 100 bytes: no song
    named(source.Song(8), "Long", 81);
    program(3, 1);
    named(source.Setup(2), "Split", 400);
    named(source.FXXChain(7000), "Last");
    named(source.FXpreset(4), "Preset");
    named(source.Setup(0), "Zero");
    named(source.Patt_Shift(9), "Shift");
    named(source.Sample(11), "Sample");

    Write_Module::Spool_ALL(source, true);
    EXPECT_EQ(takeSaves(),
        (QStringList { "155:2", "138:3", "156:7000", "133:5120", "158:11", "163:9", "112:8", "149:1025" }));
    EXPECT_EQ(store->KeyMap(5120).DATA, source.KeyMap(5120).DATA);
    EXPECT_EQ(store->Alg(1025).DATA, source.Alg(1025).DATA);
    EXPECT_TRUE(store->FXpreset(4).DATA.isEmpty());

    // Only changed: a second run finds everything in the editor's store.
    Write_Module::Spool_ALL(source, true);
    EXPECT_EQ(takeSaves(), QStringList());
    Write_Module::SpoolKeyMap_ALL(source, 1, 5120, false);
    EXPECT_EQ(takeSaves(), QStringList { "133:5120" });
}

TEST_F(BulkSend, AProgramTakesWhatItUsesAtEveryUseAndOnceWhenOnlyChangedGo)
{
    program(7, 3, "Uses");
    ObjProgramClass &p = source.Program(7);
    p.Change_Insert(12);
    p.Change_AUX1(12);
    p.Change_LayInsert(0, 12);
    p.Change_LayInsert(1, 12);
    p.Change_LayInsert(2, 3000);  // above 2560: it stays behind, though the store holds it
    p.Change_LayAlg(0, 900);
    p.Change_LayAlg(1, 1025);
    named(source.FXXChain(12), "Chain");
    named(source.FXXChain(3000), "Far");
    source.Alg(900).CopyFrom(QByteArray(ObjAlgClass::kImageSize, '\x01'));
    source.Alg(1025).CopyFrom(QByteArray(ObjAlgClass::kImageSize, '\x02'));

    RecordingProgressView bar;
    // Every object goes, changed or not, at every use: the chain the program uses four times goes
    // four times.
    Write_Module::SpoolProgram_ALL_obj(source, &bar, false);
    EXPECT_EQ(takeSaves(), (QStringList { "138:7", "156:12", "156:12", "156:12", "156:12", "149:1025" }));
    EXPECT_EQ(bar.maximum, 2048);
    EXPECT_EQ(bar.value, 2048);
    EXPECT_EQ(bar.closedAfter, 0);  // the pass over, its bar goes

    store->FXXChain(12).CopyFrom(QByteArray());
    store->Program(7).CopyFrom(QByteArray());
    store->Alg(1025).CopyFrom(QByteArray());
    Write_Module::SpoolProgram_ALL_obj(source, nullptr, true);
    EXPECT_EQ(takeSaves(), (QStringList { "138:7", "156:12", "149:1025" }));

    EXPECT_EQ(Write_Module::DisplayProgram_ALL_obj(source, nullptr),
        (QStringList { "PRG 0007 Uses", "FXC 0012 Chain", "FXC 0012 Chain", "FXC 0012 Chain",
            "FXC 0012 Chain", "Alg ID# 1025" }));
}

TEST_F(BulkSend, SetupsBringTheirProgramsOncePerRunWhenOnlyChangedGo)
{
    program(1030, 1, "Played");
    using namespace ObjSetupTestImages;
    ObjSetupClass &s = source.Setup(7);
    // A zone's program beyond the store's IDs is no dependency.
    s.CopyFrom(
        setup({ zone({ {}, 0, 1030 }), zone({ {}, 0, 1030 }), zone({ {}, 0, 0 }), zone({ {}, 0, 6000 }) },
            "Multi"));

    EXPECT_EQ(s.Get_ObjDep_Setup(), (QList<qint64> { 1030, 1030, 0, 6000 }));
    Write_Module::SpoolSetup_ALL_obj(source, nullptr, true);
    EXPECT_EQ(takeSaves(), (QStringList { "155:7", "138:1030" }));
    // Every object, changed or not: the program goes behind each zone that plays it.
    Write_Module::SpoolSetup_ALL_obj(source, nullptr, false);
    EXPECT_EQ(takeSaves(), (QStringList { "155:7", "138:1030", "138:1030" }));
    EXPECT_EQ(Write_Module::DisplaylSetup_ALL_obj(source, nullptr),
        (QStringList { "SET 0007 Multi", "PRG 1030 Played", "PRG 1030 Played" }));
}

// The listings look at IDs 1-2560 of programs and setups, past the 2048 the sends scan.
TEST_F(BulkSend, ListingsScanProgramsAndSetupsUpTo2560)
{
    program(2049, 1, "High");
    program(2560, 1, "Top");
    program(2561, 1, "Past");
    program(0, 1, "Zero");
    named(source.Setup(2560), "Last", 400);
    named(source.Setup(2561), "Over", 400);

    RecordingProgressView bar;
    EXPECT_EQ(Write_Module::DisplayProgram_ALL_obj(source, &bar),
        (QStringList { "PRG 2049 High", "PRG 2560 Top" }));
    EXPECT_EQ(bar.maximum, 2560);
    EXPECT_EQ(bar.value, 2560);
    EXPECT_EQ(bar.closedAfter, 0);

    // The zones of the test setup play program 0: only the scanned setups matter here.
    source.Program(0).CopyFrom(QByteArray());
    RecordingProgressView setupBar;
    EXPECT_EQ(Write_Module::DisplaylSetup_ALL_obj(source, &setupBar), QStringList { "SET 2560 Last" });
    EXPECT_EQ(setupBar.value, 2560);
}

TEST_F(BulkSend, ABusyQueueIsNeverDroppedSilently)
{
    named(source.KeyMap(3), "Map");
    Write_Module::SpoolBuilding = true;
    const auto before = Write_Module::SendSpool;
    Write_Module::SpoolKeyMap_ALL(source, 1, 10, false);
    EXPECT_EQ(ui.messages, QStringList { Write_Module::kBusyText });
    EXPECT_EQ(Write_Module::SendSpool, before);
    EXPECT_TRUE(takeSaves().isEmpty());
    Write_Module::SpoolBuilding = false;

    // An empty range starts nothing and tells the lists once.
    QSignalSpy batches(&NOTIFY(), &Notify::storeObjectsChanged);
    Write_Module::SpoolSong_ALL(source, 1, 2560, false);
    EXPECT_TRUE(takeSaves().isEmpty());
    EXPECT_TRUE(batches.isEmpty());
    Write_Module::SpoolKeyMap_ALL(source, 1, 10, false);
    EXPECT_EQ(takeSaves(), QStringList { "133:3" });
    ASSERT_EQ(batches.size(), 1);
    EXPECT_EQ(batches[0][0].toInt(), 133);
}

// A bulk send that comes while another queue sends takes its place, without a word: its objects
// go, and the queue it replaced sends nothing more and its object stays out of the store.
TEST_F(BulkSend, ABulkSendTakesThePlaceOfAQueueStillSending)
{
    named(source.KeyMap(3), "Map");
    ObjSongClass song;
    song.CopyFrom(QByteArray("Groove").leftJustified(20, '\0') + QByteArray(500, '\x03'));
    sim->faults.silent = true;  // the song's prepare goes unanswered
    bool ran = false;
    QTimer::singleShot(0, [&] {
        ran = true;
        sim->faults.silent = false;
        Write_Module::SpoolKeyMap_ALL(source, 1, 10, false);
    });
    song.SendMe(9);
    EXPECT_TRUE(ran);
    EXPECT_TRUE(ui.messages.isEmpty()) << ui.messages.join(" | ").toStdString();
    EXPECT_EQ(takeSaves(), QStringList { "133:3" });
    EXPECT_EQ(writes->saves.value({ 112, 9 }), 0);
    EXPECT_TRUE(store->Song(9).DATA.isEmpty());
    EXPECT_EQ(store->KeyMap(3).DATA, source.KeyMap(3).DATA);
    EXPECT_FALSE(Write_Module::SendSpoolON);
}

TEST_F(BulkSend, UserObjectsGoSetupsFirstAndFactoryFlaggedOnesStayOut)
{
    named(source.Setup(1030), "Stage", 400);
    program(1100, 1, "Mine");
    program(1023, 1, "Factory");
    source.Program(1023).ROM = true;
    named(source.FXXChain(7), "Same");
    source.FXXChain(7).ROM = true;
    named(source.FXXChain(8), "Changed");
    source.Alg(5).CopyFrom(QByteArray(ObjAlgClass::kImageSize, '\x02'));

    Write_Module::Spool_USER_ALL(source);
    EXPECT_EQ(takeSaves(), (QStringList { "155:1030", "138:1100", "156:8", "149:5" }));
    EXPECT_EQ(store->Setup(1030).mDATA, source.Setup(1030).DATA);

    // Nothing to send: no queue runs.
    VyxClass factoryOnly;
    named(factoryOnly.FXXChain(7), "Same");
    factoryOnly.FXXChain(7).ROM = true;
    Write_Module::Spool_USER_ALL(factoryOnly);
    EXPECT_EQ(takeSaves(), QStringList());
    ASSERT_TRUE(Write_Module::SendSpool);
    EXPECT_EQ(Write_Module::SendSpool->Count, 0);
}

// The data-file window's Send menu gives factory objects no special treatment: a factory-flagged
// FX chain or algorithm is sent when it differs from the editor's picture at its ID and left out
// when it equals it. Factory-flagged programs and setups stay out.
TEST_F(BulkSend, TheFileWindowSendsFactoryChainsAndAlgorithmsUnlikeTheEditors)
{
    named(source.FXXChain(7), "Same");
    source.FXXChain(7).ROM = true;
    named(store->FXXChain(7), "Same");
    named(source.FXXChain(8), "Other");
    source.FXXChain(8).ROM = true;
    named(store->FXXChain(8), "Older");
    named(source.FXXChain(9), "New");  // the editor holds nothing at 9
    source.FXXChain(9).ROM = true;
    source.Alg(5).CopyFrom(QByteArray(ObjAlgClass::kImageSize, '\x02'));
    source.Alg(5).ROM = true;
    source.Alg(6).CopyFrom(QByteArray(ObjAlgClass::kImageSize, '\x03'));
    source.Alg(6).ROM = true;
    store->Alg(6).CopyFrom(source.Alg(6).DATA);
    program(1023, 1, "Factory");
    source.Program(1023).ROM = true;

    struct Case
    {
        LoadedSetSend::Command command;
        qint64 count;
        QStringList saves;
    };
    const Case cases[] = {
        { LoadedSetSend::Command::FXChains, 2, { "156:8", "156:9" } },
        { LoadedSetSend::Command::Algorithms, 1, { "149:5" } },
        { LoadedSetSend::Command::Programs, 0, {} },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(int(c.command));
        EXPECT_EQ(LoadedSetSend::Send(source, c.command), c.count);
        EXPECT_EQ(takeSaves(), c.saves);
    }
    EXPECT_EQ(store->FXXChain(8).DATA, source.FXXChain(8).DATA);
    EXPECT_EQ(
        ui.messages, QStringList { LoadedSetSend::NothingToSendText(LoadedSetSend::Command::Programs) });
}
