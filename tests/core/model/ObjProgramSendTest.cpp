/*
 * Sends programs and setups to a simulated instrument and compares three things: the messages that
 * went out, what the instrument saved and what the store holds. Spool methods queue messages on
 * the shared Write_Module::SendSpool, which Start then sends, while Send and Write calls do the
 * whole exchange themselves. The store may follow a write only once the instrument has
 * acknowledged it, so a refused message must leave it unchanged. Because the spool, the
 * input/output object and the chunk size are global, the fixture sets them anew for each test.
 */
#include <QCoreApplication>
#include <QSignalSpy>
#include <gtest/gtest.h>

#include "HexBytes.h"
#include "ObjProgramTestImages.h"
#include "ObjSetupTestImages.h"
#include "RecordingUserInterface.h"
#include "StoreStandIn.h"
#include "app/Declaration_Module.h"
#include "app/Notify.h"
#include "midi/VirtualMidiBackend.h"
#include "model/MIDI_codec_Module.h"
#include "model/VyxClass.h"
#include "model/Vyx_Program_Setup_Module.h"
#include "objects/Write_Module.h"
#include "protocol/ObjectModule.h"
#include "protocol/SpoolClass.h"
#include "protocol/Vyx_MIDI_Declarations_Module.h"
#include "sim/SimInstrument.h"
#include "sim/SimObjectWrites.h"

namespace {

// Reads a message byte as 0 to 255; a plain char can be signed and would turn 0xF7 negative.
int b(const QByteArray &m, int i) { return uchar(m[i]); }

// Sends go to the simulated instrument on virtual ports: it acknowledges edit-protocol writes and
// stores object writes; a refused message is answered with a NACK, and the user then closes the
// progress window, as with the real instrument.
class ProgramSetupSend : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The virtual instrument has to be installed first, since the simulator is built on the
        // reference it returns, and objects in turn on the simulator.
        vyx = &VirtualMidiBackend::installWithInstrument(QStringLiteral("VyxK"));
        sim = std::make_unique<SimInstrument>(*vyx);
        objects = std::make_unique<SimObjectWrites>(*sim);
        // After a NACK nothing more comes: the user closes the progress window.
        sim->addHandler([this](const QByteArray &m, SimInstrument &) {
            // Byte 4 is 0x5A in object writes and byte 5 their command. The size is tested first
            // so that shorter messages are not read past their end.
            if (m.size() > 5 && uchar(m[4]) == 0x5A && uchar(m[5]) == objects->refuseCommand)
                QMetaObject::invokeMethod(
                    qApp,
                    [] {
                        // The call is queued and runs later from the event loop, when the spool
                        // may already be gone.
                        if (Write_Module::SendSpool)
                            Write_Module::SendSpool->WindowClosed();
                    },
                    Qt::QueuedConnection);
            return false;
        });
        Vyx_MIDI_Declarations_Module::Reset_FIFO();
        ObjectModule::I_O_I = std::make_unique<IOClass>();
        // 1024 bytes for a chunk is what makes the three-layer program below go out in two data
        // messages.
        ObjectModule::Chunk_Size_OUT = 1024;
        Write_Module::SendSpool.reset();
    }
    void TearDown() override
    {
        // Goes before sim, which it was built on; the spool and input/output object are cleared so
        // the next test does not inherit them.
        objects.reset();
        sim.reset();
        Write_Module::SendSpool.reset();
        ObjectModule::I_O_I.reset();
    }

    // Makes the simulator refuse object messages with this command byte; -1 matches no byte and so
    // ends the refusing.
    void refuse(int command) { objects->refuseCommand = command; }
    const QList<QByteArray> &sent() const { return sim->received; }

    VirtualMidiPeer *vyx = nullptr;
    std::unique_ptr<SimInstrument> sim;
    std::unique_ptr<SimObjectWrites> objects;
    StoreStandIn standIn;
    VyxClass &store = standIn.Store();
    RecordingUserInterface ui;
};

}  // namespace

