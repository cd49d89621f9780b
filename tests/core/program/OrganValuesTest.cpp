#include <QByteArray>
#include <set>

#include "HexBytes.h"
#include "ProgramCommonFixture.h"
#include "PumpEvents.h"
#include "organ/Qrn_Module.h"
#include "program/OrganDefinitions.h"
#include "protocol/DumpReq_Module.h"
#include "sim/SimInstrument.h"
#include "sim/SimLayerControls.h"

using namespace New_ProgramModule;

namespace {

class OrganValues : public ProgramCommonFixture
{
protected:
    void SetUp() override
    {
        ProgramCommonFixture::SetUp();
        edit(0).DAT_K = QByteArray(kOrganBlockSize, '\0');
    }
    ParamDomain &organDomain() { return *ParamDomain::Find(707); }
    // A virtual parameter table of `count` entries, every entry of subsystem 5 with value `value`.
    static QByteArray table(int count, int value)
    {
        QByteArray t = bytes("00 01 00");
        t.append(char(count));
        for (int i = 0; i < count; ++i)
            t.append(char(5)).append(char(i)).append(char(value)).append(char(0));
        return t;
    }
};

}  // namespace

TEST(OrganTable, DefinesEveryOrganParameterOfTheBlock)
{
    std::set<int> numbers;
    for (const ParamDef &def : kOrganDefinitions)
        EXPECT_TRUE(numbers.insert(def.number).second) << def.number;
    EXPECT_EQ(numbers.size(), 74u);
    for (int n : { 0, 1, 2, 4, 6, 10, 11, 26, 27, 38, 39, 71, 84, 86, 88 })
        EXPECT_FALSE(numbers.count(n)) << n;
    std::set<int> placed;
    for (const ParamPage &page : kOrganPages)
        for (const ParamPlace &p : page.places)
            EXPECT_TRUE(placed.insert(p.number).second) << p.number;
    EXPECT_EQ(placed, numbers);
    for (const ParamDef &def : kOrganDefinitions) {
        EXPECT_EQ(def.look.knobType, 1) << def.number;
        if (def.number >= 72 && def.number <= 80) {
            EXPECT_TRUE(def.param == 25 && def.look.kind == 77 && def.max == 8) << def.number;
        }
    }
}

TEST(OrganConversions, DrawbarStepsAndSelector)
{
    struct Case
    {
        qint64 in, out;
    };
    for (const Case c :
        { Case { 0, 0 }, { 1, 21 }, { 5, 77 }, { 7, 107 }, { 8, 127 }, { 9, 127 }, { -1, 127 } })
        EXPECT_EQ(Drawbar_8_Value_Set(c.in), c.out) << c.in;
    for (const Case c :
        { Case { -5, 0 }, { 13, 0 }, { 14, 1 }, { 99, 6 }, { 100, 7 }, { 113, 7 }, { 114, 8 }, { 127, 8 } })
        EXPECT_EQ(Drawbar_8_Value_Get(c.in), c.out) << c.in;
    for (qint64 k = 0; k <= 8; ++k)
        EXPECT_EQ(Drawbar_8_Value_Get(Drawbar_8_Value_Set(k)), k);
    for (const Case c : { Case { 21, 0 }, { 22, 1 }, { 63, 2 }, { 64, 3 }, { 105, 4 }, { 106, 5 }, { 127, 5 },
             { 128, 0 }, { -1, 0 } })
        EXPECT_EQ(Qrn_Module::VibChorSelect_get(c.in), c.out) << c.in;
    EXPECT_EQ(Qrn_Module::VP_Qrn_Map(73), 3);
    EXPECT_EQ(Qrn_Module::VP_Qrn_Map(80), 11);
    EXPECT_EQ(Qrn_Module::VP_Qrn_Map(7), -1);
}

// Each field of the block by its kind.
TEST_F(OrganValues, BlockFieldsReadByTheirKind)
{
    struct Case
    {
        int offset, byte;
        qint64 before, stored;
        int steps = 1;
    };
    const Case cases[] = {
        { 7, 255, 0, 1 },
        { 7, 254, 1, 0 },
        { 8, 255, 0, 1 },
        { 8, 1, 1, 0, 0 },
        { 5, 255, 1, 0 },
        { 5, 0, 0, 1 },
        { 5, 1, 0, 1 },
        { 9, 255, 0, 1 },
        { 9, 0, 1, 0 },
        { 9, 1, 1, 1 },
        { 9, 128, 0, 0 },  // other bytes keep the value
        { 28, 0x80, 0, -128 },
        { 28, 0xFF, 0, -1 },
        { 85, 0x7F, 0, 127 },
        { 40, 0xFF, 0, 255 },
        { 12, 200, 0, 200 },
        { 72, 0, 0, 8 },
        { 72, 13, 0, 8 },
        { 72, 14, 0, 7 },
        { 72, 113, 0, 1 },
        { 72, 114, 0, 0 },
        { 72, 127, 0, 0 },
        { 80, 0, 0, 127, 0 },
        { 80, 127, 0, 0, 0 },
        { 80, 255, 0, -128, 0 },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << "offset " << c.offset << " byte " << c.byte);
        QByteArray block(kOrganBlockSize, '\0');
        block[8] = char(c.steps ? 0xFF : 0);
        if (c.offset != 8)
            block[c.offset] = char(c.byte);
        else
            block[8] = char(c.byte);
        PRG_Qrn[3][size_t(c.offset)] = c.before;
        APL_QrnLayer(3, block);
        EXPECT_EQ(organ(3, c.offset), c.stored);
        if (c.offset >= 72) {
            EXPECT_EQ(PRG_Qrn_MAX_8[3], c.steps ? 8 : 127);
        }
    }
    EXPECT_EQ(PRG_Qrn_MAX_8[2], 8);  // another channel untouched
}

