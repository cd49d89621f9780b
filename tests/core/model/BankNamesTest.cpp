/*
 * Fixes the names and ID ranges of the program banks and the names of the sound categories. One
 * bank number keys the short name, the long name, the browser's range and the file's range, while
 * BANKNOPROGNO derives bank and place from a program ID itself. Numbers without a name have to
 * give an empty text.
 */
#include <gtest/gtest.h>

#include "ModelFixture.h"
#include "model/Program_Banks_Module.h"
#include "model/Vyx_Program_Setup_Module.h"

using namespace Program_Banks_Module;

TEST(BankNames, ProgramLabels)
{
    struct Case
    {
        qint64 id;
        const char *label;
    };
    // Up to 2687 the places run from 1 to 128, with ID 0 as an extra 000: 129 is (129 - 1) / 128 =
    // bank 1, place 1, BS2: 001. From 2688 on they run from 0 to 127: 3700 = 28 * 128 + 116 is
    // bank 28, VL4: 116.
    const Case cases[] = {
        { 0, "BS1: 000   " },
        { 1, "BS1: 001   " },
        { 128, "BS1: 128   " },
        { 129, "BS2: 001   " },
        { 256, "BS2: 128   " },
        { 257, "CKS: 001   " },
        { 1023, "Qrn: 127   " },
        { 1024, "Qrn: 128   " },
        { 1025, "U-A: 001   " },
        { 2047, "U-H: 127   " },
        { 2048, "U-H: 128   " },
        { 2049, "U-I: 001   " },
        { 2560, "U-L: 128   " },
        { 2561, "U-M: 001   " },
        { 2687, "U-M: 127   " },
        { 2688, ": 000   " },
        { 3200, "VL1: 000   " },
        { 3327, "VL1: 127   " },
        { 3328, "VL2: 000   " },
        { 3591, "VL4: 007   " },
        { 3700, "VL4: 116   " },
        { 3711, "VL4: 127   " },
        { 3712, ": 000   " },
        { 3740, ": 028   " },
        { 4096, "GM: 000   " },
        { 4223, "GM: 127   " },
        { 4224, ": 000   " },
        { 951, "Qrn: 055   " },
        { 958, "Qrn: 062   " },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.id);
        EXPECT_EQ(Vyx_Program_Setup_Module::BANKNOPROGNO(c.id), QLatin1String(c.label));
    }
}

TEST(BankNames, ShortAndLongNamesDifferWhereTheInstrumentSays)
{
    struct Case
    {
        qint64 bank;
        const char *sm;
        const char *lg;
    };
    // Bank 29 has a long name only; the browser's run for bank 28, 3700 to 3739, crosses into it
    // at 3712.
    const Case cases[] = {
        { 0, "BS1", "Base 1" },
        { 7, "Qrn", "Qrn Bank" },
        { 20, "U-M", "User M" },
        { 21, "", "" },
        { 24, "", "" },
        { 25, "VL1", "VELK 64" },
        { 27, "VL3", "VELK 64" },
        { 28, "VL4", "Grand P" },
        { 29, "", "Grand P" },
        { 32, "GM", "GM Bank" },
        { 33, "", "" },
        { -1, "", "" },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.bank);
        EXPECT_EQ(BankNameSM(c.bank), QLatin1String(c.sm));
        EXPECT_EQ(BankNameLG(c.bank), QLatin1String(c.lg));
    }
}

TEST(BankNames, BrowserAndFileRanges)
{
    struct Case
    {
        qint64 bank;
        qint64 first, last;
        const char *heading;
        qint64 fileFirst;
    };
    // Except for bank 32, a file bank starts at bank * 128 + 1, as in 28 * 128 + 1 = 3585. The
    // browser's range can differ: bank 25 runs on to 3590, over banks 26 and 27, and bank 33 shows
    // 951 to 958, IDs that lie in bank 7.
    const Case cases[] = {
        { 0, 1, 128, "Base 1", 1 },
        { 8, 1025, 1152, "User A", 1025 },
        { 19, 2433, 2560, "User L", 2433 },
        { 21, 2689, 2816, "", 2689 },
        { 25, 3200, 3590, "VELK 64", 3201 },
        { 26, 3329, 3456, "VELK 64", 3329 },
        { 28, 3700, 3739, "OSTREL D GRAND", 3585 },
        { 32, 4096, 4223, "GM Bank", 4096 },
        { 33, 951, 958, "GM Drum Kits", 4225 },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.bank);
        EXPECT_EQ(BrowserBank(c.bank).first, c.first);
        EXPECT_EQ(BrowserBank(c.bank).last, c.last);
        EXPECT_EQ(BrowserBankHeading(c.bank), QLatin1String(c.heading));
        EXPECT_EQ(FileBank(c.bank).first, c.fileFirst);
    }
}

class Categories : public ModelFixture
{
};

TEST_F(Categories, NamesByTheStoredBytes)
{
    EXPECT_EQ(CategoryMainName(0), QStringLiteral("-----------"));
    EXPECT_EQ(CategoryMainName(20), QStringLiteral("Sound FX"));
    EXPECT_EQ(CategoryMainName(21), QString());
    struct Case
    {
        qint64 m, s;
        const char *name;
    };
    // Sub number 0 can be a real name, as for main 1, and main 20 has a name of its own but none
    // for sub 0.
    const Case cases[] = {
        { 0, 0, "---" },
        { 0, 1, "" },
        { 1, 0, "Grand Piano" },
        { 1, 6, "Hammer" },
        { 2, 0, "---" },
        { 2, 1, "Clavier" },
        { 2, 3, "" },
        { 3, 1, "Qrn" },
        { 6, 1, "Bright Pad" },
        { 9, 4, "Aahs and Oochs" },
        { 10, 5, "Distortion" },
        { 12, 1, "Shakuhachi" },
        { 13, 6, "Electonic" },
        { 16, 0, "" },
        { 20, 0, "" },
        // Bytes from files or the instrument beyond the rows: no name, never a read past the table.
        { 31, 0, "" },
        { 255, 1, "" },
        { -1, 0, "" },
        { 1, 300, "" },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(QStringLiteral("%1/%2").arg(c.m).arg(c.s).toStdString());
        EXPECT_EQ(CategorySubName(c.m, c.s), QLatin1String(c.name));
    }
}
