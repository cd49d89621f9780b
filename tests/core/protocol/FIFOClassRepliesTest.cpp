#include <utility>

#include <QSignalSpy>
#include <QTimer>

#include "HexBytes.h"
#include "ProtocolFixture.h"
#include "RecordingSpoolView.h"
#include "app/Declaration_Module.h"
#include "app/Global_Module.h"
#include "app/ViewRegistry.h"
#include "model/FXChainClass.h"
#include "model/MIDI_codec_Module.h"
#include "app/Notify.h"
#include "fx/FX_menu_Module.h"
#include "model/New_FXModule.h"
#include "fx/RecFX_Module.h"
#include "midi/MIDI_Module.h"
#include "midi/VirtualMidiBackend.h"
#include "objects/Write_Module.h"
#include "protocol/Error_Handlers.h"
#include "protocol/FIFOClass.h"
#include "protocol/Opcode_Module.h"
#include "protocol/SpoolClass.h"
#include "protocol/Vyx_MIDI_Declarations_Module.h"
#include "sim/SimInstrument.h"

namespace {

using FIFOClassReplies = WiredProtocolFixture;

// A chain of four boxes in the buffer of context 0, the chain being edited.
void loadChain()
{
    QByteArray block(240, '\0');
    block[201] = 4;
    Declaration_Module::VyxChain[0]->SetChain(QByteArray("Hall").leftJustified(20, '\0') + MIDI_codec_Module::Data_Pack(block), 0);
}

QByteArray identity(int model, const char *version)
{
    return bytes("F0 7E 00 06 02 07 00 00 00") + char(model) + bytes(version) + char(0xF7);
}

}  // namespace

TEST_F(FIFOClassReplies, IdentityReplyConnectsAcceptedModelsAndNamesThem)
{
    struct Case { int model; const char *version; const char *text; };
    const Case cases[] = {
        {0x0F, "31 2E 30 32", " Halvorne VyxK OS Software version: 1.02"},
        {0x0F, "31 2E 31 00", " Halvorne VyxK OS Software version: 1.01"},
        {0x13, "32 2E 30 30", " Halvorne Sorvel OS Software version: 2.00"},
        {0x17, "32 2E 30 30", " Halvorne Sorvel SE OS Software version: 2.00"},
        {0x40, "31 2E 30 30", " Halvorne Vyx OS Software version: 1.00"},
        {0x18, "31 2E 35 00", " Halvorne VyxA OS Software version: 1.05"},
        {0x18, "31 2E 35 30", " Halvorne Nqa OS Software version: 1.50"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.text);
        Global_Module::offline = false;
        QSignalSpy onLine(&NOTIFY(), &Notify::midiOnLine);
        fifo().Receive(identity(c.model, c.version));
        EXPECT_TRUE(Global_Module::offline);
        ASSERT_EQ(onLine.size(), 1);
        EXPECT_EQ(onLine[0][0].toString(), QString::fromLatin1(c.text));
    }
    EXPECT_TRUE(ui.messages.isEmpty());
    EXPECT_EQ(ui.quits, 0);
}

TEST_F(FIFOClassReplies, AnUnknownModelIsShownWithoutChangingTheConnection)
{
    for (bool connected : {false, true}) {
        Global_Module::offline = connected;
        QSignalSpy onLine(&NOTIFY(), &Notify::midiOnLine);
        fifo().Receive(identity(0x07, "31 2E 30 30"));
        EXPECT_EQ(Global_Module::offline, connected);
        ASSERT_EQ(onLine.size(), 1);
        EXPECT_EQ(onLine[0][0].toString(), QStringLiteral("Connected - Device Unknown"));
    }
}