TEST_F(ProgramSetupSend, ProgramGoesOutAsAnObjectAndTheStoreFollowsOnlyTheAcknowledgedWrite)
{
    ObjProgramClass p = ObjProgramTestImages::make(ObjProgramTestImages::program(3, "Sent"));
    p.Send_ROM(300, true);
    ASSERT_EQ(sent().size(), 4);   // prepare, two chunks (1 KiB and the rest), save
    // Numbers are sent low seven bits first: type 138 is 10 + 1 * 128, sent as 0A 01, and ID 300
    // is 44 + 2 * 128, sent as 2C 02.
    EXPECT_EQ(hex(sent()[0].left(11)), "F0 07 0F 00 5A 06 00 0A 01 2C 02");
    const qint64 body = p.DATA.size() - 20;
    // The body length follows in three such bytes. It leaves out the 20-byte name field, whose
    // text goes in this message as 18 bytes.
    EXPECT_EQ(b(sent()[0], 11) + 128 * b(sent()[0], 12) + 16384 * b(sent()[0], 13), body);
    EXPECT_EQ(sent()[0].mid(14, 18), QByteArray("Sent").leftJustified(18, '\0'));
    // A chunk's packed data starts at byte 17 and stops three bytes before the end. Each chunk is
    // packed on its own, so they are unpacked first and joined afterwards.
    EXPECT_EQ(MIDI_codec_Module::Data_Unpack(sent()[1].mid(17, sent()[1].size() - 20))
                  + MIDI_codec_Module::Data_Unpack(sent()[2].mid(17, sent()[2].size() - 20)),
              p.DATA.mid(20));
    EXPECT_EQ(hex(sent()[3]), "F0 07 0F 00 5A 21 00 0A 01 2C 02 F7");
    EXPECT_EQ(store.Program(300).DATA, p.DATA);
    EXPECT_EQ(objects->saved.value({138, 300}).body, p.DATA.mid(20));
    EXPECT_FALSE(Write_Module::SendSpoolON);

    // Refused at the save: the store keeps what it had.
    sim->received.clear();
    refuse(0x21);
    ObjProgramClass other = ObjProgramTestImages::make(ObjProgramTestImages::program(1, "Refused"));
    other.Send_ROM(300, true);
    // The body of a one-layer program fits in one chunk, so prepare, chunk and the refused save
    // make three messages.
    EXPECT_EQ(sent().size(), 3);
    EXPECT_EQ(store.Program(300).DATA, p.DATA);
}

TEST_F(ProgramSetupSend, ChangedOnlySendsSkipWhatTheStoreAlreadyHolds)
{
    ObjProgramClass p = ObjProgramTestImages::make(ObjProgramTestImages::program(1, "Same"));
    store.Program(7).CopyFrom(p.DATA);
    Write_Module::SendSpool = std::make_shared<SpoolClass>();
    p.Spool_Object(7, true, true);
    EXPECT_EQ(Write_Module::SendSpool->Count, 0);
    // One changed byte is enough for the program to be queued whole, as prepare, chunk and save.
    p.DATA[40] = char(p.DATA[40] + 1);
    p.Spool_Object(7, false, true);
    EXPECT_EQ(Write_Module::SendSpool->Count, 3);
    EXPECT_NE(store.Program(7).DATA, p.DATA);   // not before the instrument acknowledged it

    // An empty program adds nothing to the queue, so the count stays at 3.
    ObjProgramClass().Spool_Object(8, false, false);
    EXPECT_EQ(Write_Module::SendSpool->Count, 3);

    p.Spool_Object_USER(12);
    EXPECT_EQ(Write_Module::SendSpool->ItemDesc.last(), QStringLiteral("Program: 0012 Same"));
    Write_Module::SendSpool->Start(1);
    EXPECT_EQ(store.Program(7).DATA, p.DATA);
    // A user write lands in mDATA of the same numbered program, leaving its DATA untouched.
    EXPECT_EQ(store.Program(12).mDATA, p.DATA);
    EXPECT_TRUE(store.Program(12).DATA.isEmpty());
}

