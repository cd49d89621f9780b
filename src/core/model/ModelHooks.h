#pragma once
#include <QByteArray>
#include <QString>
#include <QtGlobal>
#include <array>
#include <functional>
#include <span>

// What the edit buffers hand to the feature areas above them when a buffer arrives or a program
// is selected: the page values of the program and setup pages, the virtual parameter tables, the
// spoken and list-mode texts, and the algorithm diagram a layer takes its connections from. The
// areas install these at start-up; an empty one skips its step with a line in the log (CallHandler).
namespace ModelHooks {

// The algorithm diagram shown for the current layer; all zeros when there is none.
struct AlgDiagram
{
    std::array<qint64, 5> NoIns {};
    std::array<qint64, 4> NoOuts {};
    std::array<std::array<qint64, 2>, 5> ConnectIN {};
    qint64 AlgTypeNo = 0;
};

struct Hooks
{

    // --- program pages
    std::function<void(qint64 channel, std::span<const qint64> values)> APL_PrgCom;
    std::function<void(qint64 channel, qint64 layer)> APL_StdLayer;
    std::function<void(qint64 channel, const QByteArray &block)> APL_QrnLayer;
    std::function<void(qint64 channel, const QByteArray &block)> APL_QrnLayer_VP;
    // The virtual parameter table of a channel decodes its block.
    std::function<void(qint64 channel, const QByteArray &block)> Decode_VP;
    // ... and its info pages.
    std::function<void(qint64 channel, const QByteArray &block)> Decode_IP;

    // --- setup pages; true when the block was read whole
    std::function<bool(const QByteArray &block)> APL_SetupBase;
    std::function<bool(int zone, const QByteArray &block)> APL_Setup_Zone;
    std::function<bool(const QByteArray &block)> APL_SetupEQCOMP;
    // Makes sure the sender of the setup's EQ and compressor block is there before it is told.
    std::function<void()> SetupEQSender;

    // A common block the editor sent to a channel's edit buffer, taken in as the instrument's
    // answer would be, so the editor's own copy follows without asking again.
    std::function<void(qint64 channel, const QByteArray &block)> ProgramCommonSent;

    // --- list mode and speech
    std::function<void(const QByteArray &text)> SpeakNow;
    std::function<void(qint64 channel, const QString &caption)> ChannelNameShown;
    // A zone was removed from the setup edit buffer: the list mode reads the setup again.
    std::function<void()> SetupZoneRemoved;

    // --- the algorithm diagram
    std::function<AlgDiagram()> CurrentDiagram;
};

// The installed hooks. Made on first use, so an installer that runs during the static set-up
// of another file finds them already there.
Hooks &Installed();

}  // namespace ModelHooks
