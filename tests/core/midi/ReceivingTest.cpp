#include "HexBytes.h"
#include "MidiTestFixture.h"
#include "app/ViewRegistry.h"
#include "midi/MIDI_OSX_Module.h"
#include "midi/MidiListeners.h"

using Receiving = MidiTest;

namespace {

class RecordingReceiver final : public MidiListeners::SysexReceiver
{
public:
    void Receive(const QByteArray &message) override { messages << message; }
    QList<QByteArray> messages;
};

}  // namespace

// The MIDI layer hands each complete message, once, to the receiver it was given and to nothing
// else; with none there the message is reported missing rather than lost in silence.
TEST_F(Receiving, CompleteMessagesGoToTheReceiverItWasGiven)
{
    RecordingReceiver receiver;
    ViewRegistry::Register<MidiListeners::SysexReceiver>(receiver);
    Vyx_MIDI_Module::SysexFilter(bytes("F0 07 0F"));
    EXPECT_TRUE(receiver.messages.isEmpty());
    Vyx_MIDI_Module::SysexFilter(bytes("00 01 F7"));
    // Bytes without a start are handed on as they came; the dispatcher judges them.
    Vyx_MIDI_Module::SysexFilter(bytes("3C 40 F7"));
    EXPECT_EQ(hexList(receiver.messages), (QStringList { "F0 07 0F 00 01 F7", "3C 40 F7" }));
    ViewRegistry::Withdraw<MidiListeners::SysexReceiver>(receiver);

    auto *installed = ViewRegistry::Find<MidiListeners::SysexReceiver>();
    ASSERT_NE(installed, nullptr);
    ViewRegistry::Withdraw<MidiListeners::SysexReceiver>(*installed);
    Vyx_MIDI_Module::SysexFilter(bytes("F0 05 F7"));
    EXPECT_EQ(
        ViewRegistry::TakeMissing(), QStringList { "no view or handler registered for the SysEx receiver" });
    EXPECT_EQ(receiver.messages.size(), 2);
    ViewRegistry::Register<MidiListeners::SysexReceiver>(*installed);
}

// Each row feeds its deliveries, in order, to the instrument input's handler and lists what reached
// the dispatcher after each one ("-" for nothing) and what stays collected at the end.
TEST_F(Receiving, SysexIsReassembledAcrossDeliveries)
{
    struct Case
    {
        const char *name;
        std::vector<const char *> deliveries;
        std::vector<const char *> dispatched;
        const char *left;
    };
    const Case cases[] = {
        { "whole message at once", { "F0 07 0F 00 01 F7" }, { "F0 07 0F 00 01 F7" }, "" },
        { "three pieces", { "F0 07 0F", "00 01", "02 F7" }, { "-", "-", "F0 07 0F 00 01 02 F7" }, "" },
        { "clock and a note between pieces", { "F0 07", "F8", "90 3C 40", "01 F7" },
            { "-", "-", "-", "F0 07 01 F7" }, "" },
        { "a new start drops the old", { "F0 01 02", "F0 03 04 F7" }, { "-", "F0 03 04 F7" }, "" },
        { "F7 not last does not complete", { "F0 01 F7 F8" }, { "-" }, "F0 01 F7 F8" },
        { "then an F0 replaces it", { "F0 01 F7 F8", "F0 02 F7" }, { "-", "F0 02 F7" }, "" },
        { "an appended piece ending in F7 completes it", { "F0 01 F7 F8", "05 F7" },
            { "-", "F0 01 F7 F8 05 F7" }, "" },
        // Bytes that never had an F0 are collected and handed on too; the dispatcher judges them.
        { "stray data then F7", { "3C 40", "00 F7" }, { "-", "3C 40 00 F7" }, "" },
        { "lone F7", { "F7" }, { "F7" }, "" },
        { "stray data, then a real message", { "3C 40", "F0 05 F7" }, { "-", "F0 05 F7" }, "" },
        { "short and empty deliveries change nothing", { "F0 01", "", "C0 05", "02 F7" },
            { "-", "-", "-", "F0 01 02 F7" }, "" },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        Vyx_MIDI_Module::MIDImex.clear();
        for (size_t i = 0; i < c.deliveries.size(); ++i) {
            Vyx_MIDI_Module::MINM.clear();
            Vyx_MIDI_Module::SysexFilter(bytes(c.deliveries[i]));
            const std::string got = Vyx_MIDI_Module::MINM.isEmpty() ? "-" : hex(Vyx_MIDI_Module::MINM);
            EXPECT_EQ(got, c.dispatched[i]) << "after delivery " << i;
        }
        EXPECT_EQ(hex(Vyx_MIDI_Module::MIDImex), c.left);
    }
}

