/*
 * Feeds hand-built SysEx replies to the receiver and checks, one reply at a time, what it requests
 * next, what it stores and what it announces. A test usually starts a read with StartRec, passes
 * replies to Receive and compares the requests that sent() hands over; sent() empties its list at
 * each call, so the order of receiving and checking matters. Progress is read from a recording
 * view, errors from ui.messages, and screen updates from spies on the Notify signals. The current
 * channel, layer and chain and the stores are global, which is why they are assigned before the
 * message that reads them.
 */
#include <QSignalSpy>

#include "HexBytes.h"
#include "ProtocolFixture.h"
#include "RecordingProgressView.h"
#include "TestOpenViews.h"
#include "algorithm/AlgControl.h"
#include "algorithm/Alg_Fun_Module.h"
#include "app/Declaration_Module.h"
#include "app/Notify.h"
#include "midi/VirtualMidiBackend.h"
#include "mixer/Mix_Module.h"
#include "model/MIDI_codec_Module.h"
#include "model/Program_Banks_Module.h"
#include "model/VyxClass.h"
#include "model/Vyx_Program_Setup_Module.h"
#include "protocol/FIFOClass.h"
#include "protocol/ObjectModule.h"
#include "protocol/SummaryRecords.h"
#include "protocol/Vyx_MIDI_Declarations_Module.h"

namespace {

class FIFOClassSequence : public WiredProtocolFixture
{
protected:
    // A new view has maximum, value and closedAfter at -1 and no texts, so an expected -1 means
    // that the read left that part of the window alone.
    RecordingProgressView view;
};

// A program common reply of 184 bytes for a channel, naming a program of `layers` layers.
QByteArray commonReply(int channel, int layers)
{
    // Seven bytes pack into eight, so 133 become 152; the 20-byte name makes 172 and the 12
    // framing bytes 184. Data_Pack returns one byte more than the packed data, which chopped(1)
    // takes off.
    QByteArray common(133, 0);
    // Byte 35 sets how many layers the read asks for, and with that its maximum and its end.
    common[35] = char(layers);
    return editMessageWith(2, 0, channel, 0, 0, 1, QByteArray("Grand").leftJustified(20, '\0') + MIDI_codec_Module::Data_Pack(common).chopped(1));
}

QByteArray layerReply(int channel, int layer)
{
    // 318 bytes are 45 groups of seven and 3 over, which pack into 360 + 4 = 364; the framing
    // brings the reply to the 376 bytes a layer must have. Block 1 means a layer, and the argument
    // after it is the layer's index from 0.
    return editMessageWith(2, 0, channel, 1, layer, 1, MIDI_codec_Module::Data_Pack(QByteArray(318, 0)).chopped(1));
}

}  // namespace

TEST_F(FIFOClassSequence, StartRecSendsTheFirstRequestOfEachRecordType)
{
    // Channel 4 and chain 33 (21h) turn up in the requests of types 502 and 505, which take their
    // target from these globals. The other rows take theirs from the arguments.
    Declaration_Module::CUR_CHANNEL = 4;
    ObjectModule::Cur_Chain = 33;
    struct Case { qint64 type, second, third; const char *request; int maximum; const char *status; };
    // What second and third mean depends on the type: channel and layer for 206, the two id bytes
    // for 9 (08 05). For 505 third is a box, sent as block 16 + 3 = 19 (13h). A null request means
    // that nothing may be sent, a null status that no text is shown.
    const Case cases[] = {
        {205, 0, 2, "F0 07 0F 00 02 00 00 02 00 00 00 F7", -1, nullptr},
        {206, 3, 2, "F0 07 0F 00 02 00 00 03 01 02 00 F7", -1, "Requesting Layer 3..."},
        {10, 0, 0, "F0 07 0F 00 0B 00 00 00 00 00 00 F7", -1, nullptr},
        {2006, 0, 0, "F0 07 0F 00 0B 00 00 00 02 00 00 F7", -1, "Requesting Zone 1..."},
        {8, 0, 0, "F0 07 0F 00 0B 00 01 20 00 00 00 F7", 2561, nullptr},
        {9, 8, 5, "F0 07 0F 00 0B 08 05 20 00 00 00 F7", -1, nullptr},
        {200, 0, 0, "F0 07 0F 00 05 00 01 20 00 00 00 F7", 2561, nullptr},
        {201, 0, 0, "F0 07 0F 00 05 00 01 20 00 00 00 F7", -1, nullptr},
        {13, 0, 0, "F0 07 0F 00 0D 00 01 20 00 00 00 F7", 2561, nullptr},
        {300, 0, 0, "F0 07 0F 00 0C 00 01 20 02 00 00 F7", 2561, nullptr},
        {501, 0, 12, "F0 07 0F 00 0D 00 0C 20 00 00 00 F7", -1, nullptr},
        {502, 0, 0, "F0 07 0F 00 0D 00 00 04 00 21 00 F7", -1, nullptr},
        {505, 0, 3, "F0 07 0F 00 0D 00 00 04 13 21 00 F7", -1, nullptr},
        {7, 0, 0, nullptr, -1, nullptr},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.type);
        // Both objects are new for each row, so no flag, type or text carries over. The view is
        // declared first and so is destroyed after the FIFOClass that was given its address.
        RecordingProgressView v;
        FIFOClass f;
        f.StartRec(c.type, c.second, c.third, &v);
        EXPECT_EQ(sent(), c.request ? QStringList({c.request}) : QStringList());
        EXPECT_EQ(v.maximum, c.maximum);
        EXPECT_EQ(v.texts, c.status ? QStringList({c.status}) : QStringList());
        // Type 7 sends nothing, yet its flags and record type are set like those of the other
        // rows: a started read does not depend on a request having gone out.
        EXPECT_TRUE(f.TIMR_ON);
        EXPECT_TRUE(f.FON);
        EXPECT_EQ(f.RecType, c.type);
    }
}

