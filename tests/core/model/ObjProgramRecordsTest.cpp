/*
 * Turns programs into tagged text records and reads them back, in two forms: one carries the image
 * whole between Prog_Dat tags, the other carries common, organ, layers, info pages and table as
 * separately packed sections. The segmented form lacks the arpeggiator and pads, so U_Format_PRG
 * builds on the template program in the store, which therefore has to be filled before a read.
 * U_Format_PRG_Old reads just the segmented form and falls back on the organ of program 1. A
 * record that cannot be used must leave the target image byte for byte as it was. The tag cutters
 * and the factory bank that supplies programs 1 and 999 are checked at the end.
 */
#include "StoreStandIn.h"
#include "app/Folders.h"
#include <QFile>
#include <gtest/gtest.h>

#include "HexBytes.h"
#include "ObjProgramTestImages.h"
#include "TestData.h"
#include "app/Declaration_Module.h"
#include "app/Refusals.h"
#include "files/Vyx_File_Module.h"
#include "model/MIDI_codec_Module.h"
#include "model/VyxClass.h"
#include "model/Vyx_Program_Setup_Module.h"

using namespace ObjProgramTestImages;
using MIDI_codec_Module::Data_Pack;

// The template has two layers and program 1 an organ segment of 0x5A bytes, so a test can tell
// from the result which stored program a missing part was taken from.
class ObjProgramRecords : public ::testing::Test
{
protected:
    void SetUp() override
    {
        store.Program(ObjProgramClass::kTemplateProgram).CopyFrom(program(2, "Template"));
        QByteArray first = program(1, "First");
        // The organ segment is the 92 bytes from offset 157.
        first.replace(157, 92, QByteArray(92, '\x5A'));
        store.Program(1).CopyFrom(first);
    }
    // Must stay declared before store: members are initialised in this order, and store is bound
    // to what standIn returns.
    StoreStandIn standIn;
    VyxClass &store = standIn.Store();
};

TEST_F(ObjProgramRecords, EmptyImageGivesTheBare48ByteRecord)
{
    // The 48 bytes are tags alone: 14 for the outer opener with its four digits, 10 and 10 for the
    // inner pair, 14 for the outer closer. A number above 9999 is not cut, so 12345 makes the
    // opener 15 bytes long.
    const QByteArray record = ObjProgramClass().Format_PRG(7);
    EXPECT_EQ(record, QByteArray("Prog*Dat*>0007Prog_Dat*><Prog_Dat*<Prog*Dat*0007"));
    EXPECT_EQ(ObjProgramClass().Format_PRG(12345).left(15), QByteArray("Prog*Dat*>12345"));
    ObjProgramClass p = make(program(1));
    const QByteArray before = p.DATA;
    p.U_Format_PRG(record);
    EXPECT_EQ(p.DATA, before);
}

TEST_F(ObjProgramRecords, WholeRecordReadsBackByteExactWithOrWithoutOuterTags)
{
    const ObjProgramClass source = make(program(3, "Whole"));
    const QByteArray record = source.Format_PRG(1030);
    EXPECT_EQ(record.size(), 48 + source.DATA.size());
    EXPECT_TRUE(record.startsWith("Prog*Dat*>1030Prog_Dat*>"));
    EXPECT_TRUE(record.endsWith("<Prog_Dat*<Prog*Dat*1030"));
    // Cutting 14 bytes from each end removes the numbered outer tags and leaves the Prog_Dat pair,
    // the form a caller holds after cutting a record out of a bank by its number.
    for (const QByteArray &text : {record, record.mid(14, record.size() - 28)}) {
        ObjProgramClass p;
        p.U_Format_PRG(text);
        EXPECT_EQ(p.DATA, source.DATA);
    }
    // The old reader takes only the segmented form.
    ObjProgramClass old = make("keep");
    old.U_Format_PRG_Old(record);
    EXPECT_EQ(old.DATA, QByteArray("keep"));
}

