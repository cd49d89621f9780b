#pragma once
#include <QByteArray>
#include <functional>

class FXChainClass;
class LayerIntClass;

// The replies whose next step belongs to a feature area. The dispatcher stores what arrived, then
// hands on to the handler the area installed at start-up; a handler nobody installed is logged
// (CallHandler) and the reply goes no further than the store.
namespace ReplyHandlers {

// A channel's program common arrived in its edit buffer (the mixer's walk over the channels asks
// for the next one).
inline std::function<void(int channel)> ProgramCommonArrived;
// An algorithm arrived and the layer holds it unpacked (the algorithm diagram shows it).
inline std::function<void(int layer, const LayerIntClass &unpacked)> AlgorithmArrived;
// The master buffer took its MIDI block, or its FX block (the master values follow it).
inline std::function<void(const QByteArray &block)> MasterMidiArrived;
inline std::function<void(const QByteArray &block)> MasterFXArrived;
// The buffer of the current chain context took a chain base, or a box (the running FX box
// operation takes its next step).
inline std::function<void(const FXChainClass &chain)> FXChainArrived;
inline std::function<void(const FXChainClass &chain, int box)> FXChainBoxArrived;
// An acknowledgement arrived after the send queue and the follow-up steps had theirs (the running
// FX box operation takes its next step). What runs may replace the dispatcher.
inline std::function<void(const QByteArray &reply)> Acknowledged;
// A reply with a non-zero code refused a message (the running FX box operation stops and says so).
inline std::function<void(const QByteArray &reply)> Refused;
// The answer to the get-channel command named another channel than the editor's current one.
inline std::function<void(int channel)> ChannelReported;

}  // namespace ReplyHandlers
