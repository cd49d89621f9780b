/*
 * Answers which controls a page shows, where they are drawn and which one lies under a point, all
 * from the constant page rows. SlotList picks the numbers and their domains, SlotPlace finds the
 * placement of each, and PageEntries and HitEntry combine the two. No state is kept between calls.
 */
#include "LayerPageSlots.h"

#include <algorithm>

#include "LayerPageTables.h"

namespace New_ProgramModule {

namespace {

constexpr int kLayerDomain = 709;
constexpr int kCommonDomain = 701;

const ParamPlace *placeIn(std::span<const ParamPlace> places, int number)
{
    const auto it = std::find_if(
        places.begin(), places.end(), [number](const ParamPlace &p) { return p.number == number; });
    return it == places.end() ? nullptr : &*it;
}

// A program-common control drawn in place of a layer control looks like the one it stands in for.
ParamLook standInLook(const LayerPageSpec &page, const ParamPlace &common)
{
    // All four edges must agree for a match. A match without a definition does not end the search,
    // and with none left the control keeps its own look.
    for (const ParamPlace &p : page.places)
        if (p.left == common.left && p.top == common.top && p.width == common.width
            && p.height == common.height)
            if (const ParamDef *def = LayerPageDefinition(p.number))
                return def->look;
    return common.look;
}

}  // namespace

const LayerPageSpec &LayerPage(LayerPageId id)
{
    for (const LayerPageSpec &page : kLayerPageSpecs)
        if (page.id == id)
            return page;
    // An id without a row gets the first one, Com, so the reference is valid for any id.
    return kLayerPageSpecs[0];
}

std::vector<PageSlot> SlotList(const LayerPageSpec &page, bool globals)
{
    std::vector<PageSlot> out;
    if (globals && !page.globalSlots.empty()) {
        // For ASRP commonFrom is 5, so 86 to 90 stay layer controls and 61 to 65 become
        // program-common ones.
        for (std::size_t i = 0; i < page.globalSlots.size(); ++i)
            out.push_back({ page.globalSlots[i], int(i) >= page.commonFrom ? kCommonDomain : kLayerDomain });
        return out;
    }
    for (int number : page.layerSlots)
        out.push_back({ number, kLayerDomain });
    return out;
}

const ParamPlace *SlotPlace(const LayerPageSpec &page, PageSlot slot)
{
    // The domain has to choose the table, because numbers repeat: 71 is a layer slot of ENV3P and
    // also a common slot of LFO2.
    return placeIn(slot.domain == kCommonDomain ? page.commonPlaces : page.places, slot.number);
}

std::vector<ParamPlace> PageEntries(const LayerPageSpec &page)
{
    std::vector<ParamPlace> out;
    const auto add = [&](PageSlot slot) {
        if (const ParamPlace *place = SlotPlace(page, slot)) {
            ParamPlace p = *place;
            if (slot.domain == kCommonDomain) {
                p.domain = kCommonDomain;
                p.look = standInLook(page, p);
            } else {
                p.domain = 0;
            }
            out.push_back(p);
        }
    };
    for (const PageSlot &slot : SlotList(page, false))
        add(slot);
    // The global list repeats layer slots already added above, such as 86 to 90 of ASRP, so just
    // the common ones are taken.
    for (const PageSlot &slot : SlotList(page, true))
        if (slot.domain == kCommonDomain)
            add(slot);
    return out;
}

int FindSlot(std::span<const SlotRect> rects, int x, int y)
{
    for (std::size_t i = 0; i < rects.size(); ++i) {
        const SlotRect &r = rects[i];
        // A rectangle of width or height 1 can't be hit, as no whole number lies strictly between
        // its edges.
        if (r.visible && r.left < x && x < r.left + r.width && r.top < y && y < r.top + r.height)
            return int(i);
    }
    return -1;
}

int HitEntry(const LayerPageSpec &page, int x, int y, bool globals, std::span<const int> hidden)
{
    std::vector<SlotRect> rects;
    std::vector<int> numbers;
    for (const PageSlot &slot : SlotList(page, globals)) {
        const ParamPlace *p = SlotPlace(page, slot);
        // Skipped before either push, so that rects and numbers stay in step and the index from
        // FindSlot fits both.
        if (!p)
            continue;
        const bool off = std::find(hidden.begin(), hidden.end(), slot.number) != hidden.end();
        rects.push_back({ p->left, p->top, p->width, p->height, p->visible && !off });
        numbers.push_back(slot.number);
    }
    const int i = FindSlot(rects, x, y);
    return i < 0 ? -1 : numbers[std::size_t(i)];
}

}  // namespace New_ProgramModule
