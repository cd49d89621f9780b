#pragma once
#include <QByteArray>
#include <QList>
#include <QStringList>
#include <array>

#include "SimAddress.h"
#include "SimProgramStore.h"

class SimInstrument;

// The tonewheel organ of the simulated instrument. An organ program's common block ends in 78h,
// which is also the first byte of its 92-byte organ block; its virtual parameter table keeps
// eighteen organ settings in fixed entries (the drawbars 16' to 1' in entries 1, 3 and 5-11, the
// percussion Volume, Decay, Harmonic and On/Off in 16-19, the key click in 20, the leakage in 21,
// the vibrato/chorus selector, speed and control in 24-26).
//
// A channel's edit buffer holds the block and the table the program change brought
// (SimProgramStore::organ and ::table); requests for the block (sub-block 2) are answered from it.
// Parameter messages change them as the instrument applies them:
// - an organ parameter message (DOM 3, LAY 0) stores the low byte of its value at the offset its
//   address names;
// - a table value message (DOM 1, SEG 9, INS entry, PAG 1) sets the entry's value and moves the
//   organ setting the entry keeps: a drawbar's byte becomes 127 - value (the block holds drawbars
//   reversed), a percussion or rotary switch 1 from 64 on, the key click FFh from 64 on, the
//   leakage the value, the vibrato/chorus selector its step 0-5.
class SimOrgan
{
public:
    SimOrgan(SimInstrument &sim, SimProgramStore &programs);

    static constexpr int kBlockSize = 92;
    static constexpr int kTableEntries = 27;

    // An organ program of one layer: the factory program's name and layer, its common block
    // ending in the block's first byte (78h), the block, and a table of 27 entries whose row i
    // names control i and whose values are the block's settings in table form (a drawbar
    // 127 - its byte, a switch 127 or 0, the leakage its byte, the selector 25 a step).
    static SimProgramStore::Program organProgram(int id, const QByteArray &block);
    // A block of 92 bytes: 78h first, then zeros but for the bytes given as (offset, byte).
    static QByteArray block(std::initializer_list<std::pair<int, int>> bytes);

    // The table entry of an organ parameter, -1 for one the table does not keep; and the organ
    // parameter of an entry, -1 for an entry that keeps none.
    static int EntryOf(int parameter);
    static int ParameterOf(int entry);

    // The channel's organ block and the value of one of its table entries (-1 outside the table).
    const QByteArray &organ(int channel) const { return programs_.organ[size_t(channel)]; }
    int tableValue(int channel, int entry) const;

    // Every organ and table message applied, as "organ 43 = 1" and "entry 19 = 127".
    QStringList applied;
    // Requests for the organ block answered.
    int organAnswers = 0;

private:
    bool onMessage(const QByteArray &m, SimInstrument &sim);
    void apply(int channel, const SimAddress &a, int value);
    void applyTableValue(int channel, int entry, int value);

    SimProgramStore &programs_;
    std::array<SimAddress, 16> address_;
};