// Only a reply too short to hold a model code is ignored; an unknown model needs no version.
TEST_F(FIFOClassReplies, AShortIdentityReplyIsIgnoredOnlyWhenItHoldsNoModel)
{
    struct Case { const char *reply; const char *shown; };
    const Case cases[] = {
        {"F0 7E 00 06 02 07 00 00 F7", nullptr},              // 9 bytes: no model code
        {"F0 7E 00 06 02 07 00 00 00 07 F7", "Connected - Device Unknown"},
        {"F0 7E 00 06 02 07 00 00 00 07 31 F7", "Connected - Device Unknown"},
        {"F0 7E 00 06 02 07 00 00 00 0F 31 F7", nullptr},     // an accepted model without its version
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.reply);
        Global_Module::offline = false;
        QSignalSpy onLine(&NOTIFY(), &Notify::midiOnLine);
        fifo().Receive(bytes(c.reply));
        if (c.shown) {
            ASSERT_EQ(onLine.size(), 1);
            EXPECT_EQ(onLine[0][0].toString(), QString::fromLatin1(c.shown));
        } else {
            EXPECT_TRUE(onLine.isEmpty());
        }
        EXPECT_FALSE(Global_Module::offline);
    }
}

namespace {

// Notes whether the editor counted as connected when it told the user.
struct ConnectionAtMessage : RecordingUserInterface
{
    QList<bool> connected;
    void message(const QString &text) override
    {
        connected.append(Global_Module::offline);
        RecordingUserInterface::message(text);
    }
};

}  // namespace

// A model the editor does not work with is told, then the editor quits. The Ilbo is put on line
// before it is refused; the other two leave the connection as it was.
TEST_F(FIFOClassReplies, ARefusedSiblingIsReportedAndTheEditorQuits)
{
    struct Case
    {
        int model;
        const char *message;
        bool onLineFirst;
    };
    const Case cases[] = {
        { 0x0A, "This vesion will not work correctly with the VyxLE.", false },
        { 0x0B, "This vesion will not work correctly with the Ilbo.", true },
        { 0x10, "This vesion will not work correctly with the Quen.", false },
    };
    {
        ConnectionAtMessage told;
        // The refusal needs no version: a reply that ends after the model code is refused too.
        for (const auto &c : cases) {
            for (const auto &[connected, version] : { std::pair{ false, "31 2E 30 30" }, std::pair{ true, "31 2E 30 30" },
                                                      std::pair{ false, "31" } }) {
                SCOPED_TRACE(QStringLiteral("%1 %2 %3").arg(c.message).arg(connected).arg(version).toStdString());
                told.messages.clear();
                told.connected.clear();
                told.quits = 0;
                Global_Module::offline = connected;
                QSignalSpy onLine(&NOTIFY(), &Notify::midiOnLine);
                fifo().Receive(identity(c.model, version));
                EXPECT_EQ(told.messages, QStringList({ c.message }));
                EXPECT_EQ(told.connected, QList<bool>({ c.onLineFirst || connected }));
                EXPECT_EQ(told.quits, 1);
                EXPECT_EQ(Global_Module::offline, c.onLineFirst || connected);
                EXPECT_TRUE(onLine.isEmpty());  // the model text is shown nowhere
            }
        }
    }
    UserInterface::install(&ui);
    EXPECT_EQ(ui.quits, 0);
}

TEST_F(FIFOClassReplies, TheIdentityRequestFindsTheSimulatedInstrument)
{
    SimInstrument sim(*peer);
    QSignalSpy onLine(&NOTIFY(), &Notify::midiOnLine);
    MIDI_Module::POLL();
    ASSERT_TRUE(onLine.wait(5000));
    EXPECT_EQ(onLine[0][0].toString(), QStringLiteral(" Halvorne VyxK OS Software version: 1.02"));
    EXPECT_TRUE(Global_Module::offline);
}

