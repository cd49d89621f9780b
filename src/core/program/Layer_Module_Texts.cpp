// The value texts of the layer and program-common parameters.
#include "LayerDomain.h"
#include "Layer_Module.h"
#include "ProgramCommonValues.h"
#include "app/Declaration_Module.h"
#include "model/Program_Banks_Module.h"
#include "params/ObjectNames.h"
#include "params/StoreObjectNames.h"
#include "params/Vyx_Labels_Module.h"

#include <optional>

namespace Layer_Module {

namespace {

using namespace Vyx_Labels_Module;
using Formatter = QString (*)(qint64);

QString decimal(qint64 v)
{
    return QString::number(v);
}
QString semitones(qint64 v)
{
    return QString::number(v) + QStringLiteral(" ST");
}
QString cents(qint64 v)
{
    return QString::number(v) + QStringLiteral(" ct");
}
QString decibels(qint64 v)
{
    return QString::number(v) + QStringLiteral(" dB");
}
QString percent(qint64 v)
{
    return QString::number(v) + QStringLiteral(" %");
}

// Layer parameters first..last and the formatter of their values. Numbers not listed have no
// rule of their own (see kPlainLayerNumbers).
struct LayerRule
{
    // Both ends are included, so a rule for a single parameter repeats its number.
    int first;
    int last;
    Formatter text;
};
// clang-format off
constexpr LayerRule kLayerRules[] = {
    {2, 2, PEP1Xpose}, {3, 3, PEP1KeyTrk}, {220, 220, PEP1KeyTrk},
    {4, 4, PEP1VelTrk}, {221, 221, PEP1VelTrk}, {223, 223, PEP1VelTrk}, {225, 226, PEP1VelTrk},
    {5, 5, PEP1AltMethod}, {6, 6, PEPOFFON}, {21, 27, PEPOFFON},
    {7, 7, semitones}, {218, 218, semitones},
    {8, 8, PEP1PlayBack}, {13, 13, PEP1PlayBack}, {85, 85, PEP1PlayBack},
    {9, 9, PEPModControl}, {14, 14, PEPModControl}, {17, 17, PEPModControl}, {83, 83, PEPModControl},
    {86, 86, PEPModControl}, {91, 91, PEPModControl}, {98, 98, PEPModControl}, {103, 103, PEPModControl},
    {136, 139, PEPModControl}, {212, 212, PEPModControl}, {214, 214, PEPModControl},
    {217, 217, PEPModControl}, {222, 222, PEPModControl}, {224, 224, PEPModControl},
    {227, 227, PEPModControl}, {282, 283, PEPModControl},
    {10, 11, PEP2VelZone}, {12, 12, PEP2PBMode}, {15, 16, PEP2MinMax}, {18, 18, PEP2S},
    {28, 34, PEPASR}, {44, 50, PEPASR}, {60, 66, PEPASR}, {88, 90, PEPASR}, {93, 95, PEPASR},
    {35, 40, PEPPERCENT}, {51, 57, PEPPERCENT}, {67, 73, PEPPERCENT}, {144, 144, PEPPERCENT},
    {41, 41, PEPEnvMode}, {42, 42, PEPLoopSeg}, {58, 58, PEPLoopSeg}, {74, 74, PEPLoopSeg},
    {43, 43, PEPLoopX}, {59, 59, PEPLoopX}, {75, 75, PEPLoopX},
    {76, 76, PEPDB}, {213, 213, PEPDB}, {215, 216, PEPDB}, {323, 323, PEPDB},
    {84, 84, PEPPANT}, {87, 87, PEPLASRMODE}, {92, 92, PEPLASRMODE},
    {96, 97, PEPLFOMinMax}, {101, 102, PEPLFOMinMax},
    {99, 99, PEPLFOShape}, {104, 104, PEPLFOShape}, {100, 100, PEPLFOPhase}, {105, 105, PEPLFOPhase},
    {112, 119, PEPModFunControl}, {120, 123, PEPFunFun},
    {124, 126, PEPEnvCntAdj}, {128, 130, PEPEnvCntAdj}, {132, 134, PEPEnvCntAdj}, {140, 142, PEPEnvCntAdj},
    {127, 127, PEPEnvDBAdj}, {135, 135, PEPEnvDBAdj}, {143, 143, PEPEnvDBAdj}, {131, 131, PEPEnvDBKey},
    {210, 210, PEPLevKeyTrk}, {211, 211, decibels}, {219, 219, cents}, {228, 228, PEP_L10Hz},
    {277, 277, PEPINSERT}, {280, 280, PEPFXMODE}, {281, 281, PEPUSEFX},
    {290, 291, PEPDBPERCENT}, {292, 293, PEPPREPOST}, {301, 301, PEP2AltInput},
    {320, 320, PEPOutPanMode}, {325, 325, PEPOutPanMode},
};
// clang-format on

// Catalogue parameters shown as the plain number; with the rules above they are the numbers the
// mixer and the matrix have a text for.
constexpr int kPlainLayerNumbers[] = { 19, 20, 79, 80, 300, 326 };

// The first range that holds the number wins, so ranges should not overlap. 225 and 226 both fall
// in {225, 226} and give PEP1VelTrk; 19 is in no range and gives null, which ruleText turns into
// "no text".
Formatter layerRule(qint64 parameter)
{
    for (const LayerRule &r : kLayerRules)
        if (parameter >= r.first && parameter <= r.last)
            return r.text;
    return nullptr;
}

const ObjectNames &names()
{
    // Asked for on each call and not kept, so a text follows whichever names are shown at that
    // moment.
    return StoreObjectNames::Shown();
}

// The ID, one blank and the stored object's name; an ID the store has no place for shows as the
// number alone.
QString objectText(ObjectNames::Kind kind, qint64 id)
{
    // With a name, ID 205 reads "205 " followed by that name; without one it reads "205".
    const auto name = names().name(kind, id);
    return name ? QString::number(id) + QLatin1Char(' ') + QString::fromLatin1(*name) : QString::number(id);
}

// An aux send level in the unit its send type chooses: 0 dB, anything else percent.
QString sendText(qint64 type, qint64 value)
{
    // Type 1 with value 40 gives "40 %"; type 0 hands the 40 to PEPDBFX instead.
    return type != 0 ? percent(value) : PEPDBFX(value);
}

// The text of the rules shared by both layer texts; nothing for a number without a rule.
std::optional<QString> ruleText(qint64 parameter, qint64 value)
{
    // Key maps come before the table because their text needs a name lookup, which a Formatter
    // with its single number does not express.
    if (parameter == 0 || parameter == 1)
        return objectText(ObjectNames::Kind::KeyMap, value);
    if (const Formatter f = layerRule(parameter))
        return f(value);
    // No text is kept apart from an empty text, so each caller picks its own fallback:
    // Let_Layer_Label the plain number, Let_Layer_LabelX its short list and then an empty string.
    return std::nullopt;
}

// A program-common value as the channel's pages show it.
qint64 commonValue(qint64 channel, qint64 parameter)
{
    // A channel without a program reads as 0, which the send levels take as the dB unit. The
    // parameter is not checked, so it must be a valid index of PRG_COM's row.
    if (channel < 0 || channel > 15)
        return 0;
    return New_ProgramModule::PRG_COM[size_t(channel)][size_t(parameter)];
}

}  // namespace

QString Let_Layer_Label(qint64 channel, qint64 layer, qint64 parameter, qint64 value)
{
    // The send type sits 12 above its level: 278 reads 290 and 279 reads 291. This has to precede
    // the rules, which know neither level and would leave a bare number.
    if (parameter == 278 || parameter == 279)
        return sendText(New_ProgramModule::LayerValue(channel, layer, parameter + 12), value);
    // The list form is the parameter's number plus 1000, here 277.
    if (parameter == 1277)
        return PEPINSERTclean(value);
    return ruleText(parameter, value).value_or(decimal(value));
}

QString Let_Layer_LabelX(qint64 layer, qint64 parameter, qint64 value)
{
    if (parameter == 278 || parameter == 279) {
        // Reads the edit buffer of the current channel directly, so CUR_CHANNEL must be a valid
        // index here.
        const auto &buffer = Program_Banks_Module::VyxEDIT[size_t(Declaration_Module::CUR_CHANNEL)];
        // Without a buffer, or with a layer outside its slots, the type falls back to 0 and the
        // level is shown in the dB form.
        const qint64 type = buffer && layer >= 0 && layer < VyxProgClass::kLayerSlots
            ? buffer->LAY_X[size_t(layer)].Value(int(parameter + 12))
            : 0;
        return sendText(type, value);
    }
    if (const auto text = ruleText(parameter, value))
        return *text;
    // These numbers have no formatter but still belong in the mixer and matrix: 300 with value 5
    // gives "5", while a number in neither table ends at the empty text below.
    for (int n : kPlainLayerNumbers)
        if (n == parameter)
            return decimal(value);
    return {};
}

QString Let_PrgCommon_Label(qint64 channel, qint64 parameter, qint64 value)
{
    const auto onOff = [](qint64 v) { return v > 0 ? QStringLiteral("ON") : QStringLiteral("OFF"); };
    // Borrows the text of a layer parameter for a common one of the same kind. Layer 0 is a
    // filler: the layer matters only for 278 and 279, which no case below passes.
    const auto layerText = [channel, value](qint64 n) { return Let_Layer_Label(channel, 0, n, value); };
    switch (parameter) {
    case 8:
        // 59999 is the last value looked up as a song; from 60000 on the text is NONE.
        return value > 59999 ? QStringLiteral("NONE") : objectText(ObjectNames::Kind::Song, value);
    case 37:
    case 53:
        return PEP1VelTrk(value);
    case 38:
        return PEPPORTO(value);
    case 40:
        return value == 0 ? QStringLiteral("OFF")
            : value == 1  ? QStringLiteral("Halv 1")
            : value == 2  ? QStringLiteral("Halv 2")
                          : decimal(value);
    case 52:
    case 105:
        return PEPOFFON(value);
    case 55:
        return decibels(value);
    case 57:
        return value == 0 ? QStringLiteral("Fixed") : value == 1 ? QStringLiteral("+MIDI") : decimal(value);
    case 61:
    case 62:
    case 63:
    case 64:
    case 65:
        // The five parameters run parallel to layer parameters 91 to 95: 61 takes the control text
        // of 91, 62 the mode text of 92, and 63 to 65 the PEPASR texts of 93 to 95.
        return layerText(parameter + 30);
    case 67:
    case 77:
        return layerText(121);
    case 68:
    case 69:
    case 78:
    case 79:
        return layerText(113);
    case 71:
        return layerText(103);
    case 72:
        return layerText(101);
    case 73:
        return layerText(102);
    case 74:
        // The order crosses over here: 74 takes the phase text of 105 and 75 the shape text of
        // 104, so a fixed offset would not do.
        return layerText(105);
    case 75:
        return layerText(104);
    case 83:
    case 95:
    case 107:
        return value == 0 ? QStringLiteral("MAIN") : QStringLiteral("SEC.");
    case 84:
    case 96:
    case 108:
        return PEPFXCHAIN(value);
    case 86:
    case 87: {
        // Each level has its own unit parameter, 176 for 86 and 177 for 87.
        const qint64 sendType = commonValue(channel, parameter == 86 ? 176 : 177);
        // In dB the stored value is offset by 96: 96 reads "0 dB", 90 reads "-6 dB", and 0 reads
        // OFF instead of -96 dB. Unlike the layer sends, only type 1 means percent; other types
        // show the bare number.
        if (sendType == 0)
            return value == 0 ? QStringLiteral("OFF") : decibels(value - 96);
        return sendType == 1 ? percent(value) : decimal(value);
    }
    case 90:
    case 91:
        return PEPModControl(value);
    case 100:
    case 102:
    case 103:
    case 104:
        return onOff(value);
    case 176:
    case 177:
        return value == 0 ? QStringLiteral("dB") : value == 1 ? QStringLiteral("%") : decimal(value);
    case 186:
    case 187:
        return PEPPREPOST(value);
    case 1008:
        return PEPSONGNAMEclean(value);
    case 1084:
    case 1096:
    case 1108:
        // List forms again add 1000: 1084, 1096 and 1108 belong to 84, 96 and 108.
        return PEPFXCHAINclean(value);
    default:
        // A parameter without a case still gets its number, whereas the mixer and matrix text
        // would be empty.
        return decimal(value);
    }
}

}  // namespace Layer_Module
