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

// How the line loses messages: the last `run` of every `every` object-protocol messages, either
// on the wire (requests and answers counted together) or as answers to requests the instrument
// did act on.
struct Line
{
    const char *what;
    int every;
    int run;
    bool answers;
};
constexpr Line kLossyLines[] = {
    { "1 in 50 lost", 50, 1, false },
    { "2 in a row lost", 50, 2, false },
    { "1 answer in 50 lost", 50, 1, true },
    { "2 answers in a row lost", 50, 2, true },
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
        SpoolClass::ReplyTimeout_ms = SpoolClass::kReplyTimeout_ms;
        ObjectTransferFixture::TearDown();
    }
    void lose(const Line &line)
    {
        sim->dropped = sim->answersLost = 0;
        sim->objectMessages = sim->objectRequests = 0;
        sim->faults.dropEvery = line.answers ? 0 : line.every;
        sim->faults.dropRun = line.run;
        sim->faults.answerLossEvery = line.answers ? line.every : 0;
        sim->faults.answerLossRun = line.run;
    }
    int losses() const { return sim->dropped + sim->answersLost; }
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
        lose(line);

        receiveBank(ObjectKinds::kProgram, kFirst, kLast);
        ASSERT_TRUE(pumpUntil([this] { return !io().Receive_ON; }, 60000));
        settle();
        // Open, info, read and data per program on the wire; open and read on the instrument.
        const int messages = line.answers ? 512 : 1024;
        EXPECT_GE(losses(), messages / line.every * line.run - line.run);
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
        QStringList expected;
        for (int id = kFirst; id <= kLast; ++id) {
            store->Program(id).CopyFrom(
                ObjProgramTestImages::unlinked(1 + id % 3, "T" + QByteArray::number(id)));
            expected << QStringLiteral("138:%1").arg(id);
        }
        lose(line);

        Write_Module::SpoolProgram_ALL(*store, kFirst, kLast, false);
        settle();
        EXPECT_GT(losses(), 0);
        EXPECT_EQ(savesInOrder(), expected);
        EXPECT_EQ(writes->saved.size(), 128);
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
// answer was (the instrument hears it twice). A chunk lands at its own offset both times; a save
// heard twice finds its object closed and is refused, and the object goes out again from its
// prepare. Whichever was lost, the instrument ends holding the object sent, under its own ID.
TEST_F(LostMessages, AnObjectEndsStoredAsSentWhicheverMessageOrAnswerWasLost)
{
    struct Case
    {
        const char *what;
        int at;  // the first lost, counted from 1 as the fault counts
        int run;  // how many in a row
        bool answers;  // the instrument acted on the messages, their answers were lost
        int saves;  // saves the instrument took
    };
    // One object of 3000 bytes: prepare, chunks at 0, 1024 and 2048, save. On the wire each is
    // followed by its DACK: the prepare is message 1, its DACK 2, ..., the save 9 and its DACK 10.
    const Case cases[] = {
        { "the prepare lost", 1, 1, false, 1 },
        { "the prepare's DACK lost", 2, 1, false, 1 },
        { "a chunk lost", 5, 1, false, 1 },
        { "a chunk lost, and again when it goes out again", 5, 2, false, 1 },
        { "the save lost", 9, 1, false, 1 },
        { "the save's DACK lost", 10, 1, false, 2 },
        { "the prepare's answer lost", 1, 1, true, 1 },
        { "a chunk's answer lost, and again when it goes out again", 2, 2, true, 1 },
        { "the save's answer lost", 5, 1, true, 2 },
        { "the save's answer and the refusal of its repeat lost", 5, 2, true, 2 },
    };
    constexpr int kEvery = 1000;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        writes->saved.clear();
        writes->saves.clear();
        ui.messages.clear();
        lose({ c.what, kEvery, c.run, c.answers });
        // The count starts where the first loss lands on message c.at.
        (c.answers ? sim->objectRequests : sim->objectMessages) = kEvery - c.run - c.at + 1;
        const QByteArray data = body(3000, c.at);
        sendObject(ObjectKinds::kFXChain, 7, "Chain", data);
        settle();
        EXPECT_EQ(losses(), c.run);
        EXPECT_EQ(writes->saved.keys(), (QList<QPair<int, int>> { { ObjectKinds::kFXChain, 7 } }));
        EXPECT_EQ(writes->saved.value({ ObjectKinds::kFXChain, 7 }).body, data);
        EXPECT_EQ(writes->saves.value({ ObjectKinds::kFXChain, 7 }), c.saves);
        EXPECT_TRUE(ui.messages.isEmpty()) << ui.messages.join(" | ").toStdString();
        EXPECT_FALSE(Write_Module::SendSpoolON);
    }
}

// Only a refusal of a message sent again is taken for a copy that arrived before: a chunk for an
// object that was never prepared stops the send and says so.
TEST_F(LostMessages, ARefusalOfAMessageSentOnceStopsTheSend)
{
    Write_Module::SendSpool = std::make_shared<SpoolClass>();
    Write_Module::SendSpool->Add(io().Format_Object(body(10, 1), 0, ObjectKinds::kFXChain, 7), "chunk", -1);
    Write_Module::SendSpool->Add(io().SAVE_OBJECT(ObjectKinds::kFXChain, 7), "save", -1);
    Write_Module::SendSpool->Start(1);
    settle();
    EXPECT_EQ(ui.messages,
        QStringList {
            "The instrument refused the object ID# 0007. Sending stopped." });
    EXPECT_TRUE(writes->saved.isEmpty());
    EXPECT_EQ(sim->received.size(), 1);
    EXPECT_FALSE(Write_Module::SendSpoolON);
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
