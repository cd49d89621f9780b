/*
 * Recognises, by their bytes, the outgoing requests that read an effect block, and passes each ask
 * or give-up to the keeper of that block. Sent and GivenUp both look the keeper up through
 * keeperOf, so the two match a request alike and ignore any other.
 */
#include "FXBlockReads.h"

#include "SpoolClass.h"
#include "midi/MIDI_Module.h"
#include "model/FXEditsInFlight.h"
#include "model/MasterClass.h"
#include "model/Program_Banks_Module.h"
#include "model/VyxSetupClass.h"
#include "model/Vyx_Program_Setup_Module.h"

namespace FXBlockReads {

namespace {

constexpr int kRequestSize = 12;
enum Domain { Master = 4, Setup = 11 };
constexpr int kStored = 0x20;
constexpr int kFXBlock = 1;

int at(const QByteArray &m, int i)
{
    // Where char is signed, F0h would read as -16 and never equal 0xF0 without the cast.
    return uchar(m.at(i));
}

// The keeper of the edit-buffer block a request reads; null for any other request.
FXEditsInFlight *keeperOf(const QByteArray &request)
{
    // The size is tested first, so the fixed indexes after it stay inside the array.
    if (request.size() != kRequestSize || at(request, 0) != 0xF0 || at(request, 10) != 0x00
        || at(request, 5) != 0 || at(request, 6) != 0 || at(request, 7) == kStored
        || at(request, 8) != kFXBlock)
        return nullptr;
    if (at(request, 4) == Setup && Program_Banks_Module::VyxSET)
        return &Program_Banks_Module::VyxSET->FXEdits();
    if (at(request, 4) == Master && Vyx_Program_Setup_Module::VyxMASTER())
        return &Vyx_Program_Setup_Module::VyxMASTER()->FXEdits();
    return nullptr;
}

}  // namespace

std::optional<Clock::time_point> GiveUpTime(Clock::time_point asked)
{
    // With a wait of 0 the sum below would give up at the moment of asking.
    if (SpoolClass::ReplyTimeout_ms <= 0)
        return std::nullopt;
    // The added 1 is the first ask's own wait: 500 ms with 2 repeats gives 1500 ms.
    return asked + std::chrono::milliseconds(SpoolClass::ReplyTimeout_ms) * (SpoolClass::kRepeats + 1);
}

void Sent(const QByteArray &request, std::optional<Clock::time_point> until)
{
    // Without an output nothing left.
    if (!MIDI_Module::HasOutput())
        return;
    if (FXEditsInFlight *keeper = keeperOf(request))
        keeper->Asked(until);
}

void GivenUp(const QByteArray &request, Clock::time_point until)
{
    if (FXEditsInFlight *keeper = keeperOf(request))
        keeper->GivenUp(until);
}

}  // namespace FXBlockReads