TEST_F(Receiving, AMessageLongerThanTheLimitIsDroppedWithALogLine)
{
    QByteArray piece(4096, '\x01');
    Vyx_MIDI_Module::SysexFilter(bytes("F0 07"));
    for (int i = 0; i < Vyx_MIDI_Module::MaxSysexBytes / piece.size() + 1; ++i)
        Vyx_MIDI_Module::SysexFilter(piece);
    Vyx_MIDI_Module::SysexFilter(bytes("F7"));
    // Only what came after the drop goes on, without its start: never the message whole.
    EXPECT_FALSE(Vyx_MIDI_Module::MINM.startsWith(bytes("F0 07")));
    EXPECT_LE(Vyx_MIDI_Module::MINM.size(), Vyx_MIDI_Module::MaxSysexBytes);
    EXPECT_TRUE(Diagnostics::lines().join('\n').contains("SysEx longer than 65536 bytes dropped"));
    // The next message is whole again.
    Vyx_MIDI_Module::SysexFilter(bytes("F0 01 F7"));
    EXPECT_EQ(hex(Vyx_MIDI_Module::MINM), "F0 01 F7");
}

TEST_F(Receiving, InstrumentBytesReachTheHandlerOnlyThroughTheEventLoop)
{
    vyx->send(bytes("F0 7E 00 06 02"));
    vyx->send(bytes("11 22 F7"));
    EXPECT_TRUE(Vyx_MIDI_Module::MINM.isEmpty());  // posted, not handled inside the port's call
    runEvents();
    EXPECT_EQ(hex(Vyx_MIDI_Module::MINM), "F0 7E 00 06 02 11 22 F7");
}

TEST_F(Receiving, ASimulatedInstrumentCanAnswerFromInsideTheEditorsSend)
{
    vyx->setResponder([this](const QByteArray &m) {
        if (m == MIDI_Module::IdentityRequest)
            vyx->send(bytes("F0 7E 00 06 02 07 0F 00 F7"));
    });
    MIDI_Module::POLL();
    runEvents();
    EXPECT_EQ(hex(Vyx_MIDI_Module::MINM), "F0 7E 00 06 02 07 0F 00 F7");
}

TEST_F(Receiving, DeliveriesPendingWhenThePortsAreReopenedAreDropped)
{
    vyx->send(bytes("F0 01 F7"));
    MIDI_OSX_Module::Open_Ports();  // a restart of the MIDI layer
    runEvents();
    EXPECT_TRUE(Vyx_MIDI_Module::MINM.isEmpty());
    vyx->send(bytes("F0 02 F7"));
    runEvents();
    EXPECT_EQ(hex(Vyx_MIDI_Module::MINM), "F0 02 F7");
}

TEST_F(Receiving, ResetsGiveFreshDispatcherAndTransferObjects)
{
    Vyx_MIDI_Declarations_Module::Reset_IOI();
    ObjectModule::I_O_I->Ob_ID = 77;
    const FIFOClass *before = Vyx_MIDI_Declarations_Module::FIFO.get();
    Vyx_MIDI_Declarations_Module::Reset_FIFO();
    Vyx_MIDI_Declarations_Module::Reset_IOI();
    EXPECT_NE(Vyx_MIDI_Declarations_Module::FIFO.get(), before);
    EXPECT_EQ(ObjectModule::I_O_I->Ob_ID, 0);
}