TEST_F(OrganValues, ShortBlockIsRefused)
{
    QByteArray block(87, char(0xFF));
    APL_QrnLayer(1, block);
    APL_QrnLayer_VP(1, block);
    EXPECT_EQ(organ(1, 7), 0);
    EXPECT_EQ(Diagnostics::lines().filter("organ block of channel 2 has 87 bytes").size(), 2);
    block.append(char(3));
    APL_QrnLayer(1, block);
    EXPECT_EQ(organ(1, 7), 1);
    EXPECT_EQ(organ(1, 87), 3);
}

// The mirrored parameters go out as the table's values first, each in the fixed entry an organ
// program keeps it in, whatever controls the table's rows name (here row i names control i, so a
// row claiming by control would land elsewhere); the organ message follows except for a drawbar.
TEST_F(OrganValues, MirroredChangesGoOutAsTableValues)
{
    VP_Module::INFOVP[0].Decode_VP(table(30, 0));
    PRG_Qrn[0][8] = 1;
    const QByteArray before = edit(0).DAT_K;
    takeParameters();
    struct Case
    {
        int parameter;
        qint64 value;
        const char *tableMessage;  // "" for none
        bool organMessage;
    };
    const Case cases[] = {
        { 9, 1, "0 1 5 9 20 1 127", true },
        { 70, 3, "0 1 5 9 24 1 75", true },
        { 70, 0, "0 1 5 9 24 1 0", true },
        { 73, 5, "0 1 5 9 3 1 77", false },
        { 72, 8, "0 1 5 9 1 1 127", false },
        { 12, 150, "", true },  // above the table's range
        { 43, 0, "0 1 5 9 19 1 0", true },
        { 44, 1, "0 1 5 9 18 1 127", true },
        { 45, 1, "0 1 5 9 17 1 127", true },
        { 46, 1, "0 1 5 9 16 1 127", true },
        { 68, 1, "0 1 5 9 25 1 127", true },
        { 69, 1, "0 1 5 9 26 1 127", true },
        { 12, 100, "0 1 5 9 21 1 100", true },
        { 74, 3, "0 1 5 9 5 1 49", false },
        { 79, 7, "0 1 5 9 10 1 107", false },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.parameter);
        ASSERT_TRUE(organDomain().Change({ .channel = 0 }, c.parameter, c.value));
        EXPECT_EQ(organ(0, c.parameter), c.value);
        const QStringList sent = takeParameters();
        QStringList expected;
        if (*c.tableMessage)
            expected << c.tableMessage;
        ASSERT_EQ(sent.size(), expected.size() + (c.organMessage ? 1 : 0)) << sent.join(" | ").toStdString();
        if (*c.tableMessage) {
            EXPECT_EQ(sent.first(), c.tableMessage);
        }
        if (c.organMessage) {
            EXPECT_TRUE(sent.last().startsWith("0 3 ")) << sent.join(" | ").toStdString();
        }
    }
    // The block takes the key click's edit; the drawbars and the other mirrored parameters leave
    // their bytes as they were.
    const QByteArray block = edit(0).DAT_K;
    EXPECT_EQ(uchar(block[9]), 255);
    for (int p : { 12, 43, 44, 45, 46, 68, 69, 70, 72, 73, 74, 79 })
        EXPECT_EQ(block[p], before[p]) << p;
    APL_QrnLayer(5, block);
    EXPECT_EQ(organ(5, 9), 1);

    // Full range: the value itself.
    PRG_Qrn_SET(0, 8, 0);
    ASSERT_TRUE(organDomain().Change({ .channel = 0 }, 80, 100));
    EXPECT_EQ(takeParameters(), QStringList { "0 1 5 9 11 1 100" });
    EXPECT_FALSE(organDomain().Change({ .channel = 1 }, 80, 100));  // steps: 0-8 on channel 1
}

