/*
 * Checks what the model hands to its sender by reading back what arrives at a virtual MIDI
 * instrument and what lands in the diagnostics log. One table pairs each call with the bytes it
 * must produce, and four tests run that table: through the port, through the virtual output,
 * through the message builders and with no sender installed. The installed sender is shared state,
 * so the base fixture puts the real one back after each test. Reading the sent messages also
 * empties the record, so the sending loops drain it in each case.
 */
#include "model/ModelSender.h"
#include "HexBytes.h"
#include "ModelFixture.h"
#include "ObjProgramTestImages.h"
#include "ObjSetupTestImages.h"
#include "model/MasterClass.h"
#include "midi/MIDI_Module.h"
#include "midi/VirtualMidiBackend.h"
#include "model/Model_Module.h"
#include "model/VyxSetupClass.h"
#include "model/Vyx_Program_Setup_Module.h"
#include "objects/InstrumentSender.h"

// The model sends through the sender installed with the core's static set-up; without one, what
// it would have sent is dropped with a line in the log, and its own buffers still take the edit.
class ModelSenderInstall : public ModelFixture
{
protected:
    // A test may install a null sender, and that setting outlives the fixture object. Restoring it
    // here also covers a test that returns early on a failed ASSERT.
    void TearDown() override { InstrumentSender::Install(); }
};

TEST_F(ModelSenderInstall, TheCoreInstallsItsSenderBeforeAnyTest)
{
    // The pointer form of dynamic_cast gives null for another sender class, so this checks the
    // concrete type and not just that some sender exists.
    EXPECT_NE(dynamic_cast<InstrumentSender *>(&SENDER()), nullptr);
}

TEST_F(ModelSenderInstall, WithoutASenderNothingGoesOutAndTheLogSaysSo)
{
    struct Case
    {
        const char *name;
        std::function<void()> edit;
        const char *logged;
    };
    // The last field fills %1 in the expected log line. The lambdas run only in the loop below,
    // after the sender has been removed.
    const Case cases[] = {
        { "master MIDI", [] { Vyx_Program_Setup_Module::VyxMASTER()->UpdMM(42, 3); },
            "master MIDI parameter" },
        { "setup zone", [this] { setup().Upd_Zone(0, 5, 1); }, "setup zone parameter" },
        { "setup queue", [this] { setup().Send(0, true); }, "send queue" },
    };
    ModelSender::install(nullptr);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Emptied for each case, so that a line logged by the case before cannot satisfy the
        // search.
        Diagnostics::clear();
        c.edit();
        EXPECT_TRUE(takeParameters().isEmpty());
        EXPECT_TRUE(takeSysex().isEmpty());
        EXPECT_TRUE(Diagnostics::lines().join('\n').contains(
            QStringLiteral("no sender installed: %1 not sent").arg(QLatin1String(c.logged))))
            << Diagnostics::lines().join('\n').toStdString();
    }
}

// Every whole message the model sends at once, with the bytes that must reach the instrument:
// the header written out here, the payload as the image packs it.
class ModelSendsAtOnce : public ModelSenderInstall
{
protected:
    struct Case
    {
        const char *name;
        std::function<void()> send;
        QByteArray expected;
        std::function<QByteArray()> built;  // the message as its builder gives it
    };

    void SetUp() override
    {
        // The base call builds a new model, so it has to come before the setup is filled. The two
        // zones get different seeds, so a message that packs the wrong zone does not match. The
        // closing takeSysex drops whatever the filling sent, leaving the record empty for the
        // first case.
        ModelSenderInstall::SetUp();
        setup().Set_Base(NameField("Stage", 20), patternBlock(27, 1));
        setup().Set_Zone(0, patternBlock(1216, 3));
        setup().Set_Zone(1, patternBlock(1216, 4));
        takeSysex();
    }

