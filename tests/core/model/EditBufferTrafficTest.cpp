/*
 * Moves programs, setups and master data between the model and a simulated instrument and compares
 * both ends. On the way out a class turns its blocks into messages, Send passes them on, and the
 * tests look at the raw bytes in instrument->writes and at the blocks sim keeps by type and index.
 * On the way in the blocks are put into sim, DumpReq_Module asks for them, and the replies fill
 * the model and raise Notify signals. Sends are checked right after the call, while reads first
 * wait for a signal.
 */
#include <QCoreApplication>
#include <QSignalSpy>
#include <QTest>

#include "HexBytes.h"
#include "ModelFixture.h"
#include "app/Notify.h"
#include "model/MIDI_codec_Module.h"
#include "model/MasterClass.h"
#include "model/Vyx_Program_Setup_Module.h"
#include "objects/Write_Module.h"
#include "protocol/DumpReq_Module.h"
#include "protocol/Opcode_Module.h"
#include "protocol/SpoolClass.h"
#include "protocol/Vyx_MIDI_Declarations_Module.h"
#include "sim/SimEditBuffers.h"
#include "sim/SimInstrument.h"

using MIDI_codec_Module::Data_Pack;

// The editor's buffers against the simulated instrument: whole programs and setups sent through
// the send queue, and replies filling the buffers they belong to.
class EditBufferTraffic : public ModelFixture
{
protected:
    void SetUp() override
    {
        ModelFixture::SetUp();
        // The queue, its flag and the expected opcode outlive a test, so each test starts by
        // clearing what the one before may have left.
        Vyx_MIDI_Declarations_Module::Reset_FIFO();
        Write_Module::SendSpool.reset();
        Write_Module::SendSpoolON = false;
        Opcode_Module::ACK_OPCODE = 0;
        instrument = std::make_unique<SimInstrument>(*vyx);
        sim = std::make_unique<SimEditBuffers>(*instrument);
    }
    void TearDown() override { Write_Module::SendSpool.reset(); }

    static QByteArray layer(int seed)
    {
        QByteArray img = patternBlock(LayerIntClass::kImageSize, seed);
        // The name made from the seed goes over 20 bytes at 290, so two layers differ in name as
        // well as in pattern.
        img.replace(290, 20, NameField(QByteArray("Layer ") + QByteArray::number(seed), 20));
        return img;
    }
    static void fillTwoLayers(VyxProgClass &p)
    {
        QByteArray common = patternBlock(133, 2);
        // Byte 35 is the layer count and decides how many layer messages are made. Byte 132 tells
        // the kind of program: 0 here for a normal one, 0x78 in the organ test.
        common[35] = 2;
        common[132] = 0;
        p.CopyFrom_Common("Duo", common);
        p.Set_Layer(0, layer(1));
        p.Set_Layer(1, layer(2));
        p.CopyFrom_Info(patternBlock(12, 3));
        p.CopyFrom_VPS(patternBlock(8, 4));
    }

    // Declared before sim, which is built on *instrument, so that sim is destroyed first.
    std::unique_ptr<SimInstrument> instrument;
    std::unique_ptr<SimEditBuffers> sim;
};

