#include "ProgramCommonValues.h"

#include "LayerHandlers.h"
#include "OrganValues.h"
#include "ProgComm_Module.h"
#include "ProgramCommonDefinitions.h"
#include "SharedLayout.h"
#include "SharedLayoutRows.h"
#include "StoreRuns.h"
#include "app/Declaration_Module.h"
#include "app/Diagnostics.h"
#include "app/ViewRegistry.h"
#include "model/Program_Banks_Module.h"
#include "protocol/DumpReq_Module.h"

namespace New_ProgramModule {

namespace {

bool validPlace(qint64 channel, qint64 parameter)
{
    return channel >= 0 && channel < 16 && parameter >= 0 && parameter < kCommonParameters;
}

const ParamDef *commonDefinition(int number)
{
    for (const ParamDef &def : kCommonDefinitions)
        if (def.number == number)
            return &def;
    return nullptr;
}

// The order a received block is stored in; runs of parameters, first to last.
constexpr StoreRun kStoreOrder[] = {
    { 8, 8 },
    { 37, 37 },
    { 38, 38 },
    { 40, 40 },
    { 53, 53 },
    { 55, 55 },
    { 57, 57 },
    { 58, 58 },
    { 83, 83 },
    { 84, 84 },
    { 86, 86 },
    { 87, 87 },
    { 90, 90 },
    { 91, 91 },
    { 95, 95 },
    { 96, 96 },
    { 102, 105 },
    { 199, 199 },
    { 107, 107 },
    { 108, 108 },
    { 176, 176 },
    { 177, 177 },
    { 186, 186 },
    { 187, 187 },
    { 100, 100 },
    { 61, 65 },
    { 71, 75 },
    { 67, 69 },
    { 77, 79 },
    { 41, 51 },
    { 52, 52 },
};
constexpr int kHighestApplied = 199;

// The page value of a received block entry: the bend down range counts the other way, and a
// controller slider byte above 128 means "none"; 128 itself is kept as it came.
qint64 pageValue(int parameter, qint64 value)
{
    if (parameter == 53)
        return -value;
    if (parameter >= 41 && parameter <= 51 && value > 128)
        return -1;
    return value;
}

}  // namespace

void ResetProgramCommonValues()
{
    PRG_COM = {};
    PRG_COM_MAX_86.fill(120);
    PRG_COM_MAX_87.fill(120);
}

void PRG_COM_SET(qint64 channel, qint64 parameter, qint64 value)
{
    if (!validPlace(channel, parameter)) {
        Diagnostics::log(QStringLiteral("program-common value %1 of channel %2 has no place: not stored")
                             .arg(parameter)
                             .arg(channel));
        return;
    }
    PRG_COM[size_t(channel)][size_t(parameter)] = value;
    const auto ch = size_t(channel);
    switch (parameter) {
    case 100:
        // The controls are shared by every channel: only the edited program decides.
        if (channel == Declaration_Module::CUR_CHANNEL)
            if (CommonControlsView *controls = ViewRegistry::Find<CommonControlsView>())
                controls->SetProgramGlobalsVisible(value == 1);
        break;
    case 176:
    case 177: {
        qint64 &max = parameter == 176 ? PRG_COM_MAX_86[ch] : PRG_COM_MAX_87[ch];
        if (value == 0)
            max = 120;
        else if (value == 1)
            max = 100;
        break;
    }
    default:
        break;
    }
}

qint64 CommonMaximum(qint64 channel, int parameter, qint64 max)
{
    if (channel < 0 || channel > 15)
        return max;
    if (parameter == 86)
        return PRG_COM_MAX_86[size_t(channel)];
    if (parameter == 87)
        return PRG_COM_MAX_87[size_t(channel)];
    return max;
}

bool PCMN_ValueChanged(qint64 channel, qint64 parameter, qint64 value)
{
    const bool valid = validPlace(channel, parameter);
    VyxProgClass *b = valid ? Program_Banks_Module::VyxEDIT[size_t(channel)].get() : nullptr;
    if (!b || parameter >= VyxProgClass::kCommonValues) {
        Diagnostics::log(QStringLiteral("program-common parameter %1: channel %2 has no edit buffer")
                             .arg(parameter)
                             .arg(channel));
        return false;
    }
    // "Globals" shows or hides the program-global controls only once the instrument's reply to
    // the block asked for below is stored; a send unit narrows its send at once, so that a send in
    // % cannot be set past 100 while the reply is awaited.
    if (parameter == 100)
        PRG_COM[size_t(channel)][size_t(parameter)] = value;
    else
        PRG_COM_SET(channel, parameter, value);
    // A new unit clears its send on the page as the instrument does.
    if (parameter == 176 || parameter == 177)
        PRG_COM_SET(channel, parameter - 90, 0);
    ProgComm_Module::COM_Parameter(channel, parameter, value);
    PCMN_Update(channel, parameter);
    return true;
}

int CommonGroup(int parameter)
{
    const ParamDef *def = commonDefinition(parameter);
    if (!def)
        return parameter >= 200 && parameter <= 300 ? 125 : 0;
    return Initialize_QMSLAY_Qrn_OK ? OrganLayoutGroup(701, parameter, def->group) : def->group;
}

void PCMN_Update(qint64 channel, qint64 parameter)
{
    Q_UNUSED(channel)
    switch (CommonGroup(int(parameter))) {
    case 100:
        PRGGLB_SET_L();
        break;
    case 101:
        PRGGLB_SET_K();
        break;
    default:
        return;
    }
    DumpReq_Module::ASK_PROGRAM_COMM(0, Declaration_Module::CUR_CHANNEL);
}

void APL_PrgCom(qint64 channel, std::span<const qint64> values)
{
    if (channel < 0 || channel > 15 || values.size() <= size_t(kHighestApplied)) {
        Diagnostics::log(
            QStringLiteral("program-common values of channel %1: %2 values are too few: not applied")
                .arg(channel)
                .arg(values.size()));
        return;
    }
    // Only the edited program decides how the shared controls are laid out.
    if (channel == Declaration_Module::CUR_CHANNEL) {
        if (Declaration_Module::Qrn_MODE[size_t(channel)])
            Initialize_QMSLAY_Qrn();
        else
            Initialize_QMSLAY_STD();
    }
    for (const StoreRun &run : kStoreOrder)
        for (int n = run.first; n <= run.last; ++n)
            PRG_COM_SET(channel, n, pageValue(n, values[size_t(n)]));
}

}  // namespace New_ProgramModule
