/*
 * Checks the menu that offers a layer's parameters in nineteen submenus, where each parameter's
 * action carries its number as data and its LR_Label text as name. BuildLayParMenu fills the menu
 * for a channel, and PopLayParNo shows it and returns the chosen number, or -1 for none. The
 * channel's edit buffer decides whether LFO 2 and ASR 2 are offered, so the fixture puts new
 * programs on channels 0 and 1, sets GlobalsON on the second, and moves the previous programs back
 * afterwards.
 */
#include <QMenu>
#include <gtest/gtest.h>

#include "MenuPicker.h"
#include "model/Program_Banks_Module.h"
#include "params/GEN_StrLayer_Module.h"
#include "program/GEN_StrLayer_Menus.h"

using namespace GEN_StrLayer_Module;

namespace {

// Leaves LFO 2 and ASR 2 to the layer on channel 0 and to the program on channel 1.
class LayerParamMenu : public ::testing::Test
{
protected:
    void SetUp() override
    {
        LoadKLYRLabels();
        for (int ch : {0, 1}) {
            saved[ch] = std::move(Program_Banks_Module::VyxEDIT[ch]);
            Program_Banks_Module::VyxEDIT[ch] = std::make_unique<VyxProgClass>();
        }
        Program_Banks_Module::VyxEDIT[1]->GlobalsON = true;
    }
    void TearDown() override
    {
        for (int ch : {0, 1})
            Program_Banks_Module::VyxEDIT[ch] = std::move(saved[ch]);
    }

    static QList<int> itemData(QMenu &group)
    {
        QList<int> out;
        for (QAction *a : group.actions())
            out << a->data().toInt();
        return out;
    }

    // Indexed by channel; owns the previous programs until TearDown returns them.
    std::unique_ptr<VyxProgClass> saved[2];
};

}  // namespace

TEST_F(LayerParamMenu, OffersTheGroupsInOrder)
{
    QMenu menu;
    BuildLayParMenu(menu, 0);
    struct Group { const char *title; QList<int> items; };
    // The numbers stand in menu order, which is not always numeric: LAYER ends with 10 and 11, and
    // OUTPUT has 320 between 84 and 83.
    const Group groups[] = {
        {"KEYMAP", {2, 3, 4, 5, 7, 8, 9}},
        {"LAYER", {12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 10, 11}},
        {"PITCH", {218, 219, 220, 221, 222, 223, 224, 225, 226, 227, 228}},
        {"AMP", {76, 210, 211, 212, 213, 214, 215, 216, 217}},
        {"ALG", {300, 301}},
        {"OUTPUT", {79, 80, 84, 320, 83, 85}},
        {"LFO 1", {96, 97, 98, 99, 100}},
        {"LFO 2", {101, 102, 103, 104, 105}},
        {"ASR 1", {86, 87, 88, 89, 90}},
        {"ASR 2", {91, 92, 93, 94, 95}},
        {"FUNCTION 1", {112, 116, 120}},
        {"FUNCTION 2", {113, 117, 121}},
        {"FUNCTION 3", {114, 118, 122}},
        {"FUNCTION 4", {115, 119, 123}},
        {"AMP ENV", {28, 29, 30, 31, 32, 33, 34, 35, 36, 37, 38, 39, 40, 41, 42, 43}},
        {"ENV 2", {44, 45, 46, 47, 48, 49, 50, 51, 52, 53, 54, 55, 56, 57, 58, 59}},
        {"ENV 3", {60, 61, 62, 63, 64, 65, 66, 67, 68, 69, 70, 71, 72, 73, 74, 75}},
        {"ENV CONTROLS", {124, 125, 126, 127, 128, 129, 130, 131, 132, 133, 134, 135, 136, 137, 138, 139, 140, 141, 142, 143}},
        {"LAYER FX", {280, 281, 277, 278, 282, 290, 292, 279, 283, 291, 293}},
    };
    const QList<QAction *> root = menu.actions();
    ASSERT_EQ(root.size(), 19);
    int total = 0;
    for (int g = 0; g < 19; ++g) {
        SCOPED_TRACE(groups[g].title);
        // Must stop the test on failure, as the lines below dereference the submenu.
        ASSERT_TRUE(root[g]->menu());
        EXPECT_EQ(root[g]->text(), QString::fromLatin1(groups[g].title));
        EXPECT_EQ(itemData(*root[g]->menu()), groups[g].items);
        for (QAction *a : root[g]->menu()->actions())
            EXPECT_EQ(a->text(), LR_Label[a->data().toInt()]);
        total += int(root[g]->menu()->actions().size());
    }
    // Adds up the entries of all groups, from 7 in KEYMAP and 18 in LAYER to 11 in LAYER FX.
    EXPECT_EQ(total, 164);
    // byData() looks through the submenus too, so null means the number is offered nowhere.
    for (int never : {0, 1, 6, 323, 325, 326})
        EXPECT_EQ(MenuPicker::byData(menu, never), nullptr) << never;
}

