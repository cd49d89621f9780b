/*
 * Sends object images to a simulated instrument through the send queue and checks the messages,
 * what the instrument ends up holding and what the user is told. SPOOL_OBJECT turns an image into
 * a prepare, data chunks and a save on Write_Module::SendSpool, and Start sends the queue. The
 * first test reads the queue without starting it; the later ones run it against the simulator,
 * which can be told to refuse one command. Queue and chunk size are static, so a test that spools
 * directly creates its own queue first.
 */
#include <gtest/gtest.h>

#include "HexBytes.h"
#include "ObjectTransferFixture.h"
#include "model/ObjImage.h"
#include "model/ObjSongClass.h"
#include "model/MIDI_codec_Module.h"
#include "protocol/ObjectKinds.h"
#include "protocol/ObjectMessages.h"

using namespace ObjectMessages;

namespace {

// The i / 253 term keeps the pattern from repeating every 256 bytes: with seed 0, byte 0 is 0 and
// byte 1024 is 4, so a chunk that is swapped or sent twice shows up in the comparison.
QByteArray body(int n, int seed = 0)
{
    QByteArray b(n, '\0');
    for (int i = 0; i < n; ++i)
        b[i] = char((i * 11 + seed * 17 + i / 253) & 0xFF);
    return b;
}

class ObjectSend : public ObjectTransferFixture
{
};

}  // namespace

TEST_F(ObjectSend, GoesOutAsPrepareChunksOfTheChunkSizeAndSave)
{
    const int sizes[] = {0, 1, 1023, 1024, 3000, 70000};
    const int chunks[] = {128, 256, 512, 1024, 2048};
    for (int chunk : chunks) {
        for (int n : sizes) {
            SCOPED_TRACE(QStringLiteral("chunk %1 size %2").arg(chunk).arg(n).toStdString());
            ObjectModule::Chunk_Size_OUT = chunk;
            Write_Module::SendSpool = std::make_shared<SpoolClass>();
            const QByteArray data = body(n, chunk);
            io().SPOOL_OBJECT(data, "Name", 138, 1500, QStringLiteral("Program: 1500 Name"));
            const SpoolClass &spool = *Write_Module::SendSpool;

            // Rounds up, and an empty object still gets one chunk, of size 0. For 3000 bytes at
            // 1024 that is 3 pieces at offsets 0, 1024 and 2048 with sizes 1024, 1024 and 952, so
            // the queue holds 5 items.
            const int pieces = n == 0 ? 1 : (n + chunk - 1) / chunk;
            ASSERT_EQ(spool.Count, pieces + 2);
            EXPECT_EQ(hex(spool.Item[0]), hex(io().PPREPARE_OBJECT(138, 1500, n, "Name")));
            EXPECT_EQ(spool.ItemDesc[0], QString());
            EXPECT_EQ(spool.itemType[0], 138);
            QByteArray carried;
            for (int i = 0; i < pieces; ++i) {
                const QByteArray &m = spool.Item[1 + i];
                ASSERT_EQ(uchar(m[kCommandAt]), kWrite);
                EXPECT_EQ(readSeptets(m, kFieldsAt, 3), qint64(i) * chunk);
                EXPECT_EQ(readSeptets(m, kSizeAt, 3), qMin<qint64>(chunk, n - qint64(i) * chunk));
                carried += MIDI_codec_Module::Data_Unpack(m.mid(kPackedAt, m.size() - 20));
                EXPECT_EQ(spool.ItemDesc[1 + i], QStringLiteral("Program: 1500 Name"));
                EXPECT_EQ(spool.itemType[1 + i], -1);
            }
            EXPECT_EQ(carried, data);
            // The save carries kind and ID with the low seven bits first: 0A 01 is 10 + 1 * 128 =
            // 138, and 5C 0B is 92 + 11 * 128 = 1500.
            EXPECT_EQ(hex(spool.Item.last()), "F0 07 0F 00 5A 21 00 0A 01 5C 0B F7");
            EXPECT_EQ(spool.itemType.last(), -1);
        }
    }
}

