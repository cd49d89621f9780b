#include <QMap>
#include <gtest/gtest.h>
#include <limits>
#include <memory>

#include "app/ViewRegistry.h"
#include "fx/New_FXModuleSlots.h"
#include "model/New_FXModule.h"
#include "model/VyxClass.h"
#include "params/ObjectNames.h"
#include "params/ValueListBuilders.h"
#include "params/Vyx_Labels_Module.h"

using namespace ValueListBuilders;
using Rows = std::vector<std::pair<QString, qint64>>;

namespace {

Rows rowsOf(const ValueList &list)
{
    Rows rows;
    for (const auto &row : list.rows())
        rows.emplace_back(row.text, row.value);
    return rows;
}

QByteArray named(const QByteArray &name, int bodyBytes = 8)
{
    return name.leftJustified(20, '\0') + QByteArray(bodyBytes, '\x01');
}

class FakeNames : public ObjectNames
{
public:
    std::optional<QByteArray> name(Kind kind, qint64 id) const override { return names.value({kind, id}); }
    QMap<std::pair<Kind, qint64>, QByteArray> names;
};

// Value texts that show which function and arguments a row came from.
ValueTexts tracingTexts()
{
    ValueTexts t;
    t.layer = [](qint64 c, qint64 l, qint64 p, qint64 v) {
        return v == 2 ? QString() : QStringLiteral("L%1/%2/%3:%4").arg(c).arg(l).arg(p).arg(v);
    };
    t.dsp = [](qint64 b, qint64 c, qint64 v) { return QStringLiteral("D%1/%2:%3").arg(b).arg(c).arg(v); };
    t.fxMod = [](qint64 a, qint64 k, qint64 d, qint64 u, qint64 v) {
        return QStringLiteral("M%1/%2/%3/%4:%5").arg(a).arg(k).arg(d).arg(u).arg(v);
    };
    t.fxValue = [](qint64 d, qint64 u, qint64 v) { return QStringLiteral("R%1/%2:%3").arg(d).arg(u).arg(v); };
    t.prgCommon = [](qint64 c, qint64 p, qint64 v) { return QStringLiteral("C%1/%2:%3").arg(c).arg(p).arg(v); };
    t.organ = [](qint64, qint64 k, qint64 v) { return k == 18 ? (v == 0 ? QStringLiteral(" None") : QStringLiteral(" DrawBar  %1").arg(v)) : QStringLiteral("Q%1:%2").arg(k).arg(v); };
    return t;
}

class ValueLists : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ctx.store = store.get();
        ctx.texts = tracingTexts();
        ViewRegistry::Register<ObjectNames>(names);
    }
    void TearDown() override { ViewRegistry::Withdraw<ObjectNames>(names); }

    Owner owner(qint64 min, qint64 max, qint64 xIndex = 0)
    {
        Owner o;
        o.Min = min;
        o.Max = max;
        o.xIndex = xIndex;
        return o;
    }
    // Opens a list for a drawn control the way its combo does.
    ValueList open(const Owner &o)
    {
        ValueList list;
        list.clear();
        openFrom(list, o);
        return list;
    }

    std::unique_ptr<VyxClass> store = std::make_unique<VyxClass>();
    FakeNames names;
    Context ctx;
};

}  // namespace

TEST_F(ValueLists, ProgramListOffersStoredProgramsByIdAndName)
{
    ValueList list;
    EXPECT_TRUE(MakePrgNo(list, ctx));
    EXPECT_EQ(list.Count(), -1);

    // The list walks the IDs 1 to 2560.
    store->Program(7).DATA = named("Strings");
    store->Program(3).DATA = named("Grand");
    store->Program(2560).DATA = named("Last");
    store->Program(2561).DATA = named("Beyond");
    store->Program(0).DATA = named("Zero");
    list.clear();
    EXPECT_TRUE(MakePrgNo(list, ctx));
    EXPECT_EQ(rowsOf(list), (Rows{{"3 Grand", 3}, {"7 Strings", 7}, {"2560 Last", 2560}}));
}

TEST_F(ValueLists, AlternativeInputListsTheOtherLayers)
{
    ctx.layerCount = 4;
    ctx.currentLayer = 2;
    ValueList list = open(owner(0, 127, 301));
    EXPECT_TRUE(Make_LAY(list, owner(0, 127, 301), ctx));
    EXPECT_EQ(rowsOf(list), (Rows{{"NONE", 127}, {"1", 0}, {"2", 1}, {"4", 3}}));

    ctx.layerCount = 1;
    ctx.currentLayer = 0;
    list.clear();
    EXPECT_TRUE(MakeLMX(list, owner(0, 127), 301, ctx));
    EXPECT_EQ(rowsOf(list), (Rows{{"NONE", 127}}));
}

