#include <QCoreApplication>
#include <QSignalSpy>
#include <functional>

#include "EditProtocolFixture.h"
#include "HexBytes.h"
#include "RecordingUserInterface.h"
#include "app/Notify.h"
#include "app/ViewRegistry.h"
#include "model/VyxClass.h"
#include "model/Vyx_Program_Setup_Module.h"
#include "objects/Write_Module.h"
#include "protocol/DumpReq_Module.h"
#include "protocol/Master_Module.h"
#include "protocol/ObjectModule.h"
#include "protocol/Opcode_Module.h"
#include "protocol/Sent_Module.h"
#include "protocol/SpoolClass.h"
#include "protocol/Vyx_MIDI_Declarations_Module.h"
#include "sim/SimCommands.h"
#include "sim/SimInstrument.h"

namespace {

class ProtocolCommands : public EditProtocolFixture
{
protected:
    void SetUp() override
    {
        EditProtocolFixture::SetUp();
        Opcode_Module::Arm(0, {});
        Opcode_Module::ACK_LayerPlus = 0;
        Opcode_Module::ACK_BoxPos = 0;
        Sent_Module::Forget_Replies();
        Vyx_MIDI_Declarations_Module::Reset_FIFO();
        Write_Module::SendSpoolON = false;
        Write_Module::SendSpool.reset();
    }
    void TearDown() override { EditProtocolFixture::TearDown(); }

    // Lets the simulated instrument's replies reach the dispatcher.
    static void deliver()
    {
        for (int i = 0; i < 5; ++i)
            QCoreApplication::processEvents();
    }

    ObjProgramClass &program(int id) { return Vyx_Program_Setup_Module::VyxOBJ()->Program(id); }
};

QByteArray named(const char *name, int size)
{
    QByteArray b(size, '\0');
    b.replace(0, int(qstrlen(name)), name);
    return b;
}

}  // namespace

TEST_F(ProtocolCommands, ProgramChangeRecordsTheChannelsProgram)
{
    QSignalSpy selected(&NOTIFY(), &Notify::programSelected);
    Declaration_Module::CUR_CHANNEL = 0;
    Master_Module::COM_ChangeProgram(3, 1024);
    EXPECT_EQ(Declaration_Module::CUR_Prg[3], 1024);
    EXPECT_EQ(selected.count(), 0);
    Master_Module::COM_ChangeProgram(0, 77);
    ASSERT_EQ(selected.count(), 1);
    EXPECT_EQ(selected.at(0).at(1).toInt(), 77);
    // A channel beyond 15 would index past the table and change nothing on the instrument.
    takeSysex();
    Master_Module::COM_ChangeProgram(16, 5);
    EXPECT_TRUE(takeSysex().isEmpty());
}

TEST_F(ProtocolCommands, CommandsWithArgumentsBeyondADataByteAreNotSent)
{
    Diagnostics::clear();
    Master_Module::COM_FXBOXChange(0, 2, 16384);   // preset high byte 128
    Master_Module::COM_ChangeChannel(200);
    Master_Module::COM_Mode(2);
    EXPECT_TRUE(takeSysex().isEmpty());
    EXPECT_EQ(Diagnostics::lines().size(), 2);
}

TEST_F(ProtocolCommands, BoxInsertArmsItsFollowUpAndPositionsAbove15AreRefused)
{
    Declaration_Module::CUR_CHANNEL = 4;
    Master_Module::COM_FXBOXInsert(34, 15);
    EXPECT_EQ(Opcode_Module::ACK_OPCODE, 1301);
    EXPECT_EQ(Opcode_Module::ACK_LayerPlus, 34);
    EXPECT_EQ(Opcode_Module::ACK_BoxPos, 15);
    takeSysex();
    Master_Module::COM_FXBOXInsert(5, 16);
    EXPECT_TRUE(takeSysex().isEmpty());
    EXPECT_EQ(Opcode_Module::ACK_LayerPlus, 34);
}

