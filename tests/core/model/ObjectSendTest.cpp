/*
 * Checks how an object becomes queued messages: one prepare message, one or more data chunks and
 * one closing save message. The tests read the messages straight from the shared spool, whose
 * count therefore grows by three for an object that fits one chunk. They also hold the store to
 * its rule that queuing changes nothing there, and that the object arrives once the instrument has
 * acknowledged it. The last test runs the whole exchange against a scripted instrument.
 */
#include <QCoreApplication>

#include "FXChainFixtures.h"
#include "FXChainTestBase.h"
#include "HexBytes.h"
#include "model/ObjAlgClass.h"
#include "model/ObjFXChainClass.h"
#include "model/ObjFXPresetClass.h"
#include "model/ObjKeyMapClass.h"
#include "model/ObjPatIntClass.h"
#include "model/ObjSongClass.h"
#include "objects/Write_Module.h"
#include "protocol/SpoolClass.h"
#include "protocol/Vyx_MIDI_Declarations_Module.h"

using namespace FXChainFixtures;

// Sending whole objects: what lands on the send spool, and what the store holds afterwards.
class ObjectSendTest : public FXChainTestBase
{
protected:
    void SetUp() override
    {
        // The base fixture comes first; the static send state is then set anew, because tests here
        // change the chunk size and replace the spool, and their counts start from zero.
        FXChainTestBase::SetUp();
        ObjectModule::Chunk_Size_OUT = 1024;
        ObjectModule::I_O_I = std::make_unique<IOClass>();
        Write_Module::SendSpool = std::make_shared<SpoolClass>();
        Write_Module::SendSpoolON = false;
    }
    void TearDown() override
    {
        Write_Module::SendSpool.reset();
        FXChainTestBase::TearDown();
    }

    // Follows the current pointer on each call, so a test that installs a new spool reads the new
    // one from then on. The pointer must not be null.
    SpoolClass &spool() { return *Write_Module::SendSpool; }
    // Object-protocol fields of a queued message: three-septet number at pos.
    static int septets(const QByteArray &m, int pos, int count)
    {
        int v = 0;
        // The lowest septet comes first, so the loop runs backwards: bytes 01 08 00 give 8 * 128 +
        // 1 = 1025.
        for (int i = count - 1; i >= 0; --i)
            v = v * 128 + uchar(m[pos + i]);
        return v;
    }
};

TEST_F(ObjectSendTest, ObjectGoesOutAsPrepareChunksAndSave)
{
    // The sizes sit on both sides of the chunk limit: 1024 bytes still fit one chunk, 1025 spill a
    // single byte into a second, and an empty body still yields one chunk.
    struct Case { int chunk; int size; std::vector<int> offsets; std::vector<int> sizes; };
    const Case cases[] = {
        {1024, 0, {0}, {0}},
        {1024, 1023, {0}, {1023}},
        {1024, 1024, {0}, {1024}},
        {1024, 1025, {0, 1024}, {1024, 1}},
        {1024, 3000, {0, 1024, 2048}, {1024, 1024, 952}},
        {128, 300, {0, 128, 256}, {128, 128, 44}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.size);
        ObjectModule::Chunk_Size_OUT = c.chunk;
        // A new spool for each case lets the item indexes below start at 0.
        Write_Module::SendSpool = std::make_shared<SpoolClass>();
        ObjectModule::I_O_I->SPOOL_OBJECT(QByteArray(c.size, 'x'), "Name", 133, 7, "Keymap: 0007 Name");
        ASSERT_EQ(spool().Count, qint64(c.offsets.size() + 2));
        const QByteArray prepare = spool().Item[0];
        // Type and id are sent low septet first as well: 133 = 1 * 128 + 5 appears as 05 01, and
        // id 7 as 07 00.
        EXPECT_EQ(hex(prepare.left(11)), "F0 07 0F 00 5A 06 00 05 01 07 00");
        EXPECT_EQ(septets(prepare, 11, 3), c.size);
        EXPECT_EQ(spool().ItemDesc[0], "");
        EXPECT_EQ(spool().itemType[0], 133);
        for (size_t i = 0; i < c.offsets.size(); ++i) {
            const QByteArray chunk = spool().Item[int(i) + 1];
            EXPECT_EQ(hex(chunk.left(7)), "F0 07 0F 00 5A 01 00");
            EXPECT_EQ(septets(chunk, 11, 3), c.offsets[i]);
            EXPECT_EQ(septets(chunk, 14, 3), c.sizes[i]);
            EXPECT_EQ(spool().ItemDesc[int(i) + 1], "Keymap: 0007 Name");
            // The object type is recorded on the prepare item alone, while the caption is on the
            // chunks; chunk items carry -1.
            EXPECT_EQ(spool().itemType[int(i) + 1], -1);
        }
        EXPECT_EQ(hex(spool().Item.last()), "F0 07 0F 00 5A 21 00 05 01 07 00 F7");
    }
    // An empty chunk carries checksum 00 00.
    Write_Module::SendSpool = std::make_shared<SpoolClass>();
    ObjectModule::I_O_I->SPOOL_OBJECT(QByteArray(), "", 112, 1, "Song: 0001 ");
    EXPECT_EQ(hex(spool().Item[1]), "F0 07 0F 00 5A 01 00 70 00 01 00 00 00 00 00 00 00 00 00 F7");
}

