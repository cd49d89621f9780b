/*
 * Translates FX parameter numbers into block bytes and message addresses, and writes values into
 * the block in the width and sign form each range uses. RoutingByte turns a page's parameter
 * number into a byte offset of the same kind that Store and AddressOf take: 3101 becomes 100,
 * which AddressOf maps to segment 1, instance 1, page 4.
 */
#include "FXParameterBlock.h"

namespace FXParameterBlock {

namespace {

bool in(int p, int lo, int hi) { return p >= lo && p <= hi; }

}  // namespace

bool Store(QByteArray &block, int p, qint64 v)
{
    // Byte by byte, in the instrument's order: a byte past the block ends the store there, and
    // the bytes written before it stay.
    const auto put = [&block](int n, qint64 value) {
        if (n < 0 || n >= block.size())
            return false;
        block[n] = char(value & 0xFF);
        return true;
    };
    // The low byte is worked out from the high byte just stored, so the order matters: 1000 gives
    // 3, then 1000 - 768 = 232.
    if (p == 162 || p == 164)
        return put(p, v / 256) && put(p + 1, v - 256 * uchar(block[p]));
    // Every negative value is stored as FFh FFh, which is -1 as a pair.
    if (in(p, 34, 96))
        return put(p, v < 0 ? 255 : 0) && put(p + 1, v < 0 ? 255 : v);
    if (in(p, 98, 160))
        return put(p, 0) && put(p + 1, v);
    // Here p names the low byte and the sign goes to p - 1: -5 becomes 255, 251.
    if (in(p, 189, 279))
        return put(p - 1, v < 0 ? 255 : 0) && put(p, v < 0 ? v + 256 : v);
    return put(p, v);
}

std::optional<int> RoutingByte(int p)
{
    struct Table
    {
        int first;
        int base;
    };
    static constexpr Table kTables[] = { { 3100, 98 }, { 3200, 130 }, { 3300, 34 }, { 3400, 66 } };
    if (in(p, 3000, 3015))
        return p - 2998;
    for (const Table &t : kTables)
        if (in(p, t.first, t.first + 15))
            return t.base + 2 * (p - t.first);
    if (in(p, 3162, 3175))
        return p - 3000;
    return std::nullopt;
}

std::optional<Address> AddressOf(int p)
{
    struct Single { int at; int pag; };
    static constexpr Single kSingles[] = {{167, 2}, {169, 3}, {162, 0}, {164, 1},
                                          {171, 4}, {173, 5}, {174, 6}, {175, 7}};
    struct Pairs { int from; int to; int pag; };
    static constexpr Pairs kPairs[] = {{34, 64, 2}, {66, 96, 3}, {98, 128, 4}, {130, 160, 5}};
    if (in(p, 2, 17))
        return Address { .seg = 1, .ins = p - 2, .pag = 0 };
    for (const Single &r : kSingles)
        if (p == r.at)
            return Address { .seg = 0, .ins = 0, .pag = r.pag };
    for (const Pairs &r : kPairs)
        if (in(p, r.from, r.to))
            return Address { .seg = 1, .ins = (p - r.from) / 2, .pag = r.pag };
    // Offsets between the listed ones, such as 166, end here.
    return std::nullopt;
}

}  // namespace FXParameterBlock
