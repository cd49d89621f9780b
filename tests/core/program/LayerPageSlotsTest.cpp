#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "params/ParamDomain.h"
#include "program/LayerPageSlots.h"

using namespace New_ProgramModule;

namespace {

using Id = LayerPageId;

std::vector<int> numbers(const std::vector<PageSlot> &list, int domain)
{
    std::vector<int> out;
    for (const PageSlot &s : list)
        if (s.domain == domain)
            out.push_back(s.number);
    return out;
}

}  // namespace

// Each page's place, caption and slot list, in the order the page hit-tests and paints them.
TEST(LayerPageSlots, PagesAndTheirSlotLists)
{
    struct Case
    {
        Id id;
        const char *name, *caption;
        int left, top, width, height, capLeft, capTop;
        std::vector<int> list;
    };
    const Case cases[] = {
        { Id::Com, "LRC_LayerCom", "LAYER", 364, 113, 584, 210, 26, 21,
            { 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27 } },
        { Id::Key, "LRC_KeyMap", "KEYMAP", 4, 113, 356, 210, 26, 21, { 6, 0, 1, 2, 7, 8, 9, 3, 4, 5 } },
        { Id::Out, "LRC_OutPutCon", "OUTPUT", 4, 331, 470, 210, 26, 21, { 302, 79, 80, 83, 84, 85, 320 } },
        { Id::ALGP, "LRC_ALGPCon", "ALGORITHM", 478, 331, 470, 149, 26, 21, { 300, 301 } },
        { Id::ENV1P, "LRC_ENV1P", "AMP ENVELOPE", 478, 484, 470, 210, 26, 21,
            { 28, 29, 30, 31, 32, 33, 34, 35, 36, 37, 38, 39, 40, 41, 42, 43 } },
        { Id::ENV2P, "LRC_ENV2P", "ENVELOPE 2", 952, 270, 470, 210, 26, 21,
            { 44, 45, 46, 47, 48, 49, 50, 51, 52, 53, 54, 55, 56, 57, 58, 59 } },
        { Id::ENV3P, "LRC_ENV3P", "ENVELOPE 3", 952, 484, 470, 210, 26, 21,
            { 60, 61, 62, 63, 64, 65, 66, 67, 68, 69, 70, 71, 72, 73, 74, 75 } },
        { Id::ECNT, "LRC_ENVCNTcon", "ENVELOPE CONTROLS", -2000, -2000, 620, 210, 26, 21,
            { 124, 125, 126, 127, 128, 129, 130, 131, 132, 133, 134, 135, 136, 137, 138, 139, 140, 141, 142,
                143 } },
        { Id::LFO1, "LRC_LFO1P", "LFO 1", 952, 6, 470, 103, 26, 21, { 96, 97, 98, 99, 100 } },
        { Id::LFO2, "LRC_LFO2P", "LFO 2", 952, 113, 470, 103, 26, 21, { 101, 102, 103, 104, 105 } },
        { Id::FX, "LRC_FXcon", "LAYER FX", -3000, -3000, 618, 210, 48, 21,
            { 277, 278, 279, 280, 281, 282, 283, 290, 291, 323, 325, 326, 275, 292, 293 } },
        { Id::ASRP, "LRC_ASRPCon", "ASR", 4, 545, 470, 149, 26, 21,
            { 86, 87, 88, 89, 90, 91, 92, 93, 94, 95 } },
        { Id::BAR, "LRC_BARcon", "", 4, 6, 944, 103, 10, 20, { 10, 11 } },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const LayerPageSpec &p = LayerPage(c.id);
        EXPECT_STREQ(p.name, c.name);
        EXPECT_STREQ(p.caption, c.caption);
        EXPECT_EQ((std::vector<int> { p.left, p.top, p.width, p.height, p.capLeft, p.capTop }),
            (std::vector<int> { c.left, c.top, c.width, c.height, c.capLeft, c.capTop }));
        EXPECT_EQ(numbers(SlotList(p, false), 709), c.list);
        EXPECT_LE(c.list.size(), 21u);  // a page lists at most 21 controls
        // Every slot is drawn, and every control it names is defined in the layer domain.
        EXPECT_EQ(PageEntries(p).size(),
            numbers(SlotList(p, false), 709).size() + numbers(SlotList(p, true), 701).size());
        for (int n : c.list) {
            EXPECT_NE(SlotPlace(p, { n, 709 }), nullptr) << n;
            EXPECT_NE(ParamDomain::Find(709)->Definition(n), nullptr) << n;
        }
    }
}

