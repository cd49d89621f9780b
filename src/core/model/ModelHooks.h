#pragma once
#include <QByteArray>
#include <QString>
#include <QtGlobal>
#include <array>
#include <span>

// What the edit buffers hand to the feature areas above them when a buffer arrives or a program
// is selected: the page values of the program and setup pages, the virtual parameter tables, the
// spoken and list-mode texts, and the algorithm diagram a layer takes its connections from. Each
// area implements its interface and the shell installs it at start-up with ViewRegistry; the
// model finds it with ViewRegistry::Require.
namespace ModelHooks {

// The algorithm diagram shown for the current layer; all zeros when there is none.
struct AlgDiagram
{
    std::array<qint64, 5> NoIns {};
    std::array<qint64, 4> NoOuts {};
    std::array<std::array<qint64, 2>, 5> ConnectIN {};
    qint64 AlgTypeNo = 0;
};

// The program pages (the program area): the values of a channel's common, layer and organ.
class ProgramPages
{
public:
    virtual ~ProgramPages() = default;
    virtual void APL_PrgCom(qint64 channel, std::span<const qint64> values) = 0;
    virtual void APL_StdLayer(qint64 channel, qint64 layer) = 0;
    virtual void APL_QrnLayer(qint64 channel, const QByteArray &block) = 0;
    virtual void APL_QrnLayer_VP(qint64 channel, const QByteArray &block) = 0;
};

// The virtual parameter tables (the vpt area): a channel's table decodes its block, and its info
// pages theirs.
class ParameterTables
{
public:
    virtual ~ParameterTables() = default;
    virtual void Decode_VP(qint64 channel, const QByteArray &block) = 0;
    virtual void Decode_IP(qint64 channel, const QByteArray &block) = 0;
};

// The setup pages (the setup area); true when the block was read whole.
class SetupPages
{
public:
    virtual ~SetupPages() = default;
    virtual bool APL_SetupBase(const QByteArray &block) = 0;
    virtual bool APL_Setup_Zone(int zone, const QByteArray &block) = 0;
    virtual bool APL_SetupEQCOMP(const QByteArray &block) = 0;
    // Makes sure the sender of the setup's EQ and compressor block is there before it is told.
    virtual void SetupEQSender() = 0;
};

// The receive dispatcher (the protocol): a common block the editor sent to a channel's edit
// buffer, taken in as the instrument's answer would be, so the editor's own copy follows without
// asking again.
class CommonEcho
{
public:
    virtual ~CommonEcho() = default;
    virtual void ProgramCommonSent(qint64 channel, const QByteArray &block) = 0;
};

// The list mode and speech (the listmode area).
class SpokenTexts
{
public:
    virtual ~SpokenTexts() = default;
    virtual void SpeakNow(const QByteArray &text) = 0;
    virtual void ChannelNameShown(qint64 channel, const QString &caption) = 0;
};

// The list mode window while it is open: a zone was removed from the setup edit buffer, so it
// reads the setup again. With no window there is nothing to refresh (ViewRegistry::Find).
class SetupZoneRemovedView
{
public:
    virtual ~SetupZoneRemovedView() = default;
    virtual void SetupZoneRemoved() = 0;
};

// The algorithm diagram (the algorithm area).
class DiagramSource
{
public:
    virtual ~DiagramSource() = default;
    virtual AlgDiagram CurrentDiagram() = 0;
    // The diagram's blocks take the functions a layer holds for them (its structure stays).
    virtual void ConfigureLayer(qint64 layer) = 0;
};

}  // namespace ModelHooks
