#include <functional>

#include "EditProtocolFixture.h"
#include "HexBytes.h"
#include "protocol/DumpReq_Module.h"

namespace {

class EditProtocolMessages : public EditProtocolFixture
{
};

using namespace DumpReq_Module;

}  // namespace

// Every request, command, store and delete of the edit protocol, byte by byte as it leaves.
TEST_F(EditProtocolMessages, BytesOnTheWire)
{
    Model_Module::Device_ID = 0;
    struct Case { const char *what; std::function<void()> send; const char *bytes; };
    const Case cases[] = {
        {"layer of an edit buffer", [] { ASK_PROGRAM_LAYER(0, 3, 5); }, "F0 07 0F 00 02 00 00 03 01 05 00 F7"},
        {"common of a stored program", [] { ASK_PROGRAM_COMM(1030, 3); }, "F0 07 0F 00 02 08 06 20 00 00 00 F7"},
        {"layer of a stored program", [] { ASK_PROGRAM_LAYER(1030, 0, 5); }, "F0 07 0F 00 02 08 06 20 01 05 00 F7"},
        {"organ block", [] { ASK_PROGRAM_Qrn(0, 4); }, "F0 07 0F 00 02 00 00 04 02 00 00 F7"},
        {"layer summary", [] { ASK_SUMMARY_PROGRAM(0, 1); }, "F0 07 0F 00 02 00 00 01 03 00 00 F7"},
        {"info pages", [] { ASK_PROGRAM_INFO(2047, 1); }, "F0 07 0F 00 02 0F 7F 20 04 00 00 F7"},
        {"virtual parameter table", [] { ASK_PROGRAM_VPT(0, 15); }, "F0 07 0F 00 02 00 00 0F 05 00 00 F7"},
        {"algorithm of a layer", [] { ASK_ALG(0, 2, 4); }, "F0 07 0F 00 05 00 00 02 01 04 00 F7"},
        {"stored algorithm", [] { ASK_ALG(7, 2, 4); }, "F0 07 0F 00 05 00 07 20 00 00 00 F7"},
        {"FX chain edit buffer", [] { ASK_FX_CHAIN(0, 2, 34); }, "F0 07 0F 00 0D 00 00 02 00 22 00 F7"},
        {"stored FX chain", [] { ASK_FX_CHAIN(7000, 2, 34); }, "F0 07 0F 00 0D 36 58 20 00 00 00 F7"},
        {"FX box of an edit buffer", [] { ASK_FX_CHAINBOX(0, 1, 15, 33); }, "F0 07 0F 00 0D 00 00 01 1F 21 00 F7"},
        {"FX box of a stored chain", [] { ASK_FX_CHAINBOX(300, 1, 15, 33); }, "F0 07 0F 00 0D 02 2C 20 1F 00 00 F7"},
        {"stored FX preset", [] { ASK_FX_PRESET(130, 9, 9); }, "F0 07 0F 00 0C 01 02 20 02 00 00 F7"},
        {"setup base", [] { ASK_SETUP_BASE(0); }, "F0 07 0F 00 0B 00 00 00 00 00 00 F7"},
        {"stored setup base", [] { ASK_SETUP_BASE(1030); }, "F0 07 0F 00 0B 08 06 20 00 00 00 F7"},
        {"setup FX", [] { ASK_SETUP_FX(0); }, "F0 07 0F 00 0B 00 00 00 01 00 00 F7"},
        {"zone of the edit buffer", [] { ASK_SETUP_ZONE(0, 4); }, "F0 07 0F 00 0B 00 00 00 02 04 00 F7"},
        {"zone of a stored setup", [] { ASK_SETUP_ZONE(5, 4); }, "F0 07 0F 00 0B 00 05 20 02 04 00 F7"},
        {"zone summary", [] { ASK_SUMMARY_SETUP(0); }, "F0 07 0F 00 0B 00 00 00 03 00 00 F7"},
        {"master MIDI", [] { ASK_MASTER_MIDI(); }, "F0 07 0F 00 04 00 00 00 00 00 00 F7"},
        {"master FX", [] { ASK_MASTER_FX(); }, "F0 07 0F 00 04 00 00 00 01 00 00 F7"},
        {"master volume and programs", [] { ASK_MASTER_VOLP(); }, "F0 07 0F 00 04 00 00 00 03 00 00 F7"},
        {"master store", [] { WRITE_MASTER(); }, "F0 07 0F 00 04 00 00 00 00 00 11 F7"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        c.send();
        const QList<QByteArray> sent = takeSysex();
        ASSERT_EQ(sent.size(), 1);
        EXPECT_EQ(hex(sent[0]), c.bytes);
        EXPECT_EQ(MIDI_Module::SysexSend, sent[0]);
    }
}

TEST_F(EditProtocolMessages, IdSplitAndRequestsThatSendNothing)
{
    struct Case { qint64 id; qint64 bank; qint64 number; };
    for (const Case &c : {Case{1030, 8, 6}, {2047, 15, 127}, {7000, 54, 88}, {127, 0, 127}, {128, 1, 0}, {0, 0, 0}}) {
        SCOPED_TRACE(c.id);
        EXPECT_EQ(GET_BANK_N(c.id), c.bank);
        EXPECT_EQ(GET_PROG_N(c.id), c.number);
    }
    ASK_FX_PRESET(0, 5, 5);
    ASK_ROM_PROGRAM(0);
    ASK_ROM_SETUP(-3);
    EXPECT_TRUE(takeSysex().isEmpty());
    EXPECT_TRUE(windows.calls.isEmpty());
}

TEST_F(EditProtocolMessages, ReadBacksRunInTheProgressWindow)
{
    ASK_ROM_PROGRAM(1);
    ASK_ROM_SETUP(1030);
    ASK_ROM_FXCHAIN(7000);
    ASK_ROM_ALG(12);
    EXPECT_EQ(windows.calls, (QStringList{"M_BAR_PN.ShowRecR 506 -1 0 0 1", "M_BAR_PN.ShowRecR 508 -1 0 0 1030",
                                          "M_BAR_PN.ShowRecR 501 -1 0 0 7000", "M_BAR_PN.ShowRecR 500 -1 0 0 12"}));
    EXPECT_TRUE(takeSysex().isEmpty());
}