TEST_F(ObjProgramRecords, SegmentedRecordRebuildsTheProgramOnTheTemplate)
{
    // The info segment is 14 bytes: a 4-byte head whose last two bytes count one page, then 8
    // bytes of page head ending in the text length 2, then the text. The table is a 4-byte head
    // counting one entry, then that entry of 4 bytes.
    ObjProgramClass source = make(program(3, "Segmented", bytes("01 02 00 01 00 00 00 05 00 40 00 02 41 42"),
                                           bytes("01 02 00 01 01 02 03 04")));
    const QByteArray record = segmentedRecord(source, 21);
    // The second text lacks the outer opener but keeps the outer closer, which the reader has to
    // tolerate.
    for (const QByteArray &text : {record, record.mid(14)}) {
        ObjProgramClass p;
        p.U_Format_PRG(text);
        EXPECT_EQ(p.FUN_Layer_Count(), 3);
        EXPECT_EQ(p.Name(), QByteArray("Segmented"));
        for (int n = 0; n < 3; ++n)
            EXPECT_EQ(p.GET_Layer(n), source.GET_Layer(n)) << n;
        EXPECT_EQ(p.GET_Common(), source.GET_Common());
        EXPECT_EQ(p.GET_Qrn(), source.GET_Qrn());
        EXPECT_EQ(p.GET_Info(), source.GET_Info());
        EXPECT_EQ(p.GET_VPS(), source.GET_VPS());
        // The arpeggiator and pads come from the template.
        EXPECT_EQ(p.GET_PAD(), store.Program(999).GET_PAD());
        // The pads are the last 22 bytes, so this fails if a segment of a different size left the
        // image with stray or missing bytes at its end.
        EXPECT_EQ(p.OF_PAD() + 22, p.DATA.size());
    }
}

TEST_F(ObjProgramRecords, SegmentedRecordOfNoneOneOrThirtyTwoLayers)
{
    // The template has two layers, so the reader has to drop both for 0, drop one for 1 and add
    // thirty for 32.
    for (int layers : {0, 1, 32}) {
        ObjProgramClass source = make(program(layers, "Many"));
        ObjProgramClass p;
        p.U_Format_PRG(segmentedRecord(source, 5));
        EXPECT_EQ(p.FUN_Layer_Count(), layers);
        // Compares everything from behind the 20-byte name up to the info pages, which takes in
        // the stamps, the common and organ bytes and the layers.
        EXPECT_EQ(p.DATA.mid(0, p.OF_Info()).mid(20), source.DATA.mid(0, source.OF_Info()).mid(20));
    }
}

// A layer whose packing spells its block's own closer, as ordinary envelope values make it: the
// stored image, read from a program record of the data folder, the clipboard or a .vpr, keeps it.
TEST_F(ObjProgramRecords, ALayerPackingItsOwnCloserIsRead)
{
    for (const char *file :
        { "layer/amp-envelope-packs-to-the-closer.vly", "layer/envelope-2-packs-to-the-closer.vly" }) {
        SCOPED_TRACE(file);
        // Skips the 13 bytes of the opener Layer*Dat>000. A layer of 318 bytes packs seven bytes
        // into eight, which gives 364, and a closing 0xF7 makes 365.
        const QByteArray packed = TestData(QLatin1String(file)).mid(13, 365);
        // Guards the test data: without the closer's text inside the packing, a reader that stops
        // at the first closer would pass as well.
        ASSERT_TRUE(packed.contains("<Layer*Dat"));
        ObjProgramClass source = make(program(2, "Sine"));
        source.DATA.replace(
            source.OF_Layer(0), ObjProgramClass::kLayerLength, MIDI_codec_Module::Data_Unpack(packed));
        const QByteArray record = segmentedRecord(source, 5);
        // Shows that the record holds the packing unchanged, so the reader meets a false closer
        // before the real one.
        ASSERT_TRUE(record.contains("Layer*Dat>000" + packed + "<Layer*Dat000"));
        ObjProgramClass p;
        p.U_Format_PRG(record);
        EXPECT_EQ(p.FUN_Layer_Count(), 2);
        EXPECT_EQ(p.GET_Layer(0), source.GET_Layer(0));
        EXPECT_EQ(p.GET_Layer(1), source.GET_Layer(1));
        ObjProgramClass old;
        old.U_Format_PRG_Old(record);
        EXPECT_EQ(old.GET_Layer(0), source.GET_Layer(0));
    }

    const QByteArray file = TestData(QStringLiteral("layer/program-layer-0-packs-to-the-closer.vpr"));
    const qsizetype at = file.indexOf("Layer*Dat>000") + 13;
    // A missing tag makes indexOf return -1 and at 12, which stops the test before it compares
    // bytes from a wrong place.
    ASSERT_GT(at, 13);
    ObjProgramClass p;
    p.U_Format_PRG(file);
    ASSERT_TRUE(p.OK());
    EXPECT_EQ(p.GET_Layer(0), MIDI_codec_Module::Data_Unpack(file.mid(at, 365)));
}

