#include <QSignalSpy>
#include <gtest/gtest.h>

#include "HexBytes.h"
#include "app/Notify.h"
#include "ObjectTransferFixture.h"
#include "model/ObjImage.h"
#include "protocol/ObjectKinds.h"
#include "protocol/ObjectMessages.h"

namespace {

QByteArray body(int n, int seed = 0)
{
    QByteArray b(n, '\0');
    for (int i = 0; i < n; ++i)
        b[i] = char((i * 7 + seed * 13 + i / 251) & 0xFF);
    return b;
}

QByteArray named(const char *name) { return QByteArray(name).leftJustified(20, ' '); }

// The reads a receive of `size` bytes asks for with chunk size `chunk`: an object smaller than a
// chunk (one of 0 bytes too) is asked for whole.
QList<QPair<qint64, qint64>> expectedReads(qint64 size, qint64 chunk)
{
    QList<QPair<qint64, qint64>> out;
    if (size < chunk)
        return {{0, size}};
    for (qint64 at = 0; at < size; at += chunk)
        out.append({at, qMin(chunk, size - at)});
    return out;
}

class ObjectReceive : public ObjectTransferFixture
{
};

}  // namespace

TEST_F(ObjectReceive, BankWalkSkipsARefusedIdAndEndsWithDone)
{
    reads->objects[{138, 10}] = {"Ten", body(300, 1)};
    reads->objects[{138, 12}] = {"Twelve", body(5000, 2)};
    store->Program(11).CopyFrom(named("Old") + body(10));
    receiveBank(138, 10, 12);
    ASSERT_TRUE(receiveEnds());

    EXPECT_EQ(view.texts, (QStringList{"Receiving... 0010  Ten                 ", "Checking... 0011",
                                       "Receiving... 0012  Twelve              ",
                                       "Receiving... 0012  Twelve              -",
                                       "Receiving... 0012  Twelve              --"}));
    EXPECT_EQ(io().MES, "Done");
    EXPECT_EQ(view.maximum, 2);
    EXPECT_EQ(view.value, 2);
    EXPECT_EQ(view.closedAfter, 20);
    EXPECT_EQ(store->Program(10).DATA, named("Ten") + body(300, 1));
    EXPECT_TRUE(store->Program(11).DATA.isEmpty());   // the instrument has no such object
    EXPECT_EQ(store->Program(12).DATA, named("Twelve") + body(5000, 2));
    EXPECT_EQ(reads->opens.size(), 3);                // nothing asked past the range
    EXPECT_FALSE(io().RepeatReq);
    EXPECT_FALSE(ClockWin().TimerRR().isActive());
    EXPECT_TRUE(ui.messages.isEmpty());
}

TEST_F(ObjectReceive, OnlyANoSuchObjectRefusalEmptiesTheSlot)
{
    struct Case { int code; bool emptied; const char *report; };
    const Case cases[] = {
        {4, true, ""},
        {9, false, "Object ID# 0005 refused: Nack_object_being_edited (9)"},
        {8, false, "Object ID# 0005 refused: Nack_no_mem_to_process (8)"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.code);
        ui.messages.clear();
        store->Song(5).CopyFrom(named("Local") + body(40));
        reads->refuse[{112, 5}] = c.code;
        ObjectModule::I_O_I = std::make_unique<IOClass>();
        receiveOne(112, 5);
        ASSERT_TRUE(receiveEnds());
        EXPECT_EQ(store->Song(5).DATA.isEmpty(), c.emptied);
        EXPECT_EQ(ui.messages.join(""), c.report);
        EXPECT_EQ(view.texts.last(), "Checking... 0005");
    }
}

TEST_F(ObjectReceive, ReadsInTheChunksOfEachChunkSize)
{
    const int sizes[] = {0, 1, 1023, 1024, 3000, 70000};
    const int chunks[] = {128, 256, 512, 1024, 2048};
    for (int chunk : chunks) {
        for (int size : sizes) {
            SCOPED_TRACE(QStringLiteral("chunk %1 size %2").arg(chunk).arg(size).toStdString());
            ObjectModule::Chunk_Size_IN = chunk;
            reads->reads.clear();
            reads->objects[{158, 3}] = {"Sample", body(size, chunk)};
            store->Sample(3).CopyFrom({});
            receiveOne(158, 3);
            ASSERT_TRUE(receiveEnds());
            EXPECT_EQ(reads->reads, expectedReads(size, chunk));
            EXPECT_EQ(store->Sample(3).DATA, named("Sample") + body(size, chunk));
        }
    }
}

