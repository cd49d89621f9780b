#pragma once
#include <QByteArray>
#include <QtGlobal>
#include <array>
#include <utility>

#include "LayerMap.h"

// One layer of a program edit buffer. It keeps the layer image as the instrument sends it; the
// image's bytes are the home of the layer's parameter values, read and written one at a time
// (Value, SetValue) straight from and into their bits by the rows of LayerMap. It also holds the layer's algorithm block, decoded into the form the
// algorithm diagram draws.
class LayerIntClass
{
public:
    static constexpr int kImageSize = LayerMap::kImageSize;
    static constexpr int kParameters = LayerMap::kSlots;
    static constexpr int kAlgBlockSize = 24;      // bytes of an algorithm block
    static constexpr int kNodes = 5;              // inputs of blocks 0-3 and the layer output

    LayerIntClass();
    ~LayerIntClass();
    LayerIntClass(const LayerIntClass &other);
    LayerIntClass &operator=(const LayerIntClass &other);

    QByteArray MLbL;                                   // the layer image, empty until the first decode
    std::array<qint64, 51> A{};                        // 0-23: the algorithm block's bytes
    std::array<qint64, kNodes> NoIns{};                // input counts of blocks 0-3, [4] output mode
    std::array<qint64, 4> NoOuts{};                    // output counts of blocks 0-3
    qint64 AlgType = 0;                                // block structure 0-7
    std::array<qint64, 51> AP{};
    std::array<std::array<qint64, 2>, kNodes> ConnectIN{};   // first and second source per node
    qint64 LayerTag = 0;
    qint64 L_VersionMj = 0;
    qint64 L_VersionMn = 0;
    QByteArray Layer_Name;

    // The value of layer parameter `slot` (0-500): from the image's bytes where the image carries
    // it, else the value last set (a parameter without a byte, or a layer with no image yet).
    qint64 Value(int slot) const;
    // Sets layer parameter `slot`: into the image's bytes where the image carries it, else kept
    // with the layer. A slot outside 0-500 is ignored.
    void SetValue(int slot, qint64 value);
    // Every parameter value, by slot.
    std::array<qint64, kParameters> Values() const;
    // The values "XPose" (2) or "Pitch Coarse" (218) can take with a "Timbre Shift" (7): the image
    // holds each in one signed byte relative to the shift (XPose less it, the shift plus Pitch
    // Coarse). Any other slot: the whole range of the 64-bit value.
    static std::pair<qint64, qint64> RelativeRoom(int slot, qint64 shift);

    // Encodes the layer and returns its image in 7-bit form ending in F7.
    QByteArray PackLayer(int n);
    // The algorithm block in 7-bit form (29 bytes); leaves the algorithm fields in stored form.
    QByteArray PackAlg();
    // Reads a 24-byte algorithm block (more may follow) into the algorithm fields, diagram form.
    void UnPackAlg(const QByteArray &block);
    // Takes the algorithm the diagram shows into this layer and returns it packed.
    QByteArray MakeAlg();
    // Connection sources from the stored numbering to the diagram's, and back.
    void AdjConUnpk();
    void AdjConPk();

    // Stored code to diagram number (AI) and back (AO) for block structures 0-7.
    qint64 AO00(qint64 v) const { return translate(0, v, false); }
    qint64 AI00(qint64 v) const { return translate(0, v, true); }
    qint64 AI01(qint64 v) const { return translate(1, v, true); }
    qint64 AI02(qint64 v) const { return translate(2, v, true); }
    qint64 AI03(qint64 v) const { return translate(3, v, true); }
    qint64 AI04(qint64 v) const { return translate(4, v, true); }
    qint64 AI05(qint64 v) const { return translate(5, v, true); }
    qint64 AI06(qint64 v) const { return translate(6, v, true); }
    qint64 AI07(qint64 v) const { return translate(7, v, true); }
    qint64 AO01(qint64 v) const { return translate(1, v, false); }
    qint64 AO02(qint64 v) const { return translate(2, v, false); }
    qint64 AO03(qint64 v) const { return translate(3, v, false); }
    qint64 AO04(qint64 v) const { return translate(4, v, false); }
    qint64 AO05(qint64 v) const { return translate(5, v, false); }
    qint64 AO06(qint64 v) const { return translate(6, v, false); }
    qint64 Ao07(qint64 v) const { return translate(7, v, false); }

    // Writes the name into the image's 20 name bytes, NUL padded or cut.
    void RenameLayer(const QByteArray &name);
    // Takes a layer image of layer index n (0-32) of its program edit buffer and decodes its
    // modulation rows.
    void SETLayer(int n, const QByteArray &image);
    // Writes the layer's modulation rows and the tag into the image and returns it; the parameter
    // values are in it already.
    QByteArray Collect_Layer(int n);

private:
    qint64 translate(qint64 structure, qint64 value, bool wayIn) const;
    void adjustConnections(bool wayIn);
    // Values of the slots the image has no byte for, and of every slot while there is no image.
    std::array<qint64, kParameters> loose_{};

    void decodeModulation(int n);
    void encodeModulation(int n);
};