TEST_F(FIFOClassSequence, WindowlessRequestsLeaveTheWindowAlone)
{
    // The number travels in the two id bytes (37 is 25h). FON goes up as it does for StartRec, but
    // TIMR_ON stays down.
    fifo().RequestOne(201, 37);
    EXPECT_EQ(sent(), QStringList({"F0 07 0F 00 05 00 25 20 00 00 00 F7"}));
    EXPECT_FALSE(fifo().TIMR_ON);
    EXPECT_TRUE(fifo().FON);
    fifo().StartRecNil("layer", 206, 1, 5);
    EXPECT_EQ(sent(), QStringList({"F0 07 0F 00 02 00 00 01 01 05 00 F7"}));
    // CloseMe clears the record type and its text. Neither request was given the view, so closing
    // must not reach it.
    fifo().CloseMe();
    EXPECT_EQ(fifo().RecType, 0);
    EXPECT_TRUE(fifo().Typex.isEmpty());
    EXPECT_EQ(view.closedAfter, -1);
}

TEST_F(FIFOClassSequence, ReadsAProgramEditBufferCommonInfoThenEveryLayer)
{
    Declaration_Module::CUR_CHANNEL = 5;   // the read is of channel 2 whatever channel is current
    // With this flag on, the common reply of channel 2 also triggers a request for the common of
    // channel 3. The layer walk is separate from it and stays on channel 2.
    Mix_Module::Mix_Rec_ON = true;
    fifo().StartRec(205, 0, 2, &view);
    // Throws away the opening request, so that the next sent() holds just what the reply caused.
    sent();
    fifo().Receive(commonReply(2, 3));
    EXPECT_EQ(view.maximum, 3);
    EXPECT_EQ(sent(), QStringList({"F0 07 0F 00 02 00 00 02 04 00 00 F7",      // info pages
                                   "F0 07 0F 00 02 00 00 03 00 00 00 F7"}));   // the mixer's next channel
    EXPECT_EQ(Program_Banks_Module::EditBuffer(2).pName, QByteArray("Grand"));
    // The info pages stand between the common and the layers: the first layer is requested once
    // this reply is in, even though it holds nothing but zeros.
    fifo().Receive(editMessageWith(2, 0, 2, 4, 0, 1, MIDI_codec_Module::Data_Pack(bytes("00 00 00 00")).chopped(1)));
    EXPECT_EQ(sent(), QStringList({"F0 07 0F 00 02 00 00 02 01 00 00 F7"}));
    fifo().Receive(layerReply(2, 0));
    // The bar shows the index of the layer, not a count. The walk ends when index + 1 reaches the
    // layer count: with 3 layers, the reply for index 2 sends nothing and starts the closing
    // delay.
    EXPECT_EQ(view.value, 0);
    EXPECT_EQ(sent(), QStringList({"F0 07 0F 00 02 00 00 02 01 01 00 F7"}));
    fifo().Receive(layerReply(2, 1));
    EXPECT_EQ(view.value, 1);
    EXPECT_EQ(sent(), QStringList({"F0 07 0F 00 02 00 00 02 01 02 00 F7"}));
    EXPECT_EQ(view.closedAfter, -1);
    fifo().Receive(layerReply(2, 2));
    EXPECT_TRUE(sent().isEmpty());
    EXPECT_EQ(view.closedAfter, FIFOClass::kCloseDelay_ms);
}