TEST_F(ValueLists, KeyMapListNamesThenNumbersBelowOneThousand)
{
    store->KeyMap(0).DATA.clear();   // the store starts with the factory key map there
    store->KeyMap(5).DATA = named("Piano");
    store->KeyMap(1200).DATA = named("Far");
    store->KeyMap(9).DATA = "short";   // in use but too short for a name
    ValueList list = open(owner(0, 5120, 0));
    EXPECT_TRUE(Make_LAY(list, owner(0, 5120, 0), ctx));
    EXPECT_EQ(rowsOf(list), (Rows{{"Piano", 5}, {"", 9}, {"5  Piano", 5}, {"9  ", 9}}));
}

TEST_F(ValueLists, LayerRulesChooseTheirTexts)
{
    struct Case { qint64 param; qint64 domain; bool canvas; qint64 v; const char *text; };
    const Case cases[] = {
        {28, 0, false, 0, "0 s"},          // envelope time
        {95, 0, true, 1, "0.002 s"},
        {35, 0, false, 40, "40 %"},        // envelope percent
        {144, 0, true, 7, "7 %"},
        {277, 0, false, 5, "L0/0/1277:5"}, // insert chain asks the list form
        {277, 0, true, 5, "L0/0/277:5"},   // the canvas list asks the plain text
        {612, 5, false, 3, "D2/12:3"},     // DSP control of block 2
        {612, 5, true, 3, "D2/612:3"},
        {150, 0, false, 9, "L0/0/150:9"},
    };
    for (const Case &c : cases) {
        Owner o = owner(c.v, c.v, c.param);
        o.Domain = c.domain;
        o.MixP = 2;
        ValueList list = open(o);
        EXPECT_TRUE(c.canvas ? MakeLMX(list, o, c.param, ctx) : Make_LAY(list, o, ctx));
        EXPECT_EQ(rowsOf(list), (Rows{{c.text, c.v}})) << c.param << " canvas " << c.canvas;
    }
}

TEST_F(ValueLists, ValuesWithoutTextLeaveNoGap)
{
    ValueList list = open(owner(0, 4, 150));
    Make_LAY(list, owner(0, 4, 150), ctx);
    ASSERT_EQ(list.Count(), 3);
    EXPECT_EQ(list.row(2).value, 3);
    EXPECT_EQ(list.row(2).text, "L0/0/150:3");
}

TEST_F(ValueLists, AuxSendTypeInDecibelsOrPercent)
{
    Owner o = owner(0, 127);
    o.DB_ON = true;
    ValueList list;
    MakeLMX(list, o, 290, ctx);
    EXPECT_EQ(list.row(96).text, "0 dB");
    EXPECT_EQ(list.row(0).text, "-96 dB");
    o.DB_ON = false;
    list.clear();
    MakeLMX(list, o, 291, ctx);
    EXPECT_EQ(list.row(96).text, "96 %");
    EXPECT_EQ(list.Count(), 127);
}

TEST_F(ValueLists, SetupProgramAssignIsTheProgramList)
{
    store->Program(12).DATA = named("Organ");
    ctx.texts.setup = [](qint64 k, qint64 v) { return QStringLiteral("S%1:%2").arg(k).arg(v); };
    Owner o = owner(0, 5, 93);
    o.Param = 44;
    ValueList list = open(o);
    EXPECT_TRUE(Make_STP(list, o, ctx));
    EXPECT_EQ(rowsOf(list), (Rows{{"12 Organ", 12}}));

    list.clear();
    EXPECT_TRUE(MakeSTP(list, owner(1, 2), 40, ctx));
    EXPECT_EQ(rowsOf(list), (Rows{{"S0:1", 1}, {"S0:2", 2}}));
}

