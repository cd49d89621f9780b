// The value texts of the modulation page and of the FX LFO and ASR page.
#include "FX_Fun_Module.h"
#include "FX_Module.h"
#include "app/Declaration_Module.h"
#include "model/FXChainClass.h"
#include "params/FXParRecord.h"
#include "model/ObjectModuleState.h"
#include "params/Vyx_Labels_Module.h"

namespace FX_Fun_Module {

namespace {

// The numbers a modulation-slot control passes as its column; Let_FXMOD_VALUELAB() picks the text
// by them, so they must stay equal to the control's own.
enum Column : qint64 { kBox = 501, kParameter = 502, kAdjust = 503, kSource = 504, kDepth = 505 };

// The name of a box of the chain being edited; empty when there is no such box.
QString boxName(qint64 box)
{
    const qint64 context = ObjectModule::Cur_Chain;
    // Both indexes are tested while still signed: cast to size_t first, a negative one would turn
    // into a huge index.
    if (context < 0 || context >= Declaration_Module::kChainBuffers || box < 0 || box >= FXChainClass::kBoxes)
        return {};
    const FXChainClass *chain = Declaration_Module::VyxChain[size_t(context)];
    // A buffer slot can hold a null pointer; the name is then empty, as for a box out of range.
    return chain ? QString::fromLatin1(chain->FXBOXNAME[size_t(box)]) : QString();
}

}  // namespace

QString Let_FXMOD_VALUELAB(qint64 algorithm, qint64 column, qint64 display, qint64 unit, qint64 value)
{
    switch (column) {
    case kBox:
        // -1 is a slot without a box. Boxes count from 0 but read from 1, so value 2 gives "Box 3:
        // " and the name, or just that prefix when boxName() finds none.
        if (value == -1)
            return QStringLiteral("NONE");
        return QStringLiteral("Box %1:   ").arg(value + 1) + boxName(value);
    case kParameter:
        // The ranges are tested before the casts to int below, which would fold a large qint64
        // into some other algorithm or parameter.
        if (algorithm < 0 || algorithm > 999 || value < 0 || value > 9999)
            return {};
        return QString::fromLatin1(FXParRecord::Read(FX_Module::GETFXPAR(int(algorithm), int(value))).name);
    case kAdjust:
    case kDepth:
        // Only these two columns use display and unit; the others ignore them.
        return FX_Module::Let_FX_VALUELAB(display, unit, value);
    case kSource:
        return FXF_ModControl(value);
    default:
        return QString::number(value);
    }
}

QString Let_FXCOM_VALUELAB(qint64 kind, qint64 value)
{
    using namespace Vyx_Labels_Module;
    switch (kind) {
    case 86:
    case 91:
    case 98:
    case 103:
        return PEPModControl(value);
    case 87:
    case 92:
        return PEPLASRMODE(value);
    case 88:
    case 89:
    case 90:
    case 93:
    case 94:
    case 95:
        return PEPASR(value);
    case 96:
    case 97:
        return PEPLFOMinMax(value);
    case 99:
        return PEPLFOShape(value);
    case 100:
        return PEPLFOPhase(value);
    // An unlisted kind, such as 101, shows its bare number rather than the empty text.
    default:
        return QString::number(value);
    }
}

}  // namespace FX_Fun_Module
