#include "Setup_Module.h"

#include "fx/FX_Fun_Module.h"
#include "params/Vyx_Labels_Module.h"

using namespace Vyx_Labels_Module;

namespace Setup_Module {

namespace {

QString pick(qint64 value, std::initializer_list<const char *> texts)
{
    if (value < 0 || value >= qint64(texts.size()))
        return {};
    return QString::fromLatin1(*(texts.begin() + value));
}

}  // namespace

QString Let_Setup_Label(qint64 kind, qint64 value)
{
    switch (kind) {
    case 100: return pick(value, {"N ", "(Y)", "Y"});
    case 101: return PEPFXCHAIN(value);
    case 1101: return PEPFXCHAINclean(value);
    case 102: return pick(value, {"NO", "YES"});
    case 103: return PEPModControl(value);
    case 104: return pick(value, {"OUT", "IN"});
    case 105: return pick(value, {"(L+R)/2", "LEFT", "RIGHT"});
    case 106: return pick(value, {"L+R", "LEFT", "RIGHT"});
    case 107: return FX_Fun_Module::FXF_Gain(value);
    case 108: return SCE_25088_Frq(value);
    case 109: return SCE_EQWidth(value);
    case 110: return SCE_228ms(value);
    case 111: return SCE_3000ms(value);
    case 112: return SCE_EQRatio(value);
    case 113: return pick(value, {"EQ=>Compressor", "Compressor=>EQ"});
    case 114: return pick(value, {"Master FX Enabled", "Master FX Bypassed"});
    case 115: return pick(value, {"MASTER", "SETUP"});
    case 116: return value == -1 ? QStringLiteral("PRG") : QString::number(value - 96) + QStringLiteral(" dB");
    case 117: return SEP_FXChnRT(value);
    case 122: return PEPFXOUT(value);
    default: return QString::number(value);
    }
}

}  // namespace Setup_Module
