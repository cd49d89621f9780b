#include <gtest/gtest.h>

#include "HexBytes.h"
#include "ObjectTransferFixture.h"
#include "core/model/ObjProgramTestImages.h"
#include "model/Vyx_Program_Setup_Module.h"
#include "objects/Write_Module.h"
#include "protocol/ObjectKinds.h"
#include "protocol/ObjectMessages.h"

using namespace ObjectMessages;

namespace {

QByteArray body(int n, int seed)
{
    QByteArray b(n, '\0');
    for (int i = 0; i < n; ++i)
        b[i] = char((i * 13 + seed * 29 + i / 127) & 0xFF);
    return b;
}

QByteArray named(const QByteArray &name)
{
    return name.leftJustified(20, ' ');
}

// How the line loses messages: the last `run` of every `every` object-protocol messages.
struct Line
{
    const char *what;
    int every;
    int run;
};
constexpr Line kLossyLines[] = {
    { "1 in 50 lost", 50, 1 },
    { "2 in a row lost", 50, 2 },
};

// The object transfer over a line that loses messages, with the reply time-outs short enough for
// a test: every loss costs one time-out.
class LostMessages : public ObjectTransferFixture
{
protected:
    void SetUp() override
    {
        ObjectTransferFixture::SetUp();
        ClockWinClass::TimerRR_Period_ms = 25;
        ClockWinClass::reset();
        SpoolClass::ReplyTimeout_ms = 25;
    }
    void TearDown() override
    {
        ClockWinClass::TimerRR_Period_ms = 1000;
        SpoolClass::ReplyTimeout_ms = 10000;
        ObjectTransferFixture::TearDown();
    }
    void lose(const Line &line)
    {
        sim->faults.dropEvery = line.every;
        sim->faults.dropRun = line.run;
    }
    // The (kind:ID) of every save the instrument heard, a save heard again right after itself
    // (its DACK was lost) counted once.
    QStringList savesInOrder() const
    {
        QStringList heard;
        for (const QByteArray &m : sim->received)
            if (m.size() > 11 && uchar(m[4]) == kProtocol && uchar(m[kCommandAt]) == kSave) {
                const QString save
                    = QStringLiteral("%1:%2").arg(readSeptets(m, kTypeAt, 2)).arg(readSeptets(m, kIdAt, 2));
                if (heard.isEmpty() || heard.last() != save)
                    heard << save;
            }
        return heard;
    }
};

}  // namespace

TEST_F(LostMessages, ABankOf256ProgramsArrivesWholeWithoutAQuestion)
{
    constexpr int kFirst = 1024, kLast = kFirst + 255;
    for (const Line &line : kLossyLines) {
        SCOPED_TRACE(line.what);
        reads->objects.clear();
        for (int id = kFirst; id <= kLast; ++id)
            reads->objects[{ ObjectKinds::kProgram, id }]
                = { "P" + QByteArray::number(id), body(280 + id % 40, id) };
        store = &standIn.Fresh();
        ObjectModule::I_O_I = std::make_unique<IOClass>();
        sim->dropped = 0;
        sim->objectMessages = 0;
        lose(line);

        receiveBank(ObjectKinds::kProgram, kFirst, kLast);
        ASSERT_TRUE(pumpUntil([this] { return !io().Receive_ON; }, 60000));
        settle();
        EXPECT_GE(sim->dropped, 1024 / line.every * line.run - line.run);
        for (int id = kFirst; id <= kLast; ++id)
            ASSERT_EQ(store->Program(id).DATA, named("P" + QByteArray::number(id)) + body(280 + id % 40, id))
                << id;
        EXPECT_EQ(io().MES, "Done");
        EXPECT_TRUE(ui.questions.isEmpty()) << ui.questions.join(" | ").toStdString();
        EXPECT_TRUE(ui.messages.isEmpty()) << ui.messages.join(" | ").toStdString();
        EXPECT_FALSE(io().RepeatReq);
    }
}

