#pragma once
#include <QString>
#include <QtGlobal>
#include <array>

// The algorithm shown in the editor's diagram: the block structure, the input and output counts
// of the four DSP blocks and the source of every node, in the diagram's numbering of sources.
class AlgControl
{
public:
    std::array<qint64, 5> NoIns{};    // blocks 0-3: 0 one input, 1 two; [4] the output mode
    std::array<qint64, 4> NoOuts{};   // 0 one output, 1 two; a group's count in its first block
    std::array<std::array<qint64, 2>, 5> ConnectIN{};   // nodes 0-4, first and second source
    qint64 AlgTypeNo = 0;             // block structure 0-7
    std::array<QString, 4> Caption;   // name of the function starting at each block; empty when covered

    // Gives the blocks the functions with these ids: captions each block that starts a function,
    // refills the DSP descriptor rows of all four blocks and adapts the DSP controls to them.
    void ALGTYPECONFIG(qint64 f0, qint64 f1, qint64 f2, qint64 f3);
};