// A slot the page has no place for is left out, never drawn or hit.
TEST(LayerPageSlots, SlotWithoutAPlaceIsLeftOut)
{
    const int list[] = { 12, 999, 13 };
    LayerPageSpec page = LayerPage(Id::Com);
    page.layerSlots = list;
    const std::vector<ParamPlace> entries = PageEntries(page);
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[1].number, 13);
    EXPECT_EQ(SlotPlace(page, { 999, 709 }), nullptr);
    EXPECT_EQ(HitEntry(page, 260, 20, false), 13);
}

// The places the pages draw their controls at, as the page tables give them: every rectangle of
// the irregular pages, and the corners of the regular grids.
TEST(LayerPageSlots, SlotRectangles)
{
    struct Case
    {
        Id id;
        int number, left, top, width, height;
        int domain = 709;
    };
    const Case cases[] = {
        { Id::Com, 12, 88, 14, 128, 24 },
        { Id::Com, 13, 257, 14, 116, 24 },
        { Id::Com, 14, 88, 37, 187, 24 },
        { Id::Com, 15, 88, 60, 286, 24 },
        { Id::Com, 16, 88, 83, 286, 24 },
        { Id::Com, 17, 88, 106, 187, 24 },
        { Id::Com, 18, 88, 129, 187, 24 },
        { Id::Com, 19, 88, 152, 286, 24 },
        { Id::Com, 20, 88, 175, 286, 24 },
        { Id::Com, 21, 434, 29, 84, 17 },
        { Id::Com, 22, 434, 58, 84, 16 },
        { Id::Com, 23, 434, 80, 84, 16 },
        { Id::Com, 24, 434, 101, 84, 16 },
        { Id::Com, 25, 434, 124, 84, 16 },
        { Id::Com, 26, 434, 147, 84, 16 },
        { Id::Com, 27, 434, 170, 84, 16 },
        { Id::Key, 6, 93, 7, 70, 18 },
        { Id::Key, 0, 62, 27, 230, 22 },
        { Id::Key, 1, 62, 50, 230, 22 },
        { Id::Key, 2, 20, 82, 133, 22 },
        { Id::Key, 7, 159, 82, 133, 22 },
        { Id::Key, 8, 20, 105, 199, 22 },
        { Id::Key, 9, 20, 128, 199, 22 },
        { Id::Key, 3, 20, 151, 133, 22 },
        { Id::Key, 4, 159, 151, 133, 22 },
        { Id::Key, 5, 20, 174, 199, 22 },
        { Id::Out, 302, 82, 16, 60, 183 },
        { Id::Out, 79, 144, 97, 60, 80 },
        { Id::Out, 80, 206, 97, 60, 80 },
        { Id::Out, 83, 280, 84, 171, 24 },
        { Id::Out, 84, 280, 175, 171, 24 },
        { Id::Out, 85, 280, 107, 171, 24 },
        { Id::Out, 320, 280, 152, 171, 24 },
        { Id::ALGP, 300, 123, 9, 60, 22 },
        { Id::ALGP, 301, 193, 9, 127, 22 },
        { Id::ENV1P, 28, 17, 36, 55, 30 },
        { Id::ENV1P, 35, 17, 65, 55, 18 },
        { Id::ENV1P, 41, 155, 9, 96, 22 },
        { Id::ENV1P, 42, 276, 9, 100, 22 },
        { Id::ENV1P, 43, 386, 9, 50, 22 },
        { Id::ENV2P, 50, 401, 36, 55, 30 },
        { Id::ENV2P, 57, 401, 65, 55, 18 },
        { Id::ENV2P, 58, 276, 9, 93, 22 },
        { Id::ENV3P, 73, 401, 65, 55, 18 },
        { Id::ENV3P, 74, 276, 9, 93, 22 },
        { Id::ENV3P, 75, 386, 9, 50, 22 },
        { Id::ECNT, 124, 97, 56, 80, 24 },
        { Id::ECNT, 131, 183, 137, 80, 24 },
        { Id::ECNT, 136, 355, 56, 130, 24 },
        { Id::ECNT, 143, 491, 137, 80, 24 },
        { Id::LFO1, 96, 83, 11, 70, 77 },
        { Id::LFO1, 97, 158, 11, 70, 77 },
        { Id::LFO1, 98, 247, 64, 192, 24 },
        { Id::LFO1, 99, 237, 11, 202, 24 },
        { Id::LFO1, 100, 237, 34, 202, 24 },
        { Id::LFO2, 101, 83, 11, 70, 77 },
        { Id::LFO2, 104, 237, 11, 202, 24 },
        { Id::LFO2, 105, 237, 34, 202, 24 },
        { Id::LFO2, 72, 83, 11, 70, 77, 701 },
        { Id::LFO2, 73, 158, 11, 70, 77, 701 },
        { Id::LFO2, 71, 247, 64, 192, 24, 701 },
        { Id::LFO2, 75, 237, 11, 202, 24, 701 },
        { Id::LFO2, 74, 237, 34, 202, 24, 701 },
        { Id::FX, 277, 25, 72, 244, 24 },
        { Id::FX, 278, 25, 119, 70, 80 },
        { Id::FX, 279, 291, 120, 70, 80 },
        { Id::FX, 280, 25, 36, 244, 24 },
        { Id::FX, 281, 281, 36, 159, 24 },
        { Id::FX, 282, 96, 179, 170, 20 },
        { Id::FX, 283, 362, 179, 170, 20 },
        { Id::FX, 290, 96, 154, 80, 20 },
        { Id::FX, 291, 362, 154, 80, 20 },
        { Id::FX, 323, 383, 8, 60, 80 },
        { Id::FX, 325, 392, 104, 171, 24 },
        { Id::FX, 326, 446, 8, 60, 80 },
        { Id::FX, 275, 297, 98, 34, 11 },
        { Id::FX, 292, 232, 163, 34, 11 },
        { Id::FX, 293, 498, 163, 34, 11 },
        { Id::ASRP, 86, 70, 16, 110, 32 },
        { Id::ASRP, 87, 192, 16, 72, 32 },
        { Id::ASRP, 88, 272, 18, 55, 30 },
        { Id::ASRP, 89, 333, 18, 55, 30 },
        { Id::ASRP, 90, 394, 16, 55, 30 },
        { Id::ASRP, 91, 70, 53, 110, 20 },
        { Id::ASRP, 92, 192, 52, 72, 20 },
        { Id::ASRP, 93, 272, 53, 55, 18 },
        { Id::ASRP, 94, 333, 53, 55, 18 },
        { Id::ASRP, 95, 394, 54, 55, 18 },
        { Id::ASRP, 61, 70, 53, 110, 20, 701 },
        { Id::ASRP, 62, 192, 52, 72, 20, 701 },
        { Id::ASRP, 63, 272, 53, 55, 18, 701 },
        { Id::ASRP, 64, 333, 53, 55, 18, 701 },
        { Id::ASRP, 65, 394, 54, 55, 18, 701 },
        { Id::BAR, 10, 867, 17, 73, 32 },
        { Id::BAR, 11, 867, 54, 73, 32 },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << LayerPage(c.id).name << " " << c.number);
        const ParamPlace *p = SlotPlace(LayerPage(c.id), { c.number, c.domain });
        ASSERT_NE(p, nullptr);
        EXPECT_EQ((std::vector<int> { p->left, p->top, p->width, p->height }),
            (std::vector<int> { c.left, c.top, c.width, c.height }));
    }
}

