/*
 * Keeps two parallel tables for the drum-pad parameters, one of definitions and one of placements,
 * and rewrites a pad's share of them when its mode changes. A mode function lists its fields,
 * apply writes them through define, and hide switches off the placements of the rest. The tables
 * live in one static state that is filled on first use. Parameter values are only read here, to
 * learn a pad's mode or its destination type.
 */
#include "Setup_LE_Module.h"

#include <array>

#include "New_SetupModule.h"
#include "app/Declaration_Module.h"

namespace Setup_LE_Module {

namespace {

constexpr int kCount = kPads * kFields;
constexpr int kGroup = 45;
constexpr int kSegment = 7;
constexpr int kLabel = 0, kDrag = 5;

// The mode tables fill this by position, so the order of the members matters. Height and visible
// come last so that ordinary rows can leave them at their defaults.
struct Field
{
    int f;
    const char *caption;
    int min, max;
    int page;
    int kind;
    int left, row, width;
    int look, labelWidth, align;
    bool bevel, caption_shown;
    int height = 20;
    bool visible = true;
};

struct State
{
    std::array<ParamDef, kCount> defs {};
    std::array<ParamPlace, kCount> places {};
    bool ready = false;
};

State &state()
{
    static State s;
    return s;
}

// Lets callers arrive in any order: the first one to need the tables fills them.
void ensure()
{
    if (!state().ready)
        Initialize();
}

int rowTop(qint64 pad, int row)
{
    return int(kPadPitch * pad) + (row == 1 ? 9 : 34);
}

// Both tables share one index: pad 3, field 12 is entry 72, parameter 4072. The rows are replaced
// whole, so nothing of the previous mode remains in them, and a field it had hidden shows again
// unless the new row says otherwise.
void define(qint64 pad, const Field &r)
{
    const int i = int(pad) * kFields + r.f;
    const int number = kFirst + i;
    ParamDef &d = state().defs[size_t(i)];
    d = { .number = number,
        .caption = r.caption,
        .min = r.min,
        .max = r.max,
        .group = kGroup,
        .address = { .seg = kSegment, .ins = int(pad), .pag = r.page },
        .text = r.kind };
    ParamPlace &p = state().places[size_t(i)];
    p = { .number = number,
        .left = r.left,
        .top = rowTop(pad, r.row),
        .width = r.width,
        .height = r.height,
        .look = { .kind = r.look,
            .labelWidth = r.labelWidth,
            .align = r.align,
            .bevel = r.bevel,
            .caption = r.caption_shown,
            .backStyle = 1 },
        .visible = r.visible };
}

// Touches the placements only; the definitions of the hidden fields keep what they last held.
void hide(qint64 pad, int from)
{
    for (int f = from; f < kFields; ++f)
        state().places[size_t(pad * kFields + f)].visible = false;
}

// The value of hideFrom is one past the last field the mode uses. Filling the tables has to come
// first, because Initialize resets every pad and would wipe the rows defined here.
void apply(qint64 pad, std::initializer_list<Field> fields, int hideFrom)
{
    ensure();
    for (const Field &r : fields)
        define(pad, r);
    hide(pad, hideFrom);
}

bool validPad(qint64 pad)
{
    return pad >= 0 && pad < kPads;
}

}  // namespace

void Initialize()
{
    State &s = state();
    // Set before the work is done, because SetMode_None below comes back through apply and ensure;
    // with the flag still false that would call Initialize again without end.
    s.ready = true;
    for (int i = 0; i < kCount; ++i) {
        // A field no mode has defined yet: no range beyond 0 and no message address.
        s.defs[size_t(i)] = { .number = kFirst + i, .group = kGroup };
        s.places[size_t(i)] = { .number = kFirst + i, .width = 1, .height = 1, .visible = false };
    }
    for (qint64 pad = 0; pad < kPads; ++pad)
        SetMode_None(pad);
}

// clang-format off
void SetMode_None(qint64 pad)
{
    if (!validPad(pad))
        return;
    // Field 0 is defined here alone. The other modes start at field 1 and rely on this row from
    // Initialize, so the type box stays in place whatever the mode.
    apply(pad, {
        {0, "Type", 0, 4, 0, 121, 5, 2, 100, kLabel, 70, 1, false, true},
    }, 1);
}

void SetMode_Note(qint64 pad)
{
    if (!validPad(pad))
        return;
    apply(pad, {
        {1, "Zone", 0, 1, 1, 65, 130, 1, 140, kLabel, 100, 1, false, true},
        {2, "Velocity", 0, 127, 3, 64, 290, 1, 100, kDrag, 50, 1, true, true},
        {3, "KeyNums:", -1, 127, 2, 1000, 130, 2, 120, kDrag, 50, 1, true, true},
    }, 4);
}

void SetMode_Chord(qint64 pad)
{
    if (!validPad(pad))
        return;
    // Hiding starts at 11, not 4, because the loop below defines fields 4 to 10. They run from
    // field 4 at x 250 with page 8 to field 10 at x 610 with page 14.
    apply(pad, {
        {1, "Zone", 0, 1, 5, 65, 130, 1, 140, kLabel, 100, 1, false, true},
        {2, "Velocity", 0, 127, 6, 64, 290, 1, 100, kDrag, 50, 1, true, true},
        {3, "KeyNums:", -1, 127, 7, 1000, 130, 2, 120, kDrag, 50, 1, true, true},
    }, 11);
    // The seven further keys of the chord, side by side without a caption.
    for (int f = 4; f <= 10; ++f)
        define(pad, {f, "KeyNums:", -1, 127, f + 4, 1000, 250 + 60 * (f - 4), 2, 60, kDrag, 50, 1, true, false});
}

void SetMode_Switch(qint64 pad)
{
    if (!validPad(pad))
        return;
    // A current zone out of range falls back to zone 0, so the lookup below stays inside the
    // store.
    const int zone = Declaration_Module::CUR_Zone >= 0 && Declaration_Module::CUR_Zone < New_SetupModule::kZones
        ? Declaration_Module::CUR_Zone
        : 0;
    // Field 12 of the pad: for pad 1 this is parameter 4032. It is read only when the field set is
    // built, so the ranges below hold until the set is applied again.
    const qint64 type = New_SetupModule::STP_PAR[size_t(zone)][size_t(kFirst + 20 * pad + 12)];
    // A "Parameter" pad names pad parameters, a "Controller" pad controller destinations.
    const int max = type == 0 ? 166 : 177;
    const int kind = type == 0 ? 68 : 18;
    // The order of the rows is free, since each names its field. Fields 5, 6, 9 and 10 get a
    // definition but an invisible placement.
    apply(pad, {
        {1, "Entry State", -1, 1, 21, 26, 130, 1, 120, kLabel, 60, 1, true, true},
        {2, "Exit State", -1, 1, 22, 26, 130, 2, 120, kLabel, 60, 1, true, true},
        {12, "Destin. Type", 0, 1, 27, 67, 270, 2, 150, kLabel, 80, 1, false, true},
        {3, "Switch Type", 0, 1, 20, 25, 270, 1, 150, kLabel, 80, 1, true, true},
        {4, "ON Control", -1, max, 23, kind, 430, 1, 210, kLabel, 140, 1, false, true},
        {7, "ON Value", -1, 127, 24, 37, 650, 1, 105, kDrag, 45, 1, true, true},
        {8, "OFF Control", -1, max, 25, kind, 430, 2, 210, kLabel, 140, 1, false, true},
        {11, "OFF Value", -1, 127, 26, 37, 650, 2, 105, kDrag, 45, 1, true, true},
        {5, "on_subsystem", 0, 1, 11, 0, 790, 2, 140, kLabel, 100, 0, false, true, 24, false},
        {6, "on_vp_index", 0, 1, 11, 0, 930, 2, 140, kLabel, 100, 0, false, true, 24, false},
        {9, "off_subsystem", 0, 1, 11, 0, 1070, 2, 140, kLabel, 100, 0, false, true, 24, false},
        {10, "off_vp_index", 0, 1, 11, 0, 1210, 2, 140, kLabel, 100, 0, false, true, 24, false},
    }, 13);
}

void SetMode_Riff(qint64 pad)
{
    if (!validPad(pad))
        return;
    // Coming from the larger Switch set, fields 4 to 12 are still placed, and the hiding from 4 on
    // takes them off the page.
    apply(pad, {
        {1, "Entry State", -1, 1, 31, 26, 130, 1, 120, kLabel, 60, 1, true, true},
        {2, "Exit State", -1, 1, 32, 26, 130, 2, 120, kLabel, 60, 1, true, true},
        {3, "Trigger Mode", 0, 1, 30, 66, 270, 1, 150, kLabel, 80, 1, true, true},
    }, 4);
}
// clang-format on

bool ApplyMode(qint64 pad, qint64 mode)
{
    if (!validPad(pad))
        return false;
    switch (mode) {
    case kNone:
        SetMode_None(pad);
        return true;
    case kNote:
        SetMode_Note(pad);
        return true;
    case kChord:
        SetMode_Chord(pad);
        return true;
    case kSwitch:
        SetMode_Switch(pad);
        return true;
    case kRiff:
        SetMode_Riff(pad);
        return true;
    // No table has been touched at this point, so the pad keeps its present field set.
    default:
        return false;
    }
}

qint64 Change_DrumPad_Type(qint64 param)
{
    // Accepts multiples of 20 from 4000 on: 4020 is the mode of pad 1, while 4021 is another of
    // its fields and gives -1.
    if (param < kFirst || param > kLast || (param - kFirst) % kFields != 0)
        return -1;
    const qint64 pad = (param - kFirst) / kFields;
    const int zone = Declaration_Module::CUR_Zone;
    // With no valid current zone the field set stays as it is, yet the pad is still returned.
    if (zone >= 0 && zone < New_SetupModule::kZones)
        ApplyMode(pad, New_SetupModule::STP_PAR[size_t(zone)][size_t(param)]);
    return pad;
}

const ParamDef *Definition(qint64 number)
{
    if (number < kFirst || number > kLast)
        return nullptr;
    ensure();
    // Points into the static table: the pointer stays valid, but what it shows changes with the
    // pad's next mode.
    return &state().defs[size_t(number - kFirst)];
}

std::span<const ParamPlace> Places()
{
    ensure();
    return state().places;
}

}  // namespace Setup_LE_Module
