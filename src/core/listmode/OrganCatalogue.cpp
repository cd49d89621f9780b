/*
 * Holds the parameter groups of an organ program and resolves a chosen name to its page and
 * number. A caller takes a group from OrganGroups, passes its names to Names for the rows and to
 * Find for the chosen text, and can turn the resulting page into its mode code with PageMode.
 * Names are unique only within their group, so the search must stay in the table of the opened
 * group. The tables are constants, and text comparison is left to SameText.
 */
#include "ListCatalogues.h"

// Tonewheel organ names. An organ program spreads its parameters over three page tables, so
// every entry carries its page with its number.
namespace ListCatalogues {

namespace {

// One group can draw on all three pages, so the page has to be taken from the entry found, not
// from the group. The 0 of "Upper Tonewheel Keymap" is a real number: success shows in the
// optional, not in a nonzero value.
constexpr PagedName kOrganToneWheel[] = {
    { "Globals", Page::Common, 100 },
    { "Upper Tonewheel Keymap", Page::Layer, 0 },
    { "Upper Volume", Page::Organ, 25 },
    { "Lower XPose", Page::Organ, 85 },
    { "Upper XPose", Page::Layer, 2 },
    { "Bend Range Up", Page::Common, 37 },
    { "Bend Range Down", Page::Common, 53 },
    { "Num of Tone Wheels", Page::Organ, 3 },
    { "Organ Map", Page::Organ, 13 },
    { "Wheel Volume Map", Page::Organ, 23 },
};
// A number means nothing without its page: 57 on the Common page is "OutPan Mode", while 57 on the
// Organ page is "Low + Slow Decay Time" of the percussion group.
constexpr PagedName kOrganOutput[] = {
    { "Out Gain", Page::Common, 55 },
    { "Out Pan", Page::Common, 58 },
    { "OutPan Mode", Page::Common, 57 },
};
// Several names begin with another name, such as "2" and "2 2/3". They stay apart because whole
// texts are compared; a match on the beginning alone would confuse 77 with 76.
constexpr PagedName kOrganDrawbars[] = {
    { "Drawbars Mode", Page::Organ, 7 },
    { "Drawbars Steps", Page::Organ, 8 },
    { "16", Page::Organ, 72 },
    { "5 1/3", Page::Organ, 73 },
    { "8", Page::Organ, 74 },
    { "4", Page::Organ, 75 },
    { "2 2/3", Page::Organ, 76 },
    { "2", Page::Organ, 77 },
    { "1 3/5", Page::Organ, 78 },
    { "1 1/3", Page::Organ, 79 },
    { "1", Page::Organ, 80 },
};
// Each band lists gain, width, frequency, but the numbers do not follow that order: Para Mid 1 has
// 30, 32, 31. Numbers cannot be worked out from a row's position.
constexpr PagedName kOrganEQ[] = {
    { "Low Shelf Gain", Page::Organ, 28 },
    { "Low Shelf Width", Page::Organ, 64 },
    { "Low Shelf Frequency", Page::Organ, 29 },
    { "Para Mid 1 Gain", Page::Organ, 30 },
    { "Para Mid 1 Width", Page::Organ, 32 },
    { "Para Mid 1 Frequency", Page::Organ, 31 },
    { "Para Mid 2 Gain", Page::Organ, 33 },
    { "Para Mid 2 Width", Page::Organ, 35 },
    { "Para Mid 2 Frequency", Page::Organ, 34 },
    { "High Shelf Gain", Page::Organ, 36 },
    { "High Shelf Width", Page::Organ, 65 },
    { "High Shelf Frequency", Page::Organ, 37 },
};
constexpr PagedName kOrganProgramFX[] = {
    { "Insert FX", Page::Common, 84 },
    { "Insert Output", Page::Common, 83 },
    { "AUX 1", Page::Common, 96 },
    { "AUX 1 Gain", Page::Common, 86 },
    { "AUX 1 Gain Type", Page::Common, 176 },
    { "AUX 1 Modulation", Page::Common, 90 },
    { "AUX 1 Output", Page::Common, 95 },
    { "AUX 1 Pre/Post", Page::Common, 186 },
    { "AUX 2", Page::Common, 108 },
    { "AUX 2 Gain", Page::Common, 87 },
    { "AUX 2 Gain Type", Page::Common, 177 },
    { "AUX 2 Modulation", Page::Common, 91 },
    { "AUX 2 Output", Page::Common, 107 },
    { "AUX 2 Pre/Post", Page::Common, 187 },
};
// The closing blank of "Percussion " is part of the name; a lookup without it finds nothing, since
// the lengths differ.
constexpr PagedName kOrganPercussion[] = {
    { "Percussion ", Page::Organ, 43 },
    { "Volume", Page::Organ, 46 },
    { "Decay", Page::Organ, 45 },
    { "Harmonics", Page::Organ, 44 },
    { "Velocity Attack", Page::Organ, 51 },
    { "Low Harmonics", Page::Organ, 48 },
    { "High Harmonics", Page::Organ, 49 },
    { "Steel Bar", Page::Organ, 47 },
    { "Low + Fast Perc Level", Page::Organ, 52 },
    { "Low + Fast Decay Time", Page::Organ, 56 },
    { "Low + Fast Organ Level", Page::Organ, 60 },
    { "Low + Slow Perc Level", Page::Organ, 53 },
    { "Low + Slow Decay Time", Page::Organ, 57 },
    { "Low + Slow Organ Level", Page::Organ, 61 },
    { "Soft + Fast Perc Level", Page::Organ, 54 },
    { "Soft + Fast Decay Time", Page::Organ, 58 },
    { "Soft + Fast Organ Level", Page::Organ, 62 },
    { "Soft + Slow Perc Level", Page::Organ, 55 },
    { "Soft + SlowDecay Time", Page::Organ, 59 },
    { "Soft + Slow Organ Level", Page::Organ, 63 },
};
// "Volume" and "Decay" also occur under percussion with other numbers: "Volume" is 41 here and 46
// there. The first entry, "Key Click ", ends in a blank that the group's row text does not have.
constexpr PagedName kOrganKeyClick[] = {
    { "Key Click ", Page::Organ, 9 },
    { "Volume", Page::Organ, 41 },
    { "Decay", Page::Organ, 42 },
    { "Velocity Track", Page::Organ, 50 },
    { "Random", Page::Organ, 83 },
    { "Retrig Threshold", Page::Organ, 66 },
    { "Pitch", Page::Organ, 40 },
    { "Note Attack", Page::Organ, 81 },
    { "Note Release", Page::Organ, 82 },
};
constexpr PagedName kOrganAmp[] = {
    { "Level", Page::Layer, 76 },
    { "Key Track", Page::Layer, 210 },
    { "Vel Track", Page::Layer, 211 },
    { "Source 1", Page::Layer, 212 },
    { "Depth", Page::Layer, 213 },
    { "Source 2", Page::Layer, 217 },
    { "Depth Control", Page::Layer, 214 },
    { "Min Depth", Page::Layer, 215 },
    { "Max Depth", Page::Layer, 216 },
};
// Shares most of its names with the amp group: "Depth" is 223 here and 213 there, both on the
// Layer page, so even the page would not show a mix-up.
constexpr PagedName kOrganPitch[] = {
    { "Pitch", Page::Layer, 218 },
    { "Fine", Page::Layer, 219 },
    { "Herz", Page::Layer, 228 },
    { "Key Track", Page::Layer, 220 },
    { "Vel Track", Page::Layer, 221 },
    { "Source 1", Page::Layer, 222 },
    { "Depth", Page::Layer, 223 },
    { "Source 2", Page::Layer, 227 },
    { "Depth Control", Page::Layer, 224 },
    { "Min Depth", Page::Layer, 225 },
    { "Max Depth", Page::Layer, 226 },
};
// The last two entries, the pedals "Sus Pedal" and "Sos Pedal", are on the Layer page; the others
// are on the Organ page.
constexpr PagedName kOrganMisc[] = {
    { "Preamp Responce", Page::Organ, 5 },
    { "Leakage", Page::Organ, 12 },
    { "Leak Mode", Page::Organ, 67 },
    { "Volume Adjust", Page::Organ, 24 },
    { "Speed Control", Page::Organ, 68 },
    { "Vib Chor Control", Page::Organ, 69 },
    { "Vib Chor Sel", Page::Organ, 70 },
    { "Leslie Pedal", Page::Organ, 87 },
    { "Sus Pedal", Page::Layer, 22 },
    { "Sos Pedal", Page::Layer, 23 },
};
constexpr PagedName kOrganASR1[] = {
    { "ASR 1 Trigger", Page::Layer, 86 },
    { "ASR 1 Mode", Page::Layer, 87 },
    { "ASR 1 Delay", Page::Layer, 88 },
    { "ASR 1 Attack", Page::Layer, 89 },
    { "ASR 1 Release", Page::Layer, 90 },
};
// Same order as ASR 1 with each number 5 higher, so the attack moves from 89 to 94. The two LFO
// tables are 5 apart in the same way.
constexpr PagedName kOrganASR2[] = {
    { "ASR 2 Trigger", Page::Layer, 91 },
    { "ASR 2 Mode", Page::Layer, 92 },
    { "ASR 2 Delay", Page::Layer, 93 },
    { "ASR 2 Attack", Page::Layer, 94 },
    { "ASR 2 Release", Page::Layer, 95 },
};
constexpr PagedName kOrganLFO1[] = {
    { "LFO 1 Min Rate", Page::Layer, 96 },
    { "LFO 1 Max Rate", Page::Layer, 97 },
    { "LFO 1 Rate Control", Page::Layer, 98 },
    { "LFO 1 Shape", Page::Layer, 99 },
    { "LFO 1 Phase", Page::Layer, 100 },
};
constexpr PagedName kOrganLFO2[] = {
    { "LFO 2 Min Rate", Page::Layer, 101 },
    { "LFO 2 Max Rate", Page::Layer, 102 },
    { "LFO 2 Rate Control", Page::Layer, 103 },
    { "LFO 2 Shape", Page::Layer, 104 },
    { "LFO 2 Phase", Page::Layer, 105 },
};
// The four function tables interleave: a function's own three numbers are 4 apart, and the next
// function's are 1 higher. Function 1 has 112, 116, 120 and function 3 has 114, 118, 122.
constexpr PagedName kOrganFunction1[] = {
    { "Fun. 1 Input a", Page::Layer, 112 },
    { "Fun. 1 Input b", Page::Layer, 116 },
    { "Fun. 1 Function", Page::Layer, 120 },
};
constexpr PagedName kOrganFunction2[] = {
    { "Fun. 2 Input a", Page::Layer, 113 },
    { "Fun. 2 Input b", Page::Layer, 117 },
    { "Fun. 2 Function", Page::Layer, 121 },
};
constexpr PagedName kOrganFunction3[] = {
    { "Fun. 3 Input a", Page::Layer, 114 },
    { "Fun. 3 Input b", Page::Layer, 118 },
    { "Fun. 3 Function", Page::Layer, 122 },
};
constexpr PagedName kOrganFunction4[] = {
    { "Fun. 4 Input a", Page::Layer, 115 },
    { "Fun. 4 Input b", Page::Layer, 119 },
    { "Fun. 4 Function", Page::Layer, 123 },
};
// Row and title are separate texts and need not agree in blanks: the row "Percussion " goes with
// the title "Percussion parameter". Deriving one from the other would change what is shown.
constexpr OrganGroup kOrganGroups[] = {
    { "Tone Wheel", "Tone Wheel parameter", kOrganToneWheel },
    { "Output", "Output parameter", kOrganOutput },
    { "Drawbars", "Drawbars parameter", kOrganDrawbars },
    { "Qrn EQ", "Qrn EQ parameter", kOrganEQ },
    { "Program FX", "Program FX parameter", kOrganProgramFX },
    { "Percussion ", "Percussion parameter", kOrganPercussion },
    { "Key Click", "Key Click parameter", kOrganKeyClick },
    { "Amp", "Amp parameter", kOrganAmp },
    { "Pitch", "Pitch parameter", kOrganPitch },
    { "Miscellaneous", "Miscellaneous parameter", kOrganMisc },
    { "ASR 1", "ASR 1 parameter", kOrganASR1 },
    { "ASR 2", "ASR 2 parameter", kOrganASR2 },
    { "LFO 1", "LFO 1 parameter", kOrganLFO1 },
    { "LFO 2", "LFO 2 parameter", kOrganLFO2 },
    { "Function 1", "Function 1 parameter", kOrganFunction1 },
    { "Function 2", "Function 2 parameter", kOrganFunction2 },
    { "Function 3", "Function 3 parameter", kOrganFunction3 },
    { "Function 4", "Function 4 parameter", kOrganFunction4 },
};

}  // namespace

// The span views a constant table that lives as long as the program, so callers may keep it.
std::span<const OrganGroup> OrganGroups()
{
    return kOrganGroups;
}

// The span's element type selects this overload over the one for Name tables. For "key click " in
// the key click table it returns page Organ with number 9, as letter case is ignored.
std::optional<PagedNumber> Find(std::span<const PagedName> names, const QString &name)
{
    for (const PagedName &n : names)
        if (SameText(QLatin1String(n.text), name))
            return PagedNumber { n.page, n.number };
    return std::nullopt;
}

// Keeps table order and leaves nothing out, so row i of the result belongs to names[i].
QStringList Names(std::span<const PagedName> names)
{
    QStringList rows;
    for (const PagedName &n : names)
        rows.append(QLatin1String(n.text));
    return rows;
}

QString PageMode(Page page)
{
    switch (page) {
    case Page::Organ:
        return QStringLiteral("Qrn");
    case Page::Layer:
        return QStringLiteral("LAY");
    // Leaves the switch for the final return, so the function yields a code for every value. With
    // no default label, compilers that check enum switches can report a page added without a case;
    // until it has one, it would read as "PRG".
    case Page::Common:
        break;
    }
    return QStringLiteral("PRG");
}

}  // namespace ListCatalogues