TEST_F(FIFOClassSequence, AWrongSizeReplyIsReportedAndNothingMoves)
{
    fifo().StartRec(205, 0, 0, &view);
    fifo().Receive(commonReply(0, 2));
    sent();
    // The byte is taken from inside the payload, so the closing F7 stays in place and only the
    // length is wrong.
    const QByteArray shortLayer = layerReply(0, 0).remove(20, 1);
    fifo().Receive(shortLayer);
    EXPECT_EQ(ui.messages, QStringList({"Expected size : 376 Received: 375"}));
    // Had the layer been accepted, the bar would read 0. The request repeated below is the one for
    // the info pages, since their reply was not delivered here and no layer had been asked for
    // yet.
    EXPECT_EQ(view.value, -1);
    // Only the last request goes out once more.
    EXPECT_EQ(sent(), QStringList({"F0 07 0F 00 02 00 00 00 04 00 00 F7"}));
}

TEST_F(FIFOClassSequence, ReadsTheSetupEditBufferBaseFXThenItsZones)
{
    QByteArray base(27, 0);
    base[26] = 2;  // two zones
    fifo().StartRec(10, 0, 0, &view);
    sent();
    fifo().Receive(editMessageWith(11, 0, 0, 0, 0, 1, QByteArray(20, 'S') + MIDI_codec_Module::Data_Pack(base).chopped(1)));
    // Two zones give a maximum of 3. The base moves the bar to 1, the effects block to 2 and the
    // last zone to 3, so the bar is full when the window closes.
    EXPECT_EQ(view.maximum, 3);
    EXPECT_EQ(view.value, 1);
    EXPECT_EQ(sent(), QStringList({"F0 07 0F 00 0B 00 00 00 01 00 00 F7"}));
    fifo().Receive(editMessage(11, 0, 0, 1, 0, 1, 365));
    EXPECT_EQ(view.value, 2);
    EXPECT_EQ(sent(), QStringList({"F0 07 0F 00 0B 00 00 00 02 00 00 F7"}));
    fifo().Receive(editMessage(11, 0, 0, 2, 0, 1, 40));
    EXPECT_EQ(sent(), QStringList({"F0 07 0F 00 0B 00 00 00 02 01 00 F7"}));
    fifo().Receive(editMessage(11, 0, 0, 2, 1, 1, 3));  // zones are taken at any size
    EXPECT_EQ(view.value, 3);
    EXPECT_TRUE(sent().isEmpty());
    EXPECT_EQ(view.closedAfter, FIFOClass::kCloseDelay_ms);
}

TEST_F(FIFOClassSequence, MasterRepliesAreKeptForTheMasterWindows)
{
    QSignalSpy editState(&NOTIFY(), &Notify::masterEditStateChanged);
    // Block 2 raises the edit state signal besides being kept. Bouncer holds one whole message,
    // framing included, so the block 4 reply further down replaces this one.
    const QByteArray reply = editMessage(4, 0, 0, 2, 0, 1, 8);
    fifo().Receive(reply);
    EXPECT_EQ(fifo().Bouncer, reply);
    EXPECT_EQ(editState.size(), 1);
    const QByteArray other = editMessage(4, 0, 0, 4, 0, 1, 8);
    fifo().Receive(other);
    EXPECT_EQ(fifo().Bouncer, other);
}

TEST_F(FIFOClassSequence, WalksStoredAlgorithmsIntoTheStore)
{
    // 24 bytes pack into 28, and the framing makes 40, the size named in the error message below.
    const QByteArray record = bytes("00 02 00 02 00 01 02 03 04 05 06 07 08 09 00 01 01 00 00 01 01 01 01 01");
    const QByteArray data = MIDI_codec_Module::Data_Pack(record).chopped(1);
    fifo().StartRec(200, 0, 0, &view);
    sent();
    // The value 20h in the channel place marks a stored object; an edit buffer has its channel
    // number there. The decoded record is filed under the id of the reply, and the walk then asks
    // for id + 1.
    fifo().Receive(editMessageWith(5, 1, 0x20, 0, 0, 1, data));
    EXPECT_EQ(view.value, 1);
    EXPECT_EQ(view.texts.last(), QStringLiteral("Received: Algorithm 1"));
    EXPECT_EQ(Vyx_Program_Setup_Module::VyxOBJ()->Alg(1).DATA, record);
    EXPECT_EQ(sent(), QStringList({"F0 07 0F 00 05 00 02 20 00 00 00 F7"}));
    // A 39-byte reply stops the walk.
    fifo().Receive(editMessageWith(5, 2, 0x20, 0, 0, 1, data.chopped(1)));
    EXPECT_EQ(ui.messages, QStringList({"Expected size : 40 Received: 39"}));
    EXPECT_EQ(view.value, 1);
}

