/*
 * Looks up each dialog code in one of two constant tables and turns typed text into a range of
 * IDs. Receive and Transmit hand out the proposed values, FieldValue reads a field, and the two
 * Check functions compare the typed range with those proposals before they adjust or refuse it.
 * Nothing is kept between calls, so the caller has to pass the same defaults back to the check
 * that it showed. Receiving and transmitting have separate tables, and a code may be in just one
 * of them: kFXPresets can be received but has no transmit row.
 */
#include "RangeDialog.h"

#include <algorithm>
#include <cmath>

#include "model/Loader_declar.h"
#include "model/Program_Banks_Module.h"

namespace RangeDialog {

namespace {

// The General MIDI bank: the only programs above 4095.
constexpr qint64 kGeneralMidiFirst = 4096;
constexpr qint64 kGeneralMidiLast = 4223;
constexpr qint64 kAllFirst = 1;
constexpr qint64 kAllLast = 2560;

struct ReceiveRow
{
    qint64 code;
    const char *caption;
    qint64 kind;
    qint64 length;
    int saveKind;  // data file rewritten after the receive, 0 none
};

// clang-format off
constexpr ReceiveRow kReceiveRows[] = {
    {kProgramBank,      "Programs:",          138, 0,  0},
    {kPrograms,         "Programs:",          138, 0,  0},
    {kSetups,           "Setups:",            155, 0,  0},
    {kFXChains,         "FX Chains:",         156, 0,  0},
    {kAlgorithms,       "Algs:",              149, 0,  0},
    {kFXPresetBoxes,    "FX Preset Boxes:",   151, 0,  0},
    {kSongs,            "Songs:",             112, 20, 112},
    {kShiftPatterns,    "Shift Patterns:",    163, 20, 163},
    {kVelocityPatterns, "Velocity Patterns:", 164, 20, 164},
    {kIntonationTables, "Intonation Table:",  103, 20, 103},
    {kKeyMaps,          "Keymaps:",           133, 20, 133},
    {kSamples,          "Samples:",           158, 20, 158},
    {kFXPresets,        "FX Presets:",        151, 0,  151},
};

struct TransmitRow
{
    qint64 code;
    const char *caption;
    qint64 first;
    qint64 last;
    // CheckTransmit cuts a changed To at this ID. It is kept apart from last because a proposed
    // range may end elsewhere than the highest ID.
    qint64 upper;
};

constexpr TransmitRow kTransmitRows[] = {
    {kProgramBank,      "USER Programs:",         Loader_declar::Bank_USER_Prg_start(), Loader_declar::Bank_USER_Prg_end(), Loader_declar::OBJrange_Prg},
    {kPrograms,         "Programs:",              Loader_declar::Bank_USER_Prg_start(), Loader_declar::Bank_USER_Prg_end(), Loader_declar::OBJrange_Prg},
    {kSetups,           "Multi",                  Loader_declar::Bank_USER_Mlt_start(), Loader_declar::Bank_USER_Mlt_end(), Loader_declar::OBJrange_Stp},
    {kFXChains,         "FX Chains:",             1, Loader_declar::OBJrange_Fxc,      Loader_declar::OBJrange_Fxc},
    {kAlgorithms,       "Algs:",                  1, Loader_declar::OBJrange_alg,      Loader_declar::OBJrange_alg},
    {kSongs,            "Songs:",                 1, Loader_declar::OBJrange_Song,     Loader_declar::OBJrange_Song},
    {kShiftPatterns,    "Shift Pattern Data:",    1, Loader_declar::OBJrange_PatShift, Loader_declar::OBJrange_PatShift},
    {kVelocityPatterns, "Velocity Pattern Data:", 1, Loader_declar::OBJrange_PatVel,   Loader_declar::OBJrange_PatVel},
    {kIntonationTables, "Intonation Table Data:", 1, Loader_declar::OBJrange_PatInt,   Loader_declar::OBJrange_PatInt},
    {kKeyMaps,          "Keymap Data:",           1, Loader_declar::OBJrange_KeyM,     Loader_declar::OBJrange_KeyM},
    {kSamples,          "Sample Setting Data:",   1, Loader_declar::OBJrange_Sample,   Loader_declar::OBJrange_Sample},
};
// clang-format on

const ReceiveRow *receiveRow(qint64 code)
{
    for (const ReceiveRow &row : kReceiveRows)
        if (row.code == code)
            return &row;
    return nullptr;
}

}  // namespace

std::optional<ReceiveDefaults> Receive(qint64 code, qint64 bank)
{
    const ReceiveRow *row = receiveRow(code);
    if (!row)
        return std::nullopt;
    ReceiveDefaults d { QString::fromLatin1(row->caption), row->kind, kAllFirst, kAllLast, row->length };
    // The other codes keep the common range 1 to 2560; for this one the bank decides both ends.
    if (code == kProgramBank) {
        const Program_Banks_Module::IdRange ids = Program_Banks_Module::FileBank(bank);
        d.first = ids.first;
        d.last = ids.last;
    }
    return d;
}

int ReceiveSaveKind(qint64 code)
{
    const ReceiveRow *row = receiveRow(code);
    // An unknown code gives 0, the same answer as a known kind with no file to rewrite.
    return row ? row->saveKind : 0;
}

std::optional<TransmitDefaults> Transmit(qint64 code)
{
    for (const TransmitRow &row : kTransmitRows)
        if (row.code == code)
            return TransmitDefaults { QString::fromLatin1(row.caption), row.first, row.last, row.upper };
    return std::nullopt;
}

qint64 FieldValue(const QString &text)
{
    const QString t = text.trimmed();
    qsizetype end = 0;
    if (end < t.size() && (t[end] == u'-' || t[end] == u'+'))
        ++end;
    // Marks where the digits start, after an optional sign, so that a lone "-" or plain words are
    // told from a number and read as 0. "12.7" stops at the point and reads as 12.
    const qsizetype digits = end;
    while (end < t.size() && t[end].isDigit())
        ++end;
    if (end == digits)
        return 0;
    bool ok = false;
    // Long runs of digits read as the largest ID any kind has, never overflow.
    const qint64 v = t.left(end).toLongLong(&ok);
    // The conversion fails beyond 64 bits. A negative run becomes -1, so it still counts as below
    // 1 in GuardField and the checks.
    if (!ok)
        return t.startsWith(u'-') ? -1 : 99999;
    return v;
}

QString GuardField(const QString &text)
{
    // Empty text is let through so that the field can be cleared before a new number is typed.
    // "0", "-" and "abc" all become "1", while "12x" stays because it reads as 12.
    if (text.isEmpty() || FieldValue(text) >= 1)
        return text;
    return QStringLiteral("1");
}

Checked CheckReceive(qint64 from, qint64 to, qint64 defaultFrom, qint64 defaultTo)
{
    const bool changed = from != defaultFrom || to != defaultTo;
    if (changed && to < from)
        return {};
    // Only From decides this: 5000 to 5000 becomes 4096 to 4223, but 4000 to 5000 stays as typed.
    // The order check for a changed range comes first, so 5000 to 4500 is refused and not
    // replaced.
    if (from >= kGeneralMidiFirst) {
        from = kGeneralMidiFirst;
        to = kGeneralMidiLast;
    }
    from = std::max<qint64>(from, 1);
    // Checked again because raising From can overtake To: 0 to 0 passes the first check, becomes 1
    // to 0 and is refused here.
    if (to < from)
        return {};
    return { true, from, to };
}

Checked CheckTransmit(qint64 from, qint64 to, const TransmitDefaults &defaults)
{
    // An untouched proposal skips both the order check and the cut. For a changed one the order is
    // checked on the typed numbers, before the cut: with an upper limit of 100, 150 to 200 is
    // accepted and becomes 150 to 100.
    if (from != defaults.first || to != defaults.last) {
        if (to < from)
            return {};
        to = std::min(to, defaults.upper);
    }
    // A To lowered below From leaves a range without IDs: the sender queues nothing, and nothing
    // is said. No ID 0 is ever sent.
    from = std::max<qint64>(from, 1);
    return { true, from, to };
}

}  // namespace RangeDialog