// With the program's generators global, the ASR page's second row and the whole LFO 2 page show
// the program's common parameters; the other pages have one form only.
TEST(LayerPageSlots, GlobalFormLists)
{
    const std::vector<PageSlot> asr = SlotList(LayerPage(Id::ASRP), true);
    EXPECT_EQ(numbers(asr, 709), (std::vector<int> { 86, 87, 88, 89, 90 }));
    EXPECT_EQ(numbers(asr, 701), (std::vector<int> { 61, 62, 63, 64, 65 }));
    EXPECT_EQ(asr.size(), 10u);
    const std::vector<PageSlot> lfo = SlotList(LayerPage(Id::LFO2), true);
    EXPECT_EQ(numbers(lfo, 701), (std::vector<int> { 71, 72, 73, 74, 75 }));
    EXPECT_EQ(lfo.size(), 5u);
    EXPECT_EQ(SlotList(LayerPage(Id::LFO1), true), SlotList(LayerPage(Id::LFO1), false));

    // A common control in the global form looks like the layer control it stands in for.
    const std::pair<Id, std::pair<int, int>> standIns[] = { { Id::ASRP, { 61, 91 } },
        { Id::ASRP, { 62, 92 } }, { Id::LFO2, { 71, 103 } }, { Id::LFO2, { 75, 104 } } };
    for (const auto &[id, pair] : standIns) {
        const int common = pair.first;
        const int layer = pair.second;
        const std::vector<ParamPlace> entries = PageEntries(LayerPage(id));
        const auto it = std::find_if(entries.begin(), entries.end(),
            [common](const ParamPlace &p) { return p.domain == 701 && p.number == common; });
        ASSERT_NE(it, entries.end()) << common;
        const ParamLook look = ParamDomain::Find(709)->Definition(layer)->look;
        EXPECT_EQ((std::vector<int> { it->look.kind, it->look.labelWidth, it->look.align, it->look.caption }),
            (std::vector<int> { look.kind, look.labelWidth, look.align, look.caption }))
            << common;
    }
}

