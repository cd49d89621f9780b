/*
 * Checks the setup pages as plain data: which parameters each page lists, where they are placed,
 * and that the drawn frames and texts line up with them. The helpers placeOf and
 * expectListMatchesPlaces join a page's list to its places by parameter number. The later tests
 * call the arpeggiator and riff rules as pure functions, with values in and results out. No
 * window, store or instrument is involved, so the tests can run in any order.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <span>

#include "setup/SetupArpRules.h"
#include "setup/SetupDefinitions.h"
#include "setup/SetupPageSkins.h"
#include "setup/SetupRiffRules.h"

using namespace New_SetupModule;

namespace {

// Finds the first place with this number, or null. The pointer leads into the caller's table;
// several checks below use it at once, so their numbers must be on the page.
const ParamPlace *placeOf(std::span<const ParamPlace> page, int number)
{
    const auto it
        = std::find_if(page.begin(), page.end(), [&](const ParamPlace &p) { return p.number == number; });
    return it == page.end() ? nullptr : &*it;
}

// Every listed parameter has a place on its page, once; a placed parameter the page does not list
// is placed hidden or not hosted, so it is neither drawn nor hit.
void expectListMatchesPlaces(std::span<const int> list, std::span<const ParamPlace> places)
{
    // A set drops duplicates, so a size smaller than the list's reveals a parameter listed twice.
    const std::set<int> listed(list.begin(), list.end());
    EXPECT_EQ(listed.size(), list.size()) << "a parameter listed twice";
    for (int p : list)
        EXPECT_NE(placeOf(places, p), nullptr) << p;
    for (const ParamPlace &place : places) {
        // The reverse direction: a place missing from the list is accepted when at least one of
        // its two flags is off.
        if (!listed.count(place.number)) {
            EXPECT_TRUE(!place.visible || !place.listed) << place.number;
        }
    }
}

}  // namespace

TEST(SetupPageLists, ControllersPageListsItsGroupsAndBendRanges)
{
    // Asserted first, since the pinned indexes below reach 66.
    ASSERT_EQ(std::size(kControlsList), 67u);
    // Index: parameter, as the page tries them.
    const std::pair<int, int> pinned[] = { { 0, 400 }, { 5, 406 }, { 24, 480 }, { 30, 5 }, { 33, 96 },
        { 34, 490 }, { 63, 536 }, { 64, 7 }, { 66, 9 } };
    for (auto [i, p] : pinned)
        EXPECT_EQ(kControlsList[i], p) << i;
    // The types sit at numbers ending in 1, such as 401 next to destination 400, so the last digit
    // is enough to tell them.
    for (int p : kControlsList)
        EXPECT_NE(p % 10, 1) << "no destination type is listed: " << p;
    expectListMatchesPlaces(kControlsList, kControlsPage);

    EXPECT_EQ(std::size(kControlsFrames), 5u);
    const SkinFrame bend = kControlsFrames[0];
    EXPECT_EQ((std::array { bend.left, bend.top, bend.width, bend.height }), (std::array { 2, 8, 198, 207 }));
    // The column headings stand 4 above the rows' destination types, 10 right of the controls.
    std::set<int> headingRows;
    // Headings of one row share a baseline and fold into one entry, so three rows leave three
    // numbers. Texts at x 226 are not counted.
    for (const SkinText &t : kControlsTexts)
        if (t.size == 11 && t.x != 226)
            headingRows.insert(t.baseline);
    EXPECT_EQ(headingRows,
        (std::set<int> { placeOf(kControlsPage, 401)->top - 4, placeOf(kControlsPage, 481)->top - 4,
            placeOf(kControlsPage, 431)->top - 4 }));
    // The same rows as literals: the check above would still pass if places and texts moved
    // together. It fixes the three tops at 32, 138 and 244.
    EXPECT_EQ(headingRows, (std::set<int> { 28, 134, 240 }));
    // The controls of the first section, 400 to 406, give the x for each column in all three
    // sections.
    const std::pair<const char *, int> columns[] = { { "Destination", 400 }, { "Scale", 402 },
        { "Offset", 403 }, { "Entry", 404 }, { "Exit", 405 }, { "Curve", 406 } };
    for (const auto &column : columns) {
        const char *caption = column.first;
        const int p = column.second;
        const int n
            = int(std::count_if(std::begin(kControlsTexts), std::end(kControlsTexts), [&](const SkinText &t) {
                  return std::string_view(t.text) == caption && t.x == placeOf(kControlsPage, p)->left + 10;
              }));
        // One heading for each section; a heading shifted by a pixel is not counted.
        EXPECT_EQ(n, 3) << caption;
    }
    EXPECT_TRUE(std::any_of(std::begin(kControlsTexts), std::end(kControlsTexts),
        [](const SkinText &t) { return std::string_view(t.text) == "Section 3 " && t.baseline == 363; }));
}

TEST(SetupPageLists, SlidersPageShowsNineLanesOfSixControls)
{
    ASSERT_EQ(std::size(kSlidersList), 54u);
    expectListMatchesPlaces(kSlidersList, kSlidersPage);
    // Not one even run: after 470 the lanes go on at 540, so the bases are written out.
    const int bases[] = { 440, 450, 460, 470, 540, 550, 560, 570, 580 };
    for (int r = 0; r < 9; ++r) {
        SCOPED_TRACE(r);
        // Lanes are 42 pixels apart. Lane 2 has its frame at 10 + 84 = 94, its first control at
        // 108 and its caption's baseline at 114.
        const SkinFrame f = kSlidersFrames[r];
        EXPECT_EQ(
            (std::array { f.left, f.top, f.width, f.height }), (std::array { 3, 10 + 42 * r, 704, 38 }));
        // Six entries a lane, nine lanes, 54 in all; the first of each six is the lane's base
        // number.
        EXPECT_EQ(kSlidersList[6 * r], bases[r]);
        EXPECT_EQ(placeOf(kSlidersPage, bases[r])->top, 24 + 42 * r);
        const SkinText &caption = kSlidersTexts[r];
        EXPECT_EQ(std::string(caption.text), std::string("Slider ") + char('A' + r));
        EXPECT_EQ(caption.x, 20);
        EXPECT_EQ(caption.baseline, 30 + 42 * r);
    }
    // Every row's column headings take their x from slider A's controls, their y from the row.
    const std::pair<const char *, int> columns[] = { { "Destination", 440 + 35 }, { "Scale", 442 + 11 },
        { "Offset", 443 + 10 }, { "Curve", 446 + 37 }, { "Entry", 444 + 11 }, { "Exit", 445 + 13 } };
    // The same distances as in the sums above and in the same order, so that subtracting gives the
    // parameter back: 442 + 11 - 11 = 442. A change must be made in both.
    const int offsets[] = { 35, 11, 10, 37, 11, 13 };
    for (size_t c = 0; c < std::size(columns); ++c) {
        const int p = columns[c].second - offsets[c];
        const int x = placeOf(kSlidersPage, p)->left + offsets[c];
        // A heading counts when its x fits the column and its baseline is 22 plus a multiple of
        // 42, which makes 22, 64 and so on to 358.
        const int n
            = int(std::count_if(std::begin(kSlidersTexts), std::end(kSlidersTexts), [&](const SkinText &t) {
                  return std::string_view(t.text) == columns[c].first && t.x == x
                      && (t.baseline - 22) % 42 == 0;
              }));
        EXPECT_EQ(n, 9) << columns[c].first;
    }
}

TEST(SetupPageLists, SwitchPagesListSevenOfEightSwitchParameters)
{
    ASSERT_EQ(std::size(kSwitchesList), 28u);
    // 28 entries are four switches of seven. The order is the page's and not numeric: 750 comes
    // first and 740 opens the third switch at index 14.
    EXPECT_EQ(kSwitchesList[0], 750);
    EXPECT_EQ(kSwitchesList[14], 740);
    EXPECT_EQ(kSwitchesList[27], 776);
    expectListMatchesPlaces(kSwitchesList, kSwitchesPage);

    // The second half repeats the first 40 numbers higher: 780 to 816, then 820 to 856.
    for (int half = 0; half < 2; ++half) {
        SCOPED_TRACE(half);
        expectListMatchesPlaces(kProgramSwitchLists[half], kProgramSwitchBankPages[half].places);
        EXPECT_EQ(kProgramSwitchLists[half][0], half ? 820 : 780);
        EXPECT_EQ(kProgramSwitchLists[half][27], half ? 856 : 816);
    }
    EXPECT_STREQ(kProgramSwitchCaption, "Program Sw.  ");
    EXPECT_STREQ(kProgramSwitchHalfButtons[0].caption, "Switchas 1-4");
    EXPECT_STREQ(kProgramSwitchHalfButtons[1].caption, "Switches 5-8");
    EXPECT_EQ(kProgramSwitchHalfButtons[1].left, 112);
}

TEST(SetupPageLists, ArpeggiatorAndRiffPagesListTheirControls)
{
    ASSERT_EQ(std::size(kArpList), 25u);
    // 737 must stay off the list.
    EXPECT_EQ(std::count(std::begin(kArpList), std::end(kArpList), 737), 0);
    expectListMatchesPlaces(kArpList, kArpPage);
    // The rule-driven controls are listed, so showing them makes them drawn and hit.
    for (int p : { 1036, 1039, 1047, 1049 })
        EXPECT_EQ(std::count(std::begin(kArpList), std::end(kArpList), p), 1) << p;

    // For this page just one direction is checked: each listed parameter has a place.
    ASSERT_EQ(std::size(kRiffList), 21u);
    EXPECT_EQ(kRiffList[13], 276);
    EXPECT_EQ(kRiffList[20], 275);
    for (int p : kRiffList)
        EXPECT_NE(placeOf(kRiffPage, p), nullptr) << p;
}

TEST(SetupArpRules, ShiftPatternAndVelocityOfferTheirControls)
{
    using namespace SetupArpRules;
    struct Case
    {
        qint64 shiftPattern;
        bool shiftShown;
    };
    // Pattern 0 shows both controls; 1 and 2560 stand for the patterns that hide them.
    for (const Case c : { Case { 0, true }, Case { 1, false }, Case { 2560, false } }) {
        SCOPED_TRACE(c.shiftPattern);
        EXPECT_EQ(ShiftRule(c.shiftPattern),
            (std::array { Shown { 1049, c.shiftShown }, Shown { 1036, c.shiftShown } }));
    }
    struct VCase
    {
        qint64 velocity;
        bool fixed, pattern;
    };
    // 5 offers the fixed value and 6 the pattern. Their neighbours 4 and 7 and the far values 0
    // and 23 offer neither, so a rule written as a range would fail.
    for (const VCase c : { VCase { 5, true, false }, VCase { 6, false, true }, VCase { 0, false, false },
             VCase { 4, false, false }, VCase { 7, false, false }, VCase { 23, false, false } }) {
        SCOPED_TRACE(c.velocity);
        EXPECT_EQ(
            VelocityRule(c.velocity), (std::array { Shown { 1047, c.fixed }, Shown { 1039, c.pattern } }));
    }
}

TEST(SetupRiffRules, PositionsTravelInTwoThirteenBitValues)
{
    using namespace SetupRiffRules;
    struct Case
    {
        Place place;
        qint64 ticks;
        Split split;
    };
    // A beat has 960 ticks and a bar four beats; bars and beats count from 1, ticks from 0. Bar 3,
    // beat 2, tick 480 is 2 * 3840 + 960 + 480 = 9120, which splits at 8192 into 1 and 928.
    const Case cases[] = {
        { { 1, 1, 0 }, 0, { 0, 0 } },
        { { 3, 2, 480 }, 9120, { 1, 928 } },
        { { 100, 4, 959 }, 383999, { 46, 7167 } },
        { { 2, 1, 0 }, 3840, { 0, 3840 } },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.ticks);
        EXPECT_EQ(Ticks(c.place.bar, c.place.beat, c.place.tick), c.ticks);
        // The way back from the same number, so both conversions must agree on where counting
        // starts.
        EXPECT_EQ(PlaceOf(c.ticks), c.place);
        EXPECT_EQ(SplitOf(c.ticks), c.split);
    }
    EXPECT_EQ(StopBarLowAfterStart(10), 12);
}

TEST(SetupRiffRules, OnlyABpmTempoShowsItsFields)
{
    using namespace SetupRiffRules;
    struct Case
    {
        qint64 tempo;
        bool bpm;
        qint64 whole, hundredths;
    };
    // A tempo above 0 is BPM times 100: 12050 is 120 whole and 50 hundredths. 0 and the negative
    // codes are not BPM; their whole part is 0 and the code itself stays in the hundredths.
    const Case cases[] = {
        { -2, false, 0, -2 },
        { -1, false, 0, -1 },
        { 0, false, 0, 0 },
        { 12050, true, 120, 50 },
        { 12000, true, 120, 0 },
        { 2001, true, 20, 1 },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.tempo);
        EXPECT_EQ(TempoIsBpm(c.tempo), c.bpm);
        EXPECT_EQ(TempoWhole(c.tempo), c.whole);
        EXPECT_EQ(TempoHundredths(c.tempo), c.hundredths);
    }
    // "Active", "Song" and the strips' key controls are not in the list an inactive riff hides.
    for (int p : { 257, 260, 265, 266, 267, 268, 269 })
        EXPECT_EQ(std::count(kActiveOnly.begin(), kActiveOnly.end(), p), 0) << p;
}
