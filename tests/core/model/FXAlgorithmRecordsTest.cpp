#include <gtest/gtest.h>

#include "HexBytes.h"
#include "app/Diagnostics.h"
#include "model/FXChainLayout.h"
#include "model/FX_Module.h"
#include "params/FXParRecord.h"

namespace {

// A name record: the id in five digits, the name, the parameter count, the word offset and the
// category code, 34 bytes.
QByteArray nameRecord(const char *id, const char *name, const char *tail)
{
    return QByteArray(id) + QByteArray(name).leftJustified(21, ' ') + QByteArray(tail);
}

QByteArray parameterRecord(const char *name)
{
    return bytes("00 00") + QByteArray(name).leftJustified(20, ' ') + QByteArray(23, '\0');
}

}  // namespace

// A name record is found only where a record begins: the same digits inside an earlier record
// (its name, its counts) are not the id, and an id no record holds gives the empty record.
TEST(FXAlgorithmRecords, NameRecordsAreFoundAtRecordStarts)
{
    const QByteArray table = nameRecord("00005", "EQ 00007 Band", "1202eqlz")
        + nameRecord("00012", "Chorus", "0800Chor") + nameRecord("00007", "Plate", "1002rvrb")
        + nameRecord("00000", "No Effect", "00000005");
    ASSERT_EQ(table.size(), 4 * 34);
    struct Case
    {
        qint64 id;
        int record;  // -1: none
    };
    for (const Case c : { Case { 5, 0 }, Case { 12, 1 }, Case { 7, 2 }, Case { 0, 3 }, Case { 1202, -1 },
             Case { 8, -1 }, Case { -1, -1 }, Case { 100000, -1 } }) {
        const QByteArray expected = c.record < 0 ? QByteArray() : table.mid(c.record * 34, 34);
        EXPECT_EQ(FX_Module::NameRecordIn(table, c.id), expected) << c.id;
    }
    // The fields: count, word offset, category (code 5 is none; shown upper-cased).
    const FXChainLayout::AlgFields plate = FXChainLayout::ReadAlgRecord(FX_Module::NameRecordIn(table, 7));
    EXPECT_EQ(plate.params, 10);
    EXPECT_EQ(plate.wordOffset, 2);
    EXPECT_EQ(plate.category.toUpper(), "RVRB");
    EXPECT_TRUE(FXChainLayout::ReadAlgRecord(FX_Module::NameRecordIn(table, 0)).category.isEmpty());
    EXPECT_EQ(FX_Module::NameRecordIn(table, 7).mid(1, 24), QByteArray("0007Plate").leftJustified(24, ' '));
    // A table cut short gives a short last record, never a read past its end.
    EXPECT_EQ(FX_Module::NameRecordIn(table.left(3 * 34 + 10), 0), table.mid(3 * 34, 10));
}

// A section runs from its opening tag to the first closing tag after it; record n starts 45 n
// bytes into it.
TEST(FXAlgorithmRecords, ParameterSectionsAndRecords)
{
    const QByteArray section7 = parameterRecord("Mix") + parameterRecord("Time") + parameterRecord("Depth");
    struct Case
    {
        const char *what;
        QByteArray table;
        qint64 id, index;
        QByteArray expected;
    };
    const Case cases[] = {
        { "first record", "<FXP007" + section7 + ">FXP007", 7, 0, section7.left(45) },
        { "third record, 90 bytes in", "<FXP007" + section7 + ">FXP007", 7, 2, section7.mid(90, 45) },
        { "past the last", "<FXP007" + section7 + ">FXP007", 7, 3, {} },
        { "cut record", "<FXP007" + section7.left(100) + ">FXP007", 7, 2, section7.mid(90, 10) },
        { "closing tag early in the text", "<FXP001>FXP001", 1, 0, {} },
        // The closing tag is searched from byte 15 of the text (counted from 1), not from the
        // opening tag: one that starts before it is not found, one before the opening tag ends the
        // section before it begins.
        { "closing tag before byte 15", "<FXP001abcde>FXP001", 1, 0, {} },
        { "closing tag at byte 15", "<FXP001abcdefg>FXP001", 1, 0, "abcdefg" },
        { "closing tag before byte 15, another at 15", "<FXP001a>FXP001b>FXP001", 1, 0, "a>FXP001b" },
        { "closing tag between byte 15 and the section", "..............>FXP007<FXP007" + section7 + ">FXP007",
            7, 0, {} },
        { "section at the very start", "<FXP001" + section7.left(45) + ">FXP001", 1, 0, section7.left(45) },
        { "stray closing tag before", ">FXP007xx<FXP007" + section7 + ">FXP007", 7, 1, section7.mid(45, 45) },
        { "no closing tag", "<FXP007" + section7, 7, 0, {} },
        { "no section", "<FXP008" + section7 + ">FXP008", 7, 0, {} },
        { "negative index", "<FXP007" + section7 + ">FXP007", 7, -1, {} },
        { "huge index", "<FXP007" + section7 + ">FXP007", 7, std::numeric_limits<qint64>::max(), {} },
        { "id beyond three digits", "<FXP007" + section7 + ">FXP007", 1007, 0, {} },
    };
    for (const Case &c : cases)
        EXPECT_EQ(FX_Module::ParameterRecordIn(c.table, c.id, c.index), c.expected) << c.what;
}

