#include <gtest/gtest.h>

#include "FakeListBox.h"
#include "app/Declaration_Module.h"
#include "app/Notify.h"
#include "app/ViewRegistry.h"
#include "listmode/VIMFXClass.h"
#include "listmode/VIMFXHandlers.h"
#include "listmode/VimClass.h"
#include "model/FX_Module.h"

namespace {

// The list-mode window's parts as the picker asks them: the active control it is given, and the
// chains and boxes it was asked for.
class RecordingPicker : public VIMFXHandlers::PickerView
{
public:
    std::optional<VIMFXHandlers::ActiveControl> Active() override { return active; }
    void EditFXChain(qint64 context, qint64 layer) override
    {
        opened << QPair<qint64, qint64>(context, layer);
    }
    void AskBox(int box) override { asked << box; }
    std::optional<VIMFXHandlers::ActiveControl> active;
    QList<int> asked;
    QList<QPair<qint64, qint64>> opened;
};

class VIMFXPicker : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ViewRegistry::Register<VIMFXHandlers::PickerView>(window);
        for (int i = 0; i < 16; ++i)
            FX_Module::ChainMapCaption[size_t(i)] = "BOX" + QByteArray::number(i);
        Declaration_Module::CUR_CHANNEL = 0;
    }
    void TearDown() override
    {
        ViewRegistry::Withdraw<VIMFXHandlers::PickerView>(window);
        for (QByteArray &c : FX_Module::ChainMapCaption)
            c.clear();
    }
    // Shown racks as "top" and parked ones as "-top".
    static QStringList places(const VIMFXClass &fx)
    {
        QStringList out;
        for (const VIMFXClass::Rack &r : fx.FXRack)
            out << (r.visible ? QString::number(r.top) : QStringLiteral("-%1").arg(-r.top));
        return out;
    }

    VIMFXClass fx;
    RecordingPicker window;
    QList<int> &asked = window.asked;
    QList<QPair<qint64, qint64>> &opened = window.opened;
};

}  // namespace

TEST_F(VIMFXPicker, RecordsThePlaceAndItsTitle)
{
    struct Case
    {
        qint64 context, channel, layer, chain;
        const char *title;
    };
    const Case cases[] = {
        { 504, 0, 0, 12, "Layer: 1  Select FX Chain for Insert" },
        { 504, 3, 31, 5, "Layer: 32  Select FX Chain for Insert" },
        { 502, 15, 0, 7, "Program Chn: 16  Select FX Chain for Aux 2" },
        { 501, 0, 0, 1, "Program Chn: 1  Select FX Chain for Aux 1" },
        { 503, 9, 0, 1, "Program Chn: 10  Select FX Chain for Insert" },
        { 601, 4, 0, 1, "Setup AUX 1 Override" },
        { 602, 4, 0, 1, "Setup AUX 2 Override" },
        { 701, 4, 0, 1, "Master AUX 1 Override" },
        { 702, 4, 0, 1, "Master AUX 2 Override" },
        { 505, 2, 6, 9, "" },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.title);
        fx.ShowFXSelect(c.context, c.channel, c.layer, c.chain);
        EXPECT_EQ(fx.FXSelectTitle, QLatin1String(c.title));
        EXPECT_EQ(Declaration_Module::Cur_LayerPlus, c.context);
        EXPECT_EQ(Declaration_Module::Cur_FXChannel, c.channel);
        EXPECT_EQ(Declaration_Module::Cur_FXChain, c.chain);
        EXPECT_EQ(fx.C_Layer, c.layer);
    }
    EXPECT_TRUE(asked.isEmpty());
    EXPECT_TRUE(opened.isEmpty());
}

// A chain of n boxes: the first five existing racks stand from 68 down by 103, the others are
// parked at 100 x i - 2000, and every box of the chain is asked for.
TEST_F(VIMFXPicker, LaysTheRacksOutForAChain)
{
    const QStringList parkedFrom3 = { "-1700", "-1600", "-1500", "-1400", "-1300", "-1200", "-1100", "-1000",
        "-900", "-800", "-700", "-600", "-500" };
    fx.OrganizeChain(3);
    EXPECT_EQ(places(fx).mid(0, 3), QStringList({ "68", "171", "274" }));
    EXPECT_EQ(places(fx).mid(3), parkedFrom3);
    EXPECT_EQ(asked, QList<int>({ 0, 1, 2 }));
    EXPECT_EQ(fx.mTopone, 0);

    asked.clear();
    fx.OrganizeChain(16);
    EXPECT_EQ(places(fx).mid(0, 5), QStringList({ "68", "171", "274", "377", "480" }));
    EXPECT_EQ(places(fx).at(5), "-1500");
    EXPECT_EQ(places(fx).at(15), "-500");
    EXPECT_EQ(asked.size(), 16);
    EXPECT_TRUE(fx.FXRack[15].exists);

    asked.clear();
    fx.OrganizeChain(0);
    for (int i = 0; i < 16; ++i) {
        EXPECT_FALSE(fx.FXRack[size_t(i)].exists);
        EXPECT_EQ(fx.FXRack[size_t(i)].top, 100 * i - 2000);
    }
    EXPECT_TRUE(asked.isEmpty());
}