TEST_F(ValueLists, MasterListsWithTheEditorsTexts)
{
    ctx.texts = ValueTexts::editor();
    names.names[{ObjectNames::Kind::FXChain, 3}] = "Hall";
    names.names[{ObjectNames::Kind::FXChain, 200}] = "Plate";
    names.names[{ObjectNames::Kind::FXChain, 4}] = " Hidden";
    names.names[{ObjectNames::Kind::Setup, 1}] = "Stage";
    names.names[{ObjectNames::Kind::Setup, 5}] = "Studio";
    names.names[{ObjectNames::Kind::Setup, 6}] = " Spaced";

    Owner aux = owner(-1, 127);
    aux.Group = 11;
    aux.Param = 116;
    ValueList list = open(aux);
    EXPECT_TRUE(Make_MST(list, aux, ctx));
    ASSERT_EQ(list.Count(), 128);
    EXPECT_EQ(rowsOf(list).front(), (std::pair<QString, qint64>{"PRG", -1}));
    EXPECT_EQ(list.row(1).text, "-96 dB");
    EXPECT_EQ(list.row(128).text, "31 dB");

    Owner chain = owner(0, 2560);
    chain.Group = 23;
    chain.Param = 101;
    list = open(chain);
    EXPECT_TRUE(Make_MST(list, chain, ctx));
    EXPECT_EQ(rowsOf(list), (Rows{{"NONE", 0}, {"3  Hall", 3}, {"200  Plate", 200}}));

    Owner multi = owner(1, 2560);
    multi.Group = 30;
    multi.Param = 200;
    list = open(multi);
    EXPECT_TRUE(Make_MST(list, multi, ctx));
    EXPECT_EQ(rowsOf(list), (Rows{{"1 Stage", 1}, {"5 Studio", 5}}));

    Owner override = owner(0, 2);
    override.Group = 27;
    override.Param = 102;
    list = open(override);
    EXPECT_TRUE(Make_MST(list, override, ctx));
    EXPECT_EQ(rowsOf(list), (Rows{{"NO", 0}, {"YES", 1}}));

    for (qint64 group : {9, 15, 2}) {
        Owner none = owner(0, 1);
        none.Group = group;
        list = open(none);
        EXPECT_FALSE(Make_MST(list, none, ctx)) << group;
    }
}

TEST_F(ValueLists, FXPageListsByGroup)
{
    Owner lfo = owner(0, 0, 12);
    lfo.Group = 5;
    lfo.Param = 100;
    ValueList list = open(lfo);
    EXPECT_TRUE(Make_FXF(list, lfo, ctx));
    EXPECT_EQ(rowsOf(list), (Rows{{"L0/0/100:0", 0}}));

    Owner fun = owner(1, 1, 120);
    fun.Group = 3;
    fun.Param = 77;
    list = open(fun);
    EXPECT_TRUE(Make_FXF(list, fun, ctx));
    EXPECT_EQ(rowsOf(list), (Rows{{"L0/0/120:1", 1}}));

    // A modulation cell, numbered column base + slot: the Adjust cell of slot 4 lists the range
    // its slot's parameter gives it, not its definition's, named by that parameter's display and
    // unit types and its box's algorithm. Its list comes from the modulation domain 704.
    New_FXModule::MOD_BoxFXID[4] = 310;
    New_FXModule::QMSFXM_Shape[44] = { .min = 5, .max = 6, .display = 6, .unit = 9 };
    Owner mod = owner(0, 2, 44);
    mod.Group = 7;
    mod.Param = 503;
    list = open(mod);
    EXPECT_TRUE(forDomain(list, 704, mod, 0, ctx));
    EXPECT_EQ(rowsOf(list), (Rows{{"M310/503/6/9:5", 5}, {"M310/503/6/9:6", 6}}));
    New_FXModule::MOD_BoxFXID[4] = 0;
    New_FXModule::QMSFXM_Shape[44] = {};

    mod.xIndex = 15;   // no slot's cell
    list = open(mod);
    EXPECT_FALSE(forDomain(list, 704, mod, 0, ctx));

    Owner other = owner(0, 1);
    other.Group = 1;
    list = open(other);
    EXPECT_FALSE(Make_FXF(list, other, ctx));

    Owner rack = owner(0, 1);
    rack.Display_Type = 2;
    rack.Unit_type = 3;
    list = open(rack);
    EXPECT_TRUE(Make_FXR(list, rack, ctx));
    EXPECT_EQ(rowsOf(list), (Rows{{"R2/3:0", 0}, {"R2/3:1", 1}}));
}

TEST_F(ValueLists, ProgramCommonAndOrganLists)
{
    Owner modWheel = owner(-1, 127);
    modWheel.Domain = 99;
    ValueList list = open(modWheel);
    EXPECT_TRUE(forDomain(list, 701, modWheel, 3, ctx));
    ASSERT_EQ(list.Count(), 128);
    EXPECT_EQ(rowsOf(list).front(), (std::pair<QString, qint64>{"NONE", -1}));
    EXPECT_EQ(list.row(1).text, "0");

    Owner insert = owner(0, 0, 84);
    list = open(insert);
    EXPECT_TRUE(forDomain(list, 701, insert, 3, ctx));
    EXPECT_EQ(rowsOf(list), (Rows{{"C3/1084:0", 0}}));

    Owner drawbar = owner(0, 8);
    drawbar.Param = 25;
    list = open(drawbar);
    EXPECT_TRUE(forDomain(list, 707, drawbar, 0, ctx));
    EXPECT_EQ(rowsOf(list).front(), (std::pair<QString, qint64>{"8", 0}));
    EXPECT_EQ(rowsOf(list).back(), (std::pair<QString, qint64>{"0", 8}));

    Owner steel = owner(0, 1);
    steel.Param = 18;
    list = open(steel);
    forDomain(list, 707, steel, 0, ctx);
    EXPECT_EQ(rowsOf(list), (Rows{{"0 None", 0}, {"1 DrawBar  1", 1}}));

    list = open(steel);
    EXPECT_FALSE(forDomain(list, 799, steel, 0, ctx));
}