TEST_F(FIFOClassSequence, OneStoredAlgorithmAlsoLoadsTheCurrentLayer)
{
    // A stored algorithm names no channel or layer, so the layer it is loaded into comes from
    // these two globals. The reply's own id, 300, decides where it is filed, although the request
    // was for 0.
    Declaration_Module::CUR_CHANNEL = 2;
    Declaration_Module::CUR_LAYER = 5;
    // Blocks 1-2 and 3-4 joined (structure 5).
    const QByteArray record = bytes("00 02 00 02 00 01 02 03 04 05 06 07 08 09 00 01 01 00 00 01 01 00 01 01");
    QSignalSpy algorithm(&NOTIFY(), &Notify::algorithmChanged);
    fifo().StartRec(201, 0, 0, &view);
    sent();
    fifo().Receive(editMessageWith(5, 300, 0x20, 0, 0, 1, MIDI_codec_Module::Data_Pack(record).chopped(1)));
    EXPECT_EQ(Vyx_Program_Setup_Module::VyxOBJ()->Alg(300).DATA, record);
    // A single read is over with its one reply, where the walk of type 200 would ask for the next
    // number.
    EXPECT_FALSE(fifo().FON);
    EXPECT_EQ(view.closedAfter, FIFOClass::kCloseDelay_ms);
    ASSERT_EQ(algorithm.size(), 1);
    EXPECT_EQ(algorithm[0][0].toInt(), 2);
    EXPECT_EQ(algorithm[0][1].toInt(), 5);
    // The structure number adds 1, 2 and 4 for a join after the first, second and third block,
    // held in bytes 1 to 3 of the record: 02 00 02 gives 1 + 4 = 5.
    EXPECT_EQ(Alg_Fun_Module::AlgCnt().AlgTypeNo, 5);
    EXPECT_EQ(Program_Banks_Module::EditBuffer(2).LAY_X[5].AlgType, 5);
}

TEST_F(FIFOClassSequence, WalksStoredFXChainsAndPresets)
{
    // Just a name of 20 bytes with nothing behind it. The progress text takes the name from this
    // copy, and the walk looks here for the boxes still to be requested.
    Vyx_Program_Setup_Module::VyxOBJ()->FXXChain(12).DATA = QByteArray("Hall").leftJustified(20, '\0');
    fifo().StartRec(13, 0, 0, &view);
    sent();
    fifo().Receive(editMessage(13, 12, 0x20, 0, 0, 1, 288));
    EXPECT_EQ(view.value, 12);
    EXPECT_EQ(view.texts.last(), QStringLiteral("Received: No.  12   Hall"));
    // Box n of a chain is block 16 + n, so 10h asks for box 0. The progress text counts from 1 and
    // calls it Box 1.
    EXPECT_EQ(sent(), QStringList({"F0 07 0F 00 0D 00 0C 20 10 00 00 F7"}));
    // The store's copy has no boxes: after box 0 the walk goes on with chain 13.
    fifo().Receive(editMessage(13, 12, 0x20, 16, 0, 1, 40));
    EXPECT_EQ(view.texts.last(), QStringLiteral("Received: No.  12   Hall Box 1"));
    EXPECT_EQ(sent(), QStringList({"F0 07 0F 00 0D 00 0D 20 00 00 00 F7"}));
    // A chain has a fixed size too: 288 bytes and the framing make 300, so 287 fall one short.
    fifo().Receive(editMessage(13, 13, 0x20, 0, 0, 1, 287));
    EXPECT_EQ(ui.messages, QStringList({"Expected size : 300 Received: 299"}));

    RecordingProgressView presets;
    FIFOClass walk;
    walk.StartRec(300, 0, 0, &presets);
    sent();
    // This test puts no preset in the store, so the text ends after its prefix. The walk goes on
    // to preset 8 all the same.
    walk.Receive(editMessage(12, 7, 0x20, 2, 0, 1, 108));
    EXPECT_EQ(presets.texts.last(), QStringLiteral("Received: "));
    EXPECT_EQ(sent(), QStringList({"F0 07 0F 00 0C 00 08 20 02 00 00 F7"}));
    // A reply with block 1 moves the bar but requests nothing; the walk is carried on by block 2,
    // the block StartRec asked for.
    walk.Receive(editMessage(12, 8, 0x20, 1, 0, 1, 108));
    EXPECT_EQ(presets.value, 8);
    EXPECT_TRUE(sent().isEmpty());
}

