/*
 * Turns the number of a setup or master value into the text shown for it. Let_Setup_Label first
 * handles the kinds whose text is built here, from a fixed list, a number with a unit, or a name
 * in the program and song store. Other kinds go to shared(), which picks one function of the
 * shared vocabulary and reports through a flag whether it knew the kind. A kind that neither
 * switch knows ends as a plain decimal.
 */
#include "Setup_Module.h"

#include "app/Declaration_Module.h"
#include "fx/FX_Fun_Module.h"
#include "model/VyxClass.h"
#include "model/Vyx_Program_Setup_Module.h"
#include "params/Vyx_Labels_Module.h"
#include "performance/Key_Piano_Module.h"

using namespace Vyx_Labels_Module;

namespace Setup_Module {

namespace {

// The value is a zero-based index into the texts: with "NO" and "YES", 1 gives "YES", while 2 and
// -1 give empty text.
QString pick(qint64 value, std::initializer_list<const char *> texts)
{
    if (value < 0 || value >= qint64(texts.size()))
        return {};
    return QString::fromLatin1(*(texts.begin() + value));
}

QString decimal(qint64 v)
{
    return QString::number(v);
}

// The name of a stored program or song. An ID outside the store has no object: such an ID shows
// without a name rather than reading past the store.
QString programName(qint64 id)
{
    VyxClass *store = Vyx_Program_Setup_Module::VyxOBJ();
    // The ID is compared as a 64-bit number before it is narrowed to int, so a huge ID cannot wrap
    // round to a valid entry.
    if (!store || id < 0 || id >= VyxClass::kStoreEntries)
        return {};
    return QString::fromLatin1(store->Program(int(id)).Name());
}

// The song counterpart of programName, with the same guards: a missing store or an ID outside it
// gives empty text.
QString songName(qint64 id)
{
    VyxClass *store = Vyx_Program_Setup_Module::VyxOBJ();
    if (!store || id < 0 || id >= VyxClass::kStoreEntries)
        return {};
    return QString::fromLatin1(store->Song(int(id)).Name());
}

// Kinds 50 and 71 show "NONE" from this value upward, so 60000 and 60001 read alike.
constexpr qint64 kNoSong = 60000;

// The kinds that take their text from the shared vocabulary, unchanged.
QString shared(qint64 kind, qint64 v, bool &found)
{
    // Assumed true, and cleared only in the default branch. The flag is needed because a known
    // kind may itself give empty text, which must not be mistaken for an unknown kind.
    found = true;
    switch (kind) {
    case 5:
        return SEP_Status(v);
    case 6:
        return MSF_Destin(v);
    case 7:
        return SEP_BankMode(v);
    case 9:
    case 30:
        return PEPOFFON(v);
    case 11:
        return SEP_NoteMap(v);
    case 14:
        return SEP_VelCurve(v);
    case 18:
        return SEP_ModDest(v);
    case 22:
        return SEP_EnEx(v);
    case 23:
        return SEP_RibSec(v);
    case 24:
        return SEP_RibNum(v);
    case 25:
        return SEP_SWType(v);
    case 26:
        return SEP_Estate(v);
    case 27:
        return SEP_BMP(v);
    case 31:
        return SEP_ArpLatch(v);
    case 32:
        return SEP_ArpOrder(v);
    case 33:
        return SEP_ArpBeat(v);
    case 34:
        return SEP_ArpLimit(v);
    case 35:
        return SEP_ArpVel(v);
    case 40:
        return SEP_RSyncZone(v);
    case 41:
        return SEP_RSyncType(v);
    case 42:
        return SEP_RSrcTrack(v);
    case 43:
        return SEP_RTempo(v);
    case 62:
        return SEP_ArpSync(v);
    case 63:
        return SEP_ArpBeatsNew(v);
    case 68:
        return SEP_PadParam(v);
    case 81:
        return SEP_ShiftPat(v);
    case 82:
        return SEP_VelPat(v);
    case 101:
        return PEPFXCHAIN(v);
    case 103:
        return PEPModControl(v);
    case 107:
        return FX_Fun_Module::FXF_Gain(v);
    case 108:
        return SCE_25088_Frq(v);
    case 109:
        return SCE_EQWidth(v);
    case 110:
        return SCE_228ms(v);
    case 111:
        return SCE_3000ms(v);
    case 112:
        return SCE_EQRatio(v);
    case 117:
        return SEP_FXChnRT(v);
    case 121:
        return SEP_DrumPadMode(v);
    case 122:
        return PEPFXOUT(v);
    case 167:
        return SEP_InpCh(v);
    case 1101:
        return PEPFXCHAINclean(v);
    default:
        found = false;
        return {};
    }
}

}  // namespace

QString Let_Setup_Label(qint64 kind, qint64 v)
{
    switch (kind) {
    case 1:
        // For an ID outside the store the name part is empty, and the bank and number text stands
        // alone.
        return Vyx_Program_Setup_Module::BANKNOPROGNO(v) + programName(v);
    case 10:
        return decimal(v) + QStringLiteral(" ST");
    case 12:
    case 19:
        return decimal(v) + QStringLiteral("%");
    case 16:
        // Only -1 reads "NONE" here; -2 would show as a number. Kind 37 differs in that every
        // negative value reads "NONE".
        return v == -1 ? QStringLiteral("NONE") : decimal(v);
    case 17:
        return v < 0 ? QStringLiteral("PROG") : decimal(v) + QStringLiteral(" ST");
    case 28:
        return v == 0 ? QStringLiteral("OFF") : QStringLiteral("Arp ") + decimal(v);
    case 36:
        return v < 0 ? QStringLiteral("PROG") : decimal(v) + QStringLiteral(" ct");
    case 37:
        return v < 0 ? QStringLiteral("NONE") : decimal(v);
    case 50:
        // Song 12 shows as 12, two blanks and its name. An ID below kNoSong but outside the store
        // keeps its number and has no name.
        return v >= kNoSong ? QStringLiteral("NONE") : decimal(v) + QStringLiteral("  ") + songName(v);
    case 60:
        // The value counts channels from zero: 0 reads "Channel 1" and 15 reads "Channel 16".
        return QStringLiteral("Channel ") + decimal(v + 1);
    case 61:
        return pick(v, { "Zone Mutes ", "Qrn Control" });
    case 64:
        return v == 0 ? QStringLiteral("AUTO") : decimal(v);
    case 65:
        return pick(v, { "This Zone", "All Zones" });
    case 66:
        return pick(v, { "Start/Stop", "One Shot" });
    case 67:
        return pick(v, { "Parameter", "Controller" });
    case 70:
        return pick(v, { "None ", "Forever", "Once" });
    case 71:
        return v >= kNoSong ? QStringLiteral("NONE")
                            : QStringLiteral("RIFF NO: ") + decimal(v) + QStringLiteral(" ") + songName(v);
    case 100:
        return pick(v, { "N ", "(Y)", "Y" });
    case 102:
        return pick(v, { "NO", "YES" });
    case 104:
        return pick(v, { "OUT", "IN" });
    case 105:
        return pick(v, { "(L+R)/2", "LEFT", "RIGHT" });
    case 106:
        return pick(v, { "L+R", "LEFT", "RIGHT" });
    case 113:
        return pick(v, { "EQ=>Compressor", "Compressor=>EQ" });
    case 114:
        return pick(v, { "Master FX Enabled", "Master FX Bypassed" });
    case 115:
        return pick(v, { "MASTER", "SETUP" });
    case 116:
        // The level is held with 96 added: 96 reads "0 dB" and 90 reads "-6 dB". The test for -1
        // must come first, as the subtraction would turn it into "-97 dB".
        return v == -1 ? QStringLiteral("PRG") : decimal(v - 96) + QStringLiteral(" dB");
    case 216:
        return pick(v, { "Internal", "External" });
    case 1000:
        return v < 0 ? QStringLiteral("NONE") : Key_Piano_Module::KEYLIST(v);
    default:
        break;
    }
    // Reached only by kinds without a case above. The decision rests on the flag, so an empty text
    // from the shared vocabulary is passed on as it is.
    bool found = false;
    const QString text = shared(kind, v, found);
    return found ? text : decimal(v);
}

}  // namespace Setup_Module
