// The algorithm half of LayerIntClass: the 24-byte algorithm block and the renumbering of its
// connection sources between the instrument's form and the diagram's.
#include "LayerIntClass.h"

#include "LayerAlgConnections.h"
#include "MIDI_codec_Module.h"
#include "ModelHooks.h"
#include "app/Diagnostics.h"
#include "app/ViewRegistry.h"

namespace {

constexpr qint64 kNoConnection = 10;   // how the block says "no source"

constexpr int kJoinBytes = 1;          // bytes 1-3: bit 1 joins block k to block k - 1
constexpr int kFirstConnection = 5;    // bytes 5-14: two sources per node
constexpr int kFirstInputCount = 15;   // bytes 15-18
constexpr int kOutputMode = 19;
constexpr int kFirstOutputCount = 20;  // bytes 20-23

bool knownStructure(qint64 structure)
{
    return structure >= 0 && structure < LayerAlgConnections::kStructures;
}

// Each group of joined blocks keeps its output count in one entry; the diagram holds it in the
// group's first block, the instrument in its last. Copies it from one end of every group to the
// other.
void copyGroupOutputs(qint64 structure, std::array<qint64, 4> &outs, bool toFirst)
{
    if (!knownStructure(structure))
        return;
    int first = 0;
    for (int k = 1; k <= 4; ++k) {
        if (k < 4 && LayerAlgConnections::joinsToPrevious(structure, k))
            continue;
        const int last = k - 1;
        if (last > first) {
            if (toFirst)
                outs[first] = outs[last];
            else
                outs[last] = outs[first];
        }
        first = k;
    }
}

}  // namespace

void LayerIntClass::UnPackAlg(const QByteArray &block)
{
    if (block.size() < kAlgBlockSize) {
        Diagnostics::log(QStringLiteral("algorithm block of %1 bytes refused; a block has %2")
                             .arg(block.size())
                             .arg(kAlgBlockSize));
        return;
    }
    for (int i = 0; i < kAlgBlockSize; ++i)
        A[i] = uchar(block[i]);
    AlgType = A[1] / 2 + 2 * (A[2] / 2) + 4 * (A[3] / 2);
    for (int k = 0; k < 4; ++k) {
        NoIns[k] = A[kFirstInputCount + k];
        NoOuts[k] = A[kFirstOutputCount + k];
    }
    NoIns[4] = A[kOutputMode];
    for (int n = 0; n < kNodes; ++n)
        for (int s = 0; s < 2; ++s) {
            const qint64 source = A[kFirstConnection + 2 * n + s];
            ConnectIN[n][s] = source == kNoConnection ? 0 : source;
        }
    copyGroupOutputs(AlgType, NoOuts, true);
    AdjConUnpk();
}

QByteArray LayerIntClass::MakeAlg()
{
    auto *source = ViewRegistry::Require<ModelHooks::DiagramSource>("the algorithm diagram");
    const ModelHooks::AlgDiagram diagram = source ? source->CurrentDiagram() : ModelHooks::AlgDiagram {};
    NoIns = diagram.NoIns;
    NoOuts = diagram.NoOuts;
    ConnectIN = diagram.ConnectIN;
    AlgType = diagram.AlgTypeNo;
    return PackAlg();
}

QByteArray LayerIntClass::PackAlg()
{
    for (int k = 1; k <= 3; ++k) {
        A[kJoinBytes + k - 1] &= 1;
        if (LayerAlgConnections::joinsToPrevious(AlgType, k))
            A[kJoinBytes + k - 1] += 2;
    }
    copyGroupOutputs(AlgType, NoOuts, false);
    AdjConPk();
    for (int k = 0; k < 4; ++k) {
        A[kFirstInputCount + k] = NoIns[k];
        A[kFirstOutputCount + k] = NoOuts[k];
    }
    A[kOutputMode] = NoIns[4];
    for (int n = 0; n < kNodes; ++n)
        for (int s = 0; s < 2; ++s) {
            const qint64 source = ConnectIN[n][s];
            A[kFirstConnection + 2 * n + s] = source == 0 ? kNoConnection : source;
        }
    // Every entry is one byte of the block; a wider value must not spill into its neighbours.
    QByteArray block(kAlgBlockSize, '\0');
    for (int i = 0; i < kAlgBlockSize; ++i)
        block[i] = char(A[i] & 0xFF);
    return MIDI_codec_Module::Data_Pack(block);
}

void LayerIntClass::AdjConUnpk() { adjustConnections(true); }

void LayerIntClass::AdjConPk() { adjustConnections(false); }

void LayerIntClass::adjustConnections(bool wayIn)
{
    if (!knownStructure(AlgType))
        return;
    for (const int node : LayerAlgConnections::kStructureTable[AlgType].nodes) {
        if (node < 0)
            continue;
        for (auto &source : ConnectIN[node])
            source = translate(AlgType, source, wayIn);
    }
}

qint64 LayerIntClass::translate(qint64 structure, qint64 value, bool wayIn) const
{
    if (!knownStructure(structure))
        return value;
    const auto &weights = LayerAlgConnections::kStructureTable[structure].keyWeight;
    qint64 key = 0;
    for (int k = 0; k < 4; ++k)
        key += NoOuts[k] * weights[k];
    for (const auto &row : LayerAlgConnections::kTranslations) {
        if (row.structure != structure || row.key != key)
            continue;
        for (const auto &pair : row.pairs) {
            if (pair.stored == 0)
                break;
            if (value == (wayIn ? pair.stored : pair.diagram))
                return wayIn ? pair.diagram : pair.stored;
        }
        return value;
    }
    return value;
}
