#pragma once
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <array>
#include <functional>
#include <optional>
#include <random>
#include <vector>

#include "VirtualClock.h"
#include "sim/SimAddress.h"

class VirtualMidiPeer;

// The instrument and the line of the edit road's runs. The instrument takes what reaches it in
// the order it arrives and at once: a request is answered with its block as it stands then, a
// parameter message lands where its address registers point, a block written whole replaces the
// block, a setup or program command brings that setup's or program's stored blocks into the
// edit buffer. Its answers leave in the order of the requests, late by up to four reply waits. The
// line loses single messages either way and falls silent for whole stretches. Everything the
// editor sends and every answer that reaches it is kept with its time, for the checks.
namespace EditRoad {

// The blocks of the edit buffers the runs read and edit: the setup FX block and the setup's base
// (its name), the master FX block, layer 1 of channel 1's program, and two chains of that program
// (the insert, context 32, and aux 1, context 33), each its base and its first box.
enum Block { SetupFX, SetupBase, MasterFX, Layer, Base32, Box32, Base33, Box33, kBlocks };
const char *Name(int block);
bool IsChainBlock(int block);
int ContextOf(int block);  // of a chain block
int BaseOf(int context);
int BoxOf(int context);

// The block a 12-byte request or a data message of the edit protocol addresses, if one of these.
std::optional<int> BlockOf(const QByteArray &message);

// The parameters the runs edit, as the bytes of their block they are kept in.
constexpr int kAuxSend1 = 34;  // setup and master: aux 1 send of MIDI channel 1 (two bytes)
constexpr int kAuxSend2 = 36;  // setup: of MIDI channel 2
constexpr int kOutGain = 237;  // setup: the compressor's out gain (two bytes from 236)
constexpr int kKeyTrack = 3;  // layer parameter
constexpr int kChainByte = 7;  // chain base
constexpr int kBoxParameters = 3;  // the first box's algorithm (300) has its parameters from word 3
constexpr int kBoxAlgorithm = 300;
// The second byte of the aux 1 send of MIDI channel 1 in a setup or master FX block; -1 for a block
// too short to hold it.
int AuxSend1(const QByteArray &block);

struct Line
{
    qint64 from = 0;  // nothing is late before
    std::vector<std::pair<qint64, qint64>> active;  // single messages are lost only in these
    std::vector<std::pair<qint64, qint64>> silences;  // [from, to) in ms
    double lossOut = 0;  // a message of the editor lost
    double lossBack = 0;  // an answer lost
    int lateness = 0;  // 0 at once, 1 up to four reply waits, 2 mostly at once, now and then late,
                       // 3 every answer lateBy_ms late
    qint64 lateBy_ms = 0;
    double wrongSize = 0;  // an answer one byte short
    bool silentAt(qint64 ms) const;
    bool loses(qint64 ms, double p, std::mt19937 &random) const;
};

// One request for a block, as it left the editor.
struct Request
{
    int block = 0;
    qint64 sent = 0;
    quint64 order = 0;  // among everything the editor sent
    bool heard = false;
    qint64 processed = -1;
    std::optional<qint64> answered;  // when its answer reached the editor
    int choice = 0;  // the setup (setup blocks) or program (the others) the instrument had
    bool wrongSize = false;  // answered one byte short
};

// A parameter message as the editor meant it: the address its sender believes the instrument
// holds, and whether it carried all four address controllers.
struct Parameter
{
    int channel;
    SimAddress to;
    int value;
    bool fullAddress;
};

// The bytes of a block a message of the editor sets, as it means them: byte offsets and values
// (a whole block: all of them).
struct Setting
{
    int block;
    std::vector<std::pair<int, char>> bytes;
};

// One message of the editor.
struct Sent
{
    qint64 at;
    quint64 order;
    QByteArray bytes;  // a SysEx message, or the controllers of one parameter message
    std::optional<Parameter> parameter;
    bool lost;
};

class Instrument
{
public:
    Instrument(VirtualClock &clock, VirtualMidiPeer &peer, std::mt19937 &random, Line line);
    ~Instrument();

    // The stored blocks the commands bring in, by setup or program.
    static QByteArray StoredSetupFX(int setup);
    static QByteArray StoredSetupBase(int setup);
    static QByteArray StoredMasterFX();
    static QByteArray StoredLayer(int program);
    static QByteArray StoredBase(int program, int context);  // 20 name bytes and the edit base
    static QByteArray StoredBox(int program, int context);
    // The bytes of a block no edit of the runs touches, different for every setup, program and
    // chain: a block written whole that holds another's holds other ones.
    static std::vector<int> Markers(int block);

    // What the instrument holds now: as it answers it (unpacked; a chain base with its name).
    QByteArray Holds(int block) const;
    // The instrument itself sets a value (its panel): a parameter of a block, as in the edits
    // (which one of the block's: as in Set; a setup's at random when none is named).
    void Panel(int block, qint64 value, int which = -1);
    int Setup() const { return setup_; }
    int Program() const { return program_; }

    // The value as the block keeps it, for a block's parameter (the edit's bytes in Setting).
    static Setting Set(int block, qint64 value, int which = 0);
    // What one message of the editor sets in these blocks, as the editor means it.
    static std::optional<Setting> SettingOf(const Sent &sent);

    std::vector<Request> requests;
    std::vector<Sent> sent;
    struct Landing
    {
        qint64 at;
        int block;  // where it landed; -1 nowhere the runs keep
        int intended;  // the block it was meant for; -1 as above
    };
    std::vector<Landing> misdirected;  // parameter messages that landed elsewhere than meant
    QStringList wholeBlockFaults;  // blocks written whole holding another's bytes
    struct PanelChange
    {
        qint64 at;
        int block;
        std::vector<int> bytes;
    };
    std::vector<PanelChange> panelChanges;
    struct Choice
    {
        qint64 at;
        bool setup;
        int id;
    };
    std::vector<Choice> choices;  // the commands as they were taken
    int wrongSizes = 0;

    // The next request of a block is lost on the line (set by the runs).
    std::array<bool, kBlocks> loseNextRequest {};
    // The answer to the next request of a block (the setup FX block, the layer) is one byte short.
    std::array<bool, kBlocks> shortNextAnswer {};

    // Called after each answer has reached the editor and been handled, with its request.
    std::function<void(const Request &, const QByteArray &)> answered;

private:
    void receive(const QByteArray &message);
    void take(const QByteArray &message, int request);
    void controller(const QByteArray &message);
    void request(const QByteArray &message, int request);
    void write(const QByteArray &message);
    void command(const QByteArray &message);
    void apply(int channel, const SimAddress &to, int value);
    std::optional<int> target(int channel, const SimAddress &to) const;
    void answer(QByteArray reply, std::optional<int> request);
    QByteArray payload(int block) const;
    QByteArray &held(int block);
    void bringSetup(int setup);
    void bringProgram(int program);
    qint64 lateness();

    VirtualClock &clock_;
    VirtualMidiPeer &peer_;
    std::mt19937 &random_;
    Line line_;
    int setup_ = 1;
    int program_ = 1;
    std::array<QByteArray, kBlocks> blocks_;
    std::array<SimAddress, 16> registers_;
    std::array<SimAddress, 16> meant_;  // the address as the editor's messages set it, lost or not
    std::array<int, 16> addressed_ {};  // address controllers of the message under way
    std::array<QByteArray, 16> pending_;  // its controllers so far
    qint64 lastAnswer_ = 0;
    quint64 order_ = 0;
};

}  // namespace EditRoad
