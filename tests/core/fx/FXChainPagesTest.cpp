#include "HexBytes.h"
#include "ParameterStream.h"
#include "core/model/FXChainTestBase.h"

#include "RecordingRecFXView.h"
#include "app/ViewRegistry.h"
#include "fx/FXDomains.h"
#include "fx/FXFunctionDefinitions.h"
#include "fx/FXLFODefinitions.h"
#include "fx/FXModDefinitions.h"
#include "fx/FXRackDefinitions.h"
#include "fx/New_FXModuleSlots.h"
#include "fx/RecFX_Module.h"
#include "model/MIDI_codec_Module.h"
#include "params/FXParRecord.h"
#include "params/ParamDomain.h"

using namespace New_FXModule;

namespace {

constexpr int kShowcase = 400;  // the bundled algorithm with 73 parameters

// The chain of layer 7 on channel 2: two boxes of the showcase algorithm, slot 1 on box 1's
// parameter 2 and every other slot empty.
class FXChainPages : public FXChainTestBase
{
protected:
    void SetUp() override
    {
        FXChainTestBase::SetUp();
        // The transfer window a box edit shows while the chain is read back.
        ViewRegistry::Register<RecFX_Module::RecFXView>(transferWindow_);
        New_FXModule::QMS_FXF = {};
        ResetModPage();
        Declaration_Module::CUR_CHANNEL = 2;
        Declaration_Module::CUR_LAYER = 7;
        Declaration_Module::VyxChain[kContext] = &chain_;
        QByteArray block(240, '\0');
        for (int n = 0; n < kModSlotCount; ++n)
            block.replace(50 + 10 * n, 10, bytes("FF FF FF FF 00 00 00 05 00 00"));
        block.replace(60, 10, bytes("00 01 00 02 00 03 00 07 00 04"));
        block[201] = 2;
        ASSERT_TRUE(chain_.SetChain(QByteArray(20, 'C') + MIDI_codec_Module::Data_Pack(block), kContext));
        for (int box = 0; box < 2; ++box) {
            QByteArray boxBlock(6 + 2 * 200, '\0');
            boxBlock.replace(2, 4, bytes("01 90 00 C8"));
            ASSERT_TRUE(chain_.SetChainBox(MIDI_codec_Module::Data_Pack(boxBlock), box));
            chain_.FXBOXNAME[size_t(box)] = box == 0 ? "Hall" : "Echo";
        }
        ASSERT_TRUE(APL_FXMOD(chain_.DAT_C));
        instrument().takeReceived();
        sentParams();
        New_FXModule::RecFX_ON = false;
    }
    static FXParRecord record(int parameter)
    {
        return FXParRecord::Read(FX_Module::GETFXPAR(kShowcase, parameter));
    }
    // Whether the chain was asked for again since the last look.
    static bool chainRequested()
    {
        const bool asked = New_FXModule::RecFX_ON && RecFX_Module::FlagX == 0;
        New_FXModule::RecFX_ON = false;
        return asked;
    }

    static constexpr int kContext = 7;
    ParamDomain &mods() { return *ParamDomain::Find(kFXModDomain); }
    ParamDomain &pages() { return *ParamDomain::Find(703); }
    FXChainClass chain_;
    RecordingRecFXView transferWindow_;
};

}  // namespace