TEST_F(LostMessages, ABankOf128ProgramsGoesOutWholeAndInOrder)
{
    constexpr int kFirst = 1024, kLast = kFirst + 127;
    ObjectModule::Chunk_Size_OUT = 256;  // several chunks per program: losses land on every kind of message
    for (const Line &line : kLossyLines) {
        SCOPED_TRACE(line.what);
        writes->saved.clear();
        sim->received.clear();
        sim->dropped = 0;
        sim->objectMessages = 0;
        QStringList expected;
        for (int id = kFirst; id <= kLast; ++id) {
            store->Program(id).CopyFrom(
                ObjProgramTestImages::unlinked(1 + id % 3, "T" + QByteArray::number(id)));
            expected << QStringLiteral("138:%1").arg(id);
        }
        lose(line);

        Write_Module::SpoolProgram_ALL(*store, kFirst, kLast, false);
        settle();
        EXPECT_GT(sim->dropped, 0);
        EXPECT_EQ(savesInOrder(), expected);
        for (int id = kFirst; id <= kLast; ++id) {
            const SimObjectWrites::Object saved = writes->saved.value({ ObjectKinds::kProgram, id });
            ASSERT_EQ(saved.body, store->Program(id).DATA.mid(20)) << id;
            EXPECT_TRUE(saved.name.startsWith("T" + QByteArray::number(id))) << id;
        }
        EXPECT_FALSE(Write_Module::SendSpoolON);
        EXPECT_TRUE(ui.questions.isEmpty()) << ui.questions.join(" | ").toStdString();
        EXPECT_TRUE(ui.messages.isEmpty()) << ui.messages.join(" | ").toStdString();
    }
}

// A message that goes out again either was lost on its way (the instrument takes it now) or its
// DACK was (the instrument takes it twice): a chunk lands at its own offset both times, so the
// object the instrument saves is the one sent, whichever was lost.
TEST_F(LostMessages, AChunkSentAgainLandsInItsPlaceWhetherTheRequestOrItsAckWasLost)
{
    using namespace ObjectMessages;
    struct Case
    {
        const char *what;
        int every;
        int repeatedChunks;  // write chunks that went out a second time
        int repeatedSaves;
    };
    // One object of 3000 bytes: prepare, chunks at 0, 1024 and 2048, save; each answered by a DACK.
    const Case cases[] = {
        // Messages 4, 8, 12 and 16 are the DACKs of the three chunks and of the save.
        { "every DACK lost", 4, 3, 1 },
        // Message 5 is the second chunk, 10 the save (counting the repeat of the chunk): each
        // reaches the instrument once, when it goes out again.
        { "requests lost", 5, 0, 0 },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        writes->saved.clear();
        writes->saves.clear();
        sim->received.clear();
        sim->faults.dropEvery = c.every;
        sim->faults.dropRun = 1;
        sim->dropped = 0;
        sim->objectMessages = 0;
        ObjectModule::Chunk_Size_OUT = 1024;
        const QByteArray data = body(3000, c.every);
        sendObject(ObjectKinds::kFXChain, 7, "Chain", data);
        settle();
        sim->faults.dropEvery = 0;

        int chunks = 0, saves = 0;
        for (const QByteArray &m : sim->received) {
            chunks += uchar(m[kCommandAt]) == kWrite;
            saves += uchar(m[kCommandAt]) == kSave;
        }
        EXPECT_EQ(chunks, 3 + c.repeatedChunks);
        EXPECT_EQ(saves, 1 + c.repeatedSaves);
        EXPECT_EQ(writes->saved.value({ ObjectKinds::kFXChain, 7 }).body, data);
        EXPECT_TRUE(ui.messages.isEmpty()) << ui.messages.join(" | ").toStdString();
        EXPECT_FALSE(Write_Module::SendSpoolON);
    }
}

// A late DACK of an earlier object releases nothing: only the answer naming the message in
// flight moves the queue on.
TEST_F(LostMessages, AnAnswerNamingAnotherObjectReleasesNothing)
{
    SpoolClass spool;
    Write_Module::SendSpoolON = true;
    spool.Add(io().PPREPARE_OBJECT(ObjectKinds::kProgram, 5, 10, "Five"), QString(), ObjectKinds::kProgram);
    spool.Pointer = 1;
    EXPECT_TRUE(
        spool.NamesInFlight(Head(kDack, ObjectKinds::kProgram, 5) + QByteArray(6, '\0') + char(0xF7)));
    QByteArray other = Head(kDack, ObjectKinds::kProgram, 4) + QByteArray(6, '\0') + char(0xF7);
    EXPECT_FALSE(spool.NamesInFlight(other));
    other[4] = char(kProtocolReply);
    other[9] = 5;
    EXPECT_TRUE(spool.NamesInFlight(other));
    // An edit-protocol acknowledgement answers no object-protocol message.
    EXPECT_FALSE(spool.NamesInFlight(bytes("F0 07 0F 00 02 00 00 00 00 00 00 F7")));
    Write_Module::SendSpoolON = false;
}
