#pragma once
#include <QByteArray>

class FXChainClass;
class LayerIntClass;

// The replies whose next step belongs to a feature area. The dispatcher stores what arrived, then
// hands on to the handler of the area that owns the step, which the area installs at start-up
// with ViewRegistry; the dispatcher finds it with ViewRegistry::Require.
namespace ReplyHandlers {

// The mixer's walk over the channels: a channel's program common arrived in its edit buffer (the
// walk asks for the next one).
class ProgramCommons
{
public:
    virtual ~ProgramCommons() = default;
    virtual void ProgramCommonArrived(int channel) = 0;
};

// The algorithm diagram: an algorithm arrived and the layer holds it unpacked. The diagram takes
// the received values first; its blocks are configured after whatever reads those values.
class Algorithms
{
public:
    virtual ~Algorithms() = default;
    virtual void AlgorithmArrived(const LayerIntClass &unpacked) = 0;
    virtual void ConfigureArrived(int layer) = 0;
};

// The master values: the master buffer took its MIDI block, or its FX block.
class MasterBlocks
{
public:
    virtual ~MasterBlocks() = default;
    virtual void MasterMidiArrived(const QByteArray &block) = 0;
    virtual void MasterFXArrived(const QByteArray &block) = 0;
};

// The running FX box operation, which takes its next step or stops.
class FXBoxSteps
{
public:
    virtual ~FXBoxSteps() = default;
    // The buffer of the current chain context took a chain base, or a box.
    virtual void FXChainArrived(const FXChainClass &chain) = 0;
    virtual void FXChainBoxArrived(const FXChainClass &chain, int box) = 0;
    // An acknowledgement arrived after the send queue and the follow-up steps had theirs. What
    // runs may replace the dispatcher.
    virtual void Acknowledged(const QByteArray &reply) = 0;
    // A reply with a non-zero code refused a message (the operation stops and says so).
    virtual void Refused(const QByteArray &reply) = 0;
};

// The editor's current channel: the answer to the get-channel command named another channel.
class ChannelFollower
{
public:
    virtual ~ChannelFollower() = default;
    virtual void ChannelReported(int channel) = 0;
};

}  // namespace ReplyHandlers