// A bank sent back from the store changes nothing in it: its acknowledged writes tell the windows
// nothing (a browser listing the bank would otherwise be listed and painted again per object),
// while an image the store does not hold yet is stored and told once acknowledged.
TEST_F(ProgramSetupSend, AnAcknowledgedWriteTellsTheWindowsOnlyWhatTheStoreDidNotHold)
{
    ObjProgramClass same = ObjProgramTestImages::make(ObjProgramTestImages::program(1, "Same"));
    ObjProgramClass other = ObjProgramTestImages::make(ObjProgramTestImages::program(2, "Other"));
    store.Program(7).CopyFrom(same.DATA);
    store.Program(8).CopyFrom(same.DATA);
    using namespace ObjSetupTestImages;
    ObjSetupClass setup = ObjSetupTestImages::make(ObjSetupTestImages::setup({ zone({}) }, "Live"));
    store.Setup(1030).CopyFrom(setup.DATA);

    // Counts from here on, after the store has been filled, so the signals seen belong to the
    // sends.
    QSignalSpy changed(&NOTIFY(), &Notify::storeObjectChanged);
    Write_Module::SendSpool = std::make_shared<SpoolClass>();
    same.Spool_Object(7, false, false);
    other.Spool_Object(8, false, false);
    Write_Module::SendSpool->Start(1);
    // Both programs reached the instrument, so the single signal below is not explained by the
    // unchanged one having been skipped.
    EXPECT_EQ(objects->saved.value({ 138, 7 }).body, same.DATA.mid(20));
    EXPECT_EQ(objects->saved.value({ 138, 8 }).body, other.DATA.mid(20));
    EXPECT_EQ(store.Program(7).DATA, same.DATA);
    EXPECT_EQ(store.Program(8).DATA, other.DATA);
    ASSERT_EQ(changed.count(), 1);
    EXPECT_EQ(changed.at(0).at(0).toInt(), 138);
    EXPECT_EQ(changed.at(0).at(1).toInt(), 8);

    // A setup's queueing tells of it as before; its acknowledgement adds nothing when unchanged.
    changed.clear();
    Write_Module::SendSpool = std::make_shared<SpoolClass>();
    setup.Spool_Object(1030, false);
    EXPECT_EQ(changed.count(), 1);
    Write_Module::SendSpool->Start(1);
    EXPECT_EQ(objects->saved.value({ 155, 1030 }).body, setup.DATA.mid(20));
    EXPECT_EQ(changed.count(), 1);
}

TEST_F(ProgramSetupSend, ProgramSegmentsGoToAChannelsEditBufferInTheirOrder)
{
    ObjProgramClass p = ObjProgramTestImages::make(ObjProgramTestImages::program(3, "Edit"));
    p.Send_EDIT(5);
    // organ filler, layers 0-2, layer filler 3, info pages, table, common
    ASSERT_EQ(sent().size(), 8);
    // Byte 8 of a message is the segment kind and byte 9 its index. Byte 10 is 1 in the last
    // message and 3 in the ones before it, so common has to stay last.
    const int subs[] = {2, 1, 1, 1, 1, 4, 5, 0};
    const int idxs[] = {0, 0, 1, 2, 3, 0, 0, 0};
    for (int i = 0; i < 8; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(hex(sent()[i].left(8)), "F0 07 0F 00 02 00 00 05");
        EXPECT_EQ(b(sent()[i], 8), subs[i]);
        EXPECT_EQ(b(sent()[i], 9), idxs[i]);
        EXPECT_EQ(b(sent()[i], 10), i == 7 ? 1 : 3);
    }
    // A filler has the exact packed size of the segment it stands for, 106 + 1 bytes for the organ
    // and 364 + 1 for a layer, all zero up to the closing 0xF7.
    EXPECT_EQ(sent()[0].mid(11), QByteArray(106, '\0') + char(0xF7));
    EXPECT_EQ(sent()[1].mid(11), p.EXPORT_Layer(0));
    EXPECT_EQ(sent()[4].mid(11), QByteArray(364, '\0') + char(0xF7));
    EXPECT_EQ(sent()[7].mid(11), p.EXPORT_Common());
}

TEST_F(ProgramSetupSend, StoredFormLabelsAndOrganPrograms)
{
    Write_Module::SendSpool = std::make_shared<SpoolClass>();
    ObjProgramClass organ = ObjProgramTestImages::make(ObjProgramTestImages::program(1, "Organ"));
    // Marks an organ program, which changes the order: the layers and their filler come first and
    // the real organ segment follows, where other programs begin with the organ filler.
    organ.DATA[157] = 0x78;
    organ.Spool_PRG(300, 9);
    // Refers to the current spool and must not be used once SendSpool is replaced below.
    const SpoolClass &spool = *Write_Module::SendSpool;
    ASSERT_EQ(spool.Count, 6);
    EXPECT_EQ(spool.ItemDesc[0], QStringLiteral("0300 Organ Layer 1"));
    EXPECT_EQ(spool.ItemDesc[1], QString());
    EXPECT_EQ(spool.ItemDesc[2], QStringLiteral("0300  Qrn Seg"));
    EXPECT_EQ(spool.ItemDesc[3], QStringLiteral("0300 Info Page "));
    EXPECT_EQ(spool.ItemDesc[5], QStringLiteral("0300 Organ Common "));
    // In these messages the ID goes high seven bits first, 02 2C for 300, the reverse of the
    // object writes.
    EXPECT_EQ(hex(spool.Item[2].left(11)), "F0 07 0F 00 02 02 2C 20 02 00 03");
    // A filler has the type -1 and an empty label.
    EXPECT_EQ(spool.itemType, (QList<qint64>{1, -1, 2, 4, 5, 0}));

    Write_Module::SendSpool = std::make_shared<SpoolClass>();
    ObjProgramTestImages::make(ObjProgramTestImages::program(32)).Spool_PRG(0, 1);
    // With 32 layers no layer filler is sent: one organ filler, 32 layers, then info pages, table
    // and common.
    EXPECT_EQ(Write_Module::SendSpool->Count, 1 + 32 + 3);
    Write_Module::SendSpool = std::make_shared<SpoolClass>();
    ObjProgramTestImages::make(ObjProgramTestImages::program(0)).Spool_PRG(0, 1);
    EXPECT_EQ(Write_Module::SendSpool->itemType, (QList<qint64>{-1, -1, 4, 5, 0}));
}