TEST_F(LayerParamMenu, ProgramGlobalsReplaceLFO2AndASR2WithANotice)
{
    QMenu menu;
    BuildLayParMenu(menu, 1);
    const QList<QAction *> root = menu.actions();
    // Positions in the root menu counted from 0: 7 is LFO 2 and 9 is ASR 2. Both groups stay in
    // place, so the groups after them do not shift.
    for (int g : {7, 9}) {
        const QList<QAction *> items = root[g]->menu()->actions();
        ASSERT_EQ(items.size(), 1);
        EXPECT_EQ(items[0]->text(), QStringLiteral("Program GLB"));
        // The notice carries -1, so choosing it gives the caller the same result as choosing
        // nothing.
        EXPECT_EQ(items[0]->data().toInt(), -1);
    }
    // The first and last numbers of the two replaced groups, 91 to 95 and 101 to 105.
    for (int gone : {91, 95, 101, 105})
        EXPECT_EQ(MenuPicker::byData(menu, gone), nullptr);
    EXPECT_EQ(itemData(*root[6]->menu()), (QList<int>{96, 97, 98, 99, 100}));
}

TEST_F(LayerParamMenu, ReturnsTheChosenNumberOrMinusOne)
{
    struct Case { qint64 channel; int pick; qint64 result; };
    // A pick of -2 stands for dismissing the menu, because -1 is already the data of the globals
    // notice.
    const Case cases[] = {
        {0, 320, 320},     // a parameter
        {0, 105, 105},     // LFO 2 of the layer
        {1, -1, -1},       // the globals notice
        {0, -2, -1},       // dismissed
        {16, 2, -1},       // a channel without an edit buffer shows no menu
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(::testing::Message() << c.channel << " " << c.pick);
        MenuPicker picker;
        picker.picks = {[&](QMenu &m) { return c.pick == -2 ? nullptr : MenuPicker::byData(m, c.pick); }};
        EXPECT_EQ(PopLayParNo(c.channel, 4, 100, 100), c.result);
        // On channel 16 the result must come without a menu, so the picker is never asked.
        EXPECT_EQ(picker.shown.size(), c.channel == 16 ? 0u : 1u);
    }
}

TEST_F(LayerParamMenu, EmptyCatalogueStillReturnsNumbers)
{
    // A full copy, taken because the label table is shared by the whole process and is blanked
    // next.
    const auto labels = LR_Label;
    LR_Label.fill(QString());
    MenuPicker picker;
    picker.picks = {[](QMenu &m) { return MenuPicker::byData(m, 218); }};
    // The result comes from the action's data, so it does not depend on the entry having a text.
    EXPECT_EQ(PopLayParNo(0, 0, 0, 0), 218);
    QMenu menu;
    BuildLayParMenu(menu, 0);
    EXPECT_TRUE(MenuPicker::byData(menu, 218)->text().isEmpty());
    // TearDown does not restore the labels, so the test does it here. The checks above are
    // EXPECTs, which let the test go on to this line after a failure.
    LR_Label = labels;
}
