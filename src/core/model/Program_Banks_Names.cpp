// Bank names, bank ranges and category lookups of Program_Banks_Module.
#include "Program_Banks_Module.h"

#include <iterator>

namespace Program_Banks_Module {

namespace {

struct BankName
{
    const char *shortName;
    const char *longName;
};

// By bank index 0-32; the two columns differ at 28 and 29 as the instrument names them.
constexpr BankName kBankNames[] = {
    { "BS1", "Base 1" },
    { "BS2", "Base 2" },
    { "CKS", "Classic Keys" },
    { "ORH", "Orchestra" },
    { "STR", "Strings" },
    { "EX1", "Exp 1" },
    { "EX2", "Exp 2" },
    { "Qrn", "Qrn Bank" },
    { "U-A", "User A" },
    { "U-B", "User B" },
    { "U-C", "User C" },
    { "U-D", "User D" },
    { "U-E", "User E" },
    { "U-F", "User F" },
    { "U-G", "User G" },
    { "U-H", "User H" },
    { "U-I", "User I" },
    { "U-J", "User J" },
    { "U-K", "User K" },
    { "U-L", "User L" },
    { "U-M", "User M" },
    { "", "" },
    { "", "" },
    { "", "" },
    { "", "" },
    { "VL1", "VELK 64" },
    { "VL2", "VELK 64" },
    { "VL3", "VELK 64" },
    { "VL4", "Grand P" },
    { "", "Grand P" },
    { "", "" },
    { "", "" },
    { "GM", "GM Bank" },
};

// Null for an index outside 0 to 32; both name look-ups turn that into a null string, while a
// blank row such as 21 gives an empty one.
const BankName *bankName(qint64 bank)
{
    return bank >= 0 && bank < qint64(std::size(kBankNames)) ? &kBankNames[bank] : nullptr;
}

// Banks whose buttons list other ranges than n * 128 + 1 to n * 128 + 128.
struct SpecialBank
{
    qint64 bank;
    IdRange ids;
    const char *heading;  // null: the bank's long name
};
// Bank 33 lies past the end of the name table, so its heading has to stand here; a null there
// would leave it without one.
constexpr SpecialBank kSpecialBanks[] = {
    { 25, { 3200, 3590 }, "VELK 64" },
    { 28, { 3700, 3739 }, "OSTREL D GRAND" },
    { 32, { 4096, 4223 }, nullptr },
    { 33, { 951, 958 }, "GM Drum Kits" },
};

// Null means the bank follows the regular 128-ID pattern, which callers then work out themselves.
const SpecialBank *special(qint64 bank)
{
    for (const SpecialBank &s : kSpecialBanks)
        if (s.bank == bank)
            return &s;
    return nullptr;
}

}  // namespace

QString BankNameSM(qint64 bank)
{
    const BankName *n = bankName(bank);
    return n ? QString::fromLatin1(n->shortName) : QString();
}

QString BankNameLG(qint64 bank)
{
    const BankName *n = bankName(bank);
    return n ? QString::fromLatin1(n->longName) : QString();
}

qint64 DisplayBank(qint64 id)
{
    if (id >= 0 && id <= 128)
        return 0;
    // Taking one off first keeps a multiple of 128 in the lower bank: 256 gives 255 / 128 = 1, and
    // 257 gives 2.
    if (id > 128 && id <= 2560)
        return (id - 1) / 128;
    // No shift here, so the General MIDI IDs 4096 to 4223 all give 32; with the shift 4096 would
    // fall into 31.
    return id / 128;
}

IdRange BrowserBank(qint64 bank)
{
    if (const SpecialBank *s = special(bank))
        return s->ids;
    // Bank 2, for example, lists 257 to 384. The index is not checked against the name table.
    return { bank * 128 + 1, bank * 128 + 128 };
}

QString BrowserBankHeading(qint64 bank)
{
    const SpecialBank *s = special(bank);
    // Bank 32 has a range of its own but a null heading, so it falls through to the long name, "GM
    // Bank".
    return s && s->heading ? QString::fromLatin1(s->heading) : BankNameLG(bank);
}

IdRange FileBank(qint64 bank)
{
    // Only this bank shares its range with the browser: bank 25 gives 3201 to 3328 here, but 3200
    // to 3590 there.
    if (bank == kGeneralMidiBank)
        return BrowserBank(bank);
    return { bank * 128 + 1, bank * 128 + 128 };
}

QString CategoryMainName(qint64 main)
{
    return main >= 0 && main < kCategoryNames ? CategoryPrg_M[size_t(main)] : QString();
}

QString CategorySubName(qint64 main, qint64 sub)
{
    // The main category indexes rows here, so its limit is 31 and not 257: main 40 can have a main
    // name but never a sub name.
    if (main < 0 || main >= kCategoryRows || sub < 0 || sub >= kCategoryNames)
        return {};
    return CategoryPrg_S[size_t(main)][size_t(sub)];
}

}  // namespace Program_Banks_Module