// "Mode" and "Steps" ask for the block again; other parameters are written and sent.
TEST_F(OrganValues, ModeAndStepsAskForTheBlock)
{
    takeSysex();
    ASSERT_TRUE(organDomain().Change({ .channel = 0 }, 8, 1));
    EXPECT_EQ(takeSysex().size(), 1);
    EXPECT_EQ(uchar(edit(0).DAT_K[8]), 255);
    EXPECT_EQ(PRG_Qrn_MAX_8[0], 8);  // until the block arrives
    ASSERT_TRUE(organDomain().Change({ .channel = 0 }, 25, -6));
    EXPECT_EQ(uchar(edit(0).DAT_K[25]), 250);
    EXPECT_EQ(takeParameters().size(), 1);
    EXPECT_EQ(organDomain().ValueText({ .channel = 0 }, 72, 0), "8");
    PRG_Qrn_MAX_8[0] = 127;
    EXPECT_EQ(organDomain().ValueText({ .channel = 0 }, 72, 0), "127");
}

// With table values the mirrored parameters come from the channel's own table, never another's.
TEST_F(OrganValues, BlockWithTableValues)
{
    VP_Module::INFOVP[1].Decode_VP(table(30, 64));
    QByteArray block(kOrganBlockSize, '\0');
    block[8] = char(0xFF);
    block[9] = char(0xFF);
    block[72] = 0;  // would read as drawbar 8
    block[40] = 7;
    APL_QrnLayer_VP(1, block);
    EXPECT_EQ(organ(1, 9), 1);
    EXPECT_EQ(organ(1, 43), 1);
    EXPECT_EQ(organ(1, 70), 3);
    EXPECT_EQ(organ(1, 72), 4);
    EXPECT_EQ(organ(1, 12), 64);
    EXPECT_EQ(organ(1, 40), 7);
    EXPECT_EQ(PRG_Qrn_MAX_8[1], 8);

    struct Case
    {
        int value;
        qint64 key, selector, drawbar;
    };
    for (const Case c : { Case { 63, 0, 2, 4 }, { 14, 0, 0, 1 }, { 113, 1, 5, 7 }, { 255, 1, 0, 8 } }) {
        SCOPED_TRACE(c.value);
        VP_Module::INFOVP[1].Decode_VP(table(30, c.value));
        APL_QrnLayer_VP(1, block);
        EXPECT_EQ(organ(1, 9), c.key);
        EXPECT_EQ(organ(1, 70), c.selector);
        EXPECT_EQ(organ(1, 80), c.drawbar);
    }
    // Each drawbar reads its own entry: only entry 6, the 4' drawbar's, is pulled out.
    QByteArray only4 = table(30, 0);
    only4[4 + 4 * 6 + 2] = char(127);
    VP_Module::INFOVP[1].Decode_VP(only4);
    APL_QrnLayer_VP(1, block);
    for (int p = 72; p <= 80; ++p)
        EXPECT_EQ(organ(1, p), p == 75 ? 8 : 0) << p;

    // Channel 2's table is empty: its values are its own zeros, not channel 1's.
    APL_QrnLayer_VP(2, block);
    EXPECT_EQ(organ(2, 12), 0);
    EXPECT_EQ(organ(2, 9), 0);
}

// The organ window shows the program-global or the layer's own modulators of the edited program.
TEST_F(OrganValues, OrganWindowFollowsTheEditedProgramsGlobals)
{
    Declaration_Module::CUR_CHANNEL = 3;
    edit(3).GlobalsON = true;
    PRGGLB_SET_K();
    QStringList calls = organWindow.take();
    ASSERT_EQ(calls.size(), 17);
    EXPECT_EQ(calls.first(), "organ globals on GLB FUN 2/GLB FUN 4 0DB7CA");
    EXPECT_EQ(calls.at(1), "organ common 61");
    edit(3).GlobalsON = false;
    PRGGLB_SET_K();
    calls = organWindow.take();
    EXPECT_EQ(calls.first(), "organ globals off FUNCTION 2/FUNCTION 4 D4D4D4");
    EXPECT_EQ(calls.last(), "organ 123");
}

// An organ block the instrument sends for a channel fills that channel's organ values.
TEST_F(OrganValues, ReceivedOrganBlockFillsTheChannelsValues)
{
    SimInstrument sim(*vyx);
    SimLayerControls answers(sim);
    PRG_Qrn[3][80] = 5;
    DumpReq_Module::ASK_PROGRAM_Qrn(0, 3);
    ASSERT_TRUE(
        PumpEvents::until([] { return Program_Banks_Module::VyxEDIT[3]->DAT_K.size() == kOrganBlockSize; }));
    EXPECT_EQ(answers.organAnswers, 1);
    EXPECT_EQ(PRG_Qrn_MAX_8[3], 127);  // "Steps" off
    EXPECT_EQ(organ(3, 80), 127);  // the block holds the drawbars reversed
    EXPECT_EQ(organ(3, 5), 1);
}