// The Part's example: a normal program with two layers, sent to channel 3, byte for byte.
TEST_F(EditBufferTraffic, TwoLayerProgramToAChannelsEditBuffer)
{
    VyxProgClass source;
    fillTwoLayers(source);
    // Stand for an organ block and a layer the program does not have: zeros of the packed length
    // and the closing F7. With the 11 header bytes that makes 11 + 106 + 1 = 118 and 11 + 364 + 1
    // = 376.
    const QByteArray zeroOrgan = QByteArray(106, '\0') + char(0xF7);
    const QByteArray zeroLayer = QByteArray(364, '\0') + char(0xF7);
    // Header bytes 8 and 9 are block type and index: 4 info, 5 table, 2 organ, 1 layer, 0 common.
    // The zero layer takes the index after the last real one, here 2, and the common block goes
    // last.
    const QList<QByteArray> expected = {
        bytes("F0 07 0F 00 02 00 00 03 04 00 03") + source.Pack_Info(),
        bytes("F0 07 0F 00 02 00 00 03 05 00 03") + source.Pack_VPS(),
        bytes("F0 07 0F 00 02 00 00 03 02 00 03") + zeroOrgan,
        bytes("F0 07 0F 00 02 00 00 03 01 00 03") + source.PackLayer(0),
        bytes("F0 07 0F 00 02 00 00 03 01 01 03") + source.PackLayer(1),
        bytes("F0 07 0F 00 02 00 00 03 01 02 03") + zeroLayer,
        bytes("F0 07 0F 00 02 00 00 03 00 00 01") + source.PackCommon(),
    };
    EXPECT_EQ(expected[2].size(), 118);
    EXPECT_EQ(expected[5].size(), 376);

    // SpoolItems takes the ID first and the channel second; Send below takes them the other way
    // round. The two zero messages carry type -1 instead of their block's type.
    const auto items = source.SpoolItems(0, 3);
    QStringList texts;
    for (const SpoolItem &i : items)
        texts << i.description + QStringLiteral("|%1").arg(i.type);
    EXPECT_EQ(texts, (QStringList{" Info Page |4", " Virtual Parameter Table  |5", " *** |-1", "Duo Layer 1|1",
                                  "Duo Layer 2|1", " *** |-1", "Common|0"}));

    source.Send(3, 0, true);
    ASSERT_EQ(instrument->writes.size(), expected.size());
    for (int i = 0; i < expected.size(); ++i)
        EXPECT_EQ(hex(instrument->writes[i]), hex(expected[i])) << i;
    // The queue fed what it sent to the editor's own buffer of channel 3.
    EXPECT_EQ(edit(3).pName, QByteArray("Duo"));
    EXPECT_EQ(edit(3).DAT_C, source.DAT_C);
    EXPECT_EQ(edit(3).LAY_X[1].MLbL, source.LAY_X[1].MLbL);
    EXPECT_TRUE(edit(0).DAT_C.isEmpty());
    EXPECT_FALSE(Write_Module::SendSpoolON);
}

TEST_F(EditBufferTraffic, ProgramToAStoredID)
{
    VyxProgClass source;
    fillTwoLayers(source);
    source.CopyFrom_VPS({});
    source.Send(0, 1024, true);
    ASSERT_EQ(instrument->writes.size(), 6);   // no table message for an empty table
    // A stored ID travels as two 7-bit bytes followed by 20: 1024 = 8 * 128 + 0 gives 08 00 20. An
    // edit buffer has 00 00 and the channel there.
    EXPECT_EQ(hex(instrument->writes.last().left(11)), "F0 07 0F 00 02 08 00 20 00 00 01");
    EXPECT_EQ(instrument->writes.last().mid(11), source.PackCommon());
    // The key is block type and index, so {1, 1} is the second layer.
    EXPECT_EQ(sim->storedPrograms[1024].value({1, 1}), source.PackLayer(1));
    EXPECT_TRUE(edit(0).DAT_C.isEmpty());   // stored writes are not echoed into a channel
}

TEST_F(EditBufferTraffic, SendOrderOfOrganAndFullPrograms)
{
    VyxProgClass organ;
    QByteArray common(133, '\0');
    common[35] = 1;
    common[132] = char(0x78);
    organ.CopyFrom_Common("B3", common);
    organ.Set_Layer(0, layer(5));
    organ.CopyFrom_Qrn(patternBlock(92, 6));
    auto items = organ.SpoolItems(1024, 0);
    // In an organ program the organ block follows the layers, where a normal program sends its
    // zero organ block before them. The single layer still gets a zero layer after it, at index 1,
    // and this one has no description since it goes to a stored ID.
    ASSERT_EQ(items.size(), 4u);
    EXPECT_EQ(hex(items[0].message.left(11)), "F0 07 0F 00 02 08 00 20 01 00 03");
    EXPECT_EQ(hex(items[1].message.left(11)), "F0 07 0F 00 02 08 00 20 01 01 03");
    EXPECT_EQ(items[1].description, QString());
    EXPECT_EQ(hex(items[2].message.left(11)), "F0 07 0F 00 02 08 00 20 02 00 03");
    EXPECT_EQ(items[2].description, QStringLiteral("1024  Qrn Seg"));
    EXPECT_EQ(items[2].message.mid(11), organ.PackQrn());
    EXPECT_EQ(items[3].description, QStringLiteral("1024 B3 Common "));

    VyxProgClass full;
    common[132] = 0;
    common[35] = 32;
    full.CopyFrom_Common("Full", common);
    // With 32 layers no zero layer follows: the message before the common block has index 1F, the
    // last real layer. The table goes to an edit buffer even when it was never filled, unlike the
    // write to ID 1024 above.
    items = full.SpoolItems(0, 0);
    EXPECT_EQ(items.size(), 1u + 1u + 32u + 1u);   // table, empty organ, 32 layers, common
    EXPECT_EQ(hex(items[items.size() - 2].message.left(11)), "F0 07 0F 00 02 00 00 00 01 1F 03");

    VyxProgClass none;
    common[35] = 0;
    none.CopyFrom_Common("None", common);
    items = none.SpoolItems(0, 2);
    // Without layers the zero layer itself takes index 0.
    ASSERT_EQ(items.size(), 4u);
    EXPECT_EQ(hex(items[2].message.left(11)), "F0 07 0F 00 02 00 00 02 01 00 03");
}

