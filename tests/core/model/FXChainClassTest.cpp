#include "FXChainFixtures.h"
#include "FXChainTestBase.h"
#include "HexBytes.h"
#include "midi/MIDI_Module.h"
#include "model/FXChainLayout.h"
#include "model/ObjFXChainClass.h"
#include "protocol/Vyx_MIDI_Declarations_Module.h"

using namespace FXChainFixtures;

namespace {

// An edit base of 500 bytes as the instrument sends it, with the boxes' preset ids.
QByteArray editBase(const QList<int> &presetIds)
{
    QByteArray base(500, '\0');
    base.replace(2, 200, storedBase(int(presetIds.size())));
    for (int n = 0; n < presetIds.size(); ++n) {
        base[202 + 2 * n] = char(presetIds[n] >> 8);
        base[203 + 2 * n] = char(presetIds[n] & 0xFF);
    }
    return base;
}

QByteArray boxText(const Box &box)
{
    return MIDI_codec_Module::Data_Pack(storedBox(box).mid(2));
}

// A request has just left: the next of the editor's messages.
quint64 askedNow()
{
    return ++MIDI_Module::MessagesSent;
}

// Answerable for as long as the test runs.
EditorClock::TimePoint soonestGiveUp()
{
    return EditorClock::Now() + std::chrono::hours(1);
}

}  // namespace

class FXChainClassTest : public FXChainTestBase
{
};

TEST_F(FXChainClassTest, StartsEmpty)
{
    FXChainClass c;
    EXPECT_EQ(c.NoOfBoxes(), 0);
    EXPECT_EQ(c.ChainName(), QByteArray());
    EXPECT_EQ(c.GET_MOD(0), QByteArray(10, '\0'));
    EXPECT_EQ(c.DAT_C.size(), 500);
    EXPECT_EQ(c.ModExists[32], -1);
    EXPECT_TRUE(c.Format_FXC(0).isEmpty());
}

TEST_F(FXChainClassTest, BaseFillsModulationTablesAndBoxNames)
{
    store().FXpreset(1234).CopyFrom(name20("Big Room") + bytes("00 00 01 2C"));
    FXChainClass c;
    QByteArray base = editBase({1234, 6000});
    base.replace(74, 2, bytes("FF 9C"));   // adjust of the empty slot 2
    ASSERT_TRUE(c.SetChain(baseText("Big Hall", base), 33));
    EXPECT_EQ(ObjectModule::Cur_Chain, 33);
    EXPECT_EQ(c.ChainName(), "Big Hall");
    EXPECT_EQ(c.NoOfBoxes(), 2);
    EXPECT_EQ(c.FXID[0], 1234);
    EXPECT_EQ(c.FXBOXNAME[0], "Big Room");
    EXPECT_EQ(c.FXID[1], 6000);
    EXPECT_EQ(c.FXBOXNAME[1], "");     // beyond the store: no name, nothing read
    // Slot 0 is empty (FF FF ...), its sign pairs still read; slot 1 is in use.
    EXPECT_EQ(c.ModExists[0], -1);
    EXPECT_EQ(c.ModNo[0], -1);
    EXPECT_EQ(c.ModExists[2], -1);
    EXPECT_EQ(c.ModAdj[2], -100);
    EXPECT_EQ(c.ModExists[1], 0);
    EXPECT_EQ(c.ModNo[1], 3);
    EXPECT_EQ(c.ModAdj[1], -100);
    EXPECT_EQ(c.ModSrc[1], 5);
    EXPECT_EQ(c.ModDph[1], 255);
    EXPECT_EQ(c.ModExists[15], -1);
    EXPECT_EQ(hex(c.GET_MOD(1)), "00 00 00 03 FF 9C 00 05 00 FF");
    EXPECT_EQ(c.GET_MODS().size(), 150);
}

TEST_F(FXChainClassTest, ChainNameCases)
{
    struct Case { QByteArray chain; QByteArray name; };
    const Case cases[] = {
        {QByteArray("ABCDEFGHIJKLMNOPQRSTUV"), "ABCDEFGHIJKLMNOPQRST"},
        {QByteArray(1, '\0') + "BCDEFGHIJKLMNOPQRST" + "x", ""},
        {QByteArray("Short"), ""},
        {name20("Hall") + "x", "Hall"},
    };
    for (const Case &c : cases) {
        FXChainClass chain;
        chain.Chain = c.chain;
        EXPECT_EQ(chain.ChainName(), c.name);
    }
}

