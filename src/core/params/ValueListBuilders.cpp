/*
 * Turns a control's range into rows of text and raw value. forDomain picks a builder by domain
 * type, the builder picks a text function by the owner's parameter, group or domain, and walk runs
 * that function over MinX..MaxX. Drawn-control builders need openFrom to have set that range
 * first, while MakeLMX and MakeSTP call it themselves. Key maps, programs, layer inputs and button
 * states are added row by row instead. A true result means the control has a list, which may still
 * be empty.
 */
#include "ValueListBuilders.h"

#include <algorithm>
#include <limits>

#include "app/Declaration_Module.h"
#include "app/Diagnostics.h"
#include "app/ViewRegistry.h"
#include "model/New_FXModule.h"
#include "model/Program_Banks_Module.h"
#include "model/VyxClass.h"
#include "model/Vyx_Program_Setup_Module.h"
#include "params/Vyx_Labels_Module.h"

namespace ValueListBuilders {

namespace {

// Candidates walked at most for one list: enough for every range the instrument has, and a bound
// for a nonsense range whose values mostly have no text.
constexpr qint64 kMaxCandidates = 4 * ValueList::kMaxRows;

// Offers every value of MinX..MaxX with its text; values without text get no row.
template <typename TextOf>
void walk(ValueList &list, TextOf textOf)
{
    // The loop below ends on equality with MaxX, so an inverted range would miss its end and run
    // on until a limit cut it.
    if (list.MinX > list.MaxX)
        return;
    qint64 walked = 0;
    // The end is tested before v is incremented, so a MaxX at the top of the 64-bit range is
    // reached without overflow.
    for (qint64 v = list.MinX;; ++v) {
        const bool room = list.add(textOf(v), v);
        if (v == list.MaxX)
            return;
        // Values without text add no row, so the row limit alone would not stop them; the
        // candidates are counted too. A list that fills exactly at MaxX has already returned and
        // is not logged as cut.
        if (!room || ++walked >= kMaxCandidates) {
            Diagnostics::log(QStringLiteral("Value list cut at %1 rows: range %2..%3")
                                 .arg(list.Count() + 1).arg(list.MinX).arg(list.MaxX));
            return;
        }
    }
}

QString number(qint64 v) { return QString::number(v); }
// Raw 96 is the zero point: 0 reads "-96 dB", 96 reads "0 dB" and 100 reads "4 dB".
QString decibels(qint64 v) { return QString::number(v - 96) + QStringLiteral(" dB"); }
QString percent(qint64 v) { return QString::number(v) + QStringLiteral(" %"); }

bool isEnvelopeTime(qint64 p)
{
    // These ranges and the percent ranges below do not overlap: 34 is a time, 35 a percentage.
    return (p >= 28 && p <= 34) || (p >= 44 && p <= 50) || (p >= 60 && p <= 66) || (p >= 88 && p <= 90)
        || (p >= 93 && p <= 95);
}

bool isEnvelopePercent(qint64 p)
{
    return (p >= 35 && p <= 40) || (p >= 51 && p <= 57) || (p >= 67 && p <= 73) || p == 144;
}

// The other layers of the current program as alternative algorithm inputs.
void alternativeInputs(ValueList &list, const Context &ctx)
{
    // Texts count layers from 1, values from 0. With four layers and current layer 1 the rows are
    // NONE (127), "1" (0), "3" (2) and "4" (3).
    list.add(QStringLiteral("NONE"), 127);
    for (qint64 m = 0; m < ctx.layerCount && !list.full(); ++m)
        if (m != ctx.currentLayer)
            list.add(number(m + 1), m);
}

// Key maps 0-999 in use: first by name alone, then as number and name.
void keyMaps(ValueList &list, const Context &ctx)
{
    if (!ctx.store)
        return;
    constexpr int kListedKeyMaps = 1000;
    // addAlways keeps a key map with a blank name selectable. Every map in use gets two rows with
    // the same value, and rowOfValue finds this one because it comes first.
    for (int id = 0; id < kListedKeyMaps; ++id)
        if (ctx.store->KeyMap(id).OK())
            list.addAlways(QString::fromLatin1(ctx.store->KeyMap(id).Name()), id);
    // These rows begin with the id, so typed digits find them in ValueList::matching.
    for (int id = 0; id < kListedKeyMaps; ++id)
        if (ctx.store->KeyMap(id).OK())
            list.add(number(id) + QStringLiteral("  ") + QString::fromLatin1(ctx.store->KeyMap(id).Name()), id);
}

// The layer rules shared by the drawn and the canvas controls; `canvas` chooses the canvas form.
bool layerList(ValueList &list, const Owner &owner, qint64 param, bool canvas, const Context &ctx)
{
    const ValueTexts &t = ctx.texts;
    // Tested before the layer numbers: a canvas control passes its number within the block, and 0
    // or 1 would otherwise be taken for a key map parameter.
    if (owner.Domain == 5) {
        const qint64 block = owner.MixP;
        // Drawn controls number a block's parameters from 400 + 100 * block, so parameter 612 of
        // block 2 is control 12.
        const qint64 control = canvas ? param : param - 400 - 100 * block;
        walk(list, [&](qint64 v) { return t.dspText(block, control, v); });
    } else if (param == 301) {
        alternativeInputs(list, ctx);
    } else if (param == 0 || param == 1) {
        keyMaps(list, ctx);
    } else if (isEnvelopeTime(param)) {
        walk(list, [](qint64 v) { return Vyx_Labels_Module::PEPASR(v); });
    } else if (isEnvelopePercent(param)) {
        walk(list, [](qint64 v) { return Vyx_Labels_Module::PEPPERCENT(v); });
    } else if (!canvas && param == 277) {
        // The drawn control takes its texts under 1277; the canvas form falls through to the last
        // branch and uses 277 itself.
        walk(list, [&](qint64 v) { return t.layerText(0, 0, 1277, v); });
    } else if (canvas && (param == 290 || param == 291)) {
        // The raw value is the same in both forms: 96 reads "0 dB" with DB_ON and "96 %" without.
        walk(list, [&](qint64 v) { return owner.DB_ON ? decibels(v) : percent(v); });
    } else {
        walk(list, [&](qint64 v) { return t.layerText(0, 0, param, v); });
    }
    return true;
}

bool setupList(ValueList &list, const Owner &owner, qint64 param, const Context &ctx)
{
    // param only decides between the program list and a walk; the texts of the walk go by
    // owner.Param.
    if (param == 93)
        return MakePrgNo(list, ctx);
    walk(list, [&](qint64 v) { return ctx.texts.setupText(owner.Param, v); });
    return true;
}

}  // namespace

Context Context::editor()
{
    Context ctx;
    ctx.store = Vyx_Program_Setup_Module::VyxOBJ();
    const int chan = Declaration_Module::CUR_CHANNEL;
    // With a channel out of range or no buffer there, layerCount stays 0 and alternativeInputs
    // offers NONE alone.
    if (chan >= 0 && chan < int(Program_Banks_Module::VyxEDIT.size()) && Program_Banks_Module::VyxEDIT[chan])
        ctx.layerCount = Program_Banks_Module::VyxEDIT[chan]->ProgramLayerNo;
    ctx.currentLayer = Declaration_Module::CUR_LAYER;
    ctx.texts = ValueTexts::editor();
    return ctx;
}

void openFrom(ValueList &list, const Owner &owner)
{
    // Rows and NewValue are left as they are; clear() resets those.
    list.MinX = owner.Min;
    list.MaxX = owner.Max;
    list.OldValue = owner.mValue;
    list.Caption = owner.ValueLabel;
}

bool MakePrgNo(ValueList &list, const Context &ctx)
{
    if (!ctx.store)
        return true;
    constexpr int kListedPrograms = 2560;
    // Ids run from 1 to 2560 inclusive, unlike the key maps, which start at 0. The id in the text
    // gives a program with a blank name a row as well.
    for (int id = 1; id <= kListedPrograms; ++id) {
        const ObjProgramClass &program = ctx.store->Program(id);
        if (program.OK())
            list.add(number(id) + QLatin1Char(' ') + QString::fromLatin1(program.Name()), id);
    }
    return true;
}

bool Make_COM(ValueList &list, const Owner &owner, qint64 chan, const Context &ctx)
{
    const qint64 param = owner.xIndex;
    // A range of -1..2 gives NONE, 0, 1, 2.
    if (owner.Domain == 99)
        walk(list, [](qint64 v) { return v < 0 ? QStringLiteral("NONE") : number(v); });
    else if (param == 8 || param == 84 || param == 96 || param == 108)
        walk(list, [&](qint64 v) { return ctx.texts.prgCommonText(chan, param + 1000, v); });
    else
        walk(list, [&](qint64 v) { return ctx.texts.prgCommonText(chan, param, v); });
    return true;
}

bool Make_Qrn(ValueList &list, const Owner &owner, qint64 chan, const Context &ctx)
{
    // Kind 25 counts down from the top of the range: with MaxX 8, raw 0 reads "8" and raw 8 reads
    // "0".
    const qint64 maxX = list.MaxX;
    if (owner.Param == 25)
        walk(list, [&](qint64 v) { return number(maxX - v); });
    else if (owner.Param == 18)
        walk(list, [&](qint64 v) { return number(v) + ctx.texts.organText(chan, 18, v); });
    else
        walk(list, [&](qint64 v) { return ctx.texts.organText(chan, owner.Param, v); });
    return true;
}

bool Make_LAY(ValueList &list, const Owner &owner, const Context &ctx)
{
    return layerList(list, owner, owner.xIndex, false, ctx);
}

bool Make_STP(ValueList &list, const Owner &owner, const Context &ctx)
{
    return setupList(list, owner, owner.xIndex, ctx);
}

bool MakeLMX(ValueList &list, const Owner &owner, qint64 param, const Context &ctx)
{
    // Must come before the list is built, since walk takes its bounds from the list and not from
    // the owner.
    openFrom(list, owner);
    return layerList(list, owner, param, true, ctx);
}

bool MakeSTP(ValueList &list, const Owner &owner, qint64 param, const Context &ctx)
{
    openFrom(list, owner);
    return setupList(list, owner, param, ctx);
}

bool Make_MST(ValueList &list, const Owner &owner, const Context &ctx)
{
    const ValueTexts &t = ctx.texts;
    const qint64 k = owner.Param;
    // The group chooses the text function; a group not named here has no list and leaves the rows
    // untouched.
    switch (owner.Group) {
    case 30:
    case 31: {
        const qint64 kind = (k == 200 || k == 220) ? k + 1000 : k;
        walk(list, [&](qint64 v) { return t.midiText(kind, v); });
        return true;
    }
    case 1:
    case 3:
    case 5:
        walk(list, [&](qint64 v) { return t.setupText(k, v); });
        return true;
    case 7: case 11: case 13: case 19: case 21: case 23: case 25: case 27: case 29: {
        // Only these groups swap 101 for 1101; groups 1, 3 and 5 pass the number unchanged.
        const qint64 kind = k == 101 ? 1101 : k;
        walk(list, [&](qint64 v) { return t.setupText(kind, v); });
        return true;
    }
    default:
        return false;
    }
}

bool Make_FXF(ValueList &list, const Owner &owner, const Context &ctx)
{
    const ValueTexts &t = ctx.texts;
    // Group 5 goes by the value-label kind, group 3 by the parameter number, though both end in
    // layerText.
    switch (owner.Group) {
    case 5:
        walk(list, [&](qint64 v) { return t.layerText(0, 0, owner.Param, v); });
        return true;
    case 3:
        walk(list, [&](qint64 v) { return t.layerText(0, 0, owner.xIndex, v); });
        return true;
    case 7: {
        // A modulation cell (owner.xIndex its number): its range and texts follow the slot's box
        // and parameter.
        const auto *modulation = ViewRegistry::Require<ModulationSlots>("the cells of the modulation slots");
        // An absent provider and a number that is no cell's both end as an empty optional, so one
        // test covers them.
        const std::optional<ModulationCell> cell
            = modulation ? modulation->ModulationSlotCell(owner.xIndex) : std::nullopt;
        if (!cell) {
            Diagnostics::log(QStringLiteral("No value list for modulation cell %1").arg(owner.xIndex));
            return false;
        }
        // Replaces the range taken from the owner, because the slot's current parameter decides
        // which values are legal.
        list.MinX = cell->min;
        list.MaxX = cell->max;
        walk(list, [&](qint64 v) {
            return t.fxModText(cell->algorithm, owner.Param, cell->display, cell->unit, v);
        });
        return true;
    }
    default:
        return false;
    }
}

bool Make_FXR(ValueList &list, const Owner &owner, const Context &ctx)
{
    walk(list, [&](qint64 v) { return ctx.texts.fxValueText(owner.Display_Type, owner.Unit_type, v); });
    return true;
}

bool MakeFXC(ValueList &list, const Context &ctx)
{
    // No owner is passed, so the range must already be in the list; a newly constructed list would
    // offer the value 0 alone.
    walk(list, [&](qint64 v) { return ctx.texts.fxComText(0, v); });
    return true;
}

bool MakeMAFX(ValueList &list, const RowOwner &row, qint64 index)
{
    list.IndexX = index;
    // The vectors may differ in length, so each one is checked; dBt is needed for type 2 only.
    const auto inside = [index](const auto &entries) { return index >= 0 && index < qint64(entries.size()); };
    if (!inside(row.mValue) || !inside(row.ValueLabel) || (row.ParamType == 2 && !inside(row.dBt))) {
        Diagnostics::log(QStringLiteral("No value list for row entry %1").arg(index));
        return false;
    }
    list.MinX = row.Min;
    list.MaxX = row.Max;
    list.OldValue = row.mValue[size_t(index)];
    list.Caption = row.ValueLabel[size_t(index)];
    switch (row.ParamType) {
    case 0:
        walk(list, number);
        break;
    case 1:
        walk(list, [](qint64 v) { return number(v) + QStringLiteral(" dB"); });
        break;
    case 2: {
        const bool showsPercent = row.dBt[size_t(index)] != 0;
        // In decibels raw 0 reads "OFF" and 1 reads "-95 dB"; in percent 0 stays "0 %".
        walk(list, [&](qint64 v) {
            if (showsPercent)
                return percent(v);
            return v == 0 ? QStringLiteral("OFF") : decibels(v);
        });
        break;
    }
    case 3:
        // Only -1 has a word of its own here: 0 reads "-96 dB", not "OFF" as in type 2.
        walk(list, [](qint64 v) { return v == -1 ? QStringLiteral("PRG") : decibels(v); });
        break;
    // An unknown type gives an empty list that still counts as one, with range and caption filled
    // in.
    default:
        break;
    }
    return true;
}

bool MakeFXMST(ValueList &list, const ButtonOwner &button)
{
    // TypeX is the index into this table and a state's position is its raw value, so the order
    // matters on both levels: type 2 offers Auto as 0, Main as 1 and Sub as 2.
    static const std::vector<std::vector<const char *>> kStates = {
        {"Main", "Sub"}, {"Post", "Pre"}, {"Auto", "Main", "Sub"}, {"Prg", "Post", "Pre"}};
    list.MinX = 0;
    list.OldValue = button.Value;
    list.Caption = button.ValueLabel;
    // An unknown type returns an empty list and leaves MaxX as it was.
    if (button.TypeX < 0 || button.TypeX >= qint64(kStates.size()))
        return true;
    const auto &states = kStates[size_t(button.TypeX)];
    for (size_t k = 0; k < states.size(); ++k)
        list.add(QString::fromLatin1(states[k]), qint64(k));
    list.MaxX = qint64(states.size()) - 1;
    return true;
}

bool forDomain(ValueList &list, qint64 domainType, const Owner &owner, qint64 chan, const Context &ctx)
{
    // Make_FXF and Make_MST may still answer false for a group they do not handle.
    switch (domainType) {
    case 701: return Make_COM(list, owner, chan, ctx);
    case 703: return Make_FXF(list, owner, ctx);
    case 704: return Make_FXF(list, owner, ctx);
    case 705: return Make_FXR(list, owner, ctx);
    case 707: return Make_Qrn(list, owner, chan, ctx);
    case 709: return Make_LAY(list, owner, ctx);
    case 711: return Make_MST(list, owner, ctx);
    case 713: return Make_STP(list, owner, ctx);
    default: return false;
    }
}

Kind kindOf(const QString &tag)
{
    static const std::pair<const char *, Kind> kKinds[] = {
        {"STP", Kind::STP}, {"LMX", Kind::LMX}, {"FXC", Kind::FXC}, {"MAFX", Kind::MAFX}, {"FXMST", Kind::FXMST}};
    // The whole tag must match apart from case: "lmx" gives LMX, while "LM" or an empty tag gives
    // None.
    for (const auto &[name, kind] : kKinds)
        if (tag.compare(QLatin1String(name), Qt::CaseInsensitive) == 0)
            return kind;
    return Kind::None;
}

}  // namespace ValueListBuilders
