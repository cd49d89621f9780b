#include "FXParameterBlock.h"

namespace FXParameterBlock {

namespace {

bool in(int p, int lo, int hi) { return p >= lo && p <= hi; }

}  // namespace

bool Store(QByteArray &block, int p, qint64 v)
{
    const int lo = in(p, 189, 279) ? p - 1 : p;
    const int hi = (p == 162 || p == 164 || in(p, 34, 96) || in(p, 98, 160)) ? p + 1 : p;
    if (lo < 0 || hi >= block.size())
        return false;
    const auto put = [&block](int n, qint64 value) { block[n] = char(value & 0xFF); };
    if (p == 162 || p == 164) {
        put(p, v / 256);
        put(p + 1, v - 256 * uchar(block[p]));
    } else if (in(p, 34, 96)) {
        put(p, v < 0 ? 255 : 0);
        put(p + 1, v < 0 ? 255 : v);
    } else if (in(p, 98, 160)) {
        put(p, 0);
        put(p + 1, v);
    } else if (in(p, 189, 279)) {
        put(p - 1, v < 0 ? 255 : 0);
        put(p, v < 0 ? v + 256 : v);
    } else {
        put(p, v);
    }
    return true;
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
    return std::nullopt;
}

}  // namespace FXParameterBlock