TEST_F(FXChainClassTest, BoxFillsAlgorithmTablesAndRackValues)
{
    FXChainClass c;
    ASSERT_TRUE(c.SetChain(baseText("Big Hall", editBase({1, 2})), 0));
    ASSERT_TRUE(
        c.SetChainBox(boxText(Box { 1, 300, { 9, 9, 9, 0x0000, 0x7D00, 0x7D01, 0xFFFF, 0x1234 } }), 0));
    EXPECT_EQ(c.FXAlg[0], 300);
    EXPECT_EQ(c.NoOfBoxParam[0], 14);
    EXPECT_EQ(c.POffset[0], 3);
    EXPECT_EQ(c.AlgCat[0], "Rvrb");
    EXPECT_EQ(FX_Module::ChainMapCaption[0], "RVRB");
    // The last word of the box is not read.
    EXPECT_EQ((std::vector<int>(New_FXModule::QMS_FXR[0].begin(), New_FXModule::QMS_FXR[0].begin() + 5)),
              (std::vector<int>{0, 32000, -33535, -1, 0}));
    ASSERT_TRUE(c.SetChainBox(boxText(Box{2, 0, {}}), 1));
    EXPECT_EQ(c.AlgCat[1], "");
    EXPECT_EQ(FX_Module::ChainMapCaption[1], "");
}

TEST_F(FXChainClassTest, RefusesMalformedTexts)
{
    FXChainClass c;
    const QByteArray good = baseText("Big Hall", editBase({1}));
    ASSERT_TRUE(c.SetChain(good, 0));
    QByteArray tooManyBoxes = editBase({});
    tooManyBoxes[201] = char(17);
    QByteArray highByte = good;
    highByte[30] = char(0x90);
    const QByteArray bad[] = {
        QByteArray("Big Hall"),
        baseText("Short", QByteArray(100, '\0')),
        baseText("Many", tooManyBoxes),
        highByte,
    };
    for (const QByteArray &text : bad)
        EXPECT_FALSE(c.SetChain(text, 0));
    EXPECT_EQ(c.Chain, good);
    EXPECT_FALSE(c.SetChainBox(boxText(Box{1, 2, {}}), 16));
    EXPECT_FALSE(c.SetChainBox(bytes("01 02 F7"), 0));
    EXPECT_FALSE(c.SetChainBox(bytes("01 82 03 04 05 06 07 08 F7"), 0));
    EXPECT_TRUE(c.ChainBox[0].isEmpty());
}

TEST_F(FXChainClassTest, NewBaseClearsTheBoxesOfThePreviousChain)
{
    FXChainClass c;
    const QByteArray base = baseText("Big Hall", editBase({1, 2}));
    ASSERT_TRUE(c.SetChain(base, 0));
    ASSERT_TRUE(c.SetChainBox(boxText(Box{1, 300, {1}}), 0));
    ASSERT_TRUE(c.SetChainBox(boxText(Box{2, 3, {1}}), 1));

    // The same chain's base again keeps its boxes.
    ASSERT_TRUE(c.SetChain(base, 0));
    EXPECT_FALSE(c.ChainBox[1].isEmpty());

    // The same chain with box 1 holding another preset and a third box: box 0 stays.
    ASSERT_TRUE(c.SetChain(baseText("Big Hall", editBase({1, 9, 3})), 0));
    EXPECT_FALSE(c.ChainBox[0].isEmpty());
    EXPECT_TRUE(c.ChainBox[1].isEmpty());
    // Fewer boxes: the ones beyond the count go.
    ASSERT_TRUE(c.SetChain(baseText("Big Hall", editBase(QList<int>{})), 0));
    EXPECT_TRUE(c.ChainBox[0].isEmpty());

    ASSERT_TRUE(c.SetChain(base, 0));
    ASSERT_TRUE(c.SetChainBox(boxText(Box{1, 300, {1}}), 0));
    ASSERT_TRUE(c.SetChain(baseText("Small Room", editBase({1, 2})), 0));
    for (int n = 0; n < 16; ++n) {
        EXPECT_TRUE(c.ChainBox[n].isEmpty());
        EXPECT_EQ(c.FXAlg[n], 0);
    }
}