// The sign rule of the minimum fields, and the unsigned maximum.
TEST(FXAlgorithmRecords, MinimumSignRule)
{
    QByteArray record = parameterRecord("Level");
    struct Case
    {
        const char *min, *max;
        qint64 readMin, readMax;
    };
    // 32001 - 65536 is -33535: the rule is the value less 65536.
    for (const Case c : { Case { "7D 00", "FF FF", 32000, 65535 }, Case { "7D 01", "7D 01", -33535, 32001 },
             Case { "FF FF", "00 00", -1, 0 }, Case { "80 00", "80 00", -32768, 32768 } }) {
        record.replace(22, 2, bytes(c.min));
        record.replace(24, 2, bytes(c.max));
        record.replace(32, 2, bytes(c.min));
        const FXParRecord r = FXParRecord::Read(record);
        EXPECT_EQ(r.min, c.readMin) << c.min;
        EXPECT_EQ(r.max, c.readMax) << c.max;
        EXPECT_EQ(r.modMin, c.readMin) << c.min;
    }
    EXPECT_EQ(FXParRecord::Read(QByteArray()).name, "");
    EXPECT_EQ(FXParRecord::Read(QByteArray()).max, 0);
}

// The bundled resources: the showcase algorithm's 73 parameters and one algorithm for every box
// type code; a file that is not there reads as empty, with one line in the log.
TEST(FXAlgorithmRecords, BundledResources)
{
    const FXChainLayout::AlgFields showcase = FXChainLayout::ReadAlgRecord(FX_Module::GETFXNAME(400));
    EXPECT_EQ(showcase.params, 73);
    for (int i = 0; i < 73; ++i)
        EXPECT_EQ(FX_Module::GETFXPAR(400, i).size(), 45) << i;
    EXPECT_TRUE(FX_Module::GETFXPAR(400, 73).isEmpty());
    EXPECT_EQ(FXParRecord::Read(FX_Module::GETFXPAR(400, 2)).name, "Semitones");
    const FXParRecord wide = FXParRecord::Read(FX_Module::GETFXPAR(400, 0));
    EXPECT_EQ(wide.min, -32768);
    EXPECT_EQ(wide.max, 32767);
    EXPECT_EQ(FX_Module::GETFXNAME(300).mid(30, 4), "Rvrb");
    EXPECT_EQ(FX_Module::GETFXNAME(343).mid(30, 4), "FShp");
    EXPECT_EQ(FX_Module::GETFXNAME(305).mid(30, 4), "Dly ");
    // Every box type algorithm has two parameters.
    for (int id = 301; id <= 343; ++id)
        EXPECT_EQ(FXChainLayout::ReadAlgRecord(FX_Module::GETFXNAME(id)).params, 2) << id;

    Diagnostics::clear();
    EXPECT_TRUE(FX_Module::LoadResource(QStringLiteral("NoSuchTable.dat")).isEmpty());
    EXPECT_EQ(Diagnostics::lines().size(), 1);
}
