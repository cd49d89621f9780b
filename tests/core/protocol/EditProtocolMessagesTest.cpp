/*
 * Holds the wire format of the edit protocol: tables pair a builder or sender with the exact bytes
 * expected from it. The builders are checked as plain values first, then the named requests are
 * checked against the builders, so a wrong byte shows up apart from a wrong send. Commands,
 * deletes and edit-buffer sends have no such builder here and are read back from the in-process
 * port. The last tests cover IDs that must send nothing and the read-backs that go through a
 * progress window or a dialog.
 */
#include <functional>

#include "EditProtocolFixture.h"
#include "HexBytes.h"
#include "RecordingProgressView.h"
#include "model/Program_Banks_Module.h"
#include "model/VyxSetupClass.h"
#include "protocol/DumpReq_Module.h"
#include "protocol/Master_Module.h"
#include "protocol/ObjectModule.h"
#include "protocol/Sent_Module.h"

namespace {

// Adds nothing to the fixture; it gives these tests a suite name of their own, and each still
// starts from the fresh model and port of the base SetUp.
class EditProtocolMessages : public EditProtocolFixture
{
};

using namespace DumpReq_Module;
using namespace Master_Module;
using namespace Sent_Module;

}  // namespace

// Every request and store of the edit protocol is built as a value, byte by byte.
TEST_F(EditProtocolMessages, RequestsAreBuiltAsValues)
{
    Model_Module::Device_ID = 0;
    struct Case { const char *what; QByteArray built; const char *bytes; };
    // ID 0 means the edit buffer: the two ID bytes are 00 and, for a program, the next byte is the
    // channel. A stored object has its ID split in sevens of bits, high part first, followed by 20
    // in place of the channel: 1030 = 8 * 128 + 6 gives 08 06 20. Arguments that only make sense
    // for an edit buffer are then dropped, so AlgorithmRequest(7, 2, 4) carries neither the 2 nor
    // the 4. A box number travels with 10 hex added: box 15 is 1F.
    const Case cases[] = {
        {"layer of an edit buffer", ProgramLayerRequest(0, 3, 5), "F0 07 0F 00 02 00 00 03 01 05 00 F7"},
        {"common of a stored program", ProgramCommonRequest(1030, 3), "F0 07 0F 00 02 08 06 20 00 00 00 F7"},
        {"layer of a stored program", ProgramLayerRequest(1030, 0, 5), "F0 07 0F 00 02 08 06 20 01 05 00 F7"},
        {"organ block", ProgramQrnRequest(0, 4), "F0 07 0F 00 02 00 00 04 02 00 00 F7"},
        {"layer summary", ProgramSummaryRequest(0, 1), "F0 07 0F 00 02 00 00 01 03 00 00 F7"},
        {"info pages", ProgramInfoRequest(2047, 1), "F0 07 0F 00 02 0F 7F 20 04 00 00 F7"},
        {"virtual parameter table", ProgramVPTRequest(0, 15), "F0 07 0F 00 02 00 00 0F 05 00 00 F7"},
        {"algorithm of a layer", AlgorithmRequest(0, 2, 4), "F0 07 0F 00 05 00 00 02 01 04 00 F7"},
        {"stored algorithm", AlgorithmRequest(7, 2, 4), "F0 07 0F 00 05 00 07 20 00 00 00 F7"},
        {"FX chain edit buffer", FXChainRequest(0, 2, 34), "F0 07 0F 00 0D 00 00 02 00 22 00 F7"},
        {"stored FX chain", FXChainRequest(7000, 2, 34), "F0 07 0F 00 0D 36 58 20 00 00 00 F7"},
        {"FX box of an edit buffer", FXChainBoxRequest(0, 1, 15, 33), "F0 07 0F 00 0D 00 00 01 1F 21 00 F7"},
        {"FX box of a stored chain", FXChainBoxRequest(300, 1, 15, 33), "F0 07 0F 00 0D 02 2C 20 1F 00 00 F7"},
        {"stored FX preset", FXPresetRequest(130), "F0 07 0F 00 0C 01 02 20 02 00 00 F7"},
        {"setup base", SetupBaseRequest(0), "F0 07 0F 00 0B 00 00 00 00 00 00 F7"},
        {"stored setup base", SetupBaseRequest(1030), "F0 07 0F 00 0B 08 06 20 00 00 00 F7"},
        {"setup FX", SetupFXRequest(0), "F0 07 0F 00 0B 00 00 00 01 00 00 F7"},
        {"zone of the edit buffer", SetupZoneRequest(0, 4), "F0 07 0F 00 0B 00 00 00 02 04 00 F7"},
        {"zone of a stored setup", SetupZoneRequest(5, 4), "F0 07 0F 00 0B 00 05 20 02 04 00 F7"},
        {"zone summary", SetupSummaryRequest(0), "F0 07 0F 00 0B 00 00 00 03 00 00 F7"},
        {"master MIDI", MasterMIDIRequest(), "F0 07 0F 00 04 00 00 00 00 00 00 F7"},
        {"master FX", MasterFXRequest(), "F0 07 0F 00 04 00 00 00 01 00 00 F7"},
        {"master volume and programs", MasterVolPRequest(), "F0 07 0F 00 04 00 00 00 03 00 00 F7"},
        {"master store", MasterStore(), "F0 07 0F 00 04 00 00 00 00 00 11 F7"},
        {"no stored FX preset 0", FXPresetRequest(0), ""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(hex(c.built), c.bytes);
    }
    // The device ID of the settings is the fourth byte of every request.
    Model_Module::Device_ID = 5;
    // The builder reads Device_ID when it is called. The table's values were finished before the
    // change and keep their 00; the next test's SetUp puts the ID back to 0.
    EXPECT_EQ(hex(ProgramLayerRequest(0, 3, 5)), "F0 07 0F 05 02 00 00 03 01 05 00 F7");
}

// Each named request builds its message, then sends exactly those bytes through the one sender.
TEST_F(EditProtocolMessages, NamedRequestsSendWhatTheyBuild)
{
    struct Case { const char *what; std::function<void()> send; QByteArray built; };
    // The expected values are built together with the table, before anything is sent; the lambdas
    // run later, one per turn of the loop. The two 9s given to ASK_FX_PRESET must leave no trace
    // in its message.
    const Case cases[] = {
        {"layer of an edit buffer", [] { ASK_PROGRAM_LAYER(0, 3, 5); }, ProgramLayerRequest(0, 3, 5)},
        {"common of a stored program", [] { ASK_PROGRAM_COMM(1030, 3); }, ProgramCommonRequest(1030, 3)},
        {"layer of a stored program", [] { ASK_PROGRAM_LAYER(1030, 0, 5); }, ProgramLayerRequest(1030, 0, 5)},
        {"organ block", [] { ASK_PROGRAM_Qrn(0, 4); }, ProgramQrnRequest(0, 4)},
        {"layer summary", [] { ASK_SUMMARY_PROGRAM(0, 1); }, ProgramSummaryRequest(0, 1)},
        {"info pages", [] { ASK_PROGRAM_INFO(2047, 1); }, ProgramInfoRequest(2047, 1)},
        {"virtual parameter table", [] { ASK_PROGRAM_VPT(0, 15); }, ProgramVPTRequest(0, 15)},
        {"algorithm of a layer", [] { ASK_ALG(0, 2, 4); }, AlgorithmRequest(0, 2, 4)},
        {"stored algorithm", [] { ASK_ALG(7, 2, 4); }, AlgorithmRequest(7, 2, 4)},
        {"FX chain edit buffer", [] { ASK_FX_CHAIN(0, 2, 34); }, FXChainRequest(0, 2, 34)},
        {"stored FX chain", [] { ASK_FX_CHAIN(7000, 2, 34); }, FXChainRequest(7000, 2, 34)},
        {"FX box of an edit buffer", [] { ASK_FX_CHAINBOX(0, 1, 15, 33); }, FXChainBoxRequest(0, 1, 15, 33)},
        {"FX box of a stored chain", [] { ASK_FX_CHAINBOX(300, 1, 15, 33); }, FXChainBoxRequest(300, 1, 15, 33)},
        {"stored FX preset", [] { ASK_FX_PRESET(130, 9, 9); }, FXPresetRequest(130)},
        {"setup base", [] { ASK_SETUP_BASE(0); }, SetupBaseRequest(0)},
        {"stored setup base", [] { ASK_SETUP_BASE(1030); }, SetupBaseRequest(1030)},
        {"setup FX", [] { ASK_SETUP_FX(0); }, SetupFXRequest(0)},
        {"zone of the edit buffer", [] { ASK_SETUP_ZONE(0, 4); }, SetupZoneRequest(0, 4)},
        {"zone of a stored setup", [] { ASK_SETUP_ZONE(5, 4); }, SetupZoneRequest(5, 4)},
        {"zone summary", [] { ASK_SUMMARY_SETUP(0); }, SetupSummaryRequest(0)},
        {"master MIDI", [] { ASK_MASTER_MIDI(); }, MasterMIDIRequest()},
        {"master FX", [] { ASK_MASTER_FX(); }, MasterFXRequest()},
        {"master volume and programs", [] { ASK_MASTER_VOLP(); }, MasterVolPRequest()},
        {"master store", [] { WRITE_MASTER(); }, MasterStore()},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        c.send();
        const QList<QByteArray> sent = takeSysex();
        // An assert, not an expect: sent[0] below may not be read from an empty list. Since taking
        // empties the port, a count of 1 also shows that the case before left nothing behind.
        ASSERT_EQ(sent.size(), 1);
        EXPECT_EQ(sent[0], c.built);
        // SysexSend keeps the last message sent, so it has to match what the port received.
        EXPECT_EQ(MIDI_Module::SysexSend, sent[0]);
    }
}

// Every command, store and delete of the edit protocol, byte by byte as it leaves.
TEST_F(EditProtocolMessages, BytesOnTheWire)
{
    Model_Module::Device_ID = 0;
    struct Case { const char *what; std::function<void()> send; const char *bytes; };
    // The rows run in order and share the model, so moving one can change another: the setup
    // change affects the later setup FX send. An edit-buffer send puts an 11-byte header before
    // the data it is given, and that data brings its own closing F7. The delete by the object
    // protocol writes its numbers low seven bits first, the reverse of the other messages: 1030
    // leaves as 06 08, not 08 06. The FX base send takes its chain from Cur_Chain, 33 or 21 hex,
    // and not from its first argument.
    const Case cases[] = {
        // commands
        {"setup mode", [] { COM_Mode(1); }, "F0 07 0F 00 31 F7"},
        {"program mode", [] { COM_Mode(0); }, "F0 07 0F 00 30 F7"},
        {"program change", [] { COM_ChangeProgram(3, 1024); }, "F0 07 0F 00 20 03 08 00 F7"},
        {"setup change", [] { COM_ChangeSetup(2047); }, "F0 07 0F 00 11 0F 7F F7"},
        {"channel change", [] { COM_ChangeChannel(5); }, "F0 07 0F 00 40 05 F7"},
        {"current channel question", [] { COM_GetChannel(); }, "F0 07 0F 00 33 F7"},
        {"FX chain editing begins", [] { COM_FXBOXenter(32); }, "F0 07 0F 00 12 02 20 F7"},
        {"FX chain editing ends", [] { COM_FXBOXleave(32); }, "F0 07 0F 00 13 02 20 F7"},
        {"FX box insert", [] { COM_FXBOXInsert(34, 15); }, "F0 07 0F 00 23 02 22 0F F7"},
        {"FX box remove", [] { COM_FXBOXdelete(0, 3); }, "F0 07 0F 00 24 02 00 03 F7"},
        {"FX box bypass", [] { COM_FXBOXbypass(1, 4); }, "F0 07 0F 00 25 02 01 04 F7"},
        {"FX box on again", [] { COM_FXBOXunbypass(1, 4); }, "F0 07 0F 00 26 02 01 04 F7"},
        {"FX preset into a box", [] { COM_FXBOXChange(0, 2, 300); }, "F0 07 0F 00 48 02 00 02 02 2C F7"},
        // deletes
        {"program delete", [] { COM_Delete(2, 1030); }, "F0 07 0F 00 02 08 06 20 00 00 12 F7"},
        {"algorithm delete", [] { COM_Delete(5, 12); }, "F0 07 0F 00 05 00 0C 20 00 00 12 F7"},
        {"delete of an unlisted code", [] { COM_Delete(40, 3); }, "F0 07 0F 00 28 00 03 20 00 00 12 F7"},
        {"setup delete by the object protocol", [this] { ui.answers = {true}; COM_Delete_OBJ(155, 1030); },
         "F0 07 0F 00 5A 07 00 1B 01 06 08 F7"},
        // edit-buffer sends
        {"info pages", [] { Send_Edit_Prog_Info(3, bytes("01 02 F7"), 3); }, "F0 07 0F 00 02 00 00 03 04 00 03 01 02 F7"},
        {"virtual parameter table", [] { Send_Edit_Prog_VPS(3, bytes("05 F7"), 3); },
         "F0 07 0F 00 02 00 00 03 05 00 03 05 F7"},
        {"program common as given", [] { Send_Edit_ProgCom(2, bytes("41 42 F7"), 1, false); },
         "F0 07 0F 00 02 00 00 02 00 00 01 41 42 F7"},
        // A setup taken above: its own block is brought in first, or the one held is another's.
        {"setup FX as given", [] { Program_Banks_Module::VyxSET->Copy_FX(QByteArray(319, '\0'));
                                    // 319 bytes is the size of a whole setup FX block. Its zeros
                                    // stay in the model: the message carries only the 11 22 it was
                                    // given.
                                    Send_Edit_SetupFX(bytes("11 22 F7"), 1, false); },
         "F0 07 0F 00 0B 00 00 00 01 00 01 11 22 F7"},
        {"master FX as given", [] { Send_Edit_MasterFX(bytes("11 22 F7"), 1, false); },
         "F0 07 0F 00 04 00 00 00 01 00 01 11 22 F7"},
        {"FX base to the current chain", [] { ObjectModule::Cur_Chain = 33; Send_Edit_FXBase_JS(5, bytes("33 F7"), 5); },
         "F0 07 0F 00 0D 00 00 00 00 21 05 33 F7"},
        {"FX box of a chain", [] { Send_Edit_FXChainBox_JS(3, 2, bytes("44 F7"), 1); },
         "F0 07 0F 00 0D 00 00 00 12 03 01 44 F7"},
    };
    // With a selected channel other than 0, a send that took its channel from the selection would
    // show: the info pages must still go to channel 3, and the FX chain sends must keep 00 in that
    // place.
    Declaration_Module::CUR_CHANNEL = 2;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        c.send();
        const QList<QByteArray> sent = takeSysex();
        ASSERT_EQ(sent.size(), 1);
        EXPECT_EQ(hex(sent[0]), c.bytes);
        EXPECT_EQ(MIDI_Module::SysexSend, sent[0]);
    }
}

