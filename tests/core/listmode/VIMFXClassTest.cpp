#include <gtest/gtest.h>

#include "FakeListBox.h"
#include "app/Declaration_Module.h"
#include "app/Notify.h"
#include "app/ViewRegistry.h"
#include "listmode/VIMFXClass.h"
#include "listmode/VIMFXHandlers.h"
#include "listmode/VimClass.h"
#include "model/FXChainClass.h"
#include "model/FX_Module.h"
#include "model/ObjectModuleState.h"

namespace {

// The editor's parts as the picker asks them: the active control it is given, the chains it was
// asked to open, and the FX chain editor window with its 16 racks.
class RecordingPicker : public VIMFXHandlers::PickerView
{
public:
    struct Rack
    {
        bool exists = false, visible = false;
        int top = 0;
        qint64 preset = -1;  // the preset last shown, which asks for the box
    };
    std::optional<VIMFXHandlers::ActiveControl> Active() override { return active; }
    void EditFXChain(qint64 context, qint64 layer) override
    {
        opened << QPair<qint64, qint64>(context, layer);
    }
    void TakeChainEditor(int boxes) override { chainMaps << boxes; }
    bool RackExists(int i) override { return racks[size_t(i)].exists; }
    void SetRackExists(int i, bool exists) override { racks[size_t(i)].exists = exists; }
    void SelectRackBox(int i, qint64 preset) override
    {
        racks[size_t(i)].preset = preset;
        asked << i;
    }
    void HideRack(int i) override { racks[size_t(i)].visible = false; }
    void PlaceRack(int i, bool shown, int top) override
    {
        racks[size_t(i)].visible = shown;
        racks[size_t(i)].top = top;
    }
    std::optional<VIMFXHandlers::ActiveControl> active;
    QList<int> asked;
    QList<int> chainMaps;  // the chain map drawn anew, by its box count
    QList<QPair<qint64, qint64>> opened;
    std::array<Rack, 16> racks {};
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
    // The editor's shown racks as "top" and parked ones as "-top".
    QStringList places() const
    {
        QStringList out;
        for (const RecordingPicker::Rack &r : window.racks)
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

// A chain of n boxes takes the FX chain editor window and draws its chain map anew every time;
// the first five existing racks stand from 68 down by 103, the others are parked at
// 100 x i - 2000, and each box of the chain shows its FX preset, which asks for the box.
TEST_F(VIMFXPicker, LaysTheEditorsRacksOutForAChain)
{
    FXChainClass chain;
    FXChainClass *const saved = Declaration_Module::VyxChain[34];
    Declaration_Module::VyxChain[34] = &chain;
    ObjectModule::Cur_Chain = 34;
    for (int i = 0; i < 16; ++i)
        chain.FXID[size_t(i)] = 200 + i;
    const QStringList parkedFrom3 = { "-1700", "-1600", "-1500", "-1400", "-1300", "-1200", "-1100", "-1000",
        "-900", "-800", "-700", "-600", "-500" };
    fx.OrganizeChain(3);
    EXPECT_EQ(window.chainMaps, QList<int> { 3 });
    EXPECT_EQ(places().mid(0, 3), QStringList({ "68", "171", "274" }));
    EXPECT_EQ(places().mid(3), parkedFrom3);
    EXPECT_EQ(asked, QList<int>({ 0, 1, 2 }));
    EXPECT_EQ(window.racks[2].preset, 202);
    EXPECT_EQ(fx.mTopone, 0);
    EXPECT_EQ(fx.NoOfFX, 0);  // the box list is not drawn

    asked.clear();
    fx.OrganizeChain(3);
    EXPECT_EQ(window.chainMaps, QList<int>({ 3, 3 }));  // also for the same count
    fx.OrganizeChain(16);
    EXPECT_EQ(places().mid(0, 5), QStringList({ "68", "171", "274", "377", "480" }));
    EXPECT_EQ(places().at(5), "-1500");
    EXPECT_EQ(places().at(15), "-500");
    EXPECT_EQ(asked.size(), 3 + 16);
    EXPECT_TRUE(window.racks[15].exists);

    asked.clear();
    fx.OrganizeChain(0);
    for (int i = 0; i < 16; ++i) {
        EXPECT_FALSE(window.racks[size_t(i)].exists);
        EXPECT_FALSE(window.racks[size_t(i)].visible);
        EXPECT_EQ(window.racks[size_t(i)].top, 100 * i - 2000);
    }
    EXPECT_TRUE(asked.isEmpty());
    ObjectModule::Cur_Chain = 0;
    Declaration_Module::VyxChain[34] = saved;
}

TEST_F(VIMFXPicker, ScrollsTheRacks)
{
    fx.OrganizeChain(4);
    fx.ManageBoxes(2);
    EXPECT_EQ(places().mid(0, 5), QStringList({ "-2000", "-1900", "68", "171", "-1600" }));
    EXPECT_EQ(fx.mTopone, 2);

    // Past the last rack the layout stops: the first rack placed is not recorded.
    fx.OrganizeChain(16);
    fx.ManageBoxes(13);
    EXPECT_EQ(places().at(12), "-800");
    EXPECT_EQ(places().mid(13), QStringList({ "68", "171", "274" }));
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

// The chain buffer's news reach the picker while it lives: a base lays out the editor's racks
// (the box list stays as it is), a box refreshes its row.
TEST_F(VIMFXPicker, FollowsTheChainThatArrives)
{
    FakeList list;
    fx.VChainMapBox = &list;
    list.rows = { "BOX0", "BOX1" };
    emit NOTIFY().fxChainBaseChanged(34, 2);
    EXPECT_EQ(window.chainMaps, QList<int> { 2 });
    EXPECT_EQ(asked, QList<int>({ 0, 1 }));
    EXPECT_EQ(list.rows, QStringList({ "BOX0", "BOX1" }));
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