TEST_F(ObjectSendTest, SmallImagesQueueTheirBodyUnderTheirCaption)
{
    ObjPatIntClass table;
    table.CopyFrom(name20("Just") + bytes("01 02 03"));
    // With false the image is queued without regard to the store; the later call with true
    // compares the two first.
    table.Spool_Object(12, false);
    ASSERT_EQ(spool().Count, 3);
    EXPECT_EQ(spool().ItemDesc[1], "Intonation Table: 0012 Just");
    const QByteArray prepare = spool().Item[0];
    EXPECT_EQ(hex(prepare.mid(7, 2)), "67 00");
    EXPECT_EQ(prepare.mid(14, 18), QByteArray("Just") + QByteArray(14, '\0'));
    EXPECT_EQ(septets(spool().Item[1], 14, 3), 3);     // the body alone
    // The store takes the object only once the instrument has acknowledged its save.
    EXPECT_TRUE(store().Patt_Int(12).DATA.isEmpty());
    // Copying the data by hand puts the store in the state an acknowledged save leaves, which the
    // comparison below needs.
    store().Patt_Int(12).CopyFrom(table.DATA);

    // Unchanged against the store: nothing more is queued.
    table.Spool_Object(12, true);
    EXPECT_EQ(spool().Count, 3);
    // A one-byte image passes and sends an empty body; a name of high bytes is sent as spaces.
    ObjKeyMapClass map;
    map.CopyFrom(QByteArray(1, 'x'));
    map.Spool_Object(5, false);
    ASSERT_EQ(spool().Count, 6);
    EXPECT_EQ(septets(spool().Item[3], 11, 3), 0);
    map.CopyFrom(name20("Caf\xE9 \x80") + "body");
    map.Spool_Object(5, false);
    ASSERT_EQ(spool().Count, 9);
    // The bytes E9 and 80 each become 20, and the real space between them stays, hence three
    // spaces in a row.
    EXPECT_EQ(hex(spool().Item[6].mid(14, 7)), "43 61 66 20 20 20 00");
    // Songs go out only above 100 bytes; an empty or out-of-store target queues nothing.
    ObjSongClass song;
    // 100 and 101 bytes are the two sides of the limit: the first leaves the count at 9, the
    // second adds a full set of three.
    song.CopyFrom(QByteArray(100, 'a'));
    song.Spool_Object(1, false);
    EXPECT_EQ(spool().Count, 9);
    song.CopyFrom(QByteArray(101, 'a'));
    song.Spool_Object(1, false);
    EXPECT_EQ(spool().Count, 12);
    song.Spool_Object(6000, false);
    ObjKeyMapClass().Spool_Object(5, false);
    EXPECT_EQ(spool().Count, 12);
}