// An ID splits into a bank of 128 and a number within it: 7000 = 54 * 128 + 88. The pair 127 and
// 128 holds the edge, where the number wraps to 0 and the bank goes up by one.
TEST_F(EditProtocolMessages, IdSplitAndRequestsThatSendNothing)
{
    struct Case { qint64 id; qint64 bank; qint64 number; };
    for (const Case &c : {Case{1030, 8, 6}, {2047, 15, 127}, {7000, 54, 88}, {127, 0, 127}, {128, 1, 0}, {0, 0, 0}}) {
        SCOPED_TRACE(c.id);
        EXPECT_EQ(GET_BANK_N(c.id), c.bank);
        EXPECT_EQ(GET_PROG_N(c.id), c.number);
    }
    // ID 0 names no stored object, and a negative ID is turned away as well. Both ways out are
    // checked, since a preset is asked for by a message and a program or setup through the
    // progress window.
    ASK_FX_PRESET(0, 5, 5);
    ASK_ROM_PROGRAM(0);
    ASK_ROM_SETUP(-3);
    EXPECT_TRUE(takeSysex().isEmpty());
    EXPECT_TRUE(windows.calls.isEmpty());
}

// A read-back is handed to the progress window as a call with a code for the kind of object (506
// program, 508 setup, 501 FX chain, 500 algorithm) and, last, the ID to read.
TEST_F(EditProtocolMessages, ReadBacksRunInTheProgressWindow)
{
    ASK_ROM_PROGRAM(1);
    ASK_ROM_SETUP(1030);
    ASK_ROM_FXCHAIN(7000);
    ASK_ROM_ALG(12);
    EXPECT_EQ(windows.calls, (QStringList{"M_BAR_PN.ShowRecR 506 -1 0 0 1", "M_BAR_PN.ShowRecR 508 -1 0 0 1030",
                                          "M_BAR_PN.ShowRecR 501 -1 0 0 7000", "M_BAR_PN.ShowRecR 500 -1 0 0 12"}));
    // Asking for the window sends nothing by itself; a message here would mean that the transfer
    // had begun outside it.
    EXPECT_TRUE(takeSysex().isEmpty());
}

TEST_F(EditProtocolMessages, WrittenFXChainIsReadBackInTheWriteDialog)
{
    RecordingProgressView dialog;
    // Chain 0 comes first, while the port is still empty, so that a message sent for it could not
    // be taken for one of chain 300.
    ASK_ROM_FXCHAIN_WRITE(0, &dialog);
    EXPECT_TRUE(takeSysex().isEmpty());
    ASK_ROM_FXCHAIN_WRITE(300, &dialog);
    // value(0) gives an empty text when nothing was written to the dialog, so the check fails
    // without reading past the end.
    EXPECT_EQ(dialog.texts.value(0), "Receiving FX Chain...");
    const QList<QByteArray> sent = takeSysex();
    ASSERT_EQ(sent.size(), 1);
    // The chain number goes low seven bits first: 300 = 2 * 128 + 44 leaves as 2C 02, where a dump
    // request for the same chain has 02 2C.
    EXPECT_EQ(hex(sent[0]), "F0 07 0F 00 5A 20 00 1C 01 2C 02 F7");  // open FX chain 300
}