TEST_F(ObjectReceive, ADamagedPieceIsAskedForOnceMoreThenReported)
{
    // One bad checksum: asked again and stored.
    reads->objects[{149, 7}] = {"", body(24)};
    reads->badChecksums = 1;
    receiveOne(149, 7);
    ASSERT_TRUE(receiveEnds());
    EXPECT_EQ(reads->reads, (QList<QPair<qint64, qint64>>{{0, 24}, {0, 24}}));
    EXPECT_EQ(store->Alg(7).DATA, body(24));   // an algorithm has no name part
    EXPECT_TRUE(ui.messages.isEmpty());

    // Twice damaged: reported, not stored, and the bank walk goes on.
    reads->objects[{149, 8}] = {"", body(24, 1)};
    reads->objects[{149, 9}] = {"", body(24, 2)};
    store->Alg(8).CopyFrom(body(24, 5));
    reads->badChecksums = 2;
    receiveBank(149, 8, 9);
    ASSERT_TRUE(receiveEnds());
    EXPECT_EQ(store->Alg(8).DATA, body(24, 5));
    EXPECT_EQ(store->Alg(9).DATA, body(24, 2));
    EXPECT_EQ(ui.messages, QStringList{"Bad checksum in object ID# 0008 at offset 0"});

    // A piece shorter than its size field, twice: reported in the size text.
    ui.messages.clear();
    reads->objects[{164, 4}] = {"Vel", body(24, 3)};
    reads->shortPieces = 2;
    receiveOne(164, 4);
    ASSERT_TRUE(receiveEnds());
    EXPECT_TRUE(store->Patt_Vel(4).DATA.isEmpty());
    EXPECT_EQ(ui.messages, QStringList{"Vel                 exp Len 24 rec size: 23"});
}

TEST_F(ObjectReceive, AnInfoReplyOfTheWrongSizeIsReportedInTheSizeText)
{
    reads->objects[{103, 2}] = {"Just", body(100)};
    reads->sizeDelta = 3;   // the instrument announces 103 bytes, has 100
    receiveOne(103, 2);
    ASSERT_TRUE(receiveEnds());
    EXPECT_TRUE(store->Patt_Int(2).DATA.isEmpty());
    // The read of 103 bytes is refused by the instrument (size or offset bad) and reported.
    ASSERT_EQ(ui.messages.size(), 1);
    EXPECT_EQ(ui.messages[0], "Object ID# 0002 refused: Nack_size_or_offset_bad (7)");
}

TEST_F(ObjectReceive, SilenceIsAskedAgainThenQuestionedThenEndedVisibly)
{
    reads->objects[{155, 40}] = {"Setup", body(50)};
    reads->silentOpens = 10;
    receiveOne(155, 40);
    settle();
    // The first open request is guarded like every other, and repeated three times by itself.
    for (int repeat = 1; repeat <= 3; ++repeat) {
        SCOPED_TRACE(repeat);
        ASSERT_TRUE(ClockWin().TimerRR().isActive());
        ClockWin().TimerRR_Action();  // a reply time-out later: asked again without a question
        settle();
        EXPECT_TRUE(ui.questions.isEmpty());
        EXPECT_EQ(reads->opens.size(), 1 + repeat);
    }

    ui.answers = {true};
    ClockWin().TimerRR_Action();   // the same object still pending: the user is asked first
    settle();
    EXPECT_EQ(ui.questions, QStringList{"Request object ID# 40 again?"});
    EXPECT_EQ(reads->opens.size(), 5);

    ClockWin().TimerRR_Action();   // No: the walk ends with a message and the window closes
    EXPECT_FALSE(io().Receive_ON);
    EXPECT_EQ(ui.messages, QStringList{IOClass::noReplyText()});
    EXPECT_EQ(view.closedAfter, 20);
    EXPECT_FALSE(ClockWin().TimerRR().isActive());
}

TEST_F(ObjectReceive, AWholeReadAndAChunkThatStayUnansweredStartTheObjectOver)
{
    reads->objects[{138, 3}] = {"Prog", body(5000)};
    reads->silentReads = 2;   // the first chunk, then (after the retry) the second
    receiveOne(138, 3);
    settle();
    ASSERT_TRUE(ClockWin().TimerRR().isActive());
    ClockWin().TimerRR_Action();
    settle();
    ASSERT_TRUE(ClockWin().TimerRR().isActive());
    ui.answers = {true};
    ClockWin().TimerRR_Action();
    ASSERT_TRUE(receiveEnds());
    EXPECT_EQ(store->Program(3).DATA, named("Prog") + body(5000));
    EXPECT_EQ(reads->reads.first(), (QPair<qint64, qint64>{0, 2048}));
    EXPECT_EQ(reads->opens.size(), 3);
}

