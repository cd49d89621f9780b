#include <array>
#include <set>

#include "ProgramCommonFixture.h"
#include "model/Loader_declar.h"
#include "program/ProgramCommonDefinitions.h"

using namespace New_ProgramModule;

namespace {

class ProgramCommonPage : public ProgramCommonFixture
{
protected:
    ParamDomain &common() { return *ParamDomain::Find(701); }
};

const ParamDef *row(int number)
{
    for (const ParamDef &def : kCommonDefinitions)
        if (def.number == number)
            return &def;
    return nullptr;
}

}  // namespace

// Exactly the common parameters the pages show, with the ranges, groups and looks of the rows the
// instrument's pages are drawn with.
TEST(ProgramCommonTable, DefinesTheCommonControls)
{
    std::set<int> numbers;
    for (const ParamDef &def : kCommonDefinitions)
        EXPECT_TRUE(numbers.insert(def.number).second) << def.number;
    const std::set<int> expected = { 8, 37, 38, 40, 53, 55, 57, 58, 100, 102, 103, 104, 105, 199, 84, 86, 90,
        87, 91, 96, 108, 176, 177, 83, 95, 107, 186, 187, 50, 51, 52, 41, 42, 43, 44, 45, 46, 47, 48, 49, 71,
        72, 73, 74, 75, 61, 62, 63, 64, 65, 68, 69, 67, 78, 79, 77 };
    EXPECT_EQ(numbers, expected);

    struct Case
    {
        int number;
        const char *caption;
        int min, max, text, group, kind, label, knob, backStyle;
        bool visible;
    };
    const Case cases[] = {
        { 100, "Globals", 0, 1, 1, 100, 1, 120, 0, 1, true },
        { 103, "Legato Play", 0, 1, 1, 110, 1, 120, 0, 1, false },
        { 199, "Mono Sample XFade", 0, 1, 1, 200, 1, 120, 0, 1, true },
        { 38, "Portamento Rate", 0, 127, 1, 110, 5, 80, 0, 1, false },
        { 55, "Out Gain", -96, 24, 0, 112, 3, 40, 1, 1, true },
        { 58, "Out Pan", -64, 64, 0, 112, 3, 40, 2, 1, true },
        { 8, "Song", 1, 5120, 0, 110, 0, 230, 0, 1, true },
        { 87, "Send", 0, 120, 0, 122, 3, 40, 1, 1, true },
        { 186, "Aux 1 Outpu Pre/Post", 0, 1, 0, 122, 11, 0, 0, 0, true },
        { 50, "Mod Wh", -1, 127, 99, 114, 4, 40, 0, 0, true },
        { 52, "Switch 2", 0, 1, -1, 114, 1, 75, 0, 0, true },
        { 72, "Min Rate", -4, 184, 0, 124, 3, 60, 1, 0, true },
        { 74, "Phase", 0, 3, 0, 124, 2, 50, 0, 0, true },
        { 63, "Delay", 0, 249, 0, 118, 5, 55, 0, 0, true },
        { 67, "", 0, 70, 0, 120, 0, 120, 0, 0, true },  // function code 70 is a function too
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.number);
        const ParamDef *def = row(c.number);
        ASSERT_TRUE(def);
        EXPECT_STREQ(def->caption, c.caption);
        EXPECT_EQ(def->min, c.min);
        EXPECT_EQ(def->max, c.max);
        EXPECT_EQ(def->text, c.text);
        EXPECT_EQ(def->group, c.group);
        EXPECT_EQ(def->look.kind, c.kind);
        EXPECT_EQ(def->look.labelWidth, c.label);
        EXPECT_EQ(def->look.knobType, c.knob);
        EXPECT_EQ(def->look.backStyle, c.backStyle);
        EXPECT_EQ(def->visible, c.visible);
    }
    // The program's chains reach 5120, short of the 7000 the store keeps.
    for (int chain : { 84, 96, 108 }) {
        EXPECT_EQ(row(chain)->min, 0) << chain;
        EXPECT_EQ(row(chain)->max, 5120) << chain;
    }
    EXPECT_EQ(row(74)->look.sliderSize, 100);
    EXPECT_EQ(row(45)->param, 24);
}