    std::vector<Case> cases()
    {
        // The lambdas run after this function has returned, so they capture the local info by copy
        // and reach the members through this.
        const QByteArray info = program.PACK_Info_Data();
        // Stored messages carry their number in header bytes 6 and 7 as 7-bit halves, high half
        // first: 300 = 2 * 128 + 44 gives 02 2C, and 1030 = 8 * 128 + 6 gives 08 06. The program
        // messages to the edit buffer have their first argument in byte 8 and their second in byte
        // 11. The dump frame's payload brings its own closing F7.
        return {
            { "program common to the edit buffer", [this] { program.Send_Edit_ProgCom(3, 1, false); },
                bytes("F0 07 0F 00 02 00 00 03 00 00 01") + program.EXPORT_Common(),
                [this] { return program.EditCommonMessage(3, 1); } },
            { "program common to a stored program", [this] { program.Write_ProgCom(300, false); },
                bytes("F0 07 0F 00 02 02 2C 20 00 00 01") + program.EXPORT_Common(),
                [this] { return program.StoredCommonMessage(300); } },
            { "info pages to the edit buffer", [this, info] { program.Send_Edit_Prog_Info(2, 3, info); },
                bytes("F0 07 0F 00 02 00 00 02 04 00 03") + info,
                [info] { return ObjProgramClass::EditInfoMessage(2, 3, info); } },
            { "info pages to a stored program", [this, info] { program.Write_Prog_Info(300, info); },
                bytes("F0 07 0F 00 02 02 2C 20 04 00 03") + info,
                [info] { return ObjProgramClass::StoredInfoMessage(300, info); } },
            { "organ segment to a stored program", [this] { program.Write_Qrn(300, false); },
                bytes("F0 07 0F 00 02 02 2C 20 02 00 03") + program.EXPORT_Qrn(),
                [this] { return program.StoredQrnMessage(300); } },
            { "setup FX to a stored setup", [this] { storedSetup.Write_SetupFX(1030); },
                bytes("F0 07 0F 00 0B 08 06 20 01 00 03") + storedSetup.EXPORT_FXData(),
                [this] { return storedSetup.StoredFXMessage(1030); } },
            { "setup base to the edit buffer", [this] { setup().Send_Edit_SetupBase(); },
                bytes("F0 07 0F 00 0B 00 00 00 00 00 01") + setup().PackBase(),
                [this] { return setup().EditBaseMessage(); } },
            { "setup zone to the edit buffer", [this] { setup().Send_Edit_SetupZone(1, 3); },
                bytes("F0 07 0F 00 0B 00 00 00 02 01 03") + setup().PackZone(1),
                [this] { return setup().EditZoneMessage(1, 3); } },
            { "dump frame", [] { Model_Module::Dump_Send(1029, 13, 32, 16, 0, bytes("01 02 F7"), 3); },
                bytes("F0 07 0F 00 0D 08 05 20 10 00 03 01 02 F7"),
                [] { return Model_Module::Dump_Print(1029, 13, 32, 16, 0, bytes("01 02 F7"), 3); } },
        };
    }

    ObjProgramClass program = ObjProgramTestImages::make(ObjProgramTestImages::program(1));
    // Separate from the edit setup that setup() returns: the FX case packs this one, the base and
    // zone cases pack the other.
    ObjSetupClass storedSetup = ObjSetupTestImages::make(ObjSetupTestImages::setup(
        { ObjSetupTestImages::zone({}), ObjSetupTestImages::zone({ { 3 }, 1, 5 }) }));
};

TEST_F(ModelSendsAtOnce, TheBytesReachThePortUnchanged)
{
    for (const Case &c : cases()) {
        SCOPED_TRACE(c.name);
        // The header alone is 11 bytes. Without this check an empty payload would match on both
        // sides and the case would prove nothing about the data.
        ASSERT_GT(c.expected.size(), 11);
        c.send();
        const QList<QByteArray> sent = takeSysex();
        ASSERT_EQ(sent.size(), 1);
        EXPECT_EQ(hex(sent[0]), hex(c.expected));
    }
}

// Sent at once, each message also reaches the editor's virtual output while sent SysEx is passed
// on there, as every message of the edit protocol's at-once send does.
TEST_F(ModelSendsAtOnce, TheVirtualOutputGetsACopyWhenSysexIsPassedOn)
{
    // The cast does not check the type; it relies on SetUp having installed a VirtualMidiBackend.
    auto *backend = static_cast<VirtualMidiBackend *>(MidiBackend::current());
    ASSERT_NE(backend, nullptr);
    MIDI_Module::VF_SysexOn = true;
    for (const Case &c : cases()) {
        SCOPED_TRACE(c.name);
        // Cleared for each case, so the count of one below belongs to this send alone.
        backend->clearVirtualSourceSent();
        c.send();
        takeSysex();
        const QList<QByteArray> copied = backend->virtualSourceSent();
        ASSERT_EQ(copied.size(), 1);
        EXPECT_EQ(hex(copied[0]), hex(c.expected));
    }
    MIDI_Module::VF_SysexOn = false;
}

// Each of those messages is a value before it is sent: its builder gives the same bytes.
TEST_F(ModelSendsAtOnce, TheBuildersGiveTheSameBytes)
{
    for (const Case &c : cases()) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(hex(c.built()), hex(c.expected));
    }
    EXPECT_TRUE(takeSysex().isEmpty());  // building sends nothing
}

TEST_F(ModelSendsAtOnce, WithoutASenderNothingGoesOutAndTheLogSaysSo)
{
    // Removed only now, so SetUp still fills the model with the usual sender in place.
    ModelSender::install(nullptr);
    for (const Case &c : cases()) {
        SCOPED_TRACE(c.name);
        Diagnostics::clear();
        c.send();
        EXPECT_TRUE(takeSysex().isEmpty());
        EXPECT_TRUE(Diagnostics::lines().join('\n').contains(
            QStringLiteral("no sender installed: SysEx message not sent")))
            << Diagnostics::lines().join('\n').toStdString();
    }
}