TEST_F(FIFOClassSequence, OutsideASequenceAStoredChainAsksForItsFirstBox)
{
    // No read was started: the arrival of the stored chain is by itself enough to request block
    // 16, its box 0.
    fifo().Receive(editMessage(13, 12, 0x20, 0, 0, 1, 288));
    EXPECT_EQ(sent(), QStringList({"F0 07 0F 00 0D 00 0C 20 10 00 00 F7"}));
    fifo().Receive(editMessage(13, 12, 0x20, 15, 0, 1, 8));
    // ZoneNo becomes the block number minus 16, so block 15 gives -1 and block 33 gives 17.
    EXPECT_EQ(fifo().ZoneNo, -1);
    fifo().Receive(editMessage(13, 12, 0x20, 33, 0, 1, 8));
    EXPECT_EQ(fifo().ZoneNo, 17);
    EXPECT_TRUE(sent().isEmpty());
    // During a sequence a stored program common changes nothing.
    fifo().FON = true;
    QSignalSpy shown(&NOTIFY(), &Notify::storedProgramShown);
    fifo().Receive(editMessage(2, 1, 0x20, 0, 0, 1, 172));
    EXPECT_TRUE(shown.isEmpty());
}

TEST_F(FIFOClassSequence, AStoredProgramCommonShowsTheStoresCopyOfTheCurrentProgram)
{
    // The replies below carry no names of their own, so the expected texts must come from these
    // images: the name from byte 0 on, Piano from byte 30, the layer count from byte 60.
    QByteArray image(400, 0);
    image.replace(0, 5, "Grand");
    image[30] = 1;   // Piano
    image[60] = 3;   // layers
    Vyx_Program_Setup_Module::VyxOBJ()->Program(129).DATA = image;
    image.replace(0, 5, "Tonew");
    // With 78h here the fourth line reads -Qrn- although byte 60 still says 3 layers, and the
    // caption gets the same ending. The image is reused with its earlier edits, so this byte has
    // to go back to 0 before the next program.
    image[157] = 0x78;
    Vyx_Program_Setup_Module::VyxOBJ()->Program(897).DATA = image;
    image.replace(0, 5, "GMPno");
    image[157] = 0;
    image[60] = 1;
    Vyx_Program_Setup_Module::VyxOBJ()->Program(4100).DATA = image;
    image.replace(0, 5, "Board");
    Vyx_Program_Setup_Module::VyxOBJ()->Program(3200).DATA = image;
    struct Case { int channel; int id; const char *line0; const char *line3; const char *caption; };
    // The bank is the id divided by 128 and the number is the remainder: 129 = 1 × 128 + 1, 897 =
    // 7 × 128 + 1, 4100 = 32 × 128 + 4, 3200 = 25 × 128 + 0. The caption begins with the channel
    // counted from 1.
    const Case cases[] = {
        {0, 129, "BS2: 001   Grand", "Layers: 3", "01:  BS2: 001   Grand"},
        {15, 897, "Qrn: 001   Tonew", "-Qrn-", "16:  Qrn: 001   Tonew     -Qrn-"},
        // The programs above 2048 are shown too: the General MIDI bank and the boards' banks.
        {4, 4100, "GM: 004   GMPno", "Layers: 1", "05:  GM: 004   GMPno"},
        {2, 3200, "VL1: 000   Board", "Layers: 1", "03:  VL1: 000   Board"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.id);
        Declaration_Module::CUR_CHANNEL = c.channel;
        // The texts go to a channel when the reply's id equals that channel's current program, so
        // both globals are set before the reply arrives.
        Declaration_Module::CUR_Prg[c.channel] = c.id;
        QSignalSpy shown(&NOTIFY(), &Notify::storedProgramShown);
        fifo().Receive(editMessage(2, c.id, 0x20, 0, 0, 1, 172));
        ASSERT_EQ(shown.size(), 1);
        EXPECT_EQ(shown[0][1].toInt(), c.channel);
        const QStringList lines = shown[0][3].toStringList();
        ASSERT_EQ(lines.size(), 4);
        EXPECT_EQ(lines[0], QString::fromLatin1(c.line0));
        EXPECT_EQ(lines[1], QStringLiteral("Piano"));
        EXPECT_EQ(lines[3], QString::fromLatin1(c.line3));
        EXPECT_EQ(shown[0][4].toString(), QString::fromLatin1(c.caption));
    }
    // Another program than the channel's current one only redraws the grid.
    QSignalSpy shown(&NOTIFY(), &Notify::storedProgramShown);
    // The last row left channel 2 current with program 3200. Program 2 does not match it, and the
    // signal then carries -1 as its channel.
    fifo().Receive(editMessage(2, 2, 0x20, 0, 0, 1, 172));
    ASSERT_EQ(shown.size(), 1);
    EXPECT_EQ(shown[0][1].toInt(), -1);
}