TEST_F(ProgramSetupSend, SingleSegmentWritesNeedAStoredId)
{
    ObjProgramClass p = ObjProgramTestImages::make(ObjProgramTestImages::program(1));
    // The result is empty for this rejected call and for the acknowledged one below, so the
    // message to the user is what tells them apart.
    EXPECT_TRUE(p.Write_Qrn(0, false).isEmpty());
    p.Write_ProgCom(0, false);
    p.Write_Prog_Info(0, p.PACK_Info_Data());
    EXPECT_EQ(ui.messages, QStringList(3, QStringLiteral("Cannot save object with ID# 0!")));
    EXPECT_TRUE(sent().isEmpty());
    store.Program(4).CopyFrom(ObjProgramTestImages::program(1));
    // Byte 160 is the fourth organ byte; changing it makes the stored organ differ until the write
    // is acknowledged.
    p.DATA[160] = 0x55;
    EXPECT_TRUE(p.Write_Qrn(4, false).isEmpty());
    ASSERT_EQ(sent().size(), 1);
    EXPECT_EQ(hex(sent()[0].left(11)), "F0 07 0F 00 02 00 04 20 02 00 03");
    EXPECT_EQ(store.Program(4).GET_Qrn(), p.GET_Qrn());
}

TEST_F(ProgramSetupSend, SetupGoesOutAsAnObjectAndTheStoreFollowsTheAcknowledgedWrite)
{
    using namespace ObjSetupTestImages;
    ObjSetupClass s = ObjSetupTestImages::make(setup({zone({}), zone({{3}, 1, 5})}, "Live"));
    s.Send_ROM(1030, true);
    ASSERT_EQ(sent().size(), 5);
    // Type 155 is 27 + 1 * 128, sent as 1B 01, and ID 1030 is 6 + 8 * 128, sent as 06 08.
    EXPECT_EQ(hex(sent()[0].left(11)), "F0 07 0F 00 5A 06 00 1B 01 06 08");
    EXPECT_EQ(store.Setup(1030).DATA, s.DATA);
    EXPECT_EQ(objects->saved.value({155, 1030}).body, s.DATA.mid(20));

    Write_Module::SendSpool = std::make_shared<SpoolClass>();
    s.Spool_Object(1030, true);
    EXPECT_EQ(Write_Module::SendSpool->Count, 0);
    s.Spool_Object_USER(12);
    EXPECT_EQ(Write_Module::SendSpool->ItemDesc.last(), QStringLiteral("Multi: 0012 Live"));

    sim->received.clear();
    refuse(0x01);
    ObjSetupClass other = ObjSetupTestImages::make(setup({zone({})}, "Refused"));
    other.Send_ROM(1030, true);
    EXPECT_EQ(store.Setup(1030).DATA, s.DATA);
    // No write to 12 was acknowledged in this test, so its user image is still empty.
    EXPECT_TRUE(store.Setup(12).mDATA.isEmpty());

    s.Write_SetupFX(0);
    EXPECT_EQ(ui.messages.last(), QStringLiteral("Cannot save object with ID# 0!"));
    sim->received.clear();
    // Lifts the refusal set above, so the effects write can be acknowledged.
    refuse(-1);
    s.Write_SetupFX(1);
    ASSERT_EQ(sent().size(), 1);
    EXPECT_EQ(hex(sent()[0].left(11)), "F0 07 0F 00 0B 00 01 20 01 00 03");
    EXPECT_EQ(sent()[0].mid(11), s.EXPORT_FXData());
}