TEST_F(FXChainClassTest, ImageToEditBufferToImageKeepsEveryByte)
{
    const QList<Box> boxes{Box{1234, 300, {1, 2, 3, 0xFFFF}}, Box{7, 2, {}}, Box{8, 3, {0x7D01}}};
    struct Case { const char *what; QByteArray image; };
    const Case cases[] = {
        {"boxes and info", image("Big Hall", boxes, "INFO PART")},
        {"no boxes", image("Empty", {})},
        {"base right behind the name", name20("Tight") + storedBase(1) + storedBox(Box{3, 4, {5}}) + "I"},
        {"bytes before the base", name20("Gap") + bytes("01 02 03 00 00") + storedBase(0) + "tail"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        ObjFXChainClass stored;
        stored.CopyFrom(c.image);
        FXChainClass chain;
        ASSERT_TRUE(chain.LoadImage(stored));
        EXPECT_EQ(chain.ChainName(), stored.Name());
        ObjFXChainClass back;
        ASSERT_TRUE(back.Convert(chain));
        EXPECT_EQ(hex(back.DATA), hex(c.image));
    }
}

TEST_F(FXChainClassTest, ReceivedChainBecomesAnImage)
{
    FXChainClass chain;
    ASSERT_TRUE(chain.SetChain(baseText("Big Hall", editBase({1, 2})), 0));
    ObjFXChainClass img;
    EXPECT_FALSE(img.Convert(chain));   // box 1 and 2 missing
    ASSERT_TRUE(chain.SetChainBox(boxText(Box{1, 300, {4, 5}}), 0));
    ASSERT_TRUE(chain.SetChainBox(boxText(Box{2, 3, {}}), 1));
    ASSERT_TRUE(img.Convert(chain));
    EXPECT_EQ(hex(img.DATA), hex(image("Big Hall", {Box{1, 300, {4, 5}}, Box{2, 3, {}}})));
}

TEST_F(FXChainClassTest, EditsReachTheImageTheRecordAndTheNextLoad)
{
    ObjFXChainClass stored;
    stored.CopyFrom(image("Big Hall", {Box{1, 300, {1, 2}}}, "INFO"));
    FXChainClass chain;
    ASSERT_TRUE(chain.LoadImage(stored));
    chain.UpdChain(7, 99);
    chain.UpdChain(64, -20);

    ObjFXChainClass back;
    ASSERT_TRUE(back.Convert(chain));
    QByteArray expected = stored.DATA;
    expected[22 + 5] = char(99);
    expected[22 + 62] = char(0xFF);
    expected[22 + 63] = char(236);
    EXPECT_EQ(hex(back.DATA), hex(expected));

    // The base text follows the edits, so a record or a send carries them.
    FXChainClass reloaded;
    reloaded.U_Format_FXC(chain.Format_FXC(0));
    EXPECT_EQ(reloaded.DAT_C, chain.DAT_C);
    EXPECT_EQ(reloaded.ModAdj[1], -20);
}

TEST_F(FXChainClassTest, InstrumentRepliesFillTheBufferOfTheCurrentContext)
{
    Vyx_MIDI_Declarations_Module::Reset_FIFO();
    FXChainClass buffer;
    Declaration_Module::VyxChain[4] = &buffer;
    ObjectModule::Cur_Chain = 4;
    const QByteArray base = baseText("Big Hall", editBase({1}));
    const QByteArray box = boxText(Box{1, 300, {7}});
    const QByteArray head = bytes("F0 07 0F 00 0D 00 00 00");
    Vyx_MIDI_Declarations_Module::FIFO->Receive(head + bytes("00 04 01") + base);
    Vyx_MIDI_Declarations_Module::FIFO->Receive(head + bytes("10 04 01") + box);
    EXPECT_EQ(buffer.Chain, base);
    EXPECT_EQ(buffer.ChainName(), "Big Hall");
    EXPECT_EQ(buffer.ChainBox[0], box);
    EXPECT_EQ(buffer.FXAlg[0], 300);
}

TEST_F(FXChainClassTest, BoxEditsReachTheRecordAndTheImage)
{
    ObjFXChainClass stored;
    stored.CopyFrom(image("Big Hall", {Box{1, 300, {9, 9, 9, 10, 11}}}, "INFO"));
    FXChainClass chain;
    ASSERT_TRUE(chain.LoadImage(stored));
    // Word offset 3 of algorithm 300: parameter 1 is the fifth word.
    EXPECT_TRUE(chain.UpdBox(0, 1, -2));
    EXPECT_FALSE(chain.UpdBox(0, 2, 5));    // beyond the box's words
    EXPECT_FALSE(chain.UpdBox(1, 0, 5));    // no such box
    ObjFXChainClass back;
    ASSERT_TRUE(back.Convert(chain));
    QByteArray expected = stored.DATA;
    expected.replace(222 + 8 + 8, 2, bytes("FF FE"));
    EXPECT_EQ(hex(back.DATA), hex(expected));
    FXChainClass reloaded;
    reloaded.U_Format_FXC(chain.Format_FXC(0));
    EXPECT_EQ(reloaded.DAT_X[0], chain.DAT_X[0]);
}

// An answer to a request made before the user's edit carries the value from before it: the buffer
// keeps the edit. Edits made with no request outstanding, or before the request answered, or of
// another chain or another box's algorithm, are not laid over an answer.
TEST_F(FXChainClassTest, AnswersOlderThanAnEditKeepTheEdit)
{
    FXChainClass chain;
    const QByteArray base = baseText("Big Hall", editBase({ 1 }));
    const QByteArray box = boxText(Box { 1, 300, { 9, 9, 9, 10, 11, 0 } });
    ASSERT_TRUE(chain.SetChain(base, 4));
    ASSERT_TRUE(chain.SetChainBox(box, 0));

    // Asked, edited, then answered with the old values.
    chain.BaseEdits.Asked(askedNow(), soonestGiveUp(), soonestGiveUp());
    chain.BoxEdits[0].Asked(askedNow(), soonestGiveUp(), soonestGiveUp());
    chain.UpdChain(7, 99);
    ASSERT_TRUE(chain.UpdBox(0, 1, -2));
    ASSERT_TRUE(chain.SetChain(base, 4));
    ASSERT_TRUE(chain.SetChainBox(box, 0));
    EXPECT_EQ(uchar(chain.DAT_C[7]), 99);
    EXPECT_EQ(MIDI_codec_Module::Data_Unpack(chain.Chain.mid(20)), chain.DAT_C);
    EXPECT_EQ(New_FXModule::QMS_FXR[0][1], -2);
    EXPECT_EQ(MIDI_codec_Module::Data_Unpack(chain.ChainBox[0]), chain.DAT_X[0]);

    // Answered: the next answer is taken as it comes.
    ASSERT_TRUE(chain.SetChain(base, 4));
    ASSERT_TRUE(chain.SetChainBox(box, 0));
    EXPECT_EQ(uchar(chain.DAT_C[7]), uchar(MIDI_codec_Module::Data_Unpack(base.mid(20))[7]));
    EXPECT_EQ(New_FXModule::QMS_FXR[0][1], 11);

    // Two requests out: the edit holds over both answers.
    chain.BoxEdits[0].Asked(askedNow(), soonestGiveUp(), soonestGiveUp());
    chain.BoxEdits[0].Asked(askedNow(), soonestGiveUp(), soonestGiveUp());
    ASSERT_TRUE(chain.UpdBox(0, 1, 5));
    ASSERT_TRUE(chain.SetChainBox(box, 0));
    ASSERT_TRUE(chain.SetChainBox(box, 0));
    EXPECT_EQ(New_FXModule::QMS_FXR[0][1], 5);
    ASSERT_TRUE(chain.SetChainBox(box, 0));
    EXPECT_EQ(New_FXModule::QMS_FXR[0][1], 11);

    // A request out before the edit and one after: the answer to the later one is the
    // instrument's, taken as it comes though the edit was laid over the first.
    chain.BoxEdits[0].Asked(askedNow(), soonestGiveUp(), soonestGiveUp());
    ASSERT_TRUE(chain.UpdBox(0, 1, 7));
    chain.BoxEdits[0].Asked(askedNow(), soonestGiveUp(), soonestGiveUp());
    ASSERT_TRUE(chain.SetChainBox(box, 0));
    EXPECT_EQ(New_FXModule::QMS_FXR[0][1], 7);
    ASSERT_TRUE(chain.SetChainBox(box, 0));
    EXPECT_EQ(New_FXModule::QMS_FXR[0][1], 11);

    // The box's answer holds another algorithm: the edit was of a parameter it does not have.
    chain.BoxEdits[0].Asked(askedNow(), soonestGiveUp(), soonestGiveUp());
    ASSERT_TRUE(chain.UpdBox(0, 1, 6));
    ASSERT_TRUE(chain.SetChainBox(boxText(Box { 1, 301, { 9, 9, 9, 10, 11, 0 } }), 0));
    EXPECT_NE(New_FXModule::QMS_FXR[0][1], 6);

    // Another chain's base: the edits of this one do not apply to it.
    chain.BaseEdits.Asked(askedNow(), soonestGiveUp(), soonestGiveUp());
    chain.UpdChain(7, 77);
    const QByteArray other = baseText("Small Room", editBase({ 1 }));
    ASSERT_TRUE(chain.SetChain(other, 4));
    EXPECT_EQ(uchar(chain.DAT_C[7]), uchar(MIDI_codec_Module::Data_Unpack(other.mid(20))[7]));

    // The base sent whole after a request left (a chain pasted): the answer to that request, of
    // the chain before, is turned into the one sent; the editor's own text handed back is no
    // answer, and the next request's answer is taken as it comes.
    const QByteArray pasted = baseText("Small Room", editBase({ 2 }));
    chain.BaseEdits.Asked(askedNow(), soonestGiveUp(), soonestGiveUp());
    chain.BaseSent(pasted);
    {
        const EditsInFlight::Echo own(chain.BaseEdits);
        ASSERT_TRUE(chain.SetChain(pasted, 4));
    }
    ASSERT_TRUE(chain.SetChain(other, 4));
    EXPECT_EQ(chain.Chain, pasted);
    chain.BaseEdits.Asked(askedNow(), soonestGiveUp(), soonestGiveUp());
    ASSERT_TRUE(chain.SetChain(other, 4));
    EXPECT_EQ(chain.Chain, other);
}