TEST_F(FIFOClassReplies, AnAcknowledgementGoesToAPendingStepOnly)
{
    Write_Module::SendSpool = std::make_shared<SpoolClass>();
    Write_Module::SendSpool->Add(bytes("F0 07 0F 00 02 00 00 00 04 00 01 00 F7"), "A", 0);
    Write_Module::SendSpool->Add(bytes("F0 07 0F 00 02 00 00 00 04 01 01 00 F7"), "B", 0);
    Write_Module::SendSpool->Pointer = 1;
    Write_Module::SendSpoolON = true;
    Opcode_Module::ACK_OPCODE = 1301;
    fifo().Receive(bytes("F0 07 0F 00 02 00 05 00 00 00 00 F7"));
    EXPECT_EQ(Opcode_Module::ACK_OPCODE, 0);   // the step ran and cleared itself
    EXPECT_EQ(Write_Module::SendSpool->Pointer, 1);
    // The step's own request goes out (the chain of context 0 on the current channel), nothing of the queue.
    EXPECT_EQ(sent(), QStringList({"F0 07 0F 00 0D 00 00 00 00 00 00 F7"}));
}

TEST_F(FIFOClassReplies, ErrorRepliesReachARunningQueueAndAreDroppedOtherwise)
{
    QStringList log;
    RecordingSpoolViewOf<SmallSpoolView> view(log);
    Write_Module::SendSpool = std::make_shared<SpoolClass>();
    Write_Module::SendSpool->WindX = &view;
    fifo().Receive(bytes("F0 07 0F 00 02 00 05 00 00 00 03 F7"));
    EXPECT_TRUE(view.texts.isEmpty());
    // A bound queue that runs shows it.
    Write_Module::SendSpool->Add(bytes("F0 07 0F 00 02 00 00 00 04 00 01 00 F7"), "A", 0);
    ViewRegistry::Register<SmallSpoolView>(view);
    view.onStatus = [](const QString &text) {
        if (text.startsWith("Error"))
            Write_Module::SendSpool->Finish();
    };
    QTimer::singleShot(0, [this] { fifo().Receive(bytes("F0 07 0F 00 02 00 05 00 00 00 03 F7")); });
    Write_Module::SendSpool->Start(1);
    EXPECT_TRUE(view.texts.contains("Error  ID#5 D: 2 M: 0 S: 0 I: 0 F: 3"));
}

TEST_F(FIFOClassReplies, SendAgainReportsTheSizesAndAsksOnceMore)
{
    MIDI_Module::Send_sysex(true, bytes("F0 07 0F 00 02 00 00 00 01 02 00 F7"));
    sent();
    const QByteArray shortLayer = editMessage(2, 0, 0, 1, 2, 0x01, 363);
    fifo().Receive(shortLayer);
    EXPECT_EQ(ui.messages, QStringList({"Expected size : 376 Received: 375"}));
    EXPECT_EQ(sent(), QStringList({"F0 07 0F 00 02 00 00 00 01 02 00 F7"}));
    // The same wrong reply again is reported but not asked for a third time.
    fifo().Receive(shortLayer);
    EXPECT_EQ(ui.messages.size(), 2);
    EXPECT_TRUE(sent().isEmpty());
    // The same request made anew later (the window shown again) is a new request: its wrong reply
    // is asked for once more too.
    MIDI_Module::Send_sysex(true, bytes("F0 07 0F 00 02 00 00 00 01 02 00 F7"));
    sent();
    fifo().Receive(shortLayer);
    EXPECT_EQ(ui.messages.size(), 3);
    EXPECT_EQ(sent(), QStringList({"F0 07 0F 00 02 00 00 00 01 02 00 F7"}));
    fifo().Receive(shortLayer);
    EXPECT_EQ(ui.messages.size(), 4);
    EXPECT_TRUE(sent().isEmpty());
}

