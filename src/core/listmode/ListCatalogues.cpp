/*
 * Turns the texts of the spoken list into parameter numbers and supplies the rows that offer those
 * texts. A group row leads to a title and a set of names, and a chosen name then goes back through
 * a lookup that yields its number. Most groups are fixed tables, while the effect routing rows are
 * put together from a prefix, a stem and a channel number and are matched by building the same
 * texts again. All lookups compare through SameText, and one that fails gives nullopt or null.
 */
#include "ListCatalogues.h"

#include <array>

namespace ListCatalogues {

namespace {

constexpr Name kMasterTable[] = {
    {"Tune", 4},
    {"Transpose", 6},
    {"Buttons Mode", 34},
    {"Drum Remap", 20},
    {"Tempo", 21},
    {"Clock Source", 24},
    {"Output Clock", 26},
    {"Digital Output", 16},
    {"Digital Output Volume", 33},
    {"AUX Out Pair Mode", 40},
    {"FX Mode", 70},
    {"Default Sequence", 32},
    {"Demo Button", 30},
    {"Velocity Map", 8},
    {"Pressure Map", 10},
    {"Intonation", 12},
    {"Intonation Key", 14},
    {"Numeric Entry", 2},
    {"Master Table Lock", 29},
};

// Some names recur in other tables with other numbers: "Velocity Map" is 55 here, 8 in the master
// table and 45 under transmit. A lookup therefore has to search the table its row came from.
constexpr Name kMidiReceive[] = {
    {"MIDI Mode", 51},    {"All Notes Off", 52}, {"Program Change Mode", 53}, {"Velocity Map", 55},
    {"Pressure Map", 57}, {"Sysex ID", 58},      {"Back Select", 59},         {"Local Keyboard", 60},
};

constexpr Name kMidiTransmit[] = {
    {"Control Setup", 42}, {"Destination", 43},   {"Prog Change", 48},   {"Transpose", 62},
    {"Velocity Map", 45},  {"Pressure Map", 47},  {"Change Setups", 49}, {"Receive/Transmit Channel", 50},
};

constexpr Name kEQOutput[] = {{"In / Out", 189}, {"Out Gain", 191}};
// Rows follow list order, not number order: the bass gain (195) comes before the bass frequency
// (193). Sorting by number would change what the list shows.
constexpr Name kEQBass[] = {{"Bass Out Gain", 195}, {"Bass Frequency", 193}};
constexpr Name kEQTreble[] = {{"Treble Out Gain", 199}, {"Treble Frequency", 197}};
constexpr Name kEQMid1[] = {{"Mid 1 Out Gain", 201}, {"Mid 1 Frequency", 203}, {"Mid 1 Width", 205}};
constexpr Name kEQMid2[] = {{"Mid 2 Out Gain", 207}, {"Mid 2 Frequency", 209}, {"Mid 2 Width", 211}};
constexpr Name kEQMid3[] = {{"Mid 3 Out Gain", 213}, {"Mid 3 Frequency", 215}, {"Mid 3 Width", 217}};

const Group kMasterEQ[] = {
    {"Master EQ Output", "Master EQ Output Parameter\r", kEQOutput},
    {"Master EQ Bass", "Master EQ Bass Parameter\r", kEQBass},
    {"Master EQ Treble", "Master EQ Treble Parameter", kEQTreble},
    {"Master EQ Mid 1", "Master EQ Mid 1 Parameter\r", kEQMid1},
    {"Master EQ Mid 2", "Master EQ Mid 2 Parameter\r", kEQMid2},
    {"Master EQ Mid 3", "Master EQ Mid 3 Parameter\r", kEQMid3},
};
// Views the same name arrays as the master groups, so only rows and titles differ. That is why
// EQNumber can serve a setup too: "In / Out" gives 189, and with kSetupOffset added it becomes
// 2189.
const Group kSetupEQ[] = {
    {"Setup EQ Output", "Setup EQ Output Parameter\r", kEQOutput},
    {"Setup EQ Bass", "Setup EQ Bass Parameter\r", kEQBass},
    {"Setup EQ Treble", "Setup EQ Treble Parameter", kEQTreble},
    {"Setup EQ Mid 1", "Setup EQ Mid 1 Parameter\r", kEQMid1},
    {"Setup EQ Mid 2", "Setup EQ Mid 2 Parameter\r", kEQMid2},
    {"Setup EQ Mid 3", "Setup EQ Mid 3 Parameter\r", kEQMid3},
};

// "In  / Out" has two blanks before the slash, the EQ name only one. As blanks count, the
// one-blank text finds nothing among the compressor names.
constexpr Name kCompOutput[] = {
    {"In  / Out", 231}, {"SC Input", 233},    {"Feedback Comp Prs", 235}, {"Out Gain", 237},
    {"Comp Prs Char", 239}, {"Crossover 1", 241}, {"Crossover 2", 243},
};
// The band word at the start of each name keeps the names distinct when CompressorNumber searches
// all groups in turn: "Low Attack" is 245, "Mid Attack" 257.
constexpr Name kCompLow[] = {{"Low Attack", 245}, {"Low Release", 247},   {"Low Smooth", 249},
                             {"Low Ratio", 251},  {"Low Threshold", 253}, {"Low Make Up", 255}};
constexpr Name kCompMid[] = {{"Mid Attack", 257}, {"Mid Release", 259},   {"Mid Smooth", 261},
                             {"Mid Ratio", 263},  {"Mid Threshold", 265}, {"Mid Make Up", 267}};
constexpr Name kCompHigh[] = {{"High Attack", 269}, {"High Release", 271},   {"High Smooth", 273},
                              {"High Ratio", 275},  {"High Threshold", 277}, {"High Make Up", 279}};

const Group kMasterCompressor[] = {
    {"Master Compressor Output", "Master Compressor Output parameter", kCompOutput},
    {"Master Low Band", "Master Low Band parameter", kCompLow},
    {"Master Mid Band", "Master Mid Band parameter", kCompMid},
    {"Master High Band", "Master High Band parameter", kCompHigh},
};
const Group kSetupCompressor[] = {
    {"Setup Compressor Output", "Setup Compressor Output parameter", kCompOutput},
    {"Setup Low Band", "Setup Low Band parameter", kCompLow},
    {"Setup Mid Band", "Setup Mid Band parameter", kCompMid},
    {"Setup High Band", "Setup High Band parameter", kCompHigh},
};

// The effect groups: the row after the prefix, its title after the prefix, and either the stem
// of its 16 channel rows with the first number, or the override names (after the prefix).
struct EffectGroupDef
{
    const char *row;
    const char *title;
    const char *stem;  // null for an override group
    qint64 base;       // number of channel 1
    // Stays 0 for channel groups. EffectGroup puts it into "AUX %1" to pick the override names, so
    // those names must begin with exactly that text.
    int aux;           // override groups: 1 or 2
};
// Each base starts a run of 16 numbers, such as 3100 to 3115. The override numbers, 3162 to 3175,
// lie between that run and the next one at 3200, so no two rows share a number.
constexpr EffectGroupDef kEffectGroups[] = {
    {"Allocate FX Per Channel", "Allocate FX Per Channel Parameter", "Allocate FX Per Channel ", 3000, 0},
    {"AUX 1 Override", "AUX 1 Override Parameter", nullptr, 0, 1},
    {"AUX 1 Send Levels", "AUX 1 Send Level Parameter", "Aux 1 Send Level ", 3300, 0},
    {"AUX 1 Send Outputs", "AUX 1 Send Output Parameter", "Aux 1 Send Output ", 3100, 0},
    {"AUX 2 Override", "AUX 2 Override Parameter", nullptr, 0, 2},
    {"AUX 2 Send Levels", "AUX 2 Send Level Parameter", "Aux 2 Send Level ", 3400, 0},
    {"AUX 2 Send Outputs", "AUX 2 Send Output Parameter", "Aux 2 Send Output ", 3200, 0},
};
// The override names of AUX 1 and AUX 2: switch (the chain text with a closing blank), chain,
// chain output and modulation.
constexpr Name kOverrides[] = {
    {"AUX 1 Override Chain ", 3167},  {"AUX 1 Override Chain", 3162}, {"AUX 1 Override Chain Output", 3171},
    {"AUX 1 Override Modulation", 3174}, {"AUX 2 Override Chain ", 3169}, {"AUX 2 Override Chain", 3164},
    {"AUX 2 Override Chain Output", 3173}, {"AUX 2 Override Modulation", 3175},
};
// Bounds both the building of rows and the search for their numbers, so each channel row that is
// listed can also be resolved.
constexpr int kChannels = 16;

}  // namespace

// The header's extern declarations give these const objects external linkage; without them they
// would be local to this source file. The arrays behind them stay private.
const std::span<const Name> MasterTable = kMasterTable;
const std::span<const Name> MidiReceive = kMidiReceive;
const std::span<const Name> MidiTransmit = kMidiTransmit;

bool SameText(const QString &a, const QString &b)
{
    // Differing lengths settle it at once and keep the index valid for both texts in the loop.
    // This is also what tells "AUX 1 Override Chain " from the same text without its closing
    // blank.
    if (a.size() != b.size())
        return false;
    for (qsizetype i = 0; i < a.size(); ++i) {
        QChar x = a[i], y = b[i];
        if (x == y)
            continue;
        // Folds only A to Z, by adding 32 ('A' 65 becomes 'a' 97). Accented letters must match
        // exactly, and the result does not depend on the locale.
        const auto lower = [](QChar c) { return c >= u'A' && c <= u'Z' ? QChar(c.unicode() + 32) : c; };
        if (lower(x) != lower(y))
            return false;
    }
    return true;
}

std::optional<qint64> Find(std::span<const Name> names, const QString &name)
{
    for (const Name &n : names)
        if (SameText(QLatin1String(n.text), name))
            return n.number;
    return std::nullopt;
}

QStringList Names(std::span<const Name> names)
{
    QStringList rows;
    for (const Name &n : names)
        rows.append(QLatin1String(n.text));
    return rows;
}

// The pointer leads into the caller's table, so it lasts only as long as that table does.
const Group *FindGroup(std::span<const Group> groups, const QString &row)
{
    for (const Group &g : groups)
        if (SameText(QLatin1String(g.row), row))
            return &g;
    return nullptr;
}

QStringList Rows(std::span<const Group> groups)
{
    QStringList rows;
    for (const Group &g : groups)
        rows.append(QLatin1String(g.row));
    return rows;
}

QStringList EffectGroupRows(const QString &prefix)
{
    QStringList rows;
    for (const EffectGroupDef &g : kEffectGroups)
        rows.append(prefix + QLatin1String(g.row));
    return rows;
}

std::optional<BuiltGroup> EffectGroup(const QString &prefix, const QString &row)
{
    for (const EffectGroupDef &g : kEffectGroups) {
        if (!SameText(prefix + QLatin1String(g.row), row))
            continue;
        BuiltGroup built{prefix + QLatin1String(g.title), {}};
        // A null stem marks an override group. Otherwise the rows are numbered from 1: "Master "
        // and "AUX 1 Send Levels" give "Master Aux 1 Send Level 1" up to 16.
        if (g.stem) {
            for (int n = 1; n <= kChannels; ++n)
                built.rows.append(prefix + QLatin1String(g.stem) + QString::number(n));
        } else {
            for (const Name &o : kOverrides)
                if (QLatin1String(o.text).startsWith(QStringLiteral("AUX %1").arg(g.aux)))
                    built.rows.append(prefix + QLatin1String(o.text));
        }
        return built;
    }
    return std::nullopt;
}

// The prefix takes part in the text match alone; the number is the same for any prefix. "Master
// Aux 1 Send Level 5" matches at n = 5 and gives 3300 + 5 - 1 = 3304. The prefix must bring its
// own closing blank.
std::optional<qint64> EffectNumber(const QString &prefix, const QString &name)
{
    for (const Name &o : kOverrides)
        if (SameText(prefix + QLatin1String(o.text), name))
            return o.number;
    for (const EffectGroupDef &g : kEffectGroups) {
        if (!g.stem)
            continue;
        for (int n = 1; n <= kChannels; ++n)
            if (SameText(prefix + QLatin1String(g.stem) + QString::number(n), name))
                return g.base + n - 1;
    }
    return std::nullopt;
}

std::span<const Group> EQBands(bool setup) { return setup ? std::span<const Group>(kSetupEQ) : kMasterEQ; }

std::span<const Group> CompressorGroups(bool setup)
{
    return setup ? std::span<const Group>(kSetupCompressor) : kMasterCompressor;
}

std::optional<qint64> EQNumber(const QString &name) { return FindInAny(kMasterEQ, name); }

std::optional<qint64> CompressorNumber(const QString &name) { return FindInAny(kMasterCompressor, name); }

std::optional<qint64> FindInAny(std::span<const Group> groups, const QString &name)
{
    // The first group holding the name wins. The test asks whether the optional has a value, so a
    // number of 0 would still count as found.
    for (const Group &g : groups)
        if (const auto n = Find(g.names, name))
            return n;
    return std::nullopt;
}

}  // namespace ListCatalogues