TEST_F(FIFOClassSequence, SummariesReachTheStripsAndTheNextZonesChannel)
{
    QSignalSpy layers(&NOTIFY(), &Notify::layerSummaryReceived);
    QByteArray records(2 * LayerSummaryRecord::kSize, 0);
    // The level is a signed byte: FAh is 250 - 256 = -6. The key map is two full bytes, 1 × 256 +
    // 2 = 258, and of the two key bytes the high key comes first.
    records[40] = char(0xFA);          // level -6 dB
    records[43] = 0x20;                // stereo
    records[44] = 0x01;
    records[45] = 0x02;                // key map 258
    records[22] = 0x60;
    records[23] = 0x24;                // keys 36 to 96
    // The count stands unpacked in front of the packed records. Packing it together with them
    // would move every record byte by one place.
    fifo().Receive(editMessageWith(2, 0, 3, 3, 0, 1, QByteArray(1, 2) + MIDI_codec_Module::Data_Pack(records).chopped(1)));
    ASSERT_EQ(layers.size(), 1);
    EXPECT_EQ(layers[0][0].toInt(), 3);
    EXPECT_EQ(layers[0][1].toInt(), 2);
    EXPECT_EQ(Program_Banks_Module::EditBuffer(3).ProgramLayerNo, 2);
    const auto first = LayerSummaryRecord::read(layers[0][2].toByteArray(), 0);
    EXPECT_EQ(first.gainText(), QStringLiteral("-6 dB"));
    EXPECT_TRUE(first.stereo);
    EXPECT_EQ(first.keyMap1, 258);
    EXPECT_EQ(first.keyLow, 36);
    EXPECT_EQ(first.keyHigh, 96);

    // The next zone's channel follows the zone count, whatever channels the zones play on: three
    // zones on channels 1, 2 and 4 give channel 4.
    QSignalSpy zones(&NOTIFY(), &Notify::setupSummaryReceived);
    fifo().Receive(editMessageWith(11, 0, 0, 3, 0, 1, QByteArray(1, 3) + MIDI_codec_Module::Data_Pack(
        bytes("01 05 24 60 01  00 01 00 7F 02  00 02 00 7F 04")).chopped(1)));
    ASSERT_EQ(zones.size(), 1);
    EXPECT_EQ(Declaration_Module::MSC_channel, 4);
    // A zone takes five bytes, starting with its program in two of them: 01 05 is 256 + 5 = 261.
    // Its channel is the last.
    const auto zone = ZoneSummaryRecord::read(zones[0][2].toByteArray(), 0);
    EXPECT_EQ(zone.programId, 261);
    EXPECT_EQ(zone.channel, 1);

    // A stored setup announcing 20 zones shows 16 and leaves the next zone's channel alone.
    fifo().Receive(editMessageWith(11, 3, 0x20, 3, 0, 1, QByteArray(1, 20) + MIDI_codec_Module::Data_Pack(QByteArray(100, 1)).chopped(1)));
    ASSERT_EQ(zones.size(), 2);
    // All 20 records did arrive (20 × 5 = 100 bytes), so 16 is a limit on the zones shown and not
    // a shortage of data. The first argument is false for a stored setup, and the fourth is its
    // id.
    EXPECT_EQ(zones[1][1].toInt(), 16);
    EXPECT_FALSE(zones[1][0].toBool());
    EXPECT_EQ(zones[1][3].toLongLong(), 3);
    EXPECT_EQ(Declaration_Module::MSC_channel, 4);

    // A count of 0 counts as one zone; a full setup of 16 zones gives 0.
    const struct { int count; int channel; } cases[] = {{0, 2}, {1, 2}, {15, 16}, {16, 0}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.count);
        // No row expects 9, so a channel that was left untouched would be noticed.
        Declaration_Module::MSC_channel = 9;
        // A count of 0 is read as one zone, so that reply has to bring one record as well.
        const int held = qMax(1, c.count);
        fifo().Receive(editMessageWith(11, 0, 0, 3, 0, 1, QByteArray(1, char(c.count))
            + MIDI_codec_Module::Data_Pack(QByteArray(held * ZoneSummaryRecord::kSize, 1)).chopped(1)));
        EXPECT_EQ(Declaration_Module::MSC_channel, c.channel);
    }
}

