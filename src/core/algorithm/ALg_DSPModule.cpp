/*
 * Turns an algorithm parameter's raw value into the text shown for it. The control number picks a
 * rule table, the unit code picks a rule in that table, and the rule's function formats the value.
 * Modulation source controls skip the tables and are named from the value alone, and one control
 * takes its caption from the block and value. An empty string means that there is no text for the
 * combination.
 */
#include "ALg_DSPModule.h"

#include "Alg_Fun_Module.h"
#include "params/ValueTextFormat.h"
#include "params/Vyx_Labels_Module.h"

using ValueTextFormat::whole;

namespace ALg_DSPModule {

namespace {

using Format = QString (*)(qint64);

// One text rule: the unit codes it serves (separated by blanks) and the text it gives.
struct Rule
{
    const char *codes;
    // A plain function pointer, so a lambda used in a rule cannot capture anything.
    Format format;
};

// v x 0.5 or v x 0.1 written with its decimals only where it has them: -3 halves "-1.5", 96 "48".
QString tenths(qint64 t)
{
    // The value arrives in tenths and the sign is put back at the end: -15 gives "-1.5", while 480
    // divides evenly and gives "48".
    const quint64 m = ValueTextFormat::magnitude(t);
    const QString digits = m % 10 == 0 ? QString::number(m / 10) : ValueTextFormat::fixed(m, 1);
    return t < 0 ? QLatin1Char('-') + digits : digits;
}

QString hundredthsPerKey(qint64 v, quint64 step, const char *unit)
{
    // The step is the size of one unit in hundredths: v = -3 with step 5 makes 15, shown as
    // "-0.15" before the unit.
    const QString digits = ValueTextFormat::fixed(ValueTextFormat::magnitude(v) * step, 2);
    return (v < 0 ? QLatin1Char('-') + digits : digits) + QLatin1String(unit);
}

QString number(qint64 v)
{
    return whole(v);
}
QString cents(qint64 v)
{
    return whole(v) + QStringLiteral(" ct");
}
QString decibels(qint64 v)
{
    return whole(v) + QStringLiteral(" dB");
}
QString percent(qint64 v)
{
    return whole(v) + QStringLiteral(" %");
}

// Rules for control 0. A code may have different rules in different tables, so a change here
// leaves the other controls as they are. For "dbsa" one unit is half a decibel: 3 becomes 15
// tenths, "1.5 dB".
constexpr Rule kMainValue[] = {
    { "ct50", cents },
    { "st", [](qint64 v) { return whole(v) + QStringLiteral(" ST"); } },
    { "k-f frq", Fun_BP_Frq },
    { "%q %x", percent },
    { "db", Fun_Wrap_DB },
    { "ndb dbg dbd dbb db2", decibels },
    { "sha", Fun_ShapAmt },
    { "Pwmn Nss nu nu2 pan num", number },
    { "dbsa", [](qint64 v) { return tenths(v * 5) + QStringLiteral(" dB"); } },
    { "ctlpn", Fun_LPN_VtCt },
    { "boct", Fun_BPW },
};

constexpr Rule kSecondValue[] = {
    { "Tune Fine", cents },
    { "KStart", Fun_KStart },
};

constexpr Rule kKeyTracking[] = {
    { "50co", [](qint64 v) { return whole(v) + QStringLiteral(" c/Oct"); } },
    { "ct", Vyx_Labels_Module::PEP1KeyTrk },
    { "db dbd dbt ndb dbg", Fun_DBKey },
    { "PwMNu num pan Nss", number },
    { "ctlpn", Fun_LPN_KtCt },
    { "sh", Fun_ShapKt },
    { "%x %b", [](qint64 v) { return hundredthsPerKey(v, 5, " %/key"); } },
    { "dbb db6 db3 db9", [](qint64 v) { return hundredthsPerKey(v, 2, " dB/key"); } },
    { "boct", Fun_BP_OctK },
};

// "db" has no velocity-tracking text: the one function with that code does not use the control.
constexpr Rule kVelocityTracking[] = {
    { "50co", cents },
    { "ct", Vyx_Labels_Module::PEP1VelTrk },
    { "ndb dbg dbd dbt dbb db6 db9", decibels },
    { "PwMNu num pan Nss", number },
    { "ctlpn", Fun_LPN_VtCt },
    { "sh", Fun_ShapV },
    { "%x %b", percent },
    { "db3", [](qint64 v) { return tenths(v * 5) + QStringLiteral("dB"); } },
    { "boct", Fun_BP_OctV },
};

// Shared by controls 5, 7 and 8. Unlike velocity tracking, it has a rule for "db", and "db3"
// counts whole decibels instead of halves.
constexpr Rule kDepth[] = {
    { "50co", cents },
    { "ct", Vyx_Labels_Module::PEP1VelTrk },
    { "db ndb dbg dbd dbt dbb db6 db3 db9", decibels },
    { "num Nss PwMNu pan", number },
    { "ctlpn", Fun_LPN_VtCt },
    { "sh", Fun_ShapV },
    { "%x %b", percent },
    { "boct", Fun_BP_OctV },
};

// The code sets the size of a step: a value of 3 reads 18 dB under "18" and 36 dB under "36".
constexpr Rule kPad[] = {
    { "18", [](qint64 v) { return whole(v * 6) + QStringLiteral(" dB"); } },
    { "36", [](qint64 v) { return whole(v * 12) + QStringLiteral(" dB"); } },
};

// The value counts tenths of a hertz: 5 reads "0.5 Hz" and 10 reads "1 Hz".
constexpr Rule kTune[] = {
    { "Hz", [](qint64 v) { return tenths(v) + QStringLiteral(" Hz"); } },
};

template <std::size_t N> QString byCode(const Rule (&rules)[N], const QString &code, qint64 v)
{
    if (code.isEmpty())
        return {};
    // Codes are compared whole and without regard to case, so "DB" finds "db" but "db" does not
    // find "dbb". The first match in table order wins.
    for (const Rule &r : rules)
        for (const QString &listed : QString::fromLatin1(r.codes).split(QLatin1Char(' ')))
            if (code.compare(listed, Qt::CaseInsensitive) == 0)
                return r.format(v);
    // A code the table does not list gives an empty text, not a bare number.
    return {};
}

}  // namespace

QString DspText(qint64 control, const QString &code, qint64 value)
{
    switch (control) {
    case 0:
        return byCode(kMainValue, code, value);
    case 1:
        return byCode(kSecondValue, code, value);
    case 2:
        return byCode(kKeyTracking, code, value);
    case 3:
        return byCode(kVelocityTracking, code, value);
    // The value is a source number here, so the unit code is ignored.
    case 4:
    case 6:
    case 9:
        return PEDModControl(value);
    case 5:
    case 7:
    case 8:
        return byCode(kDepth, code, value);
    case 10:
        return byCode(kPad, code, value);
    case 13:
        return byCode(kTune, code, value);
    default:
        return {};
    }
}

QString Let_AlgMod_Label(qint64 block, qint64 control, qint64 value)
{
    // The source controls name their source whatever the block; every other control reads the
    // block's rows, which only blocks 0-3 have.
    if (control == 4 || control == 6 || control == 9)
        return PEDModControl(value);
    // Keeps the caption and code lookups below to blocks 0 to 3.
    if (block < 0 || block > 3)
        return {};
    // Handled before the unit code is fetched, because this caption depends on the block and value
    // only.
    if (control == 14)
        return Alg_Fun_Module::ALGTSETCAPTION(block, value);
    return DspText(control, Alg_Fun_Module::ControlCode(block, control), value);
}

QString PEDModControl(qint64 source)
{
    return PEDModControl_norm(source);
}

QString PEDModControl_norm(qint64 source)
{
    // Layer bytes keep sources above 127 as signed bytes; the named ones read as themselves.
    if ((source >= -128 && source <= -124) || (source >= -4 && source <= -1))
        source += 256;
    return Vyx_Labels_Module::PEPModControl(source);
}

}  // namespace ALg_DSPModule
