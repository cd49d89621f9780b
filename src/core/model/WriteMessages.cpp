/*
 * Builds filler messages by passing a zero-filled block to Model_Module::Dump_Print, and computes
 * the length head for a block. The stored forms pass an ID and a fixed operation; the edit forms
 * pass ID 0, the channel and the caller's operation.
 */
#include "WriteMessages.h"

#include "Model_Module.h"

namespace WriteMessages {

namespace {

constexpr qint64 kProgram = 2;
constexpr qint64 kStored = 0x20;
constexpr qint64 kSubLayer = 1;
constexpr qint64 kSubOrgan = 2;
constexpr qint64 kOpFurther = 3;

// The result is n + 1 bytes long: zeros(364) gives 365, the length of a packed layer with its F7.
QByteArray zeros(int n)
{
    return QByteArray(n, '\0') + char(0xF7);
}

}  // namespace

QByteArray IPVP_Header(const QByteArray &block)
{
    // A block of 365 bytes gives 00 00 01 6D; size bits above the sixteenth are dropped.
    const qsizetype n = block.size();
    QByteArray head(4, '\0');
    head[2] = char((n / 256) & 0xFF);
    head[3] = char(n % 256);
    return head;
}

QByteArray Print_ZeroLayer(qint64 id, qint64 layer)
{
    return Model_Module::Dump_Print(id, kProgram, kStored, kSubLayer, layer, zeros(364), kOpFurther);
}

QByteArray Print_ZeroQrn(qint64 id)
{
    return Model_Module::Dump_Print(id, kProgram, kStored, kSubOrgan, 0, zeros(106), kOpFurther);
}

QByteArray Print_Edit_ZeroLayer(qint64 channel, qint64 layer, qint64 op)
{
    return Model_Module::Dump_Print(0, kProgram, channel, kSubLayer, layer, zeros(364), op);
}

QByteArray Print_Edit_ZeroQrn(qint64 channel, qint64 op)
{
    return Model_Module::Dump_Print(0, kProgram, channel, kSubOrgan, 0, zeros(106), op);
}

}  // namespace WriteMessages
