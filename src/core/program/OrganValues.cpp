/*
 * Holds the organ page's values for each channel and moves them between a received block, the
 * channel's virtual parameter table and the edit buffer. Incoming blocks pass through unpack,
 * which walks kFieldOrder and fills PRG_Qrn. Page edits enter at QrnL_ValueChanged, which offers
 * the change to the table path first and writes the edit buffer itself when that path declines.
 * Element 8 decides how drawbars are scaled in both directions, so it has to be stored before a
 * drawbar is converted.
 */
#include "OrganValues.h"

#include <optional>

#include "LayerHandlers.h"
#include "LayerWindowView.h"
#include "app/Declaration_Module.h"
#include "app/Diagnostics.h"
#include "app/Notify.h"
#include "app/ViewRegistry.h"
#include "model/Program_Banks_Module.h"
#include "organ/Qrn_Module.h"
#include "protocol/DumpReq_Module.h"
#include "vpt/VP_Module.h"

namespace New_ProgramModule {

namespace {

// Comes before the casts to size_t, where a negative channel or parameter would turn into a huge
// index. The highest parameter accepted is 1000.
bool validPlace(qint64 channel, qint64 parameter)
{
    return channel >= 0 && channel < 16 && parameter >= 0 && parameter < kOrganParameters;
}

bool isDrawbar(qint64 parameter)
{
    return parameter >= 72 && parameter <= 80;
}

// How a field of the organ block reads.
enum class Field {
    Signed,  // a byte above 127 is negative
    Unsigned,
    Flag,  // 255 is 1, anything else 0
    PreAmp,  // 255 is 0, anything else 1
    KeyClick,  // 255 is 1, 0 is 0, anything else keeps the value
    Drawbars,  // the drawbar range by "Steps", then the nine drawbars, reversed in the block
};
// A stretch of block offsets, first and last both included, that share one reading. The offset
// doubles as the index into PRG_Qrn, so a run names source and destination at once.
struct FieldRun
{
    Field field;
    int first;
    int last;
    // In the unpacking with table values, the run reads the table instead.
    bool mirrored = false;
};
// The order the fields are applied in: "Steps" before the drawbars that depend on it.
// clang-format off
constexpr FieldRun kFieldOrder[] = {
    {Field::Signed, 28, 37},
    {Field::Signed, 64, 65},
    {Field::Signed, 85, 85},
    {Field::Signed, 25, 25},
    {Field::Unsigned, 3, 3},
    {Field::Unsigned, 13, 13},
    {Field::Unsigned, 23, 23},
    {Field::Flag, 7, 8},
    {Field::Drawbars, 72, 80, true},
    {Field::Signed, 14, 22},
    {Field::PreAmp, 5, 5},
    {Field::Unsigned, 12, 12, true},
    {Field::Unsigned, 67, 67},
    {Field::Unsigned, 68, 70, true},
    {Field::Signed, 24, 24},
    {Field::Signed, 87, 87},
    {Field::Unsigned, 40, 42},
    {Field::Unsigned, 43, 46, true},
    {Field::Unsigned, 47, 59},
    {Field::Signed, 60, 63},
    {Field::KeyClick, 9, 9, true},
    {Field::Unsigned, 66, 66},
    {Field::Unsigned, 81, 83},
};
// clang-format on

// The page value a mirrored parameter takes from its table value.
qint64 fromTable(qint64 channel, int parameter, qint64 v)
{
    // Reverses the conversion made in QrnL_ValueChanged_VPT. Parameters without a branch of their
    // own are switches split at 64: 63 gives 0 and 64 gives 1.
    switch (parameter) {
    case 12:
        return v;
    case 70:
        return Qrn_Module::VibChorSelect_get(v);
    default:
        break;
    }
    // Element 8 must already hold the current setting: a table value of 92 gives 6 when it is 1
    // and stays 92 otherwise.
    if (isDrawbar(parameter))
        return PRG_Qrn[size_t(channel)][8] == 1 ? Drawbar_8_Value_Get(v) : v;
    return v < 64 ? 0 : 1;
}

void unpack(qint64 channel, const QByteArray &block, bool withTable)
{
    if (channel < 0 || channel > 15) {
        Diagnostics::log(QStringLiteral("organ block for channel %1: no such channel").arg(channel));
        return;
    }
    // Makes each byte(o) below a valid read, since the highest offset in kFieldOrder is 87. A run
    // that reaches further needs kOrganBlockNeeded raised with it.
    if (block.size() < kOrganBlockNeeded) {
        Diagnostics::log(QStringLiteral("organ block of channel %1 has %2 bytes, %3 needed: not applied")
                             .arg(channel + 1)
                             .arg(block.size())
                             .arg(kOrganBlockNeeded));
        return;
    }
    const auto ch = size_t(channel);
    const VPTClass &table = VP_Module::INFOVP[ch];
    // The cast through uchar gives 0 to 255 even where char is signed. Without it 255 could arrive
    // as -1 and the comparisons below would miss it.
    const auto byte = [&block](int o) { return qint64(uchar(block[o])); };
    for (const FieldRun &run : kFieldOrder) {
        // The Flag run before this one has stored element 8 from the same block, with or without
        // the table, so the range and the conversions follow the new setting and not the previous
        // one.
        if (run.field == Field::Drawbars)
            PRG_Qrn_MAX_8[ch] = PRG_Qrn[ch][8] == 1 ? 8 : 127;
        for (int o = run.first; o <= run.last; ++o) {
            if (withTable && run.mirrored) {
                // Stores without PRG_Qrn_SET, whose extra work is the bounds check and the maximum
                // tied to element 8. No mirrored run contains 8, so the maximum cannot fall behind
                // here.
                PRG_Qrn[ch][size_t(o)] = fromTable(channel, o, table.Value(Qrn_Module::VP_Qrn_Map(o)));
                continue;
            }
            const qint64 b = byte(o);
            switch (run.field) {
            case Field::Signed:
                // Two's complement by hand: 200 becomes -56, while 127 stays 127.
                PRG_Qrn_SET(channel, o, b > 127 ? b - 256 : b);
                break;
            case Field::Unsigned:
                PRG_Qrn_SET(channel, o, b);
                break;
            case Field::Flag:
                PRG_Qrn_SET(channel, o, b == 255 ? 1 : 0);
                break;
            case Field::PreAmp:
                PRG_Qrn[ch][size_t(o)] = b == 255 ? 0 : 1;
                break;
            case Field::KeyClick:
                if (b == 255 || b == 0)
                    PRG_Qrn_SET(channel, o, b == 255 ? 1 : 0);
                break;
            case Field::Drawbars:
                // Byte 92 reads as step 6 and is stored as 2, or as 127 - 92 = 35 in full range.
                // Byte 0 gives the maximum, 8 or 127.
                PRG_Qrn[ch][size_t(o)] = PRG_Qrn[ch][8] == 1 ? 8 - Drawbar_8_Value_Get(b) : 127 - b;
                break;
            }
        }
    }
}

}  // namespace

void ResetOrganValues()
{
    PRG_Qrn = {};
    PRG_Qrn_MAX_8.fill(8);
}

qint64 Drawbar_8_Value_Set(qint64 step)
{
    // Each entry lies inside the band that Drawbar_8_Value_Get assigns to the same step, so a step
    // survives the round trip: 6 gives 92, and 84 to 99 reads as 6. Change both tables together.
    constexpr qint64 kValue[] = { 0, 21, 35, 49, 63, 77, 92, 107 };
    return step >= 0 && step < 8 ? kValue[step] : 127;
}

qint64 Drawbar_8_Value_Get(qint64 value)
{
    // Each entry is the lowest value of the next step: 13 is still step 0, 14 is step 1. Testing
    // step < 8 first keeps the index inside the array, so 114 and above end at 8.
    constexpr qint64 kUpper[] = { 14, 28, 42, 56, 70, 84, 100, 114 };
    qint64 step = 0;
    while (step < 8 && value >= kUpper[step])
        ++step;
    return step;
}

qint64 OrganMaximum(qint64 channel, int parameter, qint64 max)
{
    return isDrawbar(parameter) && channel >= 0 && channel < 16 ? PRG_Qrn_MAX_8[size_t(channel)] : max;
}

void PRG_Qrn_SET(qint64 channel, qint64 parameter, qint64 value)
{
    if (!validPlace(channel, parameter)) {
        Diagnostics::log(QStringLiteral("organ value %1 of channel %2 has no place: not stored")
                             .arg(parameter)
                             .arg(channel));
        return;
    }
    PRG_Qrn[size_t(channel)][size_t(parameter)] = value;
    // Only the range changes here; drawbar values already stored are not converted to it.
    if (parameter == 8)
        PRG_Qrn_MAX_8[size_t(channel)] = value != 0 ? 8 : 127;
}

bool QrnL_ValueChanged(qint64 channel, qint64 parameter, qint64 value)
{
    // The place is tested first so that VyxEDIT is not indexed with a bad channel. A bad place and
    // a missing buffer both end as nullptr and share one exit.
    VyxProgClass *b
        = validPlace(channel, parameter) ? Program_Banks_Module::VyxEDIT[size_t(channel)].get() : nullptr;
    if (!b) {
        Diagnostics::log(
            QStringLiteral("organ parameter %1: channel %2 has no edit buffer").arg(parameter).arg(channel));
        return false;
    }
    // True means the table path has already stored and announced the change, so going on would
    // announce it twice.
    if (QrnL_ValueChanged_VPT(channel, parameter, value))
        return true;
    PRG_Qrn[size_t(channel)][size_t(parameter)] = value;
    // Written before QrnL_Update, so the buffer has been given the value by the time the change is
    // announced.
    b->UpDateQrn(int(parameter), value, true);
    QrnL_Update(channel, parameter);
    return true;
}

bool QrnL_ValueChanged_VPT(qint64 channel, qint64 parameter, qint64 value)
{
    VyxProgClass *b
        = validPlace(channel, parameter) ? Program_Banks_Module::VyxEDIT[size_t(channel)].get() : nullptr;
    if (!b)
        return false;
    PRG_Qrn[size_t(channel)][size_t(parameter)] = value;
    // An organ program keeps each mirrored parameter in a fixed entry of its table, whatever
    // controls the table's rows name.
    VPTClass &table = VP_Module::INFOVP[size_t(channel)];
    const int entry = Qrn_Module::VP_Qrn_Map(parameter);
    // A negative entry means the table does not mirror this parameter. The caller then finishes
    // the edit.
    if (entry < 0)
        return false;
    // Stays empty for a drawbar while element 8 is neither 0 nor 1. The table is then left alone,
    // but the change is still announced and counts as handled.
    std::optional<qint64> mirrored;
    if (isDrawbar(parameter)) {
        const qint64 steps = PRG_Qrn[size_t(channel)][8];
        if (steps == 1)
            mirrored = Drawbar_8_Value_Set(value);
        else if (steps == 0)
            mirrored = value;
    } else if (parameter == 12) {
        mirrored = value;
    } else if (parameter == 70) {
        mirrored = Qrn_Module::VibChorSelect_set(value);
    } else {
        // Uses the two ends of the range, which the split at 64 in fromTable reads back as 1 and
        // 0.
        mirrored = value != 0 ? 127 : 0;
    }
    // Announced only if PutValue returns true. Entry 5, for example, is reported as 205.
    if (mirrored && table.PutValue(channel, entry, *mirrored))
        emit NOTIFY().parameterChanged(799, int(channel), 0, 200 + entry);
    // The table holds the drawbars: they send no organ message and leave the block alone. The
    // other mirrored parameters go on to the block's own edit.
    if (!isDrawbar(parameter))
        b->UpDateQrn(int(parameter), value, true);
    QrnL_Update(channel, parameter);
    return true;
}

void QrnL_Update(qint64 channel, qint64 parameter)
{
    emit NOTIFY().parameterChanged(707, int(channel), 0, int(parameter));
    // A new mode or step mode changes how the instrument reports the whole block.
    if (parameter == 7 || parameter == 8)
        DumpReq_Module::ASK_PROGRAM_Qrn(0, channel);
}

void APL_QrnLayer(qint64 channel, const QByteArray &block)
{
    unpack(channel, block, false);
}

void APL_QrnLayer_VP(qint64 channel, const QByteArray &block)
{
    unpack(channel, block, true);
}

void PRGGLB_SET_K()
{
    // Without the organ window there is nothing to switch.
    OrganWindowView *organWindow = ViewRegistry::Find<OrganWindowView>();
    if (!organWindow)
        return;
    const auto &buffer = Program_Banks_Module::VyxEDIT[size_t(Declaration_Module::CUR_CHANNEL)];
    // A channel without an edit buffer counts as not global and gets the layer's side.
    const bool global = buffer && buffer->GlobalsON;
    if (global) {
        organWindow->ShowProgramGlobals(
            true, QStringLiteral("GLB FUN 2"), QStringLiteral("GLB FUN 4"), 0x0DB7CA);
        // These numbers are refreshed through Par_SetValueC, the other branch's through
        // Par_SetValueL. 63 to 65 here and 93 to 95 there are the same three graph points in
        // GraphTarget of OrganWindowRules.cpp.
        for (int p : { 61, 62, 63, 64, 65, 67, 68, 69, 71, 72, 73, 74, 75, 77, 78, 79 })
            organWindow->Par_SetValueC(p);
    } else {
        organWindow->ShowProgramGlobals(
            false, QStringLiteral("FUNCTION 2"), QStringLiteral("FUNCTION 4"), 0xD4D4D4);
        for (int p : { 91, 92, 93, 94, 95, 101, 102, 103, 104, 105, 113, 117, 121, 115, 119, 123 })
            organWindow->Par_SetValueL(p);
    }
}

}  // namespace New_ProgramModule