TEST_F(ObjectSendTest, PresetAndAlgorithmSends)
{
    ObjFXPresetClass preset;
    preset.CopyFrom(name20("Bells"));
    preset.Spool_Object(12);
    // This send takes no comparison flag, so repeating it queues the same three messages again.
    preset.Spool_Object(12);
    ASSERT_EQ(spool().Count, 6);     // written twice, an empty body each time
    EXPECT_EQ(spool().ItemDesc[1], "FX Preset: 0012 Bells");
    EXPECT_EQ(hex(spool().Item[0].mid(7, 2)), "17 01");
    EXPECT_TRUE(store().FXpreset(12).DATA.isEmpty());   // not before the acknowledgement

    Write_Module::SendSpool = std::make_shared<SpoolClass>();
    ObjAlgClass alg;
    alg.CopyFrom(QByteArray(24, '\x03'));
    alg.Spool_Object(1025, false);
    ASSERT_EQ(spool().Count, 3);
    EXPECT_EQ(spool().ItemDesc[1], "Alg 1025");
    EXPECT_EQ(spool().Item[0].mid(14, 18), QByteArray("Alg") + QByteArray(15, '\0'));
    // An algorithm has no name field to cut off, so all 24 bytes are body and the name sent is the
    // plain word Alg.
    EXPECT_EQ(septets(spool().Item[1], 14, 3), 24);
    EXPECT_TRUE(store().Alg(1025).DATA.isEmpty());
    store().Alg(1025).CopyFrom(alg.DATA);   // as after the acknowledgement
    alg.Spool_Object(1025, true);
    EXPECT_EQ(spool().Count, 3);

    ObjAlgClass user;
    user.CopyFrom(QByteArray(24, '\x05'));
    // The user variant queues its three messages but leaves both the stored data and mDATA as they
    // were, although the two images differ.
    user.Spool_Object_USER(1025);
    EXPECT_EQ(spool().Count, 6);
    EXPECT_EQ(store().Alg(1025).DATA, alg.DATA);
    EXPECT_TRUE(store().Alg(1025).mDATA.isEmpty());
}

TEST_F(ObjectSendTest, FXChainImageSends)
{
    // This is the store's own entry, so comparing it with the store finds no difference and
    // nothing is queued.
    ObjFXChainClass &own = store().FXXChain(7);
    own.CopyFrom(image("Hall", {Box{1, 2, {3}}}));
    own.Spool_Object(7, true);
    EXPECT_EQ(spool().Count, 0);

    ObjFXChainClass copy;
    copy.CopyFrom(own.DATA);
    // Offset 30 lies behind the 20-byte name, so a change in the body alone is enough to make the
    // chain go out.
    copy.DATA[30] = 'x';
    copy.Spool_Object(7, true);
    ASSERT_EQ(spool().Count, 3);
    EXPECT_EQ(spool().ItemDesc[1], "FX Chain: 0007 Hall");
    EXPECT_EQ(spool().Item[0].mid(14, 18), QByteArray("Hall") + QByteArray(14, '\0'));
    EXPECT_NE(own.DATA, copy.DATA);   // the store follows the acknowledgement, not the queue

    copy.Spool_Object_USER(8);
    EXPECT_TRUE(store().FXXChain(8).mDATA.isEmpty());
    EXPECT_TRUE(store().FXXChain(8).DATA.isEmpty());

    // An empty image makes no spool.
    const auto before = Write_Module::SendSpool;
    ObjFXChainClass().SendMe(3);
    ObjKeyMapClass().SendMe(3);
    EXPECT_EQ(Write_Module::SendSpool, before);
}

TEST_F(ObjectSendTest, SendMeRunsUntilTheInstrumentHasAcknowledgedEverything)
{
    Vyx_MIDI_Declarations_Module::Reset_FIFO();
    QList<QByteArray> got;
    // The same acknowledgement, for type 133 and id 12, answers each message. SendMe needs these
    // replies to move on through the queue.
    instrument().setResponder([this, &got](const QByteArray &m) {
        got.append(m);
        instrument().send(bytes("F0 07 0F 00 5A 02 00 05 01 0C 00 00 00 00 00 00 00 F7"));
    });
    ObjKeyMapClass map;
    map.CopyFrom(name20("Split") + QByteArray(2000, '\x11'));
    map.SendMe(12);
    // The 2000-byte body splits into 1024 and 976, so two chunks travel between the prepare and
    // the save message.
    ASSERT_EQ(got.size(), 4);
    EXPECT_EQ(uchar(got[0][5]), 0x06);
    EXPECT_EQ(uchar(got[3][5]), 0x21);
    EXPECT_FALSE(Write_Module::SendSpoolON);
    EXPECT_EQ(store().KeyMap(12).DATA, map.DATA);
}