// The follow-up runs on the acknowledgement of its own message, once.
TEST_F(ProtocolCommands, FollowUpRunsOnItsOwnAcknowledgementOnly)
{
    SimInstrument sim(*vyx);
    AnswerCommands(sim);
    Declaration_Module::CUR_CHANNEL = 4;
    Master_Module::COM_FXBOXInsert(34, 15);
    // Another command goes out and is acknowledged first: the step keeps waiting.
    Master_Module::COM_FXBOXbypass(34, 2);
    takeSysex();
    deliver();
    const QList<QByteArray> requests = takeSysex();
    ASSERT_EQ(requests.size(), 1);
    EXPECT_EQ(hex(requests[0]), "F0 07 0F 00 0D 00 00 04 00 22 00 F7");  // chain 34 of channel 4
    EXPECT_EQ(Opcode_Module::ACK_OPCODE, 0);
}

TEST_F(ProtocolCommands, ARefusedCommandDropsItsFollowUpAndSaysSo)
{
    SimInstrument sim(*vyx);
    AnswerCommands(sim);
    sim.faults.nackCode = 3;
    RecordingUserInterface ui;
    Master_Module::COM_FXBOXInsert(34, 1);
    deliver();
    EXPECT_EQ(Opcode_Module::ACK_OPCODE, 0);
    ASSERT_EQ(ui.messages.size(), 1);
    EXPECT_TRUE(ui.messages[0].startsWith("Error  ID#")) << ui.messages[0].toStdString();
    // A later acknowledgement of something else finds nothing pending.
    sim.faults.nackCode = 0;
    takeSysex();
    Master_Module::COM_FXBOXbypass(34, 1);
    deliver();
    EXPECT_EQ(takeSysex().size(), 1);  // the bypass only, no chain request
}

// Acknowledgements of messages sent at once never move a running send queue on.
TEST_F(ProtocolCommands, DirectSendAcknowledgementsLeaveARunningQueueAlone)
{
    auto spool = std::make_shared<SpoolClass>();
    Write_Module::SendSpool = spool;
    spool->Add(bytes("F0 07 0F 00 02 00 00 00 04 00 01 00 F7"), "A", 0);
    spool->Add(bytes("F0 07 0F 00 02 00 00 00 04 01 01 00 F7"), "B", 0);
    spool->Pointer = 1;
    Write_Module::SendSpoolON = true;
    Sent_Module::Send_Edit_SetupFX(bytes("11 22 F7"), 1, false);
    takeSysex();
    FIFOClass &fifo = *Vyx_MIDI_Declarations_Module::FIFO;
    fifo.Receive(bytes("F0 07 0F 00 0B 00 00 00 01 00 00 F7"));  // the setup FX acknowledgement
    EXPECT_EQ(spool->Pointer, 1);
    EXPECT_TRUE(takeSysex().isEmpty());
    EXPECT_TRUE(Write_Module::SendSpoolON);
    // The queue's own acknowledgement reaches it (a queue no window runs then ends).
    fifo.Receive(bytes("F0 07 0F 00 02 00 00 00 04 00 00 F7"));
    EXPECT_FALSE(Write_Module::SendSpoolON);
}

TEST_F(ProtocolCommands, FollowUpSteps)
{
    struct Case { const char *what; qint64 code; QByteArray ack; qint64 after; const char *window; const char *parameter; };
    const Case cases[] = {
        { "1301 asks for the chain", 1301, bytes("F0 07 0F 00 23 00 00 00 00 00 00 F7"), 0, "", "" },
        { "2000 on the zone", 2000, bytes("F0 07 0F 00 0B 00 00 00 02 03 00 F7"), 0, "", "0 5 3 0 0 1 9" },
        { "2000 on the setup FX keeps waiting", 2000, bytes("F0 07 0F 00 0B 00 00 00 01 00 00 F7"), 2000, "",
            "" },
        { "2000 on the setup base is dropped", 2000, bytes("F0 07 0F 00 0B 00 00 00 00 00 00 F7"), 0, "",
            "" },
        { "2000 on another type is dropped", 2000, bytes("F0 07 0F 00 02 00 00 00 02 00 00 F7"), 0, "", "" },
        { "3002 reads the program back", 3002, bytes("F0 07 0F 00 02 08 06 20 00 00 00 F7"), 0,
            "M_BAR_PN.ShowRecR 506 5 0 0 1030", "" },
        { "3011 reads the setup back", 3011, bytes("F0 07 0F 00 0B 00 05 20 00 00 00 F7"), 0,
            "M_BAR_PN.ShowRecR 508 10 0 0 5", "" },
        { "3013 reads the chain back", 3013, bytes("F0 07 0F 00 0D 01 00 20 00 00 00 F7"), 0,
            "M_BAR_PN.ShowRecR 501 502 0 0 128", "" },
        { "3005 does nothing", 3005, bytes("F0 07 0F 00 05 00 0C 20 00 00 00 F7"), 0, "", "" },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        windows.calls.clear();
        Opcode_Module::ACK_VALUE[0] = 3;
        Opcode_Module::ACK_VALUE[1] = 9;
        Opcode_Module::Arm(c.code, {});
        Vyx_MIDI_Declarations_Module::FIFO->Receive(c.ack);
        EXPECT_EQ(Opcode_Module::ACK_OPCODE, c.after);
        EXPECT_EQ(windows.calls.value(0), QString::fromLatin1(c.window));
        const QStringList params = takeParameters();
        EXPECT_EQ(params.value(0), QString::fromLatin1(c.parameter));
    }
}

