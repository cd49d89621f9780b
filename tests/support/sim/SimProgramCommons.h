#pragma once
#include <QByteArray>
#include <array>

class SimInstrument;

// The program commons of the simulated instrument's sixteen channel edit buffers: it answers a
// request for a channel's program common with a block of 184 bytes naming the channel's program.
class SimProgramCommons
{
public:
    explicit SimProgramCommons(SimInstrument &sim);

    std::array<QByteArray, 16> names;  // "Program n" until set
    std::array<bool, 16> organ {};  // the channel holds an organ program (its block ends in 78h)
    bool answers = true;  // false: requests go unanswered (a lost reply)
    int requests = 0;
};