TEST_F(FIFOClassSequence, SummariesAnnouncingMoreThanTheyHoldAreDropped)
{
    QSignalSpy layers(&NOTIFY(), &Notify::layerSummaryReceived);
    // This reply holds all 33 records it announces and is dropped for the count itself. The next
    // one announces 3 and holds 2.
    fifo().Receive(editMessageWith(2, 0, 0, 3, 0, 1, QByteArray(1, 33) + MIDI_codec_Module::Data_Pack(QByteArray(52 * 33, 0)).chopped(1)));
    fifo().Receive(editMessageWith(2, 0, 0, 3, 0, 1, QByteArray(1, 3) + MIDI_codec_Module::Data_Pack(QByteArray(52 * 2, 0)).chopped(1)));
    EXPECT_TRUE(layers.isEmpty());
    EXPECT_EQ(Program_Banks_Module::EditBuffer(0).ProgramLayerNo, 0);
}

TEST_F(FIFOClassSequence, TheOpenVirtualParameterWindowChainsInfoAndTableOfAStoredProgram)
{
    QSignalSpy shown(&NOTIFY(), &Notify::virtualParameterBlockShown);
    // Closed: the chain stops after the common block.
    fifo().Receive(editMessage(2, 9, 0x20, 0, 0, 1, 172));
    EXPECT_TRUE(sent().isEmpty());
    // The open window is what starts the chain: the common block asks for block 4, and block 4
    // asks for block 5.
    TestViews().Set(OpenViews::VinfoP, true);
    fifo().Receive(editMessage(2, 9, 0x20, 0, 0, 1, 172));
    EXPECT_EQ(sent(), QStringList({"F0 07 0F 00 02 00 09 20 04 00 00 F7"}));
    // The payload starts with a count in four bytes, here 2, followed by that many bytes; the
    // table below has the same form with 4.
    fifo().Receive(editMessageWith(2, 9, 0x20, 4, 0, 1, MIDI_codec_Module::Data_Pack(bytes("00 00 00 02 0A 0B")).chopped(1)));
    EXPECT_EQ(sent(), QStringList({"F0 07 0F 00 02 00 09 20 05 00 00 F7"}));
    fifo().Receive(editMessageWith(2, 9, 0x20, 5, 0, 1, MIDI_codec_Module::Data_Pack(bytes("00 00 00 04 01 02 03 04")).chopped(1)));
    EXPECT_TRUE(sent().isEmpty());
    ASSERT_EQ(shown.size(), 2);
    // The first argument tells the two blocks apart: true for the info, false for the table.
    EXPECT_TRUE(shown[0][0].toBool());
    EXPECT_FALSE(shown[1][0].toBool());
    TestViews().Set(OpenViews::VinfoP, false);
}

TEST_F(FIFOClassSequence, TheGetChannelAnswerMakesTheInstrumentsChannelCurrent)
{
    Declaration_Module::CUR_CHANNEL = 0;
    // The channel is in the eighth byte, the place where the requests carry theirs.
    fifo().Receive(bytes("F0 07 0F 00 33 00 00 05 00 00 00 F7"));
    EXPECT_EQ(Declaration_Module::CUR_CHANNEL, 5);
    // In program mode the channel selection tells the instrument the channel, then asks its program.
    EXPECT_EQ(sent(), QStringList({"F0 07 0F 00 40 05 F7", "F0 07 0F 00 02 00 00 05 00 00 00 F7"}));
    fifo().Receive(bytes("F0 07 0F 00 33 00 00 05 00 00 00 F7"));  // already current
    EXPECT_TRUE(sent().isEmpty());
}

