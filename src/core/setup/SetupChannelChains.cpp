/*
 * Traces a MIDI channel to the aux chain it sends to: channel to setup zone, zone to program,
 * program to its common parameters. NamedChain prefers the channel's edit buffer and falls back on
 * AuxChainOf, which builds on ProgramOf. Channels count from 0 and aux from 1 throughout.
 */
#include "SetupChannelChains.h"

#include <algorithm>

#include "New_SetupModule.h"
#include "app/Declaration_Module.h"
#include "model/ObjProgramClass.h"
#include "model/Program_Banks_Module.h"
#include "model/VyxClass.h"
#include "model/VyxProgClass.h"
#include "model/VyxSetupClass.h"
#include "model/Vyx_Program_Setup_Module.h"

namespace SetupChannelChains {

namespace {

constexpr int kChannelParameter = 3;  // the zone's MIDI channel, 1-16
constexpr int kProgramParameter = 93;  // the program the zone plays
constexpr int kAuxChainParameter[2] = { 96, 108 };  // the program's aux 1 and aux 2 chains

}  // namespace

std::optional<qint64> ProgramOf(int channel)
{
    const VyxSetupClass *setup = Program_Banks_Module::VyxSET.get();
    if (!setup || channel < 0 || channel > 15)
        return std::nullopt;
    // Clamping keeps the loop inside STP_PAR whatever zone count the setup holds.
    const int zones = int(std::clamp<qint64>(setup->NoOfZones, 0, New_SetupModule::kZones));
    for (int z = 0; z < zones; ++z) {
        const auto &zone = New_SetupModule::STP_PAR[size_t(z)];
        // Channel 9 matches a stored 10; when zones share a channel, the lowest one wins.
        if (zone[kChannelParameter] == channel + 1)
            return zone[kProgramParameter];
    }
    return std::nullopt;
}

std::optional<qint64> AuxChainOf(int channel, int aux)
{
    const std::optional<qint64> program = ProgramOf(channel);
    VyxClass *store = Vyx_Program_Setup_Module::VyxOBJ();
    // The empty test must precede the range tests, which dereference the program.
    if (!program || !store || (aux != 1 && aux != 2) || *program < 0 || *program >= VyxClass::kStoreEntries)
        return std::nullopt;
    const ObjProgramClass &stored = store->Program(int(*program));
    if (!stored.OK())
        return std::nullopt;
    return stored.PAR_GET_Common(kAuxChainParameter[aux - 1]);
}

qint64 NamedChain(int channel, int aux)
{
    if (channel < 0 || channel > 15 || (aux != 1 && aux != 2))
        return -1;
    const qint64 parameter = kAuxChainParameter[aux - 1];
    // A buffer without DAT_C still counts if its chain is nonzero; a zero there falls through to
    // the store.
    if (const VyxProgClass *buffer = Program_Banks_Module::VyxEDIT[size_t(channel)].get())
        if (!buffer->DAT_C.isEmpty() || buffer->CMN_E[size_t(parameter)] != 0)
            return buffer->CMN_E[size_t(parameter)];
    return AuxChainOf(channel, aux).value_or(-1);
}

}  // namespace SetupChannelChains
