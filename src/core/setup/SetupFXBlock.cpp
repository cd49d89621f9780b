/*
 * Copies a received setup FX block into row 0 of the setup value store. Each value is read by a
 * small function that Filler runs against one shared reader, and the result is stored only while
 * that reader has not failed. The order of the calls therefore decides what a short block still
 * delivers.
 */
#include "SetupFXBlock.h"

#include "New_SetupModule.h"
#include "app/Refusals.h"
#include "master/MasterBlockReader.h"

namespace New_SetupModule {

namespace {

// Stores values read from the block until the first read past its end.
class Filler
{
public:
    explicit Filler(const QByteArray &block)
        : read_(block)
    {
    }
    template <class Read> void put(int number, Read read)
    {
        if (read_.failed())
            return;
        // A read past the end is known only afterwards, hence the second check before the store.
        const qint64 value = read();
        if (!read_.failed())
            STP_PAR[0][size_t(number)] = value;
    }
    const MasterBlockReader &read() const { return read_; }

private:
    MasterBlockReader read_;
};

}  // namespace

bool APL_SetupEQCOMP(const QByteArray &block)
{
    Filler f(block);
    const MasterBlockReader &r = f.read();
    const auto byte = [&r](int n) { return [&r, n] { return qint64(r.byte(n)); }; };
    // Byte 284 is read first, so a block that ends before it changes no value at all.
    for (int n : { 284, 282, 283, 189, 231, 233, 235, 239 })
        f.put(2000 + n, byte(n));
    // The read starts one byte below the number: 2191 is read from byte 190.
    const auto signedPair = [&](int i) { f.put(2000 + i, [&r, i] { return r.signedEQ(i - 1); }); };
    for (int i = 191; i <= 217; i += 2)
        signedPair(i);
    signedPair(237);
    for (int i = 241; i <= 279; i += 2)
        signedPair(i);
    // An own byte of 3 with 2 at 18 + k gives 5; an own byte of 0 gives 0 without reading the
    // second.
    for (int k = 0; k < 16; ++k)
        f.put(3000 + k, [&r, k] {
            const int own = r.byte(2 + k);
            return qint64(own > 0 ? own + r.byte(18 + k) : 0);
        });
    for (int n : { 167, 169 })
        f.put(3000 + n, byte(n));
    for (int n : { 162, 164 })
        f.put(3000 + n, [&r, n] { return r.word(n); });
    for (int n : { 171, 173, 174, 175 })
        f.put(3000 + n, byte(n));
    for (int l = 0; l < 16; ++l) {
        f.put(3100 + l, byte(99 + 2 * l));
        f.put(3200 + l, byte(131 + 2 * l));
        f.put(3300 + l, [&r, l] { return r.send(34 + 2 * l); });
        f.put(3400 + l, [&r, l] { return r.send(66 + 2 * l); });
    }
    for (int m = 0; m < 16; ++m)
        f.put(3700 + m, byte(286 + 2 * m));
    if (!r.failed())
        return true;
    const QString text
        = QStringLiteral("The setup FX block received holds only %1 bytes: not all of it was read.")
              .arg(block.size());
    Refusals::Tell(text);
    return false;
}

}  // namespace New_SetupModule