TEST_F(FIFOClassSequence, TheOpenAlgorithmWriteDialogGetsTheReceivedAlgorithm)
{
    const QByteArray record = bytes("00 02 00 02 00 01 02 03 04 05 06 07 08 09 00 01 01 00 00 01 01 00 01 01");
    QSignalSpy dialog(&NOTIFY(), &Notify::writeAlgorithmShown);
    // An algorithm from the edit buffer of channel 1, layer 3. It is received first with the
    // dialog closed, which must raise no signal.
    fifo().Receive(editMessageWith(5, 0, 1, 1, 3, 1, MIDI_codec_Module::Data_Pack(record).chopped(1)));
    EXPECT_TRUE(dialog.isEmpty());
    TestViews().Set(OpenViews::WriteAlg, true);
    fifo().Receive(editMessageWith(5, 0, 1, 1, 3, 1, MIDI_codec_Module::Data_Pack(record).chopped(1)));
    TestViews().Set(OpenViews::WriteAlg, false);
    ASSERT_EQ(dialog.size(), 1);
    // Packed again from what was decoded: the same structure in its join bytes.
    const QByteArray sentBack = MIDI_codec_Module::Data_Unpack(dialog[0][0].toByteArray());
    ASSERT_GE(sentBack.size(), 4);
    // The join is the bit of value 2, so just that bit is compared.
    EXPECT_EQ(uchar(sentBack[1]) & 2, 2);
    EXPECT_EQ(uchar(sentBack[3]) & 2, 2);
    // The layer holds the algorithm in packed form: 28 bytes for the 24 of the record, and one
    // more.
    EXPECT_EQ(Program_Banks_Module::EditBuffer(1).Alg_Data[3].size(), 29);

    // The blocks inside a joined group keep the output counts they arrived with.
    struct Case { const char *joins; const char *outputs; };
    // In each row the blocks within the joined group differ in their output counts, so a count
    // copied across the group or reset to one value would show.
    const Case cases[] = {
        { "02 02 00", "01 02 01 01" },  // structure 3: blocks 0-2 joined
        { "00 02 02", "01 02 01 02" },  // structure 6: blocks 1-3 joined
        { "02 02 02", "02 01 01 02" },  // structure 7: all four joined
    };
    TestViews().Set(OpenViews::WriteAlg, true);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.joins);
        // Each round starts from a fresh copy. Both replacements keep the length at 24 bytes, so
        // the reply keeps its valid size.
        QByteArray joined = record;
        joined.replace(1, 3, bytes(c.joins));
        joined.replace(20, 4, bytes(c.outputs));
        dialog.clear();
        fifo().Receive(editMessageWith(5, 0, 1, 1, 3, 1, MIDI_codec_Module::Data_Pack(joined).chopped(1)));
        ASSERT_EQ(dialog.size(), 1);
        const QByteArray shown = MIDI_codec_Module::Data_Unpack(dialog[0][0].toByteArray());
        ASSERT_GE(shown.size(), 24);
        EXPECT_EQ(hex(shown.mid(20, 4)), c.outputs);
    }
    TestViews().Set(OpenViews::WriteAlg, false);
}

// The instrument closes its dump with code 24h: the read of the chain being edited then ends (its
// window closes), with no message and nothing sent; the same end while no windowed read runs, or
// of a kind no read ends with, ends nothing. With no queue running the error reply it also is goes
// nowhere.
TEST_F(FIFOClassSequence, TheEndOfADumpEndsTheChainRead)
{
    struct Case
    {
        const char *end;
        bool windowed;
        int closedAfter;
    };
    const Case cases[] = {
        { "F0 07 0F 00 0D 00 00 00 00 22 24 F7", true, FIFOClass::kCloseDelay_ms },
        { "F0 07 0F 00 0D 00 00 00 00 22 24 F7", false, -1 },
        { "F0 07 0F 00 03 00 00 00 00 00 24 F7", true, -1 },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.end);
        // Ends whatever the row before left running; otherwise the second row would not test an
        // end that arrives with no read active.
        Vyx_MIDI_Declarations_Module::Reset_FIFO();
        RecordingProgressView v;
        // 34 is 22h, the chain number in the request expected below and in the end message of the
        // first two rows.
        ObjectModule::Cur_Chain = 34;
        if (c.windowed)
            fifo().StartRec(502, 0, 0, &v);
        EXPECT_EQ(sent(), c.windowed ? QStringList { "F0 07 0F 00 0D 00 00 00 00 22 00 F7" } : QStringList {});
        fifo().Receive(bytes(c.end));
        EXPECT_EQ(v.closedAfter, c.closedAfter);
        EXPECT_TRUE(sent().isEmpty());
        EXPECT_TRUE(ui.messages.isEmpty());
    }
}