// The strict hit test: the left column and top row of a control miss, its last column and row
// hit; with overlapping controls the lower slot wins; a hidden control is never hit.
TEST(LayerPageSlots, StrictFirstVisibleHit)
{
    const SlotRect rects[] = { { 10, 10, 5, 5 }, { 12, 12, 10, 10 }, { 30, 30, 10, 10, false } };
    struct Case
    {
        int x, y, slot;
    };
    const Case cases[] = {
        { 10, 12, -1 }, { 12, 10, -1 },  // left column, top row
        { 11, 11, 0 }, { 14, 14, 0 },  // first and last pixel inside; 14,14 is inside both
        { 15, 14, 1 }, { 21, 21, 1 }, { 22, 21, -1 }, { 21, 22, -1 },  // right and bottom edges miss
        { 35, 35, -1 },  // hidden
    };
    for (const Case &c : cases)
        EXPECT_EQ(FindSlot(rects, c.x, c.y), c.slot) << c.x << "," << c.y;
}

// Points on the pages and the control each finds, with the controls at their start-up places.
TEST(LayerPageSlots, HitTestsOnThePages)
{
    struct Case
    {
        Id id;
        int x, y;
        int entry;
        bool globals = false;
    };
    std::vector<Case> cases = {
        { Id::Com, 100, 37, 12 },  // the row "PB Mode" and "Dly Control" share is the upper one's
        { Id::Com, 100, 38, 14 },
        { Id::Com, 88, 20, -1 },  // left column of "PB Mode"
        { Id::Com, 100, 83, 15 },
        { Id::Com, 100, 84, 16 },
        { Id::Com, 440, 65, 22 },  // "Sus Pedal" in the LEDs' column until a normal program moves it
        { Id::Com, 420, 65, -1 },
        { Id::Key, 100, 40, 0 },
        { Id::Key, 100, 60, 1 },
        { Id::Key, 62, 60, -1 },
        { Id::Key, 100, 10, 6 },
        { Id::Out, 280, 100, -1 },
        { Id::Out, 451, 100, -1 },
        { Id::Out, 100, 100, 302 },  // the level slider is known by its own number
        { Id::ALGP, 123, 20, -1 },
        { Id::ALGP, 183, 20, -1 },
        { Id::ALGP, 150, 9, -1 },
        { Id::ALGP, 150, 31, -1 },
        { Id::ALGP, 150, 20, 300 },
        { Id::ALGP, 200, 20, 301 },
        { Id::ALGP, 60, 15, -1 },
        { Id::ENV1P, 40, 65, 28 },
        { Id::ENV1P, 40, 66, 35 },
        { Id::ENV1P, 17, 50, -1 },
        { Id::ENV1P, 75, 50, -1 },
        { Id::ECNT, 120, 81, -1 },
        { Id::ECNT, 120, 83, -1 },
        { Id::ECNT, 120, 84, 125 },
        { Id::ECNT, 300, 90, -1 },  // the hidden Vel Track cells
        { Id::ECNT, 40, 65, -1 },  // the "ATTACK" heading
        { Id::LFO1, 240, 50, 100 },
        { Id::LFO1, 240, 100, -1 },
        { Id::LFO1, 155, 40, -1 },
        { Id::ASRP, 100, 30, 86 },
        { Id::ASRP, 100, 60, 91 },
        { Id::ASRP, 100, 60, 61, true },
        { Id::ASRP, 100, 30, 86, true },
        { Id::ASRP, 70, 30, -1 },
        { Id::ASRP, 200, 50, -1 },
        { Id::ASRP, 200, 50, -1, true },
        { Id::LFO2, 153, 40, -1 },
        { Id::LFO2, 158, 40, -1 },
        { Id::LFO2, 100, 40, 101 },
        { Id::LFO2, 100, 40, 72, true },
        { Id::LFO2, 300, 70, 103 },
        { Id::LFO2, 300, 70, 71, true },
        { Id::BAR, 867, 18, -1 },
        { Id::BAR, 868, 18, 10 },
        { Id::BAR, 939, 48, 10 },
        { Id::BAR, 940, 30, -1 },
        { Id::BAR, 900, 55, 11 },
        { Id::BAR, 900, 85, 11 },
        { Id::FX, 300, 45, -1 },  // "From:" is hidden until the FX mode asks for it
        { Id::FX, 400, 45, 323 },
    };
    // The value-box column of the output page: each row of pixels belongs to one box.
    for (int x : { 281, 360, 450 }) {
        for (int y = 85; y <= 107; ++y)
            cases.push_back({ Id::Out, x, y, 83 });
        for (int y = 108; y <= 130; ++y)
            cases.push_back({ Id::Out, x, y, 85 });
        for (int y = 153; y <= 175; ++y)
            cases.push_back({ Id::Out, x, y, 320 });
        for (int y = 176; y <= 198; ++y)
            cases.push_back({ Id::Out, x, y, 84 });
    }
    // "Shape" above, "Phase" below, in both forms of the LFO 2 page.
    for (bool g : { false, true }) {
        cases.push_back({ Id::LFO2, 300, 34, g ? 75 : 104, g });
        cases.push_back({ Id::LFO2, 300, 35, g ? 74 : 105, g });
    }
    // The last pixel inside every control of every page hits it (no control's last pixel lies under
    // a lower slot).
    for (const LayerPageSpec &page : kLayerPageSpecs)
        for (const PageSlot &s : SlotList(page, false)) {
            const ParamPlace &p = *SlotPlace(page, s);
            if (p.visible && p.top >= 0)
                cases.push_back({ page.id, p.left + p.width - 1, p.top + p.height - 1, s.number });
        }
    for (const Case &c : cases)
        EXPECT_EQ(HitEntry(LayerPage(c.id), c.x, c.y, c.globals), c.entry)
            << LayerPage(c.id).name << " (" << c.x << ", " << c.y << ")" << (c.globals ? " global" : "");
}

// A control the window hides leaves nothing to hit: "Key Map 2" while the layer is not stereo.
TEST(LayerPageSlots, HiddenControlsAreNotHit)
{
    const int keyMap2[] = { 1 };
    EXPECT_EQ(HitEntry(LayerPage(Id::Key), 100, 60, false), 1);
    EXPECT_EQ(HitEntry(LayerPage(Id::Key), 100, 60, false, keyMap2), -1);
    const int pan2[] = { 80 };
    EXPECT_EQ(HitEntry(LayerPage(Id::Out), 230, 130, false, pan2), -1);
}