TEST_F(ProtocolCommands, TrimSpaceName)
{
    struct Case { QByteArray in; QString out; };
    const Case cases[] = {
        {named("Grand", 20), "Grand               "},
        {"Grand", "Grand               "},
        {bytes("1F 41 7F 0D A9"), QString::fromLatin1("\x1F" "A\x7F  ") + QString(15, ' ')},
        {QByteArray(24, 'x'), QString(24, 'x')},
        {{}, QString(20, ' ')},
    };
    for (const Case &c : cases)
        EXPECT_EQ(Opcode_Module::TrimSpaceName(c.in), c.out);
}

TEST_F(ProtocolCommands, DeleteEmptiesTheSlotBeforeSendingAndReadsBackOnItsAcknowledgement)
{
    SimInstrument sim(*vyx);
    AnswerCommands(sim);
    program(1030).DATA = named("Grand", 300);
    QSignalSpy changed(&NOTIFY(), &Notify::storeObjectChanged);
    Master_Module::COM_Delete(2, 1030);
    EXPECT_TRUE(program(1030).DATA.isEmpty());
    ASSERT_EQ(changed.count(), 1);
    EXPECT_EQ(changed.at(0).at(0).toInt(), 138);
    EXPECT_EQ(Opcode_Module::ACK_OPCODE, 3002);
    deliver();
    EXPECT_EQ(windows.calls, QStringList{"M_BAR_PN.ShowRecR 506 5 0 0 1030"});

    // Nothing at all for an ID below 1.
    takeSysex();
    Master_Module::COM_Delete(2, 0);
    Master_Module::COM_Delete_OBJ(155, -1);
    EXPECT_TRUE(takeSysex().isEmpty());
    EXPECT_TRUE(ui.questions.isEmpty());
    EXPECT_FALSE(windows.calls.contains(QStringLiteral("HMAIN.NoDump")));
}

// A delete the instrument refuses empties its slot for nothing: the slot is read back from the
// instrument, which still holds the object, and no box is shown; a kind with no read-back is told
// with its error line instead. The step armed for the delete is cleared.
TEST_F(ProtocolCommands, ARefusedDeleteIsReadBackOrTold)
{
    SimInstrument sim(*vyx);
    struct Case
    {
        qint64 code, id;
        const char *sent, *told;
        QStringList calls;
    };
    const Case cases[] = {
        { 2, 1030, "F0 07 0F 00 02 08 06 20 00 00 12 F7", nullptr, { "M_BAR_PN.ShowRecR 506 5 0 0 1030" } },
        { 5, 12, "F0 07 0F 00 05 00 0C 20 00 00 12 F7", "Error  ID#12 D: 5 M: 32 S: 0 I: 0 F: 4", {} },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.code);
        ui.messages.clear();
        windows.calls.clear();
        takeSysex();
        Master_Module::COM_Delete(c.code, c.id);
        const QList<QByteArray> out = takeSysex();
        ASSERT_EQ(out.size(), 1);
        EXPECT_EQ(hex(out[0]), c.sent);
        Vyx_MIDI_Declarations_Module::FIFO->Receive(sim.ackReply(bytes(c.sent), 4));
        EXPECT_EQ(ui.messages, c.told ? QStringList { c.told } : QStringList {});
        EXPECT_EQ(windows.calls, c.calls);
        EXPECT_EQ(Opcode_Module::ACK_OPCODE, 0);
    }
}

