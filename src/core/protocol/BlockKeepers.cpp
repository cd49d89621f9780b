#include "BlockKeepers.h"

#include "DumpReq_Module.h"
#include "SpoolClass.h"
#include "app/Declaration_Module.h"
#include "midi/MIDI_Module.h"
#include "model/FXChainClass.h"
#include "model/MIDI_codec_Module.h"
#include "model/MasterClass.h"
#include "model/Program_Banks_Module.h"
#include "model/VyxProgClass.h"
#include "model/VyxSetupClass.h"
#include "model/Vyx_Program_Setup_Module.h"

namespace BlockKeepers {

namespace {

enum Domain { Program = 2, Master = 4, Setup = 11, FXChain = 13 };
constexpr int kFXBlock = 1;
constexpr int kFirstBox = 16;
constexpr int kLayerBlock = 1;

FXChainClass *chainAt(int context)
{
    return context >= 0 && context < Declaration_Module::kChainBuffers
        ? Declaration_Module::VyxChain[size_t(context)]
        : nullptr;
}

// The program edit buffer of a channel; null for any other place.
VyxProgClass *programAt(int channel)
{
    return channel >= 0 && channel < Program_Banks_Module::kChannels
        ? Program_Banks_Module::VyxEDIT[size_t(channel)].get()
        : nullptr;
}

// The keeper of an edit-buffer block by its address in the edit protocol; null for any other.
EditsInFlight *keeperAt(int domain, int where, int segment, int index)
{
    switch (domain) {
    case Program: {
        VyxProgClass *buffer = programAt(where);
        return segment == kLayerBlock && buffer && index >= 0 && index < VyxProgClass::kLayerSlots
            ? &buffer->LayerEdits[size_t(index)]
            : nullptr;
    }
    case Setup:
        return segment == kFXBlock && Program_Banks_Module::VyxSET ? &Program_Banks_Module::VyxSET->FXEdits()
                                                                   : nullptr;
    case Master:
        return segment == kFXBlock && Vyx_Program_Setup_Module::VyxMASTER()
            ? &Vyx_Program_Setup_Module::VyxMASTER()->FXEdits()
            : nullptr;
    case FXChain: {
        FXChainClass *chain = chainAt(index);
        if (!chain)
            return nullptr;
        if (segment == 0)
            return &chain->BaseEdits;
        if (segment >= kFirstBox && segment < kFirstBox + FXChainClass::kBoxes)
            return &chain->BoxEdits[size_t(segment - kFirstBox)];
        return nullptr;
    }
    default:
        return nullptr;
    }
}

// The keeper of the edit-buffer block a request reads; null for any other request.
EditsInFlight *keeperOf(const QByteArray &request)
{
    const std::optional<EditHeader> read = DumpReq_Module::EditBufferRead(request);
    return read ? keeperAt(read->type, read->where, read->sub, read->idx) : nullptr;
}

}  // namespace

std::optional<Clock::time_point> GiveUpTime(Clock::time_point asked)
{
    if (SpoolClass::ReplyTimeout_ms <= 0)
        return std::nullopt;
    return asked + std::chrono::milliseconds(SpoolClass::ReplyTimeout_ms) * (SpoolClass::kRepeats + 1);
}

void Sent(const QByteArray &request, std::optional<Clock::time_point> until)
{
    // Without an output nothing left.
    if (!MIDI_Module::HasOutput())
        return;
    if (EditsInFlight *keeper = keeperOf(request))
        keeper->Asked(until);
}

void GivenUp(const QByteArray &request, Clock::time_point until)
{
    if (EditsInFlight *keeper = keeperOf(request))
        keeper->GivenUp(until);
}

void SentFor(const QByteArray &request, quint64 read)
{
    if (!MIDI_Module::HasOutput())
        return;
    if (EditsInFlight *keeper = keeperOf(request))
        keeper->AskedFor(read);
}

void Lapses(const QByteArray &request, quint64 read, Clock::time_point until)
{
    if (EditsInFlight *keeper = keeperOf(request))
        keeper->Lapses(read, until);
}

OwnBlock::OwnBlock(int domain, int where, int segment, int index, const QByteArray &payload)
{
    EditsInFlight *keeper = keeperAt(domain, where, segment, index);
    if (!keeper)
        return;
    // Each owner keeps the block in the form it takes an answer in.
    if (domain == Program)
        keeper->BlockSent(MIDI_codec_Module::Data_Unpack(payload));
    else if (domain == Setup)
        Program_Banks_Module::VyxSET->FXBlockSent(payload);
    else if (domain == Master)
        Vyx_Program_Setup_Module::VyxMASTER()->FXBlockSent(payload);
    else if (segment == 0)
        chainAt(index)->BaseSent(payload);
    else
        chainAt(index)->BoxSent(segment - kFirstBox, payload);
    echo_.emplace(*keeper);
}

}  // namespace BlockKeepers
