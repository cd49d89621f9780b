/*
 * Checks the setup parameter tables and the page layout tables against literal expectations. The
 * definition tests hand a table and its expected rows to one comparer, which walks both in step,
 * so the order of entries counts as well as their content. For the controller and switch families
 * the expected rows are generated from a numbering rule, and a few literal pins are then looked up
 * by number. The page tests find a control by its number and check its rectangle and flags, or
 * collect the numbers that share a flag into a set. The tests only read the tables, so they can
 * run in any order.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <span>
#include <string>

#include "setup/SetupDefinitions.h"

using namespace New_SetupModule;

namespace {

// One definition as the instrument's documentation lists it; seg -1 for a parameter without a
// message address of its own.
struct Row
{
    int number;
    const char *caption;
    // Where seg is -1, the rows write ins and pag as 0 merely to fill the columns; they are not
    // compared.
    int min, max, group, seg, ins, pag, text;
};

// Rows are matched by index, not by number, so a table entry moved to another position fails even
// when its content is right. The riff table, for example, must keep 250-255 after 292.
void expectRows(std::span<const ParamDef> table, std::span<const Row> rows)
{
    // A size mismatch returns before the loop could index past the shorter side. It leaves only
    // this helper: the calling test goes on to its next statement.
    ASSERT_EQ(table.size(), rows.size());
    for (size_t i = 0; i < rows.size(); ++i) {
        const Row &r = rows[i];
        const ParamDef &d = table[i];
        // The trace adds the parameter number to each failure below, which would otherwise show
        // only the differing values.
        SCOPED_TRACE(r.number);
        EXPECT_EQ(d.number, r.number);
        EXPECT_STREQ(d.caption, r.caption);
        EXPECT_EQ(d.min, r.min);
        EXPECT_EQ(d.max, r.max);
        EXPECT_EQ(d.group, r.group);
        EXPECT_EQ(d.address.seg, r.seg);
        if (r.seg >= 0) {
            EXPECT_EQ(d.address.ins, r.ins);
            EXPECT_EQ(d.address.pag, r.pag);
        }
        EXPECT_EQ(d.text, r.text);
    }
}

// Returns the first place with the number, or nullptr if the page has none. The pointer refers to
// the page's own storage, so it is valid only as long as that table is.
const ParamPlace *placeOf(std::span<const ParamPlace> page, int number)
{
    const auto it
        = std::find_if(page.begin(), page.end(), [&](const ParamPlace &p) { return p.number == number; });
    return it == page.end() ? nullptr : &*it;
}

// The defaulted comparison covers the four members and also supplies the != that EXPECT_NE needs.
struct Rect
{
    int left, top, width, height;
    friend bool operator==(const Rect &, const Rect &) = default;
};
// A number the page does not place gives four times -1. No expected rectangle here has such
// values, so a missing control fails against a literal. Two missing controls would compare equal,
// though, so presence needs its own check when two lookups are compared.
Rect rectOf(std::span<const ParamPlace> page, int number)
{
    const ParamPlace *p = placeOf(page, number);
    return p ? Rect { p->left, p->top, p->width, p->height } : Rect { -1, -1, -1, -1 };
}

// The numbers of a page's places that have a property.
template <class Property> std::set<int> placesWhere(std::span<const ParamPlace> page, Property property)
{
    // A set drops the page's order and merges repeated numbers, so the flag checks built on it
    // compare membership only.
    std::set<int> numbers;
    for (const ParamPlace &p : page)
        if (property(p))
            numbers.insert(p.number);
    return numbers;
}

// Hidden and unlisted are separate flags: 401 on the controls page is visible but unlisted, while
// 747 on the switches page is hidden but not unlisted.
std::set<int> hiddenOf(std::span<const ParamPlace> page)
{
    return placesWhere(page, [](const ParamPlace &p) { return !p.visible; });
}

// The controls a page places but does not host (draws and hit-tests never).
std::set<int> unlistedOf(std::span<const ParamPlace> page)
{
    return placesWhere(page, [](const ParamPlace &p) { return !p.listed; });
}

}  // namespace

// clang-format off
TEST(SetupDefinitions, CommonRows)
{
    // These rows carry seg -1 throughout, so for this table the comparison covers number, caption,
    // range, group and text, plus the fact that there is no address.
    const Row rows[] = {
        {1003, "Section 1", 0, 1, 3, -1, 0, 0, 23}, {1004, "Spring", 0, 1, 3, -1, 0, 0, 9},
        {1005, "Center", 0, 127, 3, -1, 0, 0, 0}, {1007, "Section 2", 0, 1, 3, -1, 0, 0, 23},
        {1008, " ", 0, 1, 3, -1, 0, 0, 9}, {1009, " ", 0, 127, 3, -1, 0, 0, 0},
        {1011, "Section 3", 0, 1, 3, -1, 0, 0, 23}, {1012, " ", 0, 1, 3, -1, 0, 0, 9},
        {1013, " ", 0, 127, 3, -1, 0, 0, 0}, {1015, "Number of sections:", 0, 1, 3, -1, 0, 0, 24},
        {1016, "Mutes", 0, 1, 3, -1, 0, 0, 61}, {1020, "Arp Global", 0, 10, 3, -1, 0, 0, 28},
        {1021, "Arp Sync", 0, 1, 3, -1, 0, 0, 62}, {1022, "AUX FX Channel", 0, 15, 3, -1, 0, 0, 60},
        {1024, "Qrn Channel", 0, 15, 3, -1, 0, 0, 60}, {1025, "Tempo", 20, 400, 4, -1, 0, 0, 27},
        {1026, "Clock source", 0, 1, 4, -1, 0, 0, 216}, {1027, ": ", 0, 99, 4, -1, 0, 0, 999},
    };
    expectRows(kCommonDefinitions, rows);
}

TEST(SetupDefinitions, ZoneAndBendRows)
{
    // "MIDI Bank" runs from 0 to 0 and "Program Assign" ends at the last program ID.
    const Row zone[] = {
        {2, "Status", 1, 6, 43, 0, 0, 0, 5}, {3, "Channel", 1, 16, 43, 0, 0, 1, 2},
        {4, "Destination", 1, 7, 43, 0, 0, 2, 6}, {11, "MIDI Bank", 0, 0, 43, 0, 0, 8, 0},
        {12, "MIDI Program", 0, 127, 43, 0, 0, 9, 4}, {13, "Entry Prog Chg", 0, 1, 43, 0, 0, 10, 9},
        {14, "Bank Mode", 0, 4, 43, 0, 0, 11, 7}, {17, "Key Zone Low", 0, 127, 43, 0, 0, 15, 1000},
        {18, "Key Zone High", 0, 127, 43, 0, 0, 16, 1000}, {19, "Note Map", 0, 12, 43, 0, 0, 17, 11},
        {21, "Transpose", -128, 127, 43, 0, 0, 18, 10}, {22, "Arp Off/On", 0, 1, 43, 0, 0, 19, 9},
        {26, "Entry Vol", -1, 127, 43, 0, 0, 23, 16}, {27, "Exit Vol", -1, 127, 43, 0, 0, 24, 16},
        {28, "Entry Pan", -1, 127, 43, 0, 0, 25, 16}, {29, "Exit Pan", -1, 127, 43, 0, 0, 26, 16},
        {31, "Vel Scale", -300, 300, 43, 1, 0, 0, 12}, {33, "Offset", -128, 127, 43, 1, 0, 1, 0},
        {34, "Velocity Low", 0, 127, 43, 1, 0, 2, 0}, {35, "Velocity High", 0, 127, 43, 1, 0, 3, 0},
        {36, "Vel Curve", 1, 9, 43, 1, 0, 4, 14}, {40, "Input Channel.", 0, 34, 43, 0, 0, 36, 167},
        {93, "Program Assign", 1, 5120, 43, 0, 0, 14, 1},
    };
    expectRows(kZoneDefinitions, zone);
    // The bend ranges share SEG 0, INS 0 with most zone parameters and take PAG 3-7, 34 and 35,
    // which the zone rows above leave free. A new zone parameter must not reuse one of these, or
    // two parameters would answer to one address.
    const Row bend[] = {
        {5, "Bend Range Up ST", -1, 127, 7, 0, 0, 3, 17}, {6, "Bend Range Up CT", -1, 100, 7, 0, 0, 4, 36},
        {7, "Aux Bend Range Up", 0, 127, 7, 0, 0, 5, 17}, {8, "Aux Bend Range Dn", 0, 127, 7, 0, 0, 6, 17},
        {9, "Aux Bend 2 Range", 0, 127, 7, 0, 0, 7, 17}, {95, "Bend Range Dn ST", -1, 127, 7, 0, 0, 34, 17},
        {96, "Bend Range Dn CT", -1, 100, 7, 0, 0, 35, 36},
    };
    expectRows(kBendDefinitions, bend);
}

// PAG does not simply rise with the number: 1055 is at PAG 20 and 1056 at 21, but 1058 goes back
// to 19. An address therefore has to come from the table and cannot be counted up from its
// neighbour.
TEST(SetupDefinitions, ArpeggiatorRows)
{
    // "Shift Pattern" ends at the last shift-pattern ID.
    const Row rows[] = {
        {1032, "Key Zone Low", 0, 127, 1, 5, 0, 0, 1000}, {1033, "Key Zone High", 0, 127, 1, 5, 0, 1, 1000},
        {1034, "Active", 0, 1, 1, 5, 0, 2, 30}, {1035, "Latch", 0, 9, 1, 5, 0, 3, 31},
        {1036, "Play Order", 0, 8, 1, 5, 0, 4, 32}, {1037, "Glissando", 0, 1, 1, 5, 0, 5, 9},
        {1039, "Velocity Pattern", 0, 2560, 1, 5, 0, 7, 82}, {1041, "Beats", 1, 384, 1, 5, 0, 8, 63},
        {1043, "Duration", 1, 100, 1, 5, 0, 9, 12}, {1046, "Velocity", 0, 23, 1, 5, 0, 11, 35},
        {1047, "Fixed Velocity", 1, 127, 1, 5, 0, 12, 0}, {1049, "Shift Amount", -88, 88, 1, 5, 0, 14, 10},
        {1050, "Shift Limit", 0, 60, 1, 5, 0, 15, 0}, {1051, "Limit Option", 0, 6, 1, 5, 0, 16, 34},
        {1054, "Shift Pattern", 0, 5120, 1, 5, 0, 18, 81}, {1055, "Sync To", 0, 35, 1, 5, 0, 20, 40},
        {1056, "Num Beats", 1, 32, 1, 5, 0, 21, 0}, {1058, "Sync Type", 0, 10, 1, 5, 0, 19, 41},
    };
    expectRows(kArpDefinitions, rows);
}

// Numbers 276 and 292 share the address SEG 6, INS 0, PAG 14. Their ranges, -2 to 1 and 20 to 400,
// do not overlap, so the value itself tells which of the two it belongs to. Widening either range
// until they meet would lose that distinction.
TEST(SetupDefinitions, RiffRows)
{
    const Row rows[] = {
        {257, "Active", 0, 1, 35, 6, 0, 0, 9}, {260, "Song", 1, 5120, 35, 6, 0, 1, 71},
        {262, "Loop", 1, 2, 35, 6, 0, 2, 70}, {263, "Rec Channel", 0, 1, 35, 6, 0, 3, 9},
        {264, "Transpose", 0, 1, 35, 6, 0, 4, 9}, {265, "Root Note", 0, 127, 35, 6, 0, 5, 1000},
        {266, "Trigger Low", 0, 127, 35, 6, 0, 6, 1000}, {267, "Trigger High", 0, 127, 35, 6, 0, 7, 1000},
        {268, "Release Low", 0, 127, 35, 6, 0, 8, 1000}, {269, "Release High", 0, 127, 35, 6, 0, 9, 1000},
        {270, "Cond Rel", 0, 1, 35, 6, 0, 10, 9}, {271, "Local", 0, 1, 35, 6, 0, 11, 9},
        {272, "Sync Zone", 0, 35, 35, 6, 0, 12, 40}, {273, "Sync Type", 0, 10, 35, 6, 0, 13, 41},
        {274, "Rel Sync Zone", 0, 35, 35, 6, 0, 24, 40}, {275, "Rel Sync Type", 0, 10, 35, 6, 0, 25, 41},
        {276, "Tempo", -2, 1, 35, 6, 0, 14, 43}, {277, "Tempo Fractional", 0, 0, 35, 6, 0, 15, 0},
        {278, "Src Track", -1, 127, 35, 6, 0, 16, 42}, {281, "Start", 0, 0, 35, 6, 0, 17, 0},
        {282, "Start", 0, 0, 35, 6, 0, 18, 0}, {285, "Stop", 0, 0, 35, 6, 0, 19, 0},
        {286, "Stop", 0, 0, 35, 6, 0, 20, 0}, {288, "Velocity", 0, 255, 35, 6, 0, 21, 12},
        {290, "Duration", 1, 1000, 35, 6, 0, 22, 12}, {291, "Tick Offset", -16000, 16000, 35, 6, 0, 23, 0},
        {292, "Tempo BPM", 20, 400, 35, 6, 0, 14, 27},
        {250, "Riff Start MS", 1, 100, 35, -1, 0, 0, 0}, {251, "Riff Start LS", 1, 4, 35, -1, 0, 0, 0},
        {252, "Riff Start Fraction", 0, 959, 35, -1, 0, 0, 0}, {253, "Riff Stop MS", 1, 100, 35, -1, 0, 0, 0},
        {254, "Riff Stop LS", 1, 4, 35, -1, 0, 0, 0}, {255, "Riff Stop Fraction", 0, 959, 35, -1, 0, 0, 0},
    };
    expectRows(kRiffDefinitions, rows);
}
// clang-format on

// Group k of the 25 controller groups owns 400 + 10k + m for the members m 0-6: SEG 2, INS k,
// PAG by member; the nine slider groups carry group 37 on every member but the destination type.
TEST(SetupDefinitions, ControllerGroupsFollowTheirRule)
{
    struct Member
    {
        const char *caption;
        int min, max, text, pag;
    };
    // The position in this array is the member number m, so reordering it changes the expected
    // numbers. PAG has to be listed because it does not follow m: the destination type, m = 1, is
    // at PAG 11.
    const Member members[] = { { "Destination", -1, 177, 18, 0 }, { "Destin. Type", 0, 1, 67, 11 },
        { "Scale", -300, 300, 19, 1 }, { "Offset", -128, 127, 0, 2 }, { "Entry", -1, 127, 37, 5 },
        { "Exit", -1, 127, 37, 6 }, { "Curve", 1, 3, 14, 7 } };
    // These are values of k, not parameter numbers: 4-7 stand for 440-470 and 14-18 for 540-580,
    // the same nine groups the sliders page places.
    const std::set<int> sliderGroups { 4, 5, 6, 7, 14, 15, 16, 17, 18 };
    std::vector<Row> rows;
    // The member loop is the inner one, which yields ascending numbers as the table lists them: 25
    // groups of 7 make 175 rows. For k = 4 and m = 2 the row is 442, "Scale", group 37, at SEG 2,
    // INS 4, PAG 1.
    for (int k = 0; k < 25; ++k)
        for (int m = 0; m < 7; ++m) {
            const Member &e = members[m];
            // The && binds before the ?:, so 37 needs both a slider group and a member other than
            // 1. Thus 442 gets 37, 441 gets 7, and 592 gets 7 because group 19 is not in the set.
            const int group = sliderGroups.count(k) && m != 1 ? 37 : 7;
            rows.push_back({ 400 + 10 * k + m, e.caption, e.min, e.max, group, 2, k, e.pag, e.text });
        }
    expectRows(kControllerDefinitions, rows);

    struct Pin
    {
        int number, group, ins, pag;
    };
    // The pins are written out as numbers and do not depend on the loop above, so an error in the
    // generated rule shows here. They also go through Definition, which tests the lookup by number
    // and not just the table's content.
    const Pin pins[] = { { 400, 7, 0, 0 }, { 440, 37, 4, 0 }, { 441, 7, 4, 11 }, { 442, 37, 4, 1 },
        { 592, 7, 19, 1 }, { 646, 7, 24, 7 }, { 586, 37, 18, 7 } };
    for (const Pin &p : pins) {
        SCOPED_TRACE(p.number);
        const ParamDef *d = Definition(p.number);
        // The pointer is dereferenced next, so a missing definition has to end the test here; the
        // remaining pins are then not tried.
        ASSERT_NE(d, nullptr);
        EXPECT_EQ(d->group, p.group);
        EXPECT_EQ(d->address, (ParamAddress { 2, p.ins, p.pag }));
    }
}

// Switch group k owns 700 + 10k + m for m 0-7: SEG 3, INS k, PAG m (the destination type 14);
// switches 41, program switches 39, the arpeggiator's switch (730-737) 1.
TEST(SetupDefinitions, SwitchGroupsFollowTheirRule)
{
    struct Member
    {
        const char *caption;
        int min, max, pag, text;
    };
    // PAG equals the member number up to 6, but member 7 is at PAG 14, so 887 has address SEG 3,
    // INS 18, PAG 14.
    const Member members[] = { { "On Control", -1, 177, 0, 18 }, { "OFF Control", -1, 177, 1, 18 },
        { "ON Value", -1, 127, 2, 37 }, { "OFF Value", -1, 127, 3, 37 }, { "Entry State", -1, 1, 4, 26 },
        { "Exit State", -1, 1, 5, 26 }, { "Type", 0, 1, 6, 25 }, { "Dest. Type", 0, 1, 14, 67 } };
    std::vector<Row> rows;
    // 19 groups of 8 make 152 rows, from 700 to 887. Each group leaves the last two numbers of its
    // ten unused, such as 708 and 709.
    for (int k = 0; k < 19; ++k)
        for (int m = 0; m < 8; ++m) {
            const Member &e = members[m];
            // The test for 3 has to come first, because 3 also satisfies k <= 7 and would
            // otherwise get 41. So 737 gets 1, 740 gets 41 and 780, the first with k = 8, gets 39.
            const int group = k == 3 ? 1 : k <= 7 ? 41 : 39;
            rows.push_back({ 700 + 10 * k + m, e.caption, e.min, e.max, group, 3, k, e.pag, e.text });
        }
    expectRows(kSwitchDefinitions, rows);

    struct Pin
    {
        int number, group, ins, pag;
    };
    // Several pins sit at the edges of the group rule: 737 and 740 on either side of the end of
    // group 3, and 780 where the program switches begin.
    const Pin pins[] = { { 730, 1, 3, 0 }, { 737, 1, 3, 14 }, { 740, 41, 4, 0 }, { 780, 39, 8, 0 },
        { 880, 39, 18, 0 }, { 887, 39, 18, 14 } };
    for (const Pin &p : pins) {
        SCOPED_TRACE(p.number);
        const ParamDef *d = Definition(p.number);
        ASSERT_NE(d, nullptr);
        EXPECT_EQ(d->group, p.group);
        EXPECT_EQ(d->address, (ParamAddress { 3, p.ins, p.pag }));
    }
}

// The numbers between the families that no table defines, and the start and stop fields, which
// travel as positions and so have no address of their own.
TEST(SetupDefinitions, GapsHaveNoDefinitionAndPositionFieldsNoAddress)
{
    // The list takes numbers before, inside and after the families: 407-409 follow the seven
    // members of controller group 0, 888 and 889 follow the last switch, and 1038 lies within the
    // arpeggiator's range. Both lookups must give nullptr for them.
    for (int none :
        { 0, 1, 10, 15, 16, 99, 407, 408, 409, 708, 709, 888, 889, 1038, 1040, 1057, 1059, 1060 }) {
        EXPECT_EQ(Definition(none), nullptr) << none;
        EXPECT_EQ(AddressedDefinition(none), nullptr) << none;
    }
    for (int field = 250; field <= 255; ++field) {
        // The definition has to exist first; otherwise the nullptr below would only show an
        // unknown number and not a known parameter without an address.
        ASSERT_NE(Definition(field), nullptr) << field;
        EXPECT_EQ(AddressedDefinition(field), nullptr) << field;
    }
    // The range also runs over numbers the common table skips, such as 1006. These give nullptr as
    // well, for want of a definition.
    for (int common = 1003; common <= 1027; ++common)
        EXPECT_EQ(AddressedDefinition(common), nullptr) << common;
    // The definitions 0-99 are the 23 zone parameters and the 7 bend ranges.
    int below100 = 0;
    // Each comparison adds 0 or 1. Counting the whole range also catches a stray definition at a
    // number the gap list above does not name.
    for (int n = 0; n < 100; ++n)
        below100 += Definition(n) != nullptr;
    EXPECT_EQ(below100, 30);
}

// The common page's rows and which of them start hidden.
TEST(SetupPages, CommonPage)
{
    EXPECT_EQ(rectOf(kCommonPage, 1003), (Rect { 115, 229, 203, 22 }));
    EXPECT_EQ(rectOf(kCommonPage, 1025), (Rect { 115, 15, 105, 24 }));
    EXPECT_EQ(rectOf(kCommonPage, 1027), (Rect { 225, 15, 45, 24 }));
    // The equal sizes, together with the check below that each placed number has a definition, tie
    // the page to the definitions: adding a common parameter means adding its place too.
    EXPECT_EQ(std::size(kCommonPage), std::size(kCommonDefinitions));
    // The hidden ones are the rows of sections 2 and 3, three numbers each, and "Arp Sync".
    EXPECT_EQ(hiddenOf(kCommonPage), (std::set<int> { 1007, 1008, 1009, 1011, 1012, 1013, 1021 }));
    for (const ParamPlace &p : kCommonPage) {
        EXPECT_EQ(p.look.backStyle, 1) << p.number;
        EXPECT_NE(Definition(p.number), nullptr) << p.number;
    }
}

// The controls page: the bend column and ten group rows, every control placed visible; the
// destination types of five rows are placed (the page reads their tops) but not hosted.
TEST(SetupPages, ControlsPage)
{
    // Ten rows with six columns make 60 places, the five unlisted destination types 5 more, and
    // the remaining 7 are the bend ranges.
    EXPECT_EQ(std::size(kControlsPage), 72u);
    EXPECT_EQ(hiddenOf(kControlsPage), std::set<int> {});
    EXPECT_EQ(unlistedOf(kControlsPage), (std::set<int> { 401, 411, 421, 431, 481 }));
    // The top of 481, 138, is the one its row 480 has in the map below. The page reads that top,
    // so the two must move together.
    EXPECT_EQ(rectOf(kControlsPage, 481), (Rect { 22, 138, 180, 22 }));
    EXPECT_EQ(rectOf(kControlsPage, 7), (Rect { 19, 138, 170, 22 }));
    // The rows do not run down the page in number order: group 430 stands at 244, between 500 at
    // 184 and 510 at 303.
    const std::map<int, int> rowTops { { 400, 32 }, { 410, 55 }, { 420, 78 }, { 480, 138 }, { 490, 161 },
        { 500, 184 }, { 430, 244 }, { 510, 303 }, { 520, 326 }, { 530, 349 } };
    // Keys are member numbers, values are left edges. Member 6, the curve, stands between members
    // 3 and 4, so 486 is at left 562, top 138. Member 1 is left out because only five of the rows
    // place it.
    const std::map<int, int> columns { { 0, 322 }, { 2, 456 }, { 3, 509 }, { 6, 562 }, { 4, 664 },
        { 5, 718 } };
    for (const auto &[base, top] : rowTops)
        for (const auto &[member, left] : columns) {
            const ParamPlace *p = placeOf(kControlsPage, base + member);
            ASSERT_NE(p, nullptr) << base + member;
            EXPECT_EQ(p->top, top) << base + member;
            EXPECT_EQ(p->left, left) << base + member;
            EXPECT_FALSE(p->look.caption) << base + member;
        }
    EXPECT_EQ(placeOf(kControlsPage, 491), nullptr);  // pedal 2 has no destination type here
}

// The sliders and the knobs page place the same nine groups differently: each page has its own
// rows, so both may be open at once.
TEST(SetupPages, SlidersAndKnobsPages)
{
    const int sliders[] = { 440, 450, 460, 470, 540, 550, 560, 570, 580 };
    EXPECT_EQ(std::size(kSlidersPage), 54u);
    // Nine groups with six members account for all 54 places; member 1, the destination type, is
    // not placed here. Tops step by 42, so group 540, with i = 4, is at 24 + 168 = 192.
    for (int i = 0; i < 9; ++i)
        for (int m : { 0, 2, 3, 4, 5, 6 }) {
            const ParamPlace *p = placeOf(kSlidersPage, sliders[i] + m);
            ASSERT_NE(p, nullptr) << sliders[i] + m;
            EXPECT_EQ(p->top, 24 + 42 * i) << sliders[i] + m;
            EXPECT_FALSE(p->look.caption);
        }
    EXPECT_EQ(placeOf(kSlidersPage, 540)->top, 192);
    EXPECT_EQ(placeOf(kSlidersPage, 441), nullptr);
    EXPECT_EQ(rectOf(kSlidersPage, 440), (Rect { 134, 24, 130, 22 }));

    // Three banks of five groups with seven members each make 105 places.
    EXPECT_EQ(std::size(kKnobsPage), 105u);
    // Slot 0 of banks 0, 1 and 2: the same rectangles for every member.
    for (int m = 0; m < 7; ++m) {
        // The banks take turns in the same slots, so a member moved in one bank has to be moved in
        // the others as well, or it would jump when the bank changes.
        EXPECT_EQ(rectOf(kKnobsPage, 440 + m), rectOf(kKnobsPage, 550 + m)) << m;
        EXPECT_EQ(rectOf(kKnobsPage, 440 + m), rectOf(kKnobsPage, 600 + m)) << m;
    }
    EXPECT_EQ(rectOf(kKnobsPage, 600), (Rect { 283, 66, 205, 24 }));
    EXPECT_EQ(placeOf(kKnobsPage, 540)->top, 362);  // last slot of bank 0
    EXPECT_NE(rectOf(kKnobsPage, 442), rectOf(kSlidersPage, 442));
    // Each bank page holds its five groups, all seven members each.
    const int banks[3][5]
        = { { 440, 450, 460, 470, 540 }, { 550, 560, 570, 580, 590 }, { 600, 610, 620, 630, 640 } };
    for (int b = 0; b < 3; ++b) {
        std::set<int> expected, placed;
        for (int g : banks[b])
            for (int m = 0; m < 7; ++m)
                expected.insert(g + m);
        for (const ParamPlace &p : kKnobsBankPages[b].places)
            placed.insert(p.number);
        // Comparing whole sets finds both a member missing from the bank and one that belongs to
        // another bank.
        EXPECT_EQ(placed, expected) << b;
    }
}

// The switches page (four blocks) and the program-switch page (two banks in the same four slots).
TEST(SetupPages, SwitchPages)
{
    // Four blocks of eight members make 32. The hidden numbers are member 7 of each block, the
    // destination type.
    EXPECT_EQ(std::size(kSwitchesPage), 32u);
    EXPECT_EQ(hiddenOf(kSwitchesPage), (std::set<int> { 747, 757, 767, 777 }));
    for (int j = 0; j < 4; ++j) {
        // Blocks are 74 apart, so for j = 1 number 756 has its top at 22 + 74 = 96 and 751 at 46 +
        // 74 = 120.
        EXPECT_EQ(rectOf(kSwitchesPage, 746 + 10 * j), (Rect { 133, 22 + 74 * j, 130, 24 })) << j;
        EXPECT_EQ(rectOf(kSwitchesPage, 741 + 10 * j), (Rect { 283, 46 + 74 * j, 205, 24 })) << j;
    }
    EXPECT_EQ(std::size(kProgramSwitchPage), 60u);
    EXPECT_EQ(hiddenOf(kProgramSwitchPage), std::set<int> {});
    EXPECT_EQ(unlistedOf(kProgramSwitchPage), (std::set<int> { 787, 797, 807, 817 }));
    EXPECT_EQ(rectOf(kProgramSwitchPage, 780), (Rect { 283, 42, 205, 20 }));
    // The line above has already shown that 780 is placed, so this equality also proves that 820
    // is.
    EXPECT_EQ(rectOf(kProgramSwitchPage, 820), rectOf(kProgramSwitchPage, 780));
    EXPECT_EQ(placeOf(kProgramSwitchPage, 827), nullptr);
    // The first bank's 32 places leave 28 of the page's 60 for the second, whose groups go without
    // a destination type, as 827 shows. The banks are contiguous runs of the page's table, so its
    // order matters: the first ends with 815 and the second begins with 826.
    EXPECT_EQ(kProgramSwitchBankPages[0].places.size(), 32u);
    EXPECT_EQ(kProgramSwitchBankPages[0].places.back().number, 815);
    EXPECT_EQ(kProgramSwitchBankPages[1].places.front().number, 826);
    EXPECT_EQ(placeOf(kSwitchesPage, 730), nullptr);  // the arpeggiator page places the arp switch
}

TEST(SetupPages, ArpeggiatorAndRiffPages)
{
    // The 26 places match the 18 arpeggiator definitions plus the eight members 730-737 of the
    // arpeggiator's switch.
    EXPECT_EQ(std::size(kArpPage), 26u);
    EXPECT_EQ(hiddenOf(kArpPage), (std::set<int> { 1032, 1033, 1039, 1047 }));
    EXPECT_EQ(unlistedOf(kArpPage), std::set<int> { 737 });
    EXPECT_EQ(rectOf(kArpPage, 1058), (Rect { 600, 102, 178, 24 }));
    EXPECT_EQ(rectOf(kArpPage, 730), (Rect { 283, 200, 205, 24 }));
    EXPECT_FALSE(placeOf(kArpPage, 1039)->look.caption);

    // The riff table has 33 definitions. The five checked below as unplaced, whose ranges run from
    // 0 to 0, leave 28.
    EXPECT_EQ(std::size(kRiffPage), 28u);
    // Of the two tempo parameters that share an address, 292 starts hidden and 276 visible. The
    // other hidden ones are the six start and stop position fields and the note parameters
    // 265-269.
    EXPECT_EQ(
        hiddenOf(kRiffPage), (std::set<int> { 250, 251, 252, 253, 254, 255, 265, 266, 267, 268, 269, 292 }));
    for (int none : { 277, 281, 282, 285, 286 })
        EXPECT_EQ(placeOf(kRiffPage, none), nullptr) << none;
    EXPECT_EQ(rectOf(kRiffPage, 276), (Rect { 185, 234, 150, 24 }));
    EXPECT_EQ(placeOf(kRiffPage, 266)->look.backStyle, 0);
}