TEST_F(ValueLists, ParameterRowFormats)
{
    RowOwner row;
    row.Min = 0;
    row.Max = 127;
    row.mValue = {10, 20};
    row.ValueLabel = {"a", "b"};
    row.dBt = {0, 1};
    row.ParamType = 2;
    ValueList list;
    EXPECT_TRUE(MakeMAFX(list, row, 0));
    EXPECT_EQ(list.row(0).text, "OFF");
    EXPECT_EQ(list.row(1).text, "-95 dB");
    EXPECT_EQ(list.row(127).text, "31 dB");
    EXPECT_EQ(list.OldValue, 10);
    list.clear();
    MakeMAFX(list, row, 1);
    EXPECT_EQ(list.row(0).text, "0 %");
    EXPECT_EQ(list.Caption, "b");

    row.ParamType = 3;
    row.Min = -1;
    list.clear();
    MakeMAFX(list, row, 0);
    EXPECT_EQ(list.row(0).text, "PRG");
    EXPECT_EQ(list.row(1).text, "-96 dB");
    EXPECT_EQ(list.Count(), 128);

    row.ParamType = 4;
    list.clear();
    EXPECT_TRUE(MakeMAFX(list, row, 0));
    EXPECT_EQ(list.Count(), -1);

    list.clear();
    EXPECT_FALSE(MakeMAFX(list, row, 2));   // no such entry
}

TEST_F(ValueLists, PlainNumbersAndRoutingButtons)
{
    ValueList list;
    list.MinX = 0;
    list.MaxX = 3;
    EXPECT_TRUE(MakeFXC(list, ctx));
    EXPECT_EQ(rowsOf(list), (Rows{{"0", 0}, {"1", 1}, {"2", 2}, {"3", 3}}));

    list.clear();
    EXPECT_TRUE(MakeFXMST(list, {2, 1, "Main"}));
    EXPECT_EQ(rowsOf(list), (Rows{{"Auto", 0}, {"Main", 1}, {"Sub", 2}}));
    EXPECT_EQ(list.MaxX, 2);
    EXPECT_EQ(list.OldValue, 1);
    list.clear();
    EXPECT_TRUE(MakeFXMST(list, {7, 0, ""}));
    EXPECT_EQ(list.Count(), -1);

    EXPECT_EQ(kindOf("lmx"), Kind::LMX);
    EXPECT_EQ(kindOf("FxMsT"), Kind::FXMST);
    EXPECT_EQ(kindOf("KSTP"), Kind::None);
}

TEST_F(ValueLists, HugeRangesStopAtTheRowLimit)
{
    Owner wide = owner(0, std::numeric_limits<qint64>::max());
    ValueList list = open(wide);
    EXPECT_TRUE(Make_FXR(list, wide, ctx));
    EXPECT_EQ(list.Count(), ValueList::kMaxRows - 1);

    Owner top = owner(std::numeric_limits<qint64>::max() - 1, std::numeric_limits<qint64>::max());
    list = open(top);
    Make_FXR(list, top, ctx);
    EXPECT_EQ(list.Count(), 1);

    Owner empty = owner(5, 4);
    list = open(empty);
    EXPECT_TRUE(Make_FXR(list, empty, ctx));
    EXPECT_EQ(list.Count(), -1);
}

TEST(ValueListModel, TypedTextNarrowsIgnoringCase)
{
    ValueList list;
    list.add("1", 1);
    list.add("10", 10);
    list.add("11", 11);
    list.add("NONE", 0);
    list.add("", 99);   // no row
    EXPECT_EQ(list.Count(), 3);
    EXPECT_EQ(list.matching("1"), (std::vector<qint64>{0, 1, 2}));
    EXPECT_EQ(list.matching("10"), (std::vector<qint64>{1}));
    EXPECT_EQ(list.matching("no"), (std::vector<qint64>{3}));
    EXPECT_EQ(list.exactRow("none"), 3);
    EXPECT_EQ(list.exactRow("2"), -1);
    EXPECT_EQ(list.rowOfValue(11), 2);
    list.clear();
    EXPECT_EQ(list.Count(), -1);
    EXPECT_EQ(list.NewValue, ValueList::kNoNewValue);
}
