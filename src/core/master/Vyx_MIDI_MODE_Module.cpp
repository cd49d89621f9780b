/*
 * Turns a setting's number into display text, with the text kind choosing the rule: a fixed word
 * list through pick, a number with an offset or unit, or a lookup in Vyx_Labels_Module. It keeps
 * no state of its own.
 */
#include "Vyx_MIDI_MODE_Module.h"

#include <initializer_list>

#include "params/Vyx_Labels_Module.h"

namespace Vyx_MIDI_MODE_Module {

namespace {

// The text of value - first among the texts; empty past either end.
QString pick(qint64 value, qint64 first, std::initializer_list<const char *> texts)
{
    // With first = 1, value 2 gives index 1, the second text; value 0 gives -1 and so the empty
    // text.
    const qint64 i = value - first;
    if (i < 0 || i >= qint64(texts.size()))
        return {};
    return QString::fromLatin1(texts.begin()[i]);
}

}  // namespace

QString Let_MIDI_Label(qint64 kind, qint64 v)
{
    using namespace Vyx_Labels_Module;
    switch (kind) {
    case 200:
        return SetupNumberAndName(v);
    case 201:
        return MSF_Destin(v);
    // Stored from 0, shown from 1: 0 reads "1".
    case 202:
        return QString::number(v + 1);
    case 203:
        return QString::number(v) + QStringLiteral(" ST");
    case 204:
        return MSF_VeloMap(v);
    case 205:
        return MSF_PressMap(v);
    case 206:
        return pick(v, 0, { "OFF", "ON" });
    case 207:
        return pick(v, 0, { "ALL KEYS UP", "IMMEDIATE" });
    // This list and the one of kind 211 start at 1, so a 0 has no text here; the other lists start
    // at 0.
    case 208:
        return pick(v, 1, { "OMNI", "POLY", "MULTI" });
    case 209:
        return pick(v, 0, { "NORMAL", "IGNORE" });
    case 210:
        return pick(v, 0, { "Extended", "Morla", "Q Access" });
    case 211:
        return pick(v, 1, { "Ctl 0", "Ctl 32", "Ctl 0/32" });
    // Only 0 has a word; other values show as they are.
    case 212:
        return v == 0 ? QStringLiteral("NONE") : QString::number(v);
    case 213:
        return pick(v, 0, { "NONE", "GM" });
    case 214:
        return MSF_DigiOut(v);
    case 215:
        return pick(v, 0, { "Normal", "Mirror Primary Outputs" });
    case 216:
        return pick(v, 0, { "Internal", "External" });
    case 217:
        return pick(v, 0, { "Variable", "Fixed" });
    // The order of the texts is the meaning of the stored value, so a new one belongs at the end.
    case 218:
        return pick(v, 0, { "INTERNAL", "1 TP40H", "2 TP40L", "3 TP10MDF", "4 TP8LF", "5 TP40Lv1" });
    case 219:
        return QString::number(v) + QStringLiteral(" bpm");
    case 220:
        return PEPSONGNAME(v);
    case 221:
        return QString::number(v) + QStringLiteral(" ct");
    case 222:
        return MSF_Inton(v);
    case 223:
        return pick(v, 0, { "C", "C#", "D", "D#", "E", "F", "F#", "G", "G#", "A", "A#", "B" });
    case 224:
        return pick(v, 0, { "GLOBAL", "BANK" });
    case 225:
        return pick(v, 0, { "PERFORMANCE", "MULTI TRACK" });
    // Pads to two digits with a zero: 7 reads "07", 123 stays "123".
    case 226:
        return QStringLiteral("%1").arg(v, 2, 10, QLatin1Char('0'));
    case 1200:
        return PEPSETUPNAMEclean(v);
    case 1220:
        return PEPSONGNAMEclean(v);
    default:
        return QString::number(v);
    }
}

}  // namespace Vyx_MIDI_MODE_Module
