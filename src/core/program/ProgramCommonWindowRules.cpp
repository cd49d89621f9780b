/*
 * Answers the program-common window's display questions from plain numbers and strings. It keeps
 * no state, so the functions can be called in any order.
 */
#include "ProgramCommonWindowRules.h"

namespace ProgramCommonWindowRules {

Section SectionOf(int group)
{
    switch (group) {
    case 100:
    case 102:
    case 104:
    case 110:
    case 112:
    case 200:
        return Section::Common;
    case 122:
        return Section::FX;
    default:
        return Section::None;
    }
}

std::vector<Visibility> MonoRule(int parameter, qint64 mono, qint64 porta)
{
    // Controls 105 and 38 need both switches: with mono 1 and porta 0, 103, 104 and 199 stay
    // visible but these two are hidden.
    const bool glide = mono != 0 && porta != 0;
    if (parameter == 104)
        return { { 105, glide }, { 38, glide } };
    if (parameter != 102)
        return {};
    if (mono == 0)
        return { { 103, false }, { 104, false }, { 105, false }, { 199, false }, { 38, false } };
    return { { 103, true }, { 104, true }, { 199, true }, { 105, glide }, { 38, glide } };
}

bool SectionRedrawsVisibility(int group)
{
    return group == 110 || group == 104 || group == 200;
}

std::vector<LayerEntry> LayerEntries(const QString &word, const QStringList &captions)
{
    std::vector<LayerEntry> entries;
    for (int i = 0; i < captions.size(); ++i)
        entries.push_back({ QStringLiteral("%1%2 %3").arg(word).arg(i + 1).arg(captions[i]), 100 + i });
    return entries;
}

std::optional<int> ChosenLayer(int code)
{
    // Codes are 100 plus a zero-based index: 100 gives layer 0 and 132 gives 32, while the 0 of a
    // dismissed menu gives none.
    if (code < 100 || code > 132)
        return std::nullopt;
    return code - 100;
}

}  // namespace ProgramCommonWindowRules