TEST_F(ObjectReceive, StrayRepliesStartNothing)
{
    using namespace ObjectMessages;
    QByteArray info = Head(kInfo, 138, 9);
    appendSeptets(info, 100, 3);
    info += QByteArray(21, 'A') + char(0xF7);

    // No walk: the name is recorded, nothing is asked.
    io().Receive(info);
    settle();
    EXPECT_TRUE(reads->reads.isEmpty());
    EXPECT_EQ(io().oName[9], QByteArray(20, 'A'));

    // A walk waiting for another object: the stray reply reads nothing.
    reads->objects[{138, 1}] = {"One", body(10)};
    receiveOne(138, 1);
    io().Receive(info);
    ASSERT_TRUE(receiveEnds());
    EXPECT_EQ(reads->reads, (QList<QPair<qint64, qint64>>{{0, 10}}));

    // After a stop a late info reply reads nothing either, and a late NACK changes nothing.
    io().Receive(info);
    io().Receive(Head(kNack, 138, 1) + char(4) + char(0xF7));
    settle();
    EXPECT_EQ(reads->reads.size(), 1);
    EXPECT_EQ(store->Program(1).DATA, named("One") + body(10));

    // Commands 4 and 6 leave a pending retry armed.
    io().RepeatReqest();
    io().Receive(Head(0x04, 138, 1) + char(0xF7));
    io().Receive(Head(0x06, 138, 1) + char(0xF7));
    EXPECT_TRUE(io().RepeatReq);
    // Too short to read.
    io().Receive(bytes("F0 07 0F 00 5A 05 00 0A 01 F7"));
    io().Receive(bytes("F0 07 0F 00 5A 01 00 0A 01 01 00 F7"));
    EXPECT_TRUE(io().RepeatReq);
}

TEST_F(ObjectReceive, ARefusalNamingAnotherObjectLeavesTheAwaitedSlotAndTheWalk)
{
    using namespace ObjectMessages;
    store->Program(5).CopyFrom(named("Five") + body(30));
    const QByteArray keyMap0 = store->KeyMap(0).DATA;
    struct Case
    {
        int kind;
        int id;
        QByteArray nack;
    };
    const Case cases[] = {
        // "Object not found" for shift pattern 517 while key map 0 is awaited.
        { ObjectKinds::kKeyMap, 0, bytes("F0 07 0F 00 5A 03 00 23 01 05 04 04 F7") },
        // The same for program 4 while program 5 is awaited.
        { ObjectKinds::kProgram, 5, Head(kNack, 138, 4) + char(4) + char(0xF7) },
        // Too short to name any object.
        { ObjectKinds::kProgram, 5, bytes("F0 07 0F 00 5A 03 00 0A 01 F7") },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(hex(c.nack));
        ObjectModule::I_O_I = std::make_unique<IOClass>();
        reads->silentOpens = 1;
        receiveOne(c.kind, c.id);
        settle();
        io().Receive(c.nack);
        EXPECT_EQ(store->KeyMap(0).DATA, keyMap0);
        EXPECT_EQ(store->Program(5).DATA, named("Five") + body(30));
        // The walk still waits for its object, and asks again if it stays silent.
        EXPECT_TRUE(io().Receive_ON);
        EXPECT_TRUE(io().RepeatReq);
        io().STOP_RECEIVE();
    }
    EXPECT_FALSE(keyMap0.isEmpty());
}