// The message asked for once more is a value of what was sent last and what was asked for again.
TEST(FIFOClassAskAgain, TheLastRequestIsAskedForOnceMore)
{
    const QByteArray layer = bytes("F0 07 0F 00 02 00 00 00 01 02 00 F7");
    const QByteArray common = bytes("F0 07 0F 00 02 00 00 00 00 00 00 F7");
    EXPECT_EQ(hex(FIFOClass::AskAgainMessage(layer, {})), "F0 07 0F 00 02 00 00 00 01 02 00 F7");
    EXPECT_EQ(hex(FIFOClass::AskAgainMessage(layer, common)), "F0 07 0F 00 02 00 00 00 01 02 00 F7");
    EXPECT_EQ(hex(FIFOClass::AskAgainMessage(layer, layer)), "");  // asked for again already
    EXPECT_EQ(hex(FIFOClass::AskAgainMessage({}, {})), "");         // nothing sent yet
}

TEST_F(FIFOClassReplies, CompareERRMatchesTypeBankNumberSubAndIndexOnly)
{
    const QByteArray kept = bytes("F0 07 0F 00 0D 00 00 03 12 05 01");
    struct Case { const char *reply; bool match; };
    const Case cases[] = {
        {"F0 07 0F 00 0D 00 00 03 12 05 00 F7", true},
        {"F0 07 0F 00 0D 00 00 07 12 05 00 F7", true},    // location differs
        {"F0 07 0F 00 0D 00 00 03 13 05 00 F7", false},   // sub-block
        {"F0 07 0F 00 0D 00 00 03 12 06 00 F7", false},   // index
        {"F0 07 0F 00 0D 00 01 03 12 05 00 F7", false},   // number
        {"F0 07 0F 00 0C 00 00 03 12 05 00 F7", false},   // type
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.reply);
        EXPECT_EQ(Error_Handlers::CompareERR(bytes(c.reply), kept), c.match);
    }
    EXPECT_FALSE(Error_Handlers::CompareERR(bytes("F0 07 0F 00 0D 00 00 03 12 05 00 F7"), QByteArray()));
}

TEST_F(FIFOClassReplies, ABoxPasteSendsTheBaseAfterTheBoxAndRereadsTheChainAfterTheBase)
{
    loadChain();
    auto &copy = *FX_menu_Module::Copy_FXBox;
    copy.DATAX[0] = QByteArray(20, 0x11);
    copy.FID[0] = 4660;
    copy.ToBX_A = 2;
    New_FXModule::RecFX_ON = true;
    RecFX_Module::FlagX = 114;
    copy.Paste_Send_Box();
    ASSERT_EQ(sent().value(0).left(32).toStdString(), "F0 07 0F 00 0D 00 00 00 12 00 01");

    // An acknowledgement differing in the sub-block (byte 8) changes nothing.
    fifo().Receive(bytes("F0 07 0F 00 0D 00 00 00 13 00 00 F7"));
    EXPECT_EQ(RecFX_Module::FlagX, 114);
    EXPECT_TRUE(sent().isEmpty());

    // One differing only in the location (byte 7) answers the box.
    fifo().Receive(bytes("F0 07 0F 00 0D 00 00 05 12 00 00 F7"));
    EXPECT_EQ(RecFX_Module::FlagX, 116);
    const QString base = sent().value(0);
    EXPECT_EQ(base.left(32), QStringLiteral("F0 07 0F 00 0D 00 00 00 00 00 01"));
    // The base carries the pasted box's id at 206-207.
    EXPECT_EQ(MIDI_codec_Module::Data_Unpack(bytes(base.toLatin1().constData()).mid(31)).mid(206, 2),
        QByteArray::fromHex("1234"));

    fifo().Receive(bytes("F0 07 0F 00 0D 00 00 00 00 00 00 F7"));
    EXPECT_EQ(RecFX_Module::FlagX, 0);
    EXPECT_EQ(sent(), QStringList({"F0 07 0F 00 0D 00 00 00 00 00 00 F7"}));  // the chain again
}