// A name that is the common section's closer, or organ bytes that pack to the organ section's
// closer: the stored image reads them whole.
TEST_F(ObjProgramRecords, ANameOrAnOrganSectionSpellingItsCloserIsRead)
{
    // Builds the packed form first and unpacks it: 8 + 13 + 85 + 1 = 107 bytes is the packed size
    // of a 92-byte organ segment, and the closer's text sits inside it.
    const QByteArray organ = MIDI_codec_Module::Data_Unpack(
        QByteArray(8, '\0') + "<Qrn**Data000" + QByteArray(85, '\0') + char(0xF7));
    ASSERT_EQ(organ.size(), ObjProgramClass::kQrnLength);
    // The name comes first in the common section, so a reader that stops at the first closer would
    // find that section empty.
    for (const char *name : { "<Prog*Comm", "Organ" }) {
        SCOPED_TRACE(name);
        ObjProgramClass source = make(program(1, name));
        if (QByteArray(name) == "Organ")
            source.DATA.replace(ObjProgramClass::kQrnOffset, ObjProgramClass::kQrnLength, organ);
        const QByteArray record = segmentedRecord(source, 5);
        for (const bool old : { false, true }) {
            ObjProgramClass p;
            old ? p.U_Format_PRG_Old(record) : p.U_Format_PRG(record);
            ASSERT_TRUE(p.OK()) << old;
            EXPECT_EQ(p.Name(), QByteArray(name)) << old;
            EXPECT_EQ(p.DATA.mid(20, p.OF_Info() - 20), source.DATA.mid(20, source.OF_Info() - 20)) << old;
        }
    }
}

TEST_F(ObjProgramRecords, WithoutATemplateProgramTheReaderStartsFromABlankOne)
{
    // Overrides what SetUp stored, so the arpeggiator and pads cannot be copied from a template.
    // The reader must still produce an image with room for them, which the check on the pad offset
    // shows.
    store.Program(ObjProgramClass::kTemplateProgram).DATA.clear();
    const ObjProgramClass source = make(program(2, "No Template"));
    ObjProgramClass p;
    p.U_Format_PRG(segmentedRecord(source, 9));
    EXPECT_EQ(p.FUN_Layer_Count(), 2);
    EXPECT_EQ(p.GET_Layer(1), source.GET_Layer(1));
    EXPECT_EQ(p.GET_Info(), source.GET_Info());
    EXPECT_EQ(p.OF_PAD() + 22, p.DATA.size());
}

TEST_F(ObjProgramRecords, ShortOrCommonlessRecordsChangeNothing)
{
    ObjProgramClass p = make(program(1, "Kept"));
    const QByteArray before = p.DATA;
    QByteArray record = segmentedRecord(make(program(2)), 3);
    // The opener is 10 bytes long, so open is the first byte of the section and close the first
    // byte of its closer. Replacing what lies between keeps the tags intact and makes the
    // section's size the one thing that differs.
    const qsizetype open = record.indexOf("Prog*Comm>") + 10;
    const qsizetype close = record.indexOf("<Prog*Comm");
    p.U_Format_PRG(record.left(open) + QByteArray(99, 'c') + record.mid(close));
    p.U_Format_PRG(QByteArray(99, 'x'));
    p.U_Format_PRG_Old(record.left(open) + QByteArray(99, 'c') + record.mid(close));
    EXPECT_EQ(p.DATA, before);
}

// A record that counts layers but holds none that reads carries no program: the image stays as it
// was. One layer that reads is enough for the record to be taken.
TEST_F(ObjProgramRecords, ARecordWithoutAnyLayerThatReadsChangesNothing)
{
    const QByteArray record = segmentedRecord(make(program(2, "Two")), 3);
    // Returns a copy of the record in which the given layers are either cut out with their tags or
    // kept as sections holding 98 packed bytes, far less than the 318 of a layer.
    const auto without = [&](std::initializer_list<int> layers, bool shortOnly) {
        QByteArray r = record;
        for (int k : layers) {
            const QByteArray k3 = QByteArray::number(k).rightJustified(3, '0');
            const qsizetype open = r.indexOf("Layer*Dat>" + k3);
            // The closer is 10 characters and three digits, so close points just behind it; the
            // short variant steps back by 13 to keep it.
            const qsizetype close = r.indexOf("<Layer*Dat" + k3) + 13;
            if (shortOnly)
                r.replace(open + 13, close - 13 - (open + 13), Data_Pack(QByteArray(98, '\x02')));
            else
                r.remove(open, close - open);
        }
        return r;
    };
    struct Case
    {
        const char *what;
        QByteArray record;
        bool taken;
    };
    const Case cases[] = {
        { "both layer sections missing", without({ 0, 1 }, false), false },
        { "both layer sections short", without({ 0, 1 }, true), false },
        { "only the second layer section", without({ 0 }, false), true },
        { "only the first layer section", without({ 1 }, false), true },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        ObjProgramClass p = make(program(1, "Kept"));
        const QByteArray before = p.DATA;
        p.U_Format_PRG(c.record);
        // The target starts as another program, so an accepted record must change it; comparing
        // with the negated flag covers both outcomes.
        EXPECT_EQ(p.DATA == before, !c.taken);
        if (c.taken) {
            EXPECT_EQ(p.Name(), QByteArray("Two"));
        }
    }
}