TEST_F(ProtocolCommands, DeleteByTheObjectProtocolAsksFirst)
{
    VyxClass &store = *Vyx_Program_Setup_Module::VyxOBJ();
    store.Setup(1030).DATA = named("Big Stack", 400);
    store.Song(3).DATA = named("Funk", 100);
    struct Case { qint64 kind; qint64 id; const char *question; };
    const Case cases[] = {
        {155, 1030, "Delete Setup 1030   Big Stack?"},
        {149, 12, "Delete Alg ID: 0012  Alg?"},
        {112, 3, "Delete Song: : 0003   Funk?"},
        {138, 7, "Delete Program: 0007?"},
        {156, 5, "Delete FX Chain:  0005?"},
        {99, 5, "Delete ?"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(Master_Module::DeleteQuestion(c.kind, c.id), QString::fromLatin1(c.question));

    // The main window's next activation is skipped on every call, Cancel included.
    ui.answers = {false};
    Master_Module::COM_Delete_OBJ(155, 1030);
    EXPECT_FALSE(store.Setup(1030).DATA.isEmpty());
    EXPECT_TRUE(takeSysex().isEmpty());
    EXPECT_EQ(windows.calls, QStringList{QStringLiteral("HMAIN.NoDump")});
    ui.answers = {true};
    Master_Module::COM_Delete_OBJ(155, 1030);
    EXPECT_TRUE(store.Setup(1030).DATA.isEmpty());
    EXPECT_EQ(ui.questions, (QStringList{"Delete Setup 1030   Big Stack?", "Delete Setup 1030   Big Stack?"}));
    EXPECT_EQ(Opcode_Module::ACK_OPCODE, 0);
    EXPECT_EQ(ObjectModule::I_O_I->Action_Type, 783);
}

// The instrument acknowledges commands, stores and deletes; each reply is taken by its own message.
TEST_F(ProtocolCommands, TheInstrumentAnswersEveryCommandStoreAndDelete)
{
    SimInstrument sim(*vyx);
    AnswerCommands(sim);
    Master_Module::COM_Mode(0);
    Master_Module::COM_ChangeProgram(3, 1024);
    Master_Module::COM_FXBOXenter(32);
    DumpReq_Module::WRITE_MASTER();
    Master_Module::COM_Delete(5, 12);
    EXPECT_EQ(Sent_Module::Awaited_Replies(), 5);
    deliver();
    EXPECT_EQ(Sent_Module::Awaited_Replies(), 0);
    EXPECT_EQ(Opcode_Module::ACK_OPCODE, 0);  // the algorithm delete's step ran, doing nothing
    EXPECT_TRUE(windows.calls.isEmpty());
}

// A store waits for its own answer: a data reply to another request arriving meanwhile (an edit
// buffer read still in flight) does not end the wait, so the instrument's refusal is still told
// as a refusal and not as silence.
TEST_F(ProtocolCommands, AStoreAnswerOutlivesADataReplyToAnotherRequest)
{
    SimInstrument sim(*vyx);
    const QByteArray store = bytes("F0 07 0F 00 00 08 05 20 00 00 11 F7");
    Opcode_Module::Arm(Opcode_Module::kStoreAnswer, store);
    struct Dialog final : Opcode_Module::StoreAnswerView
    {
        void Told(bool acknowledged, const QString &refusal) override
        {
            told << (acknowledged ? QStringLiteral("taken") : refusal);
        }
        QStringList told;
    } dialog;
    ViewRegistry::Register<Opcode_Module::StoreAnswerView>(dialog);
    const QByteArray commonRead = bytes("F0 07 0F 00 02 00 00 01 00 00 00 F7");
    Vyx_MIDI_Declarations_Module::FIFO->Receive(sim.dataReply(commonRead, QByteArray(10, '\x01')));
    EXPECT_EQ(Opcode_Module::ACK_OPCODE, Opcode_Module::kStoreAnswer);
    Vyx_MIDI_Declarations_Module::FIFO->Receive(sim.ackReply(store, 5));
    EXPECT_EQ(dialog.told, QStringList { "Error  ID#1029 D: 0 M: 32 S: 0 I: 0 F: 5" });
    // Told once: the dialog is no longer waiting.
    EXPECT_EQ(ViewRegistry::Find<Opcode_Module::StoreAnswerView>(), nullptr);
}