// The units set the highest send level of their column; "Globals" switches the modulator controls,
// but only for the program being edited.
TEST_F(ProgramCommonPage, StoringKeepsWhatFollowsTheValue)
{
    struct Case
    {
        int channel, parameter;
        qint64 value, max86, max87;
        const char *controls;
    };
    const Case cases[] = {
        { 3, 176, 1, 100, 120, "" }, { 3, 176, 3, 100, 120, "" },  // neither unit: the maximum stays
        { 3, 176, 0, 120, 120, "" }, { 3, 177, 1, 120, 100, "" }, { 0, 100, 1, 120, 100, "globals shown" },
        { 0, 100, 2, 120, 100, "globals hidden" }, { 5, 100, 0, 120, 100, "" },  // another channel's program
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.parameter << " = " << c.value);
        PRG_COM_SET(c.channel, c.parameter, c.value);
        EXPECT_EQ(com(c.channel, c.parameter), c.value);
        EXPECT_EQ(PRG_COM_MAX_86[3], c.max86);
        EXPECT_EQ(PRG_COM_MAX_87[3], c.max87);
        EXPECT_EQ(controls.take().join(','), c.controls);
    }
    PRG_COM_SET(16, 1, 1);
    PRG_COM_SET(0, 201, 1);
    EXPECT_EQ(Diagnostics::lines().filter("has no place: not stored").size(), 2);
}

// A new unit resets its column's send here only and sets the send's range; the send is then held to it.
TEST_F(ProgramCommonPage, SendUnitResetsItsSendAndItsRange)
{
    for (int unit : { 177, 176 }) {
        SCOPED_TRACE(unit);
        const int send = unit - 90;
        ASSERT_TRUE(common().Change({ .channel = 0 }, send, 110));
        takeParameters();
        ASSERT_TRUE(common().Change({ .channel = 0 }, unit, 1));
        EXPECT_EQ(com(0, unit), 1);
        EXPECT_EQ(com(0, send), 0);
        EXPECT_EQ(edit(0).CMN_E[size_t(send)], 0);
        EXPECT_EQ(takeParameters().size(), 1);  // the unit only
        EXPECT_FALSE(common().Change({ .channel = 0 }, send, 101));
        EXPECT_TRUE(common().Change({ .channel = 0 }, send, 100));
        ASSERT_TRUE(common().Change({ .channel = 0 }, unit, 0));
        EXPECT_TRUE(common().Change({ .channel = 0 }, send, 120));
    }
}

// "Globals" goes out, the layer window switches its modulator pages and the common block of the
// edited channel is asked for again.
TEST_F(ProgramCommonPage, GlobalsSwitchesThePagesAndAsksForTheBlock)
{
    Declaration_Module::CUR_CHANNEL = 2;
    edit(2).GlobalsON = false;
    takeSysex();
    ASSERT_TRUE(common().Change({ .channel = 2 }, 100, 1));
    EXPECT_TRUE(edit(2).GlobalsON);
    int asked = 0, parameterBytes = 0;
    for (const QByteArray &m : vyx->takeReceived())
        (uchar(m[0]) == 0xF0 ? asked : parameterBytes)++;
    EXPECT_EQ(asked, 1);
    EXPECT_GT(parameterBytes, 0);
    EXPECT_EQ(layerWindow.take().first(), "GLOBALS ON GLB FUN 2/GLB FUN 4 0DB7CA");
    EXPECT_TRUE(organWindow.take().isEmpty());
    // The program-global controls follow "Globals" once the reply is stored, not before.
    EXPECT_TRUE(controls.take().filter("globals").isEmpty());
    EXPECT_EQ(com(2, 100), 1);

    // On the organ layout the organ window switches instead.
    Initialize_QMSLAY_Qrn();
    ASSERT_TRUE(common().Change({ .channel = 2 }, 100, 0));
    EXPECT_TRUE(layerWindow.take().isEmpty());
    EXPECT_EQ(organWindow.take().first(), "organ globals off FUNCTION 2/FUNCTION 4 D4D4D4");
    EXPECT_EQ(CommonGroup(100), 101);
    EXPECT_EQ(CommonGroup(55), 113);
    EXPECT_EQ(CommonGroup(37), 111);
    EXPECT_EQ(CommonGroup(102), 102);
}