// Replies fill the buffer of the channel they name and say so, whichever channel the editor shows.
TEST_F(EditBufferTraffic, RepliesFillTheirChannelsBuffer)
{
    VyxProgClass source;
    fillTwoLayers(source);
    source.CopyFrom_Qrn(patternBlock(92, 8));
    sim->program[5].insert({0, 0}, source.PackCommon());
    sim->program[5].insert({1, 1}, source.PackLayer(1));
    sim->program[5].insert({2, 0}, source.PackQrn());
    // The channel shown differs from the one asked for, so a reply filed under the current channel
    // would fail the checks on edit(5) and edit(0).
    Declaration_Module::CUR_CHANNEL = 0;

    QSignalSpy common(&NOTIFY(), &Notify::programCommonChanged);
    QSignalSpy layers(&NOTIFY(), &Notify::layerChanged);
    QSignalSpy organ(&NOTIFY(), &Notify::organBlockChanged);
    DumpReq_Module::ASK_PROGRAM_COMM(0, 5);
    DumpReq_Module::ASK_PROGRAM_LAYER(0, 5, 1);
    DumpReq_Module::ASK_PROGRAM_Qrn(0, 5);
    // Waits for the block asked for last; the other two signals have to be in by then, as they are
    // counted without a wait of their own.
    QTRY_COMPARE_WITH_TIMEOUT(organ.count(), 1, 5000);
    ASSERT_EQ(common.count(), 1);
    EXPECT_EQ(common.at(0).at(0).toInt(), 5);
    ASSERT_EQ(layers.count(), 1);
    EXPECT_EQ(layers.at(0).at(1).toInt(), 1);
    EXPECT_EQ(edit(5).pName, QByteArray("Duo"));
    EXPECT_EQ(edit(5).DAT_C, source.DAT_C);
    EXPECT_EQ(edit(5).LAY_X[1].MLbL, source.LAY_X[1].MLbL);
    EXPECT_EQ(edit(5).DAT_K, source.DAT_K);
    EXPECT_TRUE(edit(0).DAT_C.isEmpty());
}

TEST_F(EditBufferTraffic, SetupSentAndReadBack)
{
    VyxSetupClass &s = setup();
    QByteArray base = patternBlock(27, 1);
    // Byte 26, the last of the base block, is the zone count that comes back as NoOfZones.
    base[26] = 2;
    s.Set_Base(NameField("Gig", 20), base);
    s.Copy_FX(patternBlock(319, 2));
    s.Set_Zone(0, patternBlock(1216, 3));
    s.Set_Zone(1, patternBlock(1216, 4));
    s.Send(0, true);
    // Two zones of type 2, then the effects of type 1, then the base of type 0, which goes last as
    // the common block does in a program.
    ASSERT_EQ(instrument->writes.size(), 4);
    EXPECT_EQ(hex(instrument->writes[0].left(11)), "F0 07 0F 00 0B 00 00 00 02 00 03");
    EXPECT_EQ(hex(instrument->writes[2].left(11)), "F0 07 0F 00 0B 00 00 00 01 00 01");
    EXPECT_EQ(hex(instrument->writes[3].left(11)), "F0 07 0F 00 0B 00 00 00 00 00 01");

    // A fresh model reads it back from the instrument.
    Vyx_Program_Setup_Module::InitializeVyxClass();
    QSignalSpy zones(&NOTIFY(), &Notify::setupZoneChanged);
    QSignalSpy baseSpy(&NOTIFY(), &Notify::setupBaseChanged);
    QSignalSpy fxSpy(&NOTIFY(), &Notify::setupFXChanged);
    DumpReq_Module::ASK_SETUP_BASE(0);
    DumpReq_Module::ASK_SETUP_FX(0);
    DumpReq_Module::ASK_SETUP_ZONE(0, 1);
    QTRY_COMPARE_WITH_TIMEOUT(zones.count(), 1, 5000);
    EXPECT_EQ(baseSpy.count(), 1);
    EXPECT_EQ(fxSpy.count(), 1);
    // Asks setup() again instead of using s, which was bound before the model was initialised
    // anew.
    EXPECT_EQ(setup().pName, QByteArray("Gig"));
    EXPECT_EQ(setup().NoOfZones, 2);
    EXPECT_EQ(setup().DAT_F, patternBlock(319, 2));
    EXPECT_EQ(setup().DAT_Z[1], patternBlock(1216, 4));
    // Only zone 1 was asked for. The count of 2 comes from the base block, so it can exceed the
    // number of zones that hold data.
    EXPECT_TRUE(setup().DAT_Z[0].isEmpty());
}

