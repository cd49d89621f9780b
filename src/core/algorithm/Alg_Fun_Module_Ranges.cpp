// The ranges of the layer page's DSP controls and which of them a block's function uses, by the
// unit codes of the block's descriptor rows.
#include "Alg_Fun_Module.h"

#include "DspControlPage.h"
#include "app/ViewRegistry.h"
#include "model/ModToVP_module.h"

namespace Alg_Fun_Module {

namespace {

// One code's limits, handed to the page unchanged.
struct CodeRange
{
    const char *code;
    qint64 minimum;
    qint64 maximum;
};

// Limits of control 0. The whole code has to match, so "db" gives -122 to 48 while "dbd" gives -96
// to 18.
constexpr CodeRange kMainValue[] = {
    { "st", -120, 60 },
    { "k-f", -48, 79 },
    { "%q", 0, 100 },
    { "db", -122, 48 },
    { "dbg", -96, 48 },
    { "dbd", -96, 18 },
    { "frq", -48, 79 },
    { "sha", -128, 127 },
    { "num", -100, 100 },
    { "Pwmn", 1, 99 },
    { "ndb", -96, 24 },
    { "%x", 0, 100 },
    { "dbb", -96, 16 },
    { "db2", -24, 48 },
    { "dbsa", -24, 96 },
    { "nu", 0, 127 },
    { "nu2", 1, 99 },
    { "pan", -64, 64 },
    { "%b", 127, 127 },
    { "ctlpn", -127, 127 },
    { "boct", 0, 150 },
};
constexpr CodeRange kSecondValue[]
    = { { "Tune", -100, 100 }, { "Fine", -100, 100 }, { "KStart", -128, 127 } };
constexpr CodeRange kPad[] = { { "18", 0, 3 }, { "36", 0, 3 } };
constexpr CodeRange kTune[] = { { "Hz", -100, 100 } };

// Modulation codes: key tracking, velocity tracking (unused where the maximum is 0) and depths.
struct ModRange
{
    const char *code;
    qint64 key;
    qint64 velMin;
    qint64 velMax;
    qint64 depth;
};
// Example: under "ct" control 2 runs from -120 to 120 (key), control 3 from -123 to 123 (velMin,
// velMax), and controls 5, 7 and 8 from -123 to 123 (depth).
constexpr ModRange kModulation[] = {
    { "ct", 120, -123, 123, 123 },
    { "db", 100, 0, 0, 96 },
    { "dbd", 100, -96, 96, 96 },
    { "dbt", 100, -96, 96, 96 },
    { "num", 100, -100, 100, 100 },
    { "PwMNu", 100, -100, 100, 100 },
    { "ndb", 100, -60, 60, 96 },
    { "ctlpn", 125, -127, 127, 127 },
    { "dbg", 125, -127, 127, 127 },
    { "sh", 100, -125, 125, 125 },
    { "%x", 100, 0, 100, 100 },
    { "dbb", 100, -127, 127, 127 },
    { "db6", 100, -60, 60, 60 },
    { "db3", 100, -60, 60, 60 },
    { "db9", 100, -96, 96, 96 },
    { "pan", 125, -100, 100, 100 },
    { "%b", 100, -127, 127, 127 },
    { "boct", 100, -105, 105, 105 },
};

// Codes only some blocks know: the four-stage functions put them into their second ("ct50",
// "50co") and third and fourth ("Nss") blocks only.
struct BlockCode
{
    qint64 block;
    const char *main;
    qint64 mainMin, mainMax;
    const char *mod;
    qint64 modRange;
};
// Block 0 has no entry here, so its codes are looked up in the shared lists alone.
constexpr BlockCode kBlockCodes[] = {
    { 1, "ct50", 0, 50, "50co", 50 },
    { 2, "Nss", 1, 99, "Nss", 100 },
    { 3, "Nss", 1, 99, "Nss", 100 },
};

// Letter case is ignored, so two codes in one list must differ in more than case: the lookups stop
// at the first match.
bool matches(const QString &code, const char *listed)
{
    return code.compare(QLatin1String(listed), Qt::CaseInsensitive) == 0;
}

DspRange ranged(qint64 minimum, qint64 maximum)
{
    return { true, true, minimum, maximum };
}

// A code that is not in the list gives the empty range, which marks the control as not used.
template <std::size_t N> DspRange fromList(const CodeRange (&list)[N], const QString &code)
{
    for (const CodeRange &r : list)
        if (matches(code, r.code))
            return ranged(r.minimum, r.maximum);
    return {};
}

// The result points into kBlockCodes and is null for a block without codes of its own, so it must
// be tested before use.
const BlockCode *blockCodes(qint64 b)
{
    for (const BlockCode &c : kBlockCodes)
        if (c.block == b)
            return &c;
    return nullptr;
}

bool isModulationControl(qint64 c)
{
    return c == 2 || c == 3 || c == 5 || c == 7 || c == 8;
}

}  // namespace

// The five modulation controls read the same cell, so one code decides the ranges of them all.
// Controls 4, 6 and 9 get an empty code, because ControlRange settles them before it looks at the
// code.
QString ControlCode(qint64 b, qint64 control)
{
    if (b < 0 || b > 3)
        return {};
    const auto row = size_t(b);
    switch (control) {
    case 0:
        return DSPType[row][1];
    case 1:
        return DSPCnt[row][0];
    case 2:
    case 3:
    case 5:
    case 7:
    case 8:
        return DSPMod[row][0];
    case 10:
        return DSPCnt[row][2];
    case 13:
        return DSPCnt[row][1];
    default:
        return {};
    }
}

DspRange ControlRange(qint64 b, qint64 control, const QString &code)
{
    // In use but without a range: Let_AlgModMinMax then sets the flag and leaves the page's limits
    // for the control alone.
    if (control == 4 || control == 6 || control == 9)
        return { true, false, 0, 0 };
    const BlockCode *own = blockCodes(b);
    if (control == 0) {
        // The block's own code is tried before the shared list; in block 1 "ct50" gives 0 to 50.
        if (own && matches(code, own->main))
            return ranged(own->mainMin, own->mainMax);
        return fromList(kMainValue, code);
    }
    if (control == 1)
        return fromList(kSecondValue, code);
    if (control == 10)
        return fromList(kPad, code);
    if (control == 13)
        return fromList(kTune, code);
    if (!isModulationControl(control))
        return {};
    // A block's own modulation code has no split into key, velocity and depth: "50co" in block 1
    // gives -50 to 50 for each of the five controls.
    if (own && matches(code, own->mod))
        return ranged(-own->modRange, own->modRange);
    for (const ModRange &r : kModulation) {
        if (!matches(code, r.code))
            continue;
        if (control == 2)
            return ranged(-r.key, r.key);
        // Velocity is the one range here that need not be symmetric: "%x" gives 0 to 100, while
        // "db" has a maximum of 0 and so gives no range.
        if (control == 3)
            return r.velMax == 0 ? DspRange {} : ranged(r.velMin, r.velMax);
        return ranged(-r.depth, r.depth);
    }
    return {};
}

void Let_AlgModMinMax(qint64 b, qint64 control)
{
    if (b < 0 || b > 3 || control < 0 || control > 15)
        return;
    const DspRange r = ControlRange(b, control, ControlCode(b, control));
    // The flag is stored even when no page is registered, since ShowBlockValues and the function
    // display read it later.
    DSPCntOn[size_t(b)][size_t(control)] = r.inUse;
    DspControlPage *page = ViewRegistry::Find<DspControlPage>();
    if (r.ranged && page)
        page->SetMinMax(400 + 100 * b + control, r.minimum, r.maximum);
}

// Flags and limits are derived from the descriptor rows and do not follow them by themselves, so
// this has to run again after a block's function changes.
void SetControlRanges()
{
    for (qint64 b = 0; b < 4; ++b) {
        for (qint64 c = 0; c <= 10; ++c)
            Let_AlgModMinMax(b, c);
        Let_AlgModMinMax(b, 13);
    }
}

// Relies on the DSPCntOn flags, so SetControlRanges must have run for the current functions;
// otherwise values go to the wrong set of controls. The channel is passed on unchecked.
void ShowBlockValues(qint64 channel, qint64 layer)
{
    DspControlPage *page = ViewRegistry::Find<DspControlPage>();
    if (!page || layer < 0 || layer >= ModToVP_module::kLayers)
        return;
    for (int b = 0; b < 4; ++b)
        for (int c = 0; c <= 13; ++c)
            if (c != 11 && c != 12 && DSPCntOn[size_t(b)][size_t(c)])
                page->SetValue(
                    channel, layer, 400 + 100 * b + c, ModToVP_module::BlockBox(b)[size_t(layer)][size_t(c)]);
}

}  // namespace Alg_Fun_Module