TEST_F(FIFOClassReplies, AnExchangeSendsBoxABoxBAndTheBaseThenRereadsBothBoxes)
{
    loadChain();
    RecFX_Module::ShowMe(111, 2, 3);
    sent();
    auto exchange = FX_menu_Module::Exchange_FXBox;
    EXPECT_TRUE(exchange->Err_Mess_B.isEmpty());
    exchange->DATAX = {QByteArray(7, 0x22), QByteArray(7, 0x33)};
    exchange->Exchange(2, 3);
    ASSERT_EQ(sent().value(0).left(32).toStdString(), "F0 07 0F 00 0D 00 00 00 12 00 01");
    // Before box A is acknowledged, an acknowledgement matching nothing kept does nothing.
    fifo().Receive(bytes("F0 07 0F 00 0D 00 00 00 13 00 00 F7"));
    EXPECT_TRUE(sent().isEmpty());
    fifo().Receive(bytes("F0 07 0F 00 0D 00 00 00 12 00 00 F7"));
    ASSERT_EQ(sent().value(0).left(32).toStdString(), "F0 07 0F 00 0D 00 00 00 13 00 01");
    fifo().Receive(bytes("F0 07 0F 00 0D 00 00 00 13 00 00 F7"));
    // The base of a move goes out with operation 5.
    ASSERT_EQ(sent().value(0).left(32).toStdString(), "F0 07 0F 00 0D 00 00 00 00 00 05");
    EXPECT_EQ(RecFX_Module::FlagX, 111);
    fifo().Receive(bytes("F0 07 0F 00 0D 00 00 00 00 00 00 F7"));
    EXPECT_EQ(RecFX_Module::FlagX, 113);
    EXPECT_EQ(RecFX_Module::Exchange_A, 2);
    EXPECT_EQ(RecFX_Module::Exchange_B, 3);
}

TEST_F(FIFOClassReplies, OnlyTheStepOfTheRunningOperationHandlesAnAcknowledgement)
{
    auto &copy = *FX_menu_Module::Copy_FXBox;
    copy.Err_Mess_A = bytes("F0 07 0F 00 0D 00 00 00 12 00 01 00");
    copy.Err_Mess_Base = bytes("F0 07 0F 00 0D 00 00 00 12 00 01 00");
    New_FXModule::RecFX_ON = true;
    RecFX_Module::FlagX = 116;
    fifo().Receive(bytes("F0 07 0F 00 0D 00 00 00 12 00 00 F7"));
    // The paste's last step ran (the chain is asked for again), not its base step.
    EXPECT_EQ(sent(), QStringList({"F0 07 0F 00 0D 00 00 00 00 00 00 F7"}));
    EXPECT_EQ(RecFX_Module::FlagX, 0);
}

// An imported box goes out with its base at once; a refusal of either is told, naming the box.
TEST_F(FIFOClassReplies, ARefusedImportIsTold)
{
    loadChain();
    auto import = std::make_shared<FXBoxObjClass>();
    import->DATAX[0] = QByteArray(12, 0x11);
    import->FID[0] = 300;
    import->SendBox(2);
    FX_menu_Module::Import_FXBox = import;
    const QStringList out = sent();
    ASSERT_EQ(out.size(), 2);
    EXPECT_EQ(out[0].left(32), QStringLiteral("F0 07 0F 00 0D 00 00 00 12 00 01"));
    EXPECT_EQ(out[1].left(32), QStringLiteral("F0 07 0F 00 0D 00 00 00 00 00 01"));
    fifo().Receive(bytes("F0 07 0F 00 0D 00 00 00 12 00 00 F7"));
    EXPECT_TRUE(ui.messages.isEmpty());
    fifo().Receive(bytes("F0 07 0F 00 0D 00 00 00 00 00 05 F7"));
    EXPECT_EQ(ui.messages, QStringList { "The instrument refused the FX box transfer (Pasting Box 3)" });
    FX_menu_Module::Import_FXBox.reset();
}