TEST_F(EditBufferTraffic, MasterRepliesFillTheMasterBuffer)
{
    sim->master.insert({0, 0}, Data_Pack(patternBlock(100, 1)));
    QByteArray volp(128, '\0');
    // The block has eight bytes for each of 16 channels: 8 * 2 + 3 = 19 is the fourth byte of
    // channel 2 and arrives as CUR_Prg[2].
    volp[8 * 2 + 3] = 42;
    sim->master.insert({3, 0}, Data_Pack(volp));
    QSignalSpy midi(&NOTIFY(), &Notify::masterMidiChanged);
    QSignalSpy programs(&NOTIFY(), &Notify::channelProgramsChanged);
    DumpReq_Module::ASK_MASTER_MIDI();
    DumpReq_Module::ASK_MASTER_VOLP();
    QTRY_COMPARE_WITH_TIMEOUT(programs.count(), 1, 5000);
    EXPECT_EQ(midi.count(), 1);
    EXPECT_EQ(Vyx_Program_Setup_Module::VyxMASTER()->DAT_M, patternBlock(100, 1));
    EXPECT_EQ(Declaration_Module::CUR_Prg[2], 42);
}

TEST_F(EditBufferTraffic, SetupToAStoredID)
{
    VyxSetupClass &s = setup();
    QByteArray base = patternBlock(27, 1);
    base[26] = 1;
    s.Set_Base(NameField("Gig", 20), base);
    s.Set_Zone(0, patternBlock(1216, 3));
    s.Copy_FX(patternBlock(319, 5));
    s.Send(1500, true);
    ASSERT_EQ(instrument->writes.size(), 3);   // zone, FX, base
    // 1500 = 11 * 128 + 92, so the ID goes out as 0B 5C.
    EXPECT_EQ(hex(instrument->writes[1].left(11)), "F0 07 0F 00 0B 0B 5C 20 01 00 03");
    EXPECT_EQ(sim->storedSetups[1500].value({2, 0}), s.PackZone(0));
    EXPECT_EQ(sim->storedSetups[1500].value({0, 0}), s.PackBase());
    EXPECT_TRUE(sim->setup.isEmpty());
}

// After inserting and removing zones the instrument's setup edit buffer holds what the editor
// holds: the same zone count and the same zones.
TEST_F(EditBufferTraffic, ZoneEditsKeepTheInstrumentInStep)
{
    VyxSetupClass &s = setup();
    QByteArray base = patternBlock(27, 1);
    base[26] = 3;
    s.Set_Base(NameField("Gig", 20), base);
    s.Copy_FX(patternBlock(319, 2));
    for (int z = 0; z < 3; ++z)
        s.Set_Zone(z, patternBlock(1216, 10 + z));
    s.Send(0, true);
    // The new zone goes to the end: patterns 10, 11, 12 become 10, 11, 12, 20, and deleting index
    // 1 leaves 10, 12, 20. That is why the last check finds pattern 12 at index 1.
    s.Insert_Zone(patternBlock(1216, 20));
    s.Delete_Zone(1);
    // Whatever the two edits left in the event queue has to run before the instrument's copy is
    // compared.
    QCoreApplication::processEvents();

    // The base message starts with a 20-byte name that is not packed; it has to be cut off before
    // unpacking, or the zone count would not be found at byte 26.
    const QByteArray instrumentBase = MIDI_codec_Module::Data_Unpack(sim->setup.value({0, 0}).mid(20));
    ASSERT_GT(instrumentBase.size(), 26);
    EXPECT_EQ(uchar(instrumentBase[26]), s.NoOfZones);
    EXPECT_EQ(s.NoOfZones, 3);
    for (int z = 0; z < s.NoOfZones; ++z)
        EXPECT_EQ(MIDI_codec_Module::Data_Unpack(sim->setup.value({2, z})), s.DAT_Z[z]) << z;
    EXPECT_EQ(s.DAT_Z[1], patternBlock(1216, 12));
}