// The rack, modulation and LFO tables place and define their controls where the windows show
// them.
TEST(FXControlTables, PlacesAndRanges)
{
    const auto place = [](int number) { return kRackPage[size_t(number)]; };
    EXPECT_EQ(std::pair(place(0).left, place(0).top), std::pair(188, 14));
    EXPECT_EQ(std::pair(place(9).left, place(9).top), std::pair(908, 14));
    EXPECT_EQ(std::pair(place(70).left, place(70).top), std::pair(588, 464));
    for (int j : { 10, 11 })
        EXPECT_EQ(std::pair(place(j).left, place(j).top), std::pair(28, 104)) << j;
    for (const ParamPlace &p : kRackPage) {
        EXPECT_EQ(std::pair(p.width, p.height), std::pair(80, 78));
        EXPECT_FALSE(p.visible);
        EXPECT_EQ(kRackSlotDefinitions[size_t(p.number)].group, 1);
    }

    const auto modPlace = [](int number) {
        for (const ParamPlace &p : kFXModPage)
            if (p.number == number)
                return p;
        return ParamPlace {};
    };
    EXPECT_EQ(modPlace(5).top, 141);
    EXPECT_EQ(modPlace(10).top, 261);
    EXPECT_EQ(modPlace(94).top, 353);
    EXPECT_EQ(ModSlot(63), 3);
    EXPECT_EQ(ModColumn(63), 504);
    EXPECT_EQ(ModSlot(15), -1);
    EXPECT_EQ(ModSlot(100), -1);
    for (const ParamDef &row : kFXModDefinitions) {
        SCOPED_TRACE(row.number);
        EXPECT_EQ(row.param, ModColumn(row.number));
        EXPECT_EQ(row.group, 7);
        if (row.param == kModBox) {
            EXPECT_EQ(std::pair(row.min, row.max), std::pair(-1, -1));
        }
        EXPECT_EQ(row.visible, row.param == kModBox);
        EXPECT_EQ(modPlace(row.number).visible, row.param == kModBox);
    }
    EXPECT_STREQ(kFXModDefinitions[14].caption, "15.");

    for (int rate : { 5, 6, 13, 14 })
        EXPECT_EQ(std::pair(FXLFORow(rate)->min, FXLFORow(rate)->max), std::pair(0, 184)) << rate;
    EXPECT_EQ(FXLFORow(13)->param, FXLFORow(5)->param);  // both LFOs borrow the layer's LFO 1 kinds
    for (int unused : { 9, 10, 11, 17, 18, 19, 24, 26, 27, 32 })
        EXPECT_EQ(FXLFORow(unused), nullptr) << unused;
    for (const ParamDef &row : kFXLFODefinitions)
        EXPECT_EQ(row.look.backStyle, 2) << row.number;  // the 100-pixel panel tiles

    // The function controls stand on the plain edit colour, captionless value texts without bevel.
    for (int number = 112; number <= 123; ++number) {
        SCOPED_TRACE(number);
        const ParamDef *row = FXFunctionRow(number);
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->group, 3);
        EXPECT_EQ(row->look.backStyle, 1);
        EXPECT_EQ(row->look.kind, 0);
        EXPECT_EQ(row->look.align, 1);
        EXPECT_FALSE(row->look.bevel);
        EXPECT_STREQ(row->caption, "");
        EXPECT_EQ(row->max, number >= 120 ? 69 : 998);
    }
}

// A rack edit goes out as a parameter message of the chain's place and is kept in the box block.
TEST_F(FXChainPages, RackEditIsSentAndKeptInTheBox)
{
    // A box without an algorithm record takes any 16-bit value.
    QByteArray boxBlock(6 + 2 * 200, '\0');
    boxBlock.replace(2, 4, bytes("00 00 00 C8"));
    ASSERT_TRUE(chain_.SetChainBox(MIDI_codec_Module::Data_Pack(boxBlock), 3));
    instrument().takeReceived();
    ParamDomain &rack = *ParamDomain::Find(705);
    ASSERT_TRUE(rack.Change({ .chain = kContext, .box = 3 }, 12, -5));
    QStringList wire;
    for (const QByteArray &m : instrument().takeReceived())
        wire << QString::fromStdString(hex(m));
    EXPECT_EQ(wire.join(" | "), "B2 6E 08 | B2 6F 07 | B2 70 04 | B2 71 03 | B2 72 0C | B2 76 3F | B2 77 7B");
    EXPECT_EQ(QMS_FXR[3][12], -5);
    const int at = 6 + 2 * (chain_.POffset[3] + 12);
    EXPECT_EQ(hex(chain_.DAT_X[3].mid(at, 2)), "FF FB");
    EXPECT_EQ(hex(MIDI_codec_Module::Data_Unpack(chain_.ChainBox[3]).mid(at, 2)), "FF FB");

    Declaration_Module::VyxChain[33] = &chain_;
    ASSERT_TRUE(rack.Change({ .chain = 33, .box = 3 }, 12, 4));
    const auto aux = sentParam();
    ASSERT_EQ(aux.size(), 8u);
    EXPECT_EQ(std::vector<int>(aux.begin(), aux.begin() + 3), (std::vector<int> { 2, 7, 1 }));
    ASSERT_TRUE(rack.Change({ .chain = 35, .box = 3 }, 12, 4));
    EXPECT_TRUE(sentParams().empty());
    Declaration_Module::VyxChain[33] = nullptr;
}