// Info pages or a table that a record holds and whose counts disagree with their length carry no
// program either: the image stays as it was, and what was refused is told. The same record with
// both sections whole is taken.
TEST_F(ObjProgramRecords, ARecordWhoseInfoPagesOrTableDoNotReadChangesNothing)
{
    const QByteArray info = bytes("01 02 00 01 00 00 00 05 00 40 00 02 41 42");
    const QByteArray table = bytes("01 02 00 01 01 02 03 04");
    const QByteArray record = segmentedRecord(make(program(2, "Two", info, table)), 3);
    // The section between two tags made the transfer form of a segment, its head unread.
    const auto with = [&](const char *opener, const char *closer, const QByteArray &segment) {
        // Both openers used here are 10 bytes long. The replacement works on a temporary copy, so
        // each case starts from the same intact record.
        const qsizetype from = record.indexOf(opener) + 10;
        return QByteArray(record).replace(
            from, record.indexOf(closer) - from, Data_Pack(QByteArray(4, '\0') + segment));
    };
    struct Case
    {
        const char *what;
        QByteArray record;
        const char *refused;
    };
    // The expected sizes follow from the counts. One page with two text bytes calls for 4 + 8 + 2
    // = 14, no pages for 4, and one table entry for 4 + 4 = 8. A segment below 4 bytes cannot hold
    // its counts at all, which is told in different words.
    const Case cases[] = {
        { "info pages one byte short", with("<InfoPages", "InfoPages>", info.chopped(1)),
            "info pages refused: their counts call for 14 bytes, they hold 13" },
        { "info pages counting no page with one", with("<InfoPages", "InfoPages>", bytes("01 02 00 00 05")),
            "info pages refused: their counts call for 4 bytes, they hold 5" },
        { "table one byte short", with("<VirParTab", "VirParTab>", table.chopped(1)),
            "virtual parameter table refused: its counts call for 8 bytes, it holds 7" },
        { "table one entry long", with("<VirParTab", "VirParTab>", table + bytes("05 06 07 08")),
            "virtual parameter table refused: its counts call for 8 bytes, it holds 12" },
        { "table too short for its counts", with("<VirParTab", "VirParTab>", bytes("01 02")),
            "virtual parameter table of 2 bytes refused: too short to hold its counts" },
        { "info pages too short for their counts", with("<InfoPages", "InfoPages>", bytes("01 02 00")),
            "info pages of 3 bytes refused: too short to hold their counts" },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        ObjProgramClass p = make(program(1, "Kept"));
        const QByteArray before = p.DATA;
        // Created before the read so that the refusal is collected here. Comparing the whole list
        // also shows that one refusal is told once.
        Refusals::Held held;
        p.U_Format_PRG(c.record);
        EXPECT_EQ(held.Take(), QStringList { QLatin1String(c.refused) });
        EXPECT_EQ(p.DATA, before);
    }
    ObjProgramClass p = make(program(1, "Kept"));
    Refusals::Held held;
    p.U_Format_PRG(record);
    EXPECT_TRUE(held.Take().isEmpty());
    EXPECT_EQ(p.Name(), QByteArray("Two"));
    EXPECT_EQ(p.GET_Info(), info);
    EXPECT_EQ(p.GET_VPS(), table);
}

