#pragma once
#include <span>
#include <vector>

#include "LayerEnvelopeDefinitions.h"
#include "LayerPageDefinitions.h"
#include "ProgramCommonDefinitions.h"

// The drawn pages of the layer window as data: each page's place, caption, slot list (the control
// numbers it shows, in the order it hit-tests and paints them) and the few ways in which one page
// differs from another. The pages themselves are one canvas class built from these rows.
namespace New_ProgramModule {

enum class LayerPageId {
    Com,  // LAYER
    Key,  // KEYMAP
    Out,  // OUTPUT
    ALGP,  // ALGORITHM
    ENV1P,  // AMP ENVELOPE
    ENV2P,  // ENVELOPE 2
    ENV3P,  // ENVELOPE 3
    ECNT,  // ENVELOPE CONTROLS
    LFO1,  // LFO 1
    LFO2,  // LFO 2
    FX,  // LAYER FX
    ASRP,  // ASR
    BAR,  // the header bar
};

// A text a page paints into its background, left end of its baseline at (x, y).
struct PageHeading
{
    const char *text;
    int x;
    int y;
};

struct LayerPageSpec
{
    LayerPageId id;
    const char *name;  // the page's class name
    const char *caption;  // drawn on the frame; empty draws none
    int left, top, width, height;  // where the page opens in the layer window
    int capLeft = 26;
    int capTop = 21;
    // The control numbers of the layer's own controls, in slot order.
    std::span<const int> layerSlots;
    std::span<const ParamPlace> places;
    // While the program's generators are global (common parameter 100 "Globals"): the slot list
    // then, whose slots from commonFrom on are program-common parameters drawn at commonPlaces.
    // Empty: the page has no global form.
    std::span<const int> globalSlots = {};
    int commonFrom = 0;
    std::span<const ParamPlace> commonPlaces = {};
    // A visibility request hides and shows the control; without, the control is only redrawn.
    bool hides = false;
    // A taken press on an LED or a picture switch is shown at once, before the release; no other
    // press is drawn by the page.
    bool ledPress = false;
    // A hidden control is neither hit nor drawn; without, every control of the page's current
    // slot list is.
    bool testsVisible = true;
    // The controls' backdrops are cut out of the page's skin.
    bool glass = true;
    // The skin follows a new page size (pages the window shows at another width than they open).
    bool rebuildOnResize = false;
    std::span<const PageHeading> headings = {};
};

// clang-format off
inline constexpr int kComSlots[] = {12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27};
inline constexpr int kKeySlots[] = {6, 0, 1, 2, 7, 8, 9, 3, 4, 5};
inline constexpr int kOutSlots[] = {302, 79, 80, 83, 84, 85, 320};
inline constexpr int kAlgSlots[] = {300, 301};
inline constexpr int kEnv1Slots[] = {28, 29, 30, 31, 32, 33, 34, 35, 36, 37, 38, 39, 40, 41, 42, 43};
inline constexpr int kEnv2Slots[] = {44, 45, 46, 47, 48, 49, 50, 51, 52, 53, 54, 55, 56, 57, 58, 59};
inline constexpr int kEnv3Slots[] = {60, 61, 62, 63, 64, 65, 66, 67, 68, 69, 70, 71, 72, 73, 74, 75};
inline constexpr int kEcntSlots[] = {124, 125, 126, 127, 128, 129, 130, 131, 132, 133,
                                     134, 135, 136, 137, 138, 139, 140, 141, 142, 143};
inline constexpr int kLfo1Slots[] = {96, 97, 98, 99, 100};
inline constexpr int kLfo2Slots[] = {101, 102, 103, 104, 105};
inline constexpr int kLfo2GlobalSlots[] = {71, 72, 73, 74, 75};
inline constexpr int kFxSlots[] = {277, 278, 279, 280, 281, 282, 283, 290, 291, 323, 325, 326, 275, 292, 293};
inline constexpr int kAsrSlots[] = {86, 87, 88, 89, 90, 91, 92, 93, 94, 95};
inline constexpr int kAsrGlobalSlots[] = {86, 87, 88, 89, 90, 61, 62, 63, 64, 65};
inline constexpr int kBarSlots[] = {10, 11};

inline constexpr PageHeading kEcntHeadings[] = {
    {"ATTACK", 30, 70}, {"DECAY", 30, 97}, {"RELEASE", 30, 124}, {"IMPACT", 30, 151},
    {"Adjust", 121, 50}, {"Key Track", 197, 50}, {"Vel Track", 285, 50}, {"Source", 402, 50}, {"Depth", 514, 50},
};

inline constexpr LayerPageSpec kLayerPageSpecs[] = {
    {.id = LayerPageId::Com, .name = "LRC_LayerCom", .caption = "LAYER", .left = 364, .top = 113, .width = 584, .height = 210,
     .layerSlots = kComSlots, .places = kLayerMainPlaces, .hides = true, .ledPress = true},
    {.id = LayerPageId::Key, .name = "LRC_KeyMap", .caption = "KEYMAP", .left = 4, .top = 113, .width = 356, .height = 210,
     .layerSlots = kKeySlots, .places = kLayerKeyMapPlaces, .hides = true, .ledPress = true},
    {.id = LayerPageId::Out, .name = "LRC_OutPutCon", .caption = "OUTPUT", .left = 4, .top = 331, .width = 470, .height = 210,
     .layerSlots = kOutSlots, .places = kLayerOutputPlaces, .hides = true},
    {.id = LayerPageId::ALGP, .name = "LRC_ALGPCon", .caption = "ALGORITHM", .left = 478, .top = 331, .width = 470, .height = 149,
     .layerSlots = kAlgSlots, .places = kLayerAlgorithmPlaces, .glass = false},
    {.id = LayerPageId::ENV1P, .name = "LRC_ENV1P", .caption = "AMP ENVELOPE", .left = 478, .top = 484, .width = 470, .height = 210,
     .layerSlots = kEnv1Slots, .places = kLayerAmpEnvelopePlaces, .hides = true},
    {.id = LayerPageId::ENV2P, .name = "LRC_ENV2P", .caption = "ENVELOPE 2", .left = 952, .top = 270, .width = 470, .height = 210,
     .layerSlots = kEnv2Slots, .places = kLayerEnvelope2Places},
    {.id = LayerPageId::ENV3P, .name = "LRC_ENV3P", .caption = "ENVELOPE 3", .left = 952, .top = 484, .width = 470, .height = 210,
     .layerSlots = kEnv3Slots, .places = kLayerEnvelope3Places},
    {.id = LayerPageId::ECNT, .name = "LRC_ENVCNTcon", .caption = "ENVELOPE CONTROLS", .left = -2000, .top = -2000, .width = 620, .height = 210,
     .layerSlots = kEcntSlots, .places = kLayerEnvelopeControlsPlaces, .glass = false, .rebuildOnResize = true, .headings = kEcntHeadings},
    {.id = LayerPageId::LFO1, .name = "LRC_LFO1P", .caption = "LFO 1", .left = 952, .top = 6, .width = 470, .height = 103,
     .layerSlots = kLfo1Slots, .places = kLayerLfo1Places},
    {.id = LayerPageId::LFO2, .name = "LRC_LFO2P", .caption = "LFO 2", .left = 952, .top = 113, .width = 470, .height = 103,
     .layerSlots = kLfo2Slots, .places = kLayerLfo2Places, .globalSlots = kLfo2GlobalSlots, .commonFrom = 0, .commonPlaces = kGlobalLFOPage},
    {.id = LayerPageId::FX, .name = "LRC_FXcon", .caption = "LAYER FX", .left = -3000, .top = -3000, .width = 618, .height = 210, .capLeft = 48,
     .layerSlots = kFxSlots, .places = kLayerLayerFxPlaces, .hides = true, .rebuildOnResize = true},
    {.id = LayerPageId::ASRP, .name = "LRC_ASRPCon", .caption = "ASR", .left = 4, .top = 545, .width = 470, .height = 149,
     .layerSlots = kAsrSlots, .places = kLayerAsrPlaces, .globalSlots = kAsrGlobalSlots, .commonFrom = 5, .commonPlaces = kGlobalASRPage, .testsVisible = false, .glass = false},
    {.id = LayerPageId::BAR, .name = "LRC_BARcon", .caption = "", .left = 4, .top = 6, .width = 944, .height = 103, .capLeft = 10, .capTop = 20,
     .layerSlots = kBarSlots, .places = kLayerVelocityKeyZonePlaces},
};
// clang-format on

const LayerPageSpec &LayerPage(LayerPageId id);

// One slot: a control number and its domain (709 layer, 701 program common).
struct PageSlot
{
    int number;
    int domain;
    friend bool operator==(const PageSlot &, const PageSlot &) = default;
};

// The page's slot list with the program's generators global (true) or the layer's own.
std::vector<PageSlot> SlotList(const LayerPageSpec &page, bool globals);

// Where the page draws a slot's control; null for a number the page has no place for.
const ParamPlace *SlotPlace(const LayerPageSpec &page, PageSlot slot);

// Every control the page holds, in slot order: the layer's own list, then the program-common
// controls of the global form (shown instead of the layer's while the generators are global, in
// the look of the layer control at the same place), each with its place and its domain (0: the
// layer's). Slots without a place are left out.
std::vector<ParamPlace> PageEntries(const LayerPageSpec &page);

// A control's rectangle as the hit test sees it.
struct SlotRect
{
    int left = 0, top = 0, width = 0, height = 0;
    bool visible = true;
};

// The first visible rectangle, in list order, that holds the point strictly inside: its left
// column and top row miss, its last column and row (left + width - 1, top + height - 1) hit.
// -1 when none does.
int FindSlot(std::span<const SlotRect> rects, int x, int y);

// The control number a page finds at a point, with its controls at their start-up places and
// visibility, the given numbers hidden as well; -1 for none.
int HitEntry(const LayerPageSpec &page, int x, int y, bool globals, std::span<const int> hidden = {});

}  // namespace New_ProgramModule