TEST_F(ObjectSend, TwoObjectsOnOneQueueFollowEachOtherByAcknowledgement)
{
    Write_Module::SendSpool = std::make_shared<SpoolClass>();
    io().SPOOL_OBJECT(body(1500), "A", 112, 1, QStringLiteral("Song: 0001 A"));
    io().SPOOL_OBJECT(body(10), "B", 112, 2, QStringLiteral("Song: 0002 B"));
    // No event loop runs between Start and the checks, so the whole exchange has to be over when
    // Start returns.
    Write_Module::SendSpool->Start(1);
    EXPECT_EQ(sim->received.size(), 7);   // prepare, 2 chunks, save; prepare, chunk, save
    EXPECT_EQ(writes->saved.value({112, 1}).body, body(1500));
    EXPECT_EQ(writes->saved.value({112, 2}).body, body(10));
    EXPECT_FALSE(Write_Module::SendSpoolON);
}

TEST_F(ObjectSend, ARefusedWriteStopsTheQueueAndIsReportedWithItsCode)
{
    writes->refuseCommand = kWrite;
    // At 1024 bytes a chunk this object queues 5 messages; the save is among those held back, so
    // the instrument stores nothing.
    sendObject(163, 77, "Shift", body(3000));
    EXPECT_EQ(sim->received.size(), 2);   // prepare, first chunk; nothing after the refusal
    EXPECT_FALSE(writes->saved.contains({163, 77}));
    EXPECT_EQ(ui.messages,
              QStringList{"The instrument refused the object ID# 0077. Sending stopped."});
    EXPECT_FALSE(Write_Module::SendSpoolON);
}

// Every kind written to the instrument and read back arrives byte for byte; the name comes back
// as the instrument keeps it (the 16 bytes of the prepare, padded with spaces to 20).
TEST_F(ObjectSend, EveryKindMakesTheRoundTrip)
{
    int id = 100;
    for (const int kind : ObjectKinds::kAll) {
        SCOPED_TRACE(kind);
        ++id;
        const QByteArray name = ObjectKinds::Unnamed(kind) ? QByteArray() : QByteArray("Round trip ") + QByteArray::number(kind);
        const QByteArray data = body(3000, kind);
        sendObject(kind, id, name, data);
        ASSERT_TRUE(writes->saved.contains({kind, id}));

        ObjImage *slot = ObjectKinds::Slot(*store, kind, id);
        ASSERT_NE(slot, nullptr);
        // Emptying the slot makes sure that what is compared below came from the receive and not
        // from an earlier state of the store.
        slot->CopyFrom({});
        receiveOne(kind, id);
        ASSERT_TRUE(receiveEnds());
        const QByteArray expectedName = ObjectKinds::Unnamed(kind) ? QByteArray() : name.left(16).leftJustified(20, ' ');
        EXPECT_EQ(slot->DATA, expectedName + data);
    }
    EXPECT_TRUE(ui.messages.isEmpty());
}

TEST_F(ObjectSend, TheStoreTakesASentObjectOnlyWhenItsSaveIsAcknowledged)
{
    ObjSongClass song;
    song.CopyFrom(QByteArray("Groove").leftJustified(20, '\0') + body(500));

    // Refusing the save lets the prepare and the data through, so the store must not be filled on
    // the strength of accepted chunks.
    writes->refuseCommand = kSave;
    song.SendMe(9);
    EXPECT_TRUE(store->Song(9).DATA.isEmpty());
    EXPECT_EQ(ui.messages.size(), 1);

    // With -1 nothing is refused, and the same object can be sent again after the failure.
    writes->refuseCommand = -1;
    song.SendMe(9);
    EXPECT_EQ(store->Song(9).DATA, song.DATA);
}
