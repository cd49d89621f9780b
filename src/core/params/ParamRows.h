#pragma once
#include <span>

// The rows every editor page is written in. A page is two constexpr tables: its definitions (what
// each parameter is: number, caption, range, group, message address, value text) and its
// placements (where the page draws it and how it looks). A definition belongs to a domain and is
// shared by every page that shows the parameter; a placement belongs to one page, so the same
// parameter may sit at different places, in different looks, on two pages.
//
//     inline constexpr ParamDef kZone[] = {
//         {.number = 2, .caption = "Status", .min = 1, .max = 6, .group = 43,
//          .address = {.seg = 0, .pag = 0}, .text = 5},
//     };
//     inline constexpr ParamPlace kZonePage[] = {
//         {.number = 2, .left = 143, .top = 172, .width = 133, .height = 24, .look = {.kind = 0, .labelWidth
//         = 90}},
//     };

// The message address of a parameter (segment, instance, page under the domain's message domain).
// A row without one leaves seg at -1.
struct ParamAddress
{
    int seg = -1;
    int ins = 0;
    int pag = 0;

    constexpr bool isSet() const { return seg >= 0; }
    friend constexpr bool operator==(const ParamAddress &, const ParamAddress &) = default;
};

// How a drawn control looks. kind is the control type of the drawn control (0 value field, 1 LED,
// 2 horizontal slider, 3 knob, 4 vertical slider, 5 draggable value label, 11 picture toggle,
// 77 drawbar); kFromDefinition in a placement takes the look of the parameter's definition.
struct ParamLook
{
    static constexpr int kFromDefinition = -100;

    int kind = 0;
    int labelWidth = 0;  // width of the value label
    int align = 0;
    bool bevel = false;
    bool caption = true;  // the caption is drawn
    int sliderSize = 0;
    int knobType = 0;  // film strip of a knob (0 default, 1 second strip, 2 pan strip)
    int backStyle
        = 0;  // 0 panel picture in 50-pixel tiles, 1 plain editor colour, 2 panel in 100-pixel tiles
};

// What a parameter is, in its domain. number is the parameter number (the index of the domain's
// value store and of the system's control tables). text is the value-text kind: the control's
// Domain on the program pages (-1 plain number, 99 number or "NONE", other: the domain's text),
// its Param on the setup and master pages. param is the Param of the program pages (a slider's
// controller number). group is the refresh and send route of the domain.
struct ParamDef
{
    int number = 0;
    const char *caption = "";
    int min = 0;
    int max = 0;
    int group = 0;
    ParamAddress address {};
    int text = 0;
    int param = 0;
    ParamLook look {};
    bool visible = true;
};

// Where one page draws one parameter. domain 0 takes the page's domain; a page may show a
// parameter of another domain (a layer page showing program-global controls).
struct ParamPlace
{
    int number = 0;
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    ParamLook look { .kind = ParamLook::kFromDefinition };
    bool visible = true;
    int domain = 0;
    // False for a control the page gives its place and look but does not host: the page neither
    // draws nor hit-tests it, whatever its Visible.
    bool listed = true;
};

// Where a page puts a widget of its own beside its drawn controls (a key strip, a learn button,
// a caption, a program display), in page coordinates.
struct WidgetPlace
{
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
};

// A page: its domain code and its placements, in focus order.
struct ParamPage
{
    const char *name = "";
    int domain = 0;
    std::span<const ParamPlace> places;
    int width = 0;
    int height = 0;
};