TEST_F(VIMFXPicker, ScrollsTheRacks)
{
    fx.OrganizeChain(4);
    fx.ManageBoxes(2);
    EXPECT_EQ(places(fx).mid(0, 5), QStringList({ "-2000", "-1900", "68", "171", "-1600" }));
    EXPECT_EQ(fx.mTopone, 2);

    // Past the last rack the layout stops: the first rack placed is not recorded.
    fx.OrganizeChain(16);
    fx.ManageBoxes(13);
    EXPECT_EQ(places(fx).at(12), "-800");
    EXPECT_EQ(places(fx).mid(13), QStringList({ "68", "171", "274" }));
    EXPECT_EQ(fx.mTopone, 0);
}

TEST_F(VIMFXPicker, ListsTheBoxesOfTheChain)
{
    FakeList list;
    fx.DrawChain(3);
    EXPECT_EQ(fx.NoOfFX, 3);  // without a list only the count is kept

    fx.VChainMapBox = &list;
    fx.DrawChain(3);
    EXPECT_EQ(list.rows, QStringList({ "BOX0", "BOX1", "BOX2" }));
    EXPECT_TRUE(list.visible);

    list.visible = false;
    fx.DrawChain(0);
    EXPECT_TRUE(list.rows.isEmpty());
    EXPECT_FALSE(list.visible);

    list.rows = { "a", "b" };
    fx.ChainMapSetCaption(5);
    EXPECT_EQ(list.rows, QStringList({ "a", "b", "", "", "", "BOX5" }));
    fx.ChainMapSetCaption(16);  // no such box
    EXPECT_EQ(list.rows.size(), 6);

    VIMFXClass::Z_FILLLIST(list, {});
    EXPECT_TRUE(list.rows.isEmpty());
    EXPECT_TRUE(list.visible);
}

// The chain buffer's news reach the picker while it lives: a base lays out and lists the chain,
// a box refreshes its row.
TEST_F(VIMFXPicker, FollowsTheChainThatArrives)
{
    FakeList list;
    fx.VChainMapBox = &list;
    emit NOTIFY().fxChainBaseChanged(34, 2);
    EXPECT_EQ(list.rows, QStringList({ "BOX0", "BOX1" }));
    EXPECT_EQ(asked, QList<int>({ 0, 1 }));
    FX_Module::ChainMapCaption[1] = "REVB";
    emit NOTIFY().fxChainBoxChanged(34, 1);
    EXPECT_EQ(list.rows, QStringList({ "BOX0", "REVB" }));
}

TEST_F(VIMFXPicker, OpensTheRecordedPlace)
{
    fx.ShowFXSelect(504, 2, 7, 12);
    fx.Edit_FXChain();
    EXPECT_EQ(opened, (QList<QPair<qint64, qint64>> { { 504, 7 } }));
}

// Only the program's three chain controls name a place; the picker is made on the first ask with
// an active control and kept.
TEST_F(VIMFXPicker, EditFXChainTakesTheProgramChains)
{
    VimClass vim;
    EXPECT_FALSE(vim.EDIT_FXCHAIN());
    EXPECT_EQ(vim.VFX, nullptr);

    struct Case
    {
        qint64 common;
        bool taken;
        qint64 context;
    };
    const Case cases[]
        = { { 84, true, 503 }, { 96, true, 501 }, { 108, true, 502 }, { 85, false, 0 }, { -1, false, 0 } };
    Declaration_Module::CUR_CHANNEL = 5;
    VIMFXClass *made = nullptr;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.common);
        Declaration_Module::Cur_LayerPlus = 0;
        window.active = VIMFXHandlers::ActiveControl { .common = c.common, .value = 42 };
        EXPECT_EQ(vim.EDIT_FXCHAIN(), c.taken);
        ASSERT_NE(vim.VFX, nullptr);
        if (!made)
            made = vim.VFX.get();
        EXPECT_EQ(vim.VFX.get(), made);
        EXPECT_EQ(Declaration_Module::Cur_LayerPlus, c.context);
        if (c.taken) {
            EXPECT_EQ(Declaration_Module::Cur_FXChannel, 5);
            EXPECT_EQ(Declaration_Module::Cur_FXChain, 42);
            EXPECT_EQ(vim.VFX->C_Layer, 0);
        }
    }
}