// A layer's chain opened from another layer's mixer row: its page edits and its rack edits both go
// to the layer whose chain it is, not to the layer being edited.
TEST_F(FXChainPages, ALayerChainsPageAndRackEditsGoToItsOwnLayer)
{
    constexpr int kOther = 4;  // the chain of layer 5; the layer being edited is 8 (CUR_LAYER 7)
    FXChainClass other;
    QByteArray block(240, '\0');
    block[201] = 1;
    ASSERT_TRUE(other.SetChain(QByteArray(20, 'D') + MIDI_codec_Module::Data_Pack(block), kOther));
    QByteArray boxBlock(6 + 2 * 200, '\0');
    boxBlock.replace(2, 4, bytes("00 00 00 C8"));  // no algorithm record: any value is taken
    ASSERT_TRUE(other.SetChainBox(MIDI_codec_Module::Data_Pack(boxBlock), 0));
    Declaration_Module::VyxChain[kOther] = &other;
    ObjectModule::Cur_Chain = kOther;
    sentParams();

    ASSERT_TRUE(pages().Change({ .chain = kOther }, 8, 12));  // LFO 1 shape
    EXPECT_EQ(sentParam(), (std::vector<int> { 2, 8, kOther, 0, 0, 3, 64, 12 }));
    ASSERT_TRUE(ParamDomain::Find(705)->Change({ .chain = kOther, .box = 0 }, 12, -5));
    EXPECT_EQ(sentParam(), (std::vector<int> { 2, 8, kOther, 4, 0, 12, 63, 123 }));
    Declaration_Module::VyxChain[kOther] = nullptr;
}

