/*
 * Builds all-zero layer and organ dump messages through one shared printer, and changes the name
 * or category of stored programs and setups. Each change is made in the store first and then sent
 * from that same object, so an ID out of range or an object that is not OK changes and sends
 * nothing.
 */
#include "Write_Module.h"

#include "app/Declaration_Module.h"
#include "model/VyxClass.h"
#include "protocol/Model_Module.h"

namespace Write_Module {

QByteArray IPVP_Header(const QByteArray &block)
{
    // Only the low 16 bits of the size survive, high byte first: 300 bytes give 00 00 01 2C.
    const qsizetype n = block.size();
    QByteArray head(4, '\0');
    head[2] = char((n / 256) & 0xFF);
    head[3] = char(n % 256);
    return head;
}

namespace {

constexpr qint64 kProgram = 2;
constexpr qint64 kSubLayer = 1;
constexpr qint64 kSubOrgan = 2;
// Stands where the edit variants pass their channel, beyond channels 0 to 15.
constexpr qint64 kStored = 0x20;

QByteArray zeros(int n) { return QByteArray(n, '\0') + char(0xF7); }

}  // namespace

QByteArray Print_ZeroLayer(qint64 id, qint64 layer)
{
    // A 318-byte layer packed seven bits to the byte fills 364 bytes; zeros adds the closing F7.
    return Model_Module::Dump_Print(id, kProgram, kStored, kSubLayer, layer, zeros(364), 3);
}

QByteArray Print_ZeroQrn(qint64 id) { return Model_Module::Dump_Print(id, kProgram, kStored, kSubOrgan, 0, zeros(106), 3); }

QByteArray Print_Edit_ZeroLayer(qint64 channel, qint64 layer, qint64 op)
{
    return Model_Module::Dump_Print(0, kProgram, channel, kSubLayer, layer, zeros(364), op);
}

QByteArray Print_Edit_ZeroQrn(qint64 channel, qint64 op)
{
    return Model_Module::Dump_Print(0, kProgram, channel, kSubOrgan, 0, zeros(106), op);
}

namespace {

VyxClass *storeFor(qint64 id)
{
    VyxClass *store = Declaration_Module::VyxOBJ;
    // ID 0 is refused too, so callers must test for null.
    return store && id > 0 && id < VyxClass::kStoreEntries ? store : nullptr;
}

}  // namespace

void Change_ProgNameRom(qint64 id, const QByteArray &name)
{
    VyxClass *store = storeFor(id);
    if (!store || !store->Program(int(id)).OK())
        return;
    store->Program(int(id)).ReName(name);
    store->Program(int(id)).Send_ROM(id, true);
}

void Change_ProgCatMRom(qint64 id, qint64 category)
{
    VyxClass *store = storeFor(id);
    if (!store || !store->Program(int(id)).OK())
        return;
    store->Program(int(id)).ReCatM(category);
    store->Program(int(id)).Send_ROM(id, true);
}

void Change_SetupNameRom(qint64 id, const QByteArray &name)
{
    VyxClass *store = storeFor(id);
    if (!store || !store->Setup(int(id)).OK())
        return;
    store->Setup(int(id)).ReName(name);
    store->Setup(int(id)).Send_ROM(id, true);
}

}  // namespace Write_Module