TEST_F(ObjectReceive, IdsStayWithinTheStore)
{
    // The General MIDI bank lies past the 2048 programs the instrument keeps as its own: it is
    // asked for ID by ID like any other range.
    reads->objects[{ 138, 4100 }] = { "GM Piano", body(8) };
    receiveBank(138, 4096, 4223);
    ASSERT_TRUE(receiveEnds());
    EXPECT_EQ(reads->opens.size(), 128);
    EXPECT_EQ(store->Program(4100).DATA, named("GM Piano") + body(8));
    EXPECT_EQ(view.maximum, 127);
    EXPECT_EQ(view.texts.value(1), "Checking... 4097");

    // A range past the store's last ID is cut to it; the bar spans the range asked for, so it
    // stands where the walk stopped, short of its end.
    reads->opens.clear();
    reads->objects[{ 155, 5120 }] = { "Last", body(8) };
    receiveBank(155, 5119, 9999);
    ASSERT_TRUE(receiveEnds());
    EXPECT_EQ(reads->opens.size(), 2);
    EXPECT_EQ(store->Setup(5120).DATA, named("Last") + body(8));
    EXPECT_EQ(view.maximum, 9999 - 5119);
    EXPECT_EQ(view.value, 1);

    // A range that starts outside the store asks nothing and still ends the starter's wait.
    view.closedAfter = -1;
    receiveOne(138, 5121);
    EXPECT_FALSE(io().Receive_ON);
    EXPECT_EQ(view.closedAfter, 20);
    EXPECT_EQ(reads->opens.size(), 2);

    // FX chains reach 7000.
    reads->objects[{156, 7000}] = {"Far", body(12)};
    receiveOne(156, 7000);
    ASSERT_TRUE(receiveEnds());
    EXPECT_EQ(store->FXXChain(7000).DATA, named("Far") + body(12));
}

TEST_F(ObjectReceive, AfterADeleteTheInfoReplyReadsTheObjectBack)
{
    using namespace ObjectMessages;
    struct Case { int kind; const char *request; };
    const Case cases[] = {{112, "M_BAR_PN.ShowRecR 509 -1 0 0 33"}, {133, ""}, {138, "M_BAR_PN.ShowRecR 506 -1 0 0 33"}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.kind);
        windows.calls.clear();
        io().DELETE_OBJECT(c.kind, 33);
        QByteArray info = Head(kInfo, c.kind, 33);
        appendSeptets(info, 10, 3);
        io().Receive(info + QByteArray(21, 'x') + char(0xF7));
        EXPECT_EQ(windows.calls.join(""), c.request);
        // One read-back per delete: a second info reply starts nothing.
        io().Receive(info + QByteArray(21, 'x') + char(0xF7));
        EXPECT_EQ(windows.calls.size(), QString(c.request).isEmpty() ? 0 : 1);
    }
}

// A stop while the open request is out leaves the transfer's action: the info reply that still
// comes leads to the read and the storing of its object, for a bank as for a single receive, but
// no further open request goes out and nothing is left to repeat.
TEST_F(ObjectReceive, AfterAStopTheAnswerInFlightStillBringsItsObjectIn)
{
    struct Case { int kind; bool bank; };
    const Case cases[] = { { 138, true }, { 155, false } };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.kind);
        ObjectModule::I_O_I = std::make_unique<IOClass>();
        reads->opens.clear();
        reads->objects[{c.kind, 10}] = {"Late", body(300, c.kind)};
        reads->objects[{c.kind, 11}] = {"Next", body(30)};
        if (c.bank)
            receiveBank(c.kind, 10, 12);
        else
            receiveOne(c.kind, 10);
        io().STOP_RECEIVE();  // before the instrument's answer arrives
        QSignalSpy changed(&NOTIFY(), &Notify::storeObjectChanged);
        settle();
        // The windows hear of it: the end of the receive told them of the range already.
        ASSERT_EQ(changed.count(), 1);
        EXPECT_EQ(changed.at(0), (QList<QVariant> { c.kind, 10 }));
        ObjImage *slot = ObjectKinds::Slot(*store, c.kind, 10);
        ASSERT_NE(slot, nullptr);
        EXPECT_EQ(slot->DATA, named("Late") + body(300, c.kind));
        EXPECT_EQ(reads->opens, (QList<QPair<int, int>>{{c.kind, 10}}));
        EXPECT_TRUE(ObjectKinds::Slot(*store, c.kind, 11)->DATA.isEmpty());
        EXPECT_FALSE(io().Receive_ON);
        EXPECT_FALSE(io().RepeatReq);
        EXPECT_FALSE(ClockWin().TimerRR().isActive());
    }
}

TEST_F(ObjectReceive, StopWithoutControlsStartsNoTimerAndASecondStopNothing)
{
    io().STOP_RECEIVE();
    EXPECT_EQ(view.closedAfter, -1);
    io().PREPARE_CONTROLS(&view);
    io().STOP_RECEIVE();
    EXPECT_EQ(view.closedAfter, 20);
    view.closedAfter = -1;
    io().STOP_RECEIVE();
    EXPECT_EQ(view.closedAfter, -1);
}