// A received block reaches the page values in the order its dependencies need, with the bend down
// range turned round and controller bytes above 128 read as "none".
TEST_F(ProgramCommonPage, ReceivedBlockIsApplied)
{
    std::array<qint64, 201> values {};
    values[8] = 300;
    values[53] = 2;
    values[37] = -12;
    values[86] = 110;
    values[176] = 1;
    values[177] = 0;
    values[100] = 0;
    values[41] = 255;
    values[42] = 129;
    values[43] = 128;
    values[44] = 127;
    values[52] = 255;
    values[0] = 9;
    values[101] = 9;
    PRG_COM[1][0] = 4;
    APL_PrgCom(1, values);
    EXPECT_EQ(com(1, 8), 300);
    EXPECT_EQ(com(1, 53), -2);
    EXPECT_EQ(com(1, 37), -12);
    EXPECT_EQ(com(1, 86), 110);  // stored before its unit narrows the range
    EXPECT_EQ(PRG_COM_MAX_86[1], 100);
    EXPECT_EQ(PRG_COM_MAX_87[1], 120);
    EXPECT_EQ(com(1, 41), -1);
    EXPECT_EQ(com(1, 42), -1);
    EXPECT_EQ(com(1, 43), 128);  // kept as it came
    EXPECT_EQ(com(1, 44), 127);
    EXPECT_EQ(com(1, 52), 255);
    EXPECT_EQ(com(1, 0), 4);  // not a page value
    EXPECT_EQ(com(1, 101), 0);

    APL_PrgCom(1, std::span<const qint64>(values).first(100));
    EXPECT_EQ(Diagnostics::lines().filter("100 values are too few").size(), 1);
}

// The shared controls are laid out for the edited program only, once per change of kind.
TEST_F(ProgramCommonPage, ReceivedBlockLaysOutTheSharedControlsForTheEditedProgram)
{
    const std::array<qint64, 201> values {};
    Declaration_Module::CUR_CHANNEL = 1;
    Declaration_Module::Qrn_MODE[1] = true;
    Declaration_Module::Qrn_MODE[2] = false;
    APL_PrgCom(1, values);
    APL_PrgCom(1, values);
    APL_PrgCom(2, values);  // another channel's normal program
    EXPECT_EQ(controls.take().filter("layout"), QStringList { "organ layout" });
    EXPECT_TRUE(Initialize_QMSLAY_Qrn_OK);
    EXPECT_FALSE(Initialize_QMSLAY_STD_OK);
    Declaration_Module::Qrn_MODE[1] = false;
    APL_PrgCom(1, values);
    APL_PrgCom(1, values);
    EXPECT_EQ(controls.take().filter("layout"), QStringList { "normal layout" });
    EXPECT_TRUE(Initialize_QMSLAY_STD_OK);
    EXPECT_FALSE(Initialize_QMSLAY_Qrn_OK);
}

// The edit buffer shows its common values through the page values.
TEST_F(ProgramCommonPage, DisplayingABufferAppliesItsCommonValues)
{
    edit(4).CMN_E[53] = -7;
    edit(4).CMN_E[55] = -6;
    edit(4).Display_Common(4);
    EXPECT_EQ(com(4, 53), 7);
    EXPECT_EQ(com(4, 55), -6);
    // The page's bend down range goes back into the buffer the other way round.
    ASSERT_TRUE(common().Change({ .channel = 4 }, 53, 3));
    EXPECT_EQ(edit(4).CMN_E[53], -3);
}