// A rack control's message is a value: DOM 8 and the chain's own layer for a layer's chain, DOM 7
// and LAY 0-2 for the program's Aux 1, Aux 2 and insert chains, always SEG 4, INS the box, PAG the
// parameter and the value + 8192; a chain context beyond 34 is no message.
TEST(FXRackMessages, AreBuiltAsValues)
{
    struct Case { const char *what; std::optional<NRPN_Module::Message> built; const char *bytes; };
    const Case cases[] = {
        {"layer chain, box 3, control 12, -5", FXRackDomain::RackMessage(2, 7, 3, 12, -5),
         "B2 6E 08 B2 6F 07 B2 70 04 B2 71 03 B2 72 0C B2 76 3F B2 77 7B"},
        {"last layer chain", FXRackDomain::RackMessage(0, 31, 16, 72, 100),
         "B0 6E 08 B0 6F 1F B0 70 04 B0 71 10 B0 72 48 B0 76 40 B0 77 64"},
        {"Aux 1", FXRackDomain::RackMessage(2, 32, 0, 1, 0),
         "B2 6E 07 B2 6F 00 B2 70 04 B2 71 00 B2 72 01 B2 76 40 B2 77 00"},
        {"Aux 2", FXRackDomain::RackMessage(2, 33, 3, 12, 4),
         "B2 6E 07 B2 6F 01 B2 70 04 B2 71 03 B2 72 0C B2 76 40 B2 77 04"},
        {"insert", FXRackDomain::RackMessage(15, 34, 1, 2, -8192),
         "BF 6E 07 BF 6F 02 BF 70 04 BF 71 01 BF 72 02 BF 76 00 BF 77 00"},
        {"context 35", FXRackDomain::RackMessage(2, 35, 3, 12, 4), "none"},
        {"no context", FXRackDomain::RackMessage(2, -1, 3, 12, 4), "none"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(fullStream(c.built), c.bytes);
    }
}

// Loading the page: a slot in use takes its box, algorithm, parameter range and values; an empty
// slot shows no box, keeps what its other columns had, and takes its source anyway.
TEST_F(FXChainPages, LoadsTheSlots)
{
    EXPECT_EQ(MOD_NOB, 1);
    EXPECT_EQ(MOD_BoxNum[1], 1);
    EXPECT_EQ(MOD_BoxFXID[1], kShowcase);
    EXPECT_EQ(QMS_FXM[1], 1);
    EXPECT_EQ(QMS_FXM[21], 2);
    EXPECT_EQ(QMS_FXM[41], 3);
    EXPECT_EQ(QMS_FXM[61], 7);
    EXPECT_EQ(QMS_FXM[81], 4);
    EXPECT_EQ(QMSFXM_Shape[1].max, 1);
    EXPECT_EQ(QMSFXM_Shape[21].max, 72);
    EXPECT_EQ(QMSFXM_Shape[41].min, record(2).min);
    EXPECT_EQ(QMSFXM_Shape[81].max, record(2).modMax);
    EXPECT_EQ(MOD_BoxNum[0], -1);
    EXPECT_EQ(QMS_FXM[0], -1);
    EXPECT_EQ(QMS_FXM[60], 5);
    EXPECT_EQ(mods().ValueText({}, 1, 1), "Box 2:   Echo");
    EXPECT_EQ(mods().ValueText({}, 0, -1), "NONE");
    EXPECT_EQ(mods().ValueText({}, 21, 2), "Semitones");
    // A parameter the box's algorithm does not have names nothing.
    EXPECT_EQ(mods().ValueText({}, 21, 73), "");
    EXPECT_EQ(mods().ValueText({}, 21, 5000), "");

    // A base that does not reach its box count leaves the page as it was.
    EXPECT_FALSE(APL_FXMOD(QByteArray(150, '\0')));
    EXPECT_EQ(MOD_BoxNum[1], 1);
    EXPECT_EQ(MOD_NOB, 1);
}

// The box menu lists "NONE" and the chain's boxes; the parameter menu the algorithm's parameters.
TEST_F(FXChainPages, MenusOfTheSlots)
{
    const auto boxes = MOD_FXBoxItems(MOD_NOB);
    ASSERT_EQ(boxes.size(), 3u);
    EXPECT_EQ(boxes[0], std::pair(QStringLiteral("NONE"), -1));
    EXPECT_EQ(boxes[1], std::pair(QStringLiteral("Box 1:  Hall"), 0));
    EXPECT_EQ(boxes[2], std::pair(QStringLiteral("Box 2:  Echo"), 1));
    const auto parameters = MOD_FXParamItems(kShowcase, int(QMSFXM_Shape[21].max));
    ASSERT_EQ(parameters.size(), 73u);
    EXPECT_EQ(parameters[2], std::pair(QStringLiteral("Semitones"), 2));
}

// Edits of a slot: the box goes as its index (-1 for none) and reads the chain back; a new box or parameter
// resets the columns after it and sends them; a slot without a box takes no other edit.
TEST_F(FXChainPages, SlotEdits)
{
    // "NONE" for slot 1.
    ASSERT_TRUE(mods().Change({ .chain = kContext }, 1, -1));
    EXPECT_EQ(sentParams(), (std::vector<std::vector<int>> { { 2, 8, 7, 3, 1, 0, 63, 127 } }));
    EXPECT_EQ(hex(chain_.DAT_C.mid(60, 2)), "FF FF");
    EXPECT_TRUE(chainRequested());
    EXPECT_EQ(MOD_BoxNum[1], -1);

    // Without a box the other columns take nothing.
    EXPECT_FALSE(mods().Change({ .chain = kContext }, 61, 9));
    EXPECT_EQ(QMS_FXM[61], 7);
    EXPECT_TRUE(sentParams().empty());

    // Box 2 (index 1) for slot 5: the box, then its first parameter, adjust and depth minimums.
    ASSERT_TRUE(mods().Change({ .chain = kContext }, 5, 1));
    const auto sent = sentParams();
    ASSERT_EQ(sent.size(), 4u);
    const auto value = [](const std::vector<int> &m) { return m[6] * 128 + m[7] - 8192; };
    EXPECT_EQ(sent[0][5], 0);
    EXPECT_EQ(value(sent[0]), 1);
    EXPECT_EQ(sent[1][5], 1);
    EXPECT_EQ(value(sent[1]), 0);
    EXPECT_EQ(sent[2][5], 2);
    EXPECT_EQ(QMS_FXM[45], record(0).min);
    EXPECT_EQ(sent[3][5], 4);
    EXPECT_EQ(QMS_FXM[85], record(0).modMin);
    for (const auto &m : sent)
        EXPECT_EQ(m[4], 5);
    EXPECT_EQ(hex(chain_.DAT_C.mid(100, 2)), "00 01");
    EXPECT_TRUE(chainRequested());

    // Adjust -1 (parameter 0 runs through the negatives) is kept FF FF and sent as 8191.
    ASSERT_TRUE(mods().Change({ .chain = kContext }, 45, -1));
    EXPECT_EQ(hex(chain_.DAT_C.mid(104, 2)), "FF FF");
    EXPECT_EQ(sentParam(), (std::vector<int> { 2, 8, 7, 3, 5, 2, 63, 127 }));

    // A new parameter resets adjust and depth and sends PAG 1, 2 and 4; the source stays.
    QMS_FXM[65] = 11;
    ASSERT_TRUE(mods().Change({ .chain = kContext }, 25, 2));
    std::vector<int> pags;
    for (const auto &m : sentParams())
        pags.push_back(m[5]);
    EXPECT_EQ(pags, (std::vector<int> { 1, 2, 4 }));
    EXPECT_EQ(QMS_FXM[45], record(2).min);
    EXPECT_EQ(QMS_FXM[85], record(2).modMin);
    EXPECT_EQ(QMS_FXM[65], 11);
    EXPECT_FALSE(chainRequested());

    // Outside the slot's range: refused.
    EXPECT_FALSE(mods().Change({ .chain = kContext }, 25, 73));
    EXPECT_TRUE(sentParams().empty());
}

// The LFO, ASR and function settings write their byte of the base and send it at its address; a
// source above what the byte holds is refused.
TEST_F(FXChainPages, LFOAndASRSettings)
{
    struct Case
    {
        int number, value, byte, seg, ins, pag;
    };
    const Case cases[] = {
        { 8, 12, 8, 0, 0, 3 },  // LFO 1 shape
        { 13, 100, 13, 0, 1, 0 },  // LFO 2 min rate
        { 33, 120, 33, 1, 1, 4 },  // ASR 2 release
        { 118, 77, 45, 2, 2, 2 },  // function 3, input b
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.number);
        ASSERT_TRUE(pages().Change({ .chain = kContext }, c.number, c.value));
        EXPECT_EQ(uchar(chain_.DAT_C[c.byte]), c.value);
        EXPECT_EQ(QMS_FXF[size_t(c.number)], c.value);
        const int v = c.value + 8192;
        EXPECT_EQ(sentParam(), (std::vector<int> { 2, 8, 7, c.seg, c.ins, c.pag, v / 128, v % 128 }));
    }
    for (int number : { 4, 20, 112 }) {
        SCOPED_TRACE(number);
        EXPECT_FALSE(pages().Change({ .chain = kContext }, number, 300));
        EXPECT_EQ(QMS_FXF[size_t(number)], 0);
    }
    EXPECT_TRUE(sentParams().empty());

    QByteArray base(240, '\0');
    for (int i = 0; i < 40; ++i)
        base[i] = char(i + 100);
    APL_FXLFO(base);
    EXPECT_EQ(QMS_FXF[4], 104);
    EXPECT_EQ(QMS_FXF[33], 133);
    EXPECT_EQ(QMS_FXF[9], 0);  // no setting's byte
    EXPECT_EQ(QMS_FXF[32], 0);
    EXPECT_EQ(pages().Value({ .chain = kContext }, 25), 125);
}