TEST_F(ObjProgramRecords, OldReaderJoinsTheSectionsAndTakesTheOrganOfProgramOne)
{
    const ObjProgramClass source = make(program(2, "Old Form"));
    ObjProgramClass p;
    // The last argument leaves the organ section out of the record, which makes the reader take
    // the organ from program 1.
    p.U_Format_PRG_Old(segmentedRecord(source, 0, false));
    EXPECT_EQ(p.Name(), QByteArray("Old Form"));
    EXPECT_EQ(hex(p.DATA.mid(20, 5)), "56 79 78 04 05");
    // Stops at 132 bytes although the common segment has 133: its last byte, 157, is also the
    // first organ byte and here comes from program 1.
    EXPECT_EQ(p.DATA.mid(25, 132), source.DATA.mid(25, 132));
    EXPECT_EQ(p.GET_Qrn(), QByteArray(92, '\x5A'));
    EXPECT_EQ(p.FUN_Layer_Count(), 2);
    EXPECT_EQ(p.GET_Layer(1), source.GET_Layer(1));
    EXPECT_EQ(p.GET_Info(), source.GET_Info());
    EXPECT_EQ(p.OF_PAD() + 22, p.DATA.size());

    ObjProgramClass withOrgan;
    withOrgan.U_Format_PRG_Old(segmentedRecord(source, 0, true));
    EXPECT_EQ(withOrgan.GET_Qrn(), source.GET_Qrn());
}

TEST_F(ObjProgramRecords, LibraryEntryHasFiveDigitNumbers)
{
    const ObjProgramClass p = make(program(1));
    const QByteArray entry = p.Format_LIB(12);
    EXPECT_TRUE(entry.startsWith("<VyxPr_Lib00012"));
    EXPECT_TRUE(entry.endsWith("VyxPr_Lib>00012"));
    // The opener is 10 characters and five digits, hence 15; the image follows it unpacked.
    EXPECT_EQ(entry.mid(15, p.DATA.size()), p.DATA);
    EXPECT_EQ(Vyx_File_Module::GET_DATA_FROM_FILE("<VyxPr_Lib00012", "VyxPr_Lib>00012", entry), p.DATA);
}

TEST(VyxFileModule, TagCutterLooksForTheClosingTagFromTheFifteenthByte)
{
    using Vyx_File_Module::GET_DATA_FROM_FILE;
    // The closer stands at index 6, before index 14 where the search starts, so it is not found.
    // In the next line it stands at 16 and is.
    EXPECT_EQ(GET_DATA_FROM_FILE("<a>", "</a>", "<a>xyz</a>............"), QByteArray());
    EXPECT_EQ(GET_DATA_FROM_FILE("<a>", "</a>", "<a>0123456789xyz</a>"), QByteArray("0123456789xyz"));
    // The closer is within the searched range but lies before the opener, which also gives an
    // empty result.
    EXPECT_EQ(GET_DATA_FROM_FILE("<a>", "</a>", "...............</a><a>"), QByteArray());
    EXPECT_EQ(GET_DATA_FROM_FILE("<b>", "</a>", "<a>0123456789xyz</a>"), QByteArray());

    // The fast cutter moves pos past what it has read, so the second call with the same variable
    // returns the second block. A caller has to start it at 0 for a new text.
    qsizetype pos = 0;
    const QByteArray text = "..............Z>one<Z..Z>two and more text<Z..";
    EXPECT_EQ(Vyx_File_Module::GET_DATA_FROM_FILE_fast("Z>", "<Z", text, pos), QByteArray("one"));
    EXPECT_EQ(
        Vyx_File_Module::GET_DATA_FROM_FILE_fast("Z>", "<Z", text, pos), QByteArray("two and more text"));
}

TEST(ObjProgramFactoryBank, HoldsTheTemplatePrograms)
{
    QFile file(Folders::resources() + QStringLiteral("/VyxK_ProgramData.dat"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bank = file.readAll();
    EXPECT_TRUE(bank.endsWith("4223"));
    // These are the two programs the segmented readers fall back on: 999 as the template, 1 for
    // the organ.
    for (int id : {1, 999}) {
        SCOPED_TRACE(id);
        const QByteArray n = QByteArray::number(id).rightJustified(4, '0');
        ObjProgramClass p;
        // The cutter removes the numbered outer tags, and U_Format_PRG accepts the Prog_Dat pair
        // that remains.
        p.U_Format_PRG(Vyx_File_Module::GET_DATA_FROM_FILE("Prog*Dat*>" + n, "<Prog*Dat*" + n, bank));
        ASSERT_TRUE(p.OK());
        EXPECT_EQ(p.FUN_Layer_Count(), 1);
        EXPECT_FALSE(p.Qrnon());
        EXPECT_EQ(hex(p.DATA.mid(20, 10)), "56 79 78 04 05 56 79 78 03 03");
        EXPECT_EQ(p.OF_PAD() + p.Len_PAD(), p.DATA.size());
        EXPECT_EQ(p.Format_PRG(id), "Prog*Dat*>" + n + "Prog_Dat*>" + p.DATA + "<Prog_Dat*<Prog*Dat*" + n);
    }
}
