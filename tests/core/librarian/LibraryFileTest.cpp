// The program library file against the libraries users kept: whatever the library writes it reads
// back equal, and of a file it cannot read whole it takes the whole records only, names the rest
// and never writes over it.
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "EmptyLibraryTest.h"
#include "RecordingUserInterface.h"
#include "TestData.h"
#include "app/MacModule.h"
#include "core/model/ObjProgramTestImages.h"
#include "librarian/Lib_Prg_Module.h"

namespace {

using namespace Lib_Prg_Module;

QByteArray record(qint64 index, const QByteArray &payload)
{
    const QByteArray n = QByteArray::number(index).rightJustified(5, '0');
    return "<VyxPr_Lib" + n + payload + "VyxPr_Lib>" + n;
}

ObjProgramClass image(const QByteArray &bytes)
{
    ObjProgramClass p;
    p.CopyFrom(bytes);
    return p;
}

QList<QByteArray> images()
{
    QList<QByteArray> out;
    for (int c = 0; c < kRows; ++c)
        for (int k = 0; k < LIB_PRG_SIZE[size_t(c)]; ++k)
            out.append(LIB_PRG[size_t(c)][size_t(k)].DATA);
    return out;
}

// The names of the library's programs, category after category.
QList<QByteArray> names()
{
    QList<QByteArray> out;
    for (int c = 0; c < kRows; ++c)
        for (int k = 0; k < LIB_PRG_SIZE[size_t(c)]; ++k)
            out.append(LIB_PRG[size_t(c)][size_t(k)].Name());
    return out;
}

void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

QByteArray readFile(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

class LibraryFile : public EmptyLibraryTest
{
protected:
    RecordingUserInterface ui;
};

// Programs whose bytes look like the file's own tags: an image ending in 3Ch (the closer then
// reads as an opener), names holding the opener, the closer without an index, the earlier opener.
TEST_F(LibraryFile, ProgramsHoldingTagTextsReadBackWholeFromTheSavedLibrary)
{
    const char *const kept[]
        = { "library/add-image-ending-in-3C.bin", "library/add-name-holding-the-opener.bin",
              "library/add-name-holding-the-closer.bin", "library/add-name-holding-the-earlier-opener.bin" };
    QList<QByteArray> added;
    for (const char *name : kept) {
        SCOPED_TRACE(name);
        const QByteArray input = TestData(QLatin1String(name));
        ASSERT_GT(input.size(), 100);
        ObjProgramClass p = image(input.mid(1));
        AddPresetToLibLg(p, uchar(input[0]));
        p.ReCatM(uchar(input[0]));
        added.append(p.DATA);
    }
    ASSERT_EQ(images(), added);
    EXPECT_TRUE(ui.messages.isEmpty());

    // Saved at shut-down, read at the next start.
    writeFile(PreferencesLibraryPath(), F_Collect_Library_Program());
    const QByteArray saved = readFile(PreferencesLibraryPath());
    Reset();
    ASSERT_TRUE(Load_Preferences_Library());
    EXPECT_TRUE(LIB_PRG_Loaded);
    EXPECT_EQ(images(), added);
    EXPECT_EQ(F_Collect_Library_Program(), saved);
    EXPECT_TRUE(ui.messages.isEmpty());
}

TEST_F(LibraryFile, KeptLibrariesReadByTheirFiveDigitIndexes)
{
    struct Case
    {
        const char *file;
        QList<QByteArray> names;  // their first bytes
        QList<std::pair<QByteArray, QByteArray>> edits = {};  // bytes put in place of others
    };
    const Case cases[] = {
        // A name beginning with digits right after the index, and a stray digit after the last
        // record: the index is the five digits, the name keeps its own.
        { "library/name-beginning-with-digits-stray-digit-after.vprl", { "80s Brass" } },
        // The second program's name holds the earlier form's opener: the file is still the
        // current form, and both programs come back.
        { "library/second-program-named-like-the-earlier-opener.vprl", { "Sine Start", "<VyxPrgLib" } },
        // The earlier form's payloads may hold its closer with another index: a record ends at the
        // closer of its own.
        { "library/earlier-form-three-second-named-like-an-earlier-closer.vprl",
            { "Sine Start", "VyxPrgLib>00005", "INITIAL" } },
        // An image beginning with the digit that stands behind its closer: five digits are the
        // index, the image keeps its digit.
        { "library/one-image-beginning-with-a-digit-then-a-stray-digit.vprl", { "8 Bit Bas" } },
        { "library/fuzzed-229-bytes.vprl", { "8ine Start" } },
        // An image of 40 bytes carries its category byte: it is a program.
        { "library/one-image-of-40-bytes.vprl", { "Tiny Program" } },
        // A current-form record, then an earlier-form one: a library of both forms holds both
        // programs.
        { "library/current-then-earlier-form.vprl", { "Sine Start", "Bright Keys" } },
        { "library/earlier-then-current-form-second-opener-lost-its-first-byte.vprl",
            { "Sine Start", "Bright Keys" }, { { "xVyxPr_Lib00001", "<VyxPr_Lib00001" } } },
        // The damaged libraries below with record 00000's closer given back its index: whole,
        // also where a later program is named like that closer.
        { "library/earlier-form-first-closer-without-index.vprl", { "Sine Start", "Bright Keys", "INITIAL" },
            { { "VyxPrgLib>xxxxx", "VyxPrgLib>00000" } } },
        { "library/earlier-form-first-closer-without-index-third-named-like-its-closer.vprl",
            { "Sine Start", "Bright Keys", "VyxPrgLib>00000" },
            { { "VyxPrgLib>xxxxx", "VyxPrgLib>00000" } } },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.file);
        Reset();
        QByteArray text = TestData(QLatin1String(c.file));
        for (const auto &[from, to] : c.edits)
            text.replace(text.indexOf(from), from.size(), to);
        QStringList problems;
        ASSERT_TRUE(F_Load_Library_Program(text, &problems)) << problems.join("; ").toStdString();
        QList<QByteArray> names;
        for (const QByteArray &i : images())
            names.append(i.left(c.names.value(names.size()).size()));
        EXPECT_EQ(names, c.names);
        // What it writes reads back equal.
        const QByteArray written = F_Collect_Library_Program();
        const QList<QByteArray> read = images();
        Reset();
        ASSERT_TRUE(F_Load_Library_Program(written));
        EXPECT_EQ(images(), read);
    }
}

TEST_F(LibraryFile, ALibraryThatCannotBeReadWholeIsRefusedKeptAsideAndNeverWrittenOver)
{
    struct Case
    {
        const char *file;
        const char *problem;
    };
    const Case cases[] = {
        // Seven and nine digits behind both tags: an index no file numbers, the one record named
        // by it; the first five digits are no index of its own, so nothing is named missing.
        { "library/index-of-seven-digits.vprl", "record 0100000 at byte 1 has an index of 7 digits" },
        { "library/index-of-nine-digits.vprl", "record 010000000 at byte 1 has an index of 9 digits" },
        { "library/one-image-of-30-bytes.vprl", "record 00000 holds 30 bytes, too few for a program" },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.file);
        Reset();
        ui.messages.clear();
        QFile::remove(PreferencesLibraryPath());
        QFile::remove(PreferencesLibraryPath() + QStringLiteral(".damaged"));
        const QByteArray text = TestData(QLatin1String(c.file));
        ASSERT_FALSE(text.isEmpty());
        writeFile(PreferencesLibraryPath(), text);

        EXPECT_FALSE(Load_Preferences_Library());
        EXPECT_EQ(ui.messages,
            (QStringList { QStringLiteral("The program library \"hvy.vprl\" was not loaded: %1. "
                                          "The file was kept as \"hvy.vprl.damaged\".")
                               .arg(QLatin1String(c.problem)) }));
        EXPECT_EQ(Entries(), 0);
        EXPECT_FALSE(LIB_PRG_On);
        EXPECT_EQ(readFile(PreferencesLibraryPath() + QStringLiteral(".damaged")), text);
        EXPECT_FALSE(QFile::exists(PreferencesLibraryPath()));
        // The session's library may now be saved: the user's file is out of its way.
        EXPECT_TRUE(LIB_PRG_Loaded);

        // The same text chosen with the load command: nothing of it is whole, so nothing is
        // added, and the message says so; the library is as it was.
        Reset();
        ui.messages.clear();
        Append(2, image(QByteArray(120, '\x01')));
        EXPECT_FALSE(Load_Library_File(text, QStringLiteral("chosen.vprl")));
        EXPECT_EQ(ui.messages,
            (QStringList { QStringLiteral("The program library \"chosen.vprl\" was not loaded: %1. Nothing "
                                          "was loaded.")
                               .arg(QLatin1String(c.problem)) }));
        EXPECT_EQ(Entries(), 1);
    }
}

// The user's damaged library at start-up, or a damaged file chosen with the load command: every
// whole record is loaded, the message names only the records that were left out, and the user's
// file is kept aside as it was.
TEST_F(LibraryFile, ADamagedLibraryLoadsEveryWholeRecordAndNamesOnlyWhatWasLeftOut)
{
    struct Case
    {
        const char *file;
        QList<QByteArray> names;
        const char *leftOut;
        QList<std::pair<QByteArray, QByteArray>> edits = {};  // bytes put in place of others
    };
    const Case cases[] = {
        // Record 00001's inner closer is damaged, so its first closer frames no program, and a
        // second opener of 00001 follows, with a closer of its own: the index stands twice, and
        // neither framing is taken, nor the span that runs from the first over the second.
        { "library/earlier-form-second-inner-closer-damaged-then-a-second-00001.vprl",
            { "Sine Start", "INITIAL" }, "record 00001 holds no program; record 00001 holds no program" },
        // Record 00001's inner closer is damaged, so its first closer frames no program, and a
        // second closer of 00001 follows: the record ends at its first closer, and no span runs on
        // over it to take that closer and the bytes before it for its program.
        { "library/earlier-form-second-inner-closer-damaged-then-a-second-closer-of-00001.vprl",
            { "Sine Start", "INITIAL" },
            "record 00001 holds no program; record 00001 is not opened: only its closing tag is left, at byte "
            "1439" },
        // A program named like its own record's closer: its record ends at that closer, in its
        // name, and frames no program; the record is left out, named.
        { "library/earlier-form-first-closer-without-index.vprl", { "Bright Keys", "INITIAL" },
            "record 00000 holds no program; record 00000 is not opened: only its closing tag is left, at byte "
            "696",
            { { "VyxPrgLib>xxxxx", "VyxPrgLib>00000" },
                { QByteArray("Sine Start\0\0\0\0\0", 15), "VyxPrgLib>00000" } } },
        // With record 00001 whole, only the second framing of its index is left out.
        { "library/earlier-form-whole-then-a-second-00001.vprl", { "Sine Start", "Bright Keys", "INITIAL" },
            "record 00001 holds no program" },
        // One damaged digit in an opening index: that record alone is left out, not those behind it.
        { "library/two-first-opener-says-00001.vprl", { "Bright Keys" },
            "record 00001 at byte 1 ends with the closing tag of record 00000" },
        { "library/four-second-opener-says-00003.vprl", { "Sine Start", "INITIAL", "INITIAL" },
            "record 00003 at byte 663 ends with the closing tag of record 00001" },
        { "library/earlier-form-three-second-opener-says-00002.vprl", { "Sine Start", "INITIAL" },
            "record 00002 at byte 711 ends with the closing tag of record 00001" },
        // A stray repeat of record 00000 whose image begins with a digit and is followed by one:
        // the repeat is left out, the first record is not.
        { "library/two-then-a-repeat-of-00000-with-digits-both-sides.vprl", { "Sine Start", "Bright Keys" },
            "record 000008 at byte 1325 has an index of 6 digits" },
        // Record 00001 at byte 173 is whole, its image of 40 bytes a program.
        { "library/fuzzed-1264-bytes.vprl", { "Sine Start", "Bright Keys" },
            "a record at byte 348 has no index; record 0100000 at byte 442 has an index of 7 digits; "
            "a record at byte 691 has no index; record 000008 at byte 711 has an index of 6 digits; "
            "record 00002 at byte 995 ends with the closing tag of record 00000; record 00001 at byte "
            "1159 ends with the closing tag of record 01000; record 00001 is not opened: only its closing "
            "tag is left, at byte 980" },
        // An opener with no closer in front of the whole record of its index: that opener alone
        // is left out, the whole record is taken.
        { "library/opener-without-closer-before-the-whole-record.vprl",
            { "Sine Start", "Bright Keys", "INITIAL" }, "record 00001 at byte 663 is not closed" },
        { "library/earlier-form-opener-without-closer-before-the-whole-record.vprl",
            { "Sine Start", "Bright Keys", "INITIAL" }, "record 00001 at byte 711 is not closed" },
        { "library/earlier-form-fuzzed-2291-bytes.vprl", { "Sine Start", "INITIAL" },
            "record 00002 at byte 774 ends with the closing tag of record 00001; record 00002 at byte 1494 "
            "is not closed; record 00001 at byte 1628 is not closed; record 01000 holds the library's "
            "opening tag \"<VyxPr_Lib\" with an index; a record at byte 1132 has no index" },
        // Record 00002 whole, with an earlier closer of record 00000 in its payload; record 00000 is
        // lost, and of record 00001 only the closer in front is left.
        { "library/earlier-form-fuzzed-640-bytes.vprl", { "INITIAL" },
            "record 00001 is not opened: only its closing tag is left, at byte 257; record 00000 is "
            "missing" },
        // Record 00000's closer has lost its index: it is left out alone, and the reading goes on
        // at the next opener, also where the first closer with an index behind it stands inside
        // the whole record 00001 (its program named "VyxPrgLib>00005").
        { "library/earlier-form-first-closer-without-index.vprl", { "Bright Keys", "INITIAL" },
            "record 00000 at byte 1 is not closed" },
        { "library/earlier-form-first-closer-without-index-second-named-like-a-closer.vprl",
            { "VyxPrgLib>00005", "INITIAL" }, "record 00000 at byte 1 is not closed" },
        { "library/earlier-form-fuzzed-1631-bytes.vprl", { "*>0001Prog_Dat*>Sine" },
            "record 00002 at byte 38 is not closed; record 00001 at byte 1081 ends with the closing tag of "
            "record 00005; record 00001 is not opened: only its closing tag is left, at byte 23" },
        // Current-form tags in a damaged earlier-form file frame a record of neither form, and are named.
        { "library/earlier-form-fuzzed-550-bytes.vprl", { "INITIAL" },
            "record 00000 at byte 1 is not closed; record 00000 at byte 178 ends with the closing tag of "
            "record 01000; record 00001 is missing" },
        // The closer of record 00000's own index stands inside record 00002 (its program named
        // "VyxPrgLib>00000"): record 00000 does not run over record 00001 to it.
        { "library/earlier-form-first-closer-without-index-third-named-like-its-closer.vprl",
            { "Bright Keys", "VyxPrgLib>00000" },
            "record 00000 at byte 1 is not closed: its closing tag stands inside record 00002 at byte 1421" },
        // Record 00002 holds its own program in front of the opener of another one, which its span
        // runs over to its closer: the span is record 00002, and the opener it runs over is named.
        { "library/earlier-form-fuzzed-2825-bytes.vprl", { "Bright Keys", "INITIAL" },
            "record 00000 at byte 1 is not closed: its closing tag stands inside record 00002 at byte "
            "1359; record 00001 at byte 2450 stands inside record 00002 at byte 1359" },
        // Every record framed by its own tags around a program is taken, whatever damage lies
        // around it: record 00000 runs to a closer of its own index over the whole record 00001
        // while record 00002, around that closer, has lost its own closer or is opened again
        // inside its program; a whole record inside a damaged one's span is not passed over.
        { "library/earlier-form-first-closer-without-index-third-named-like-its-closer.vprl",
            { "Bright Keys" },
            "record 00000 at byte 1 is not closed; record 00002 at byte 1421 ends with the closing tag of "
            "record 00000",
            { { "VyxPrgLib>00002", "VyxPrgLib>xxxxx" } } },
        { "library/earlier-form-first-closer-without-index-third-named-like-its-closer.vprl",
            { "Bright Keys", "VyxPrgLib>00000<VyxP" },
            "record 00000 at byte 1 is not closed: its closing tag stands inside record 00002 at byte 1421",
            { { QByteArray("VyxPrgLib>00000\0\0\0\0\0Vyx\x04\x05Vyx\x03\x03", 30),
                "VyxPrgLib>00000<VyxPrgLib00002" } } },
        { "library/earlier-form-fuzzed-2141-bytes.vprl", { "VyxPrgLib>00005", "INITIAL" },
            "record 00000 at byte 1 is not closed: its closing tag stands inside record 00002 at byte 1431" },
        { "library/earlier-form-fuzzed-2224-bytes.vprl", { "Bright Keys" },
            "record 00002 at byte 38 is not closed; record 00000 at byte 167 ends with the closing tag of "
            "record 00001; record 00002 at byte 1594 ends with the closing tag of record 00000; record "
            "00001 holds no program; record 00001 is not opened: only its closing tag is left, at byte 23; "
            "record 00001 is not opened: only its closing tag is left, at byte 690" },
        // The program between either opener of record 00000 and its closer is that of record 00002,
        // whose opener stands between: none of the three is whole.
        { "library/earlier-form-fuzzed-2803-bytes.vprl", { "Bright Keys" },
            "record 00000 at byte 1 is not closed: its closing tag ends the record at byte 425; record "
            "00000 at byte 122 is not closed: its closing tag ends the record at byte 425; record 00002 at "
            "byte 425 ends with the closing tag of record 00000; a record at byte 2002 has no index; record "
            "00000 at byte 314 ends with the closing tag of record 01000; record 01000 is not opened: only "
            "its closing tag is left, at byte 406" },
        // Record 00001's inner closer is damaged and record 00002's closer says 00001: the span from
        // record 00001 to that closer reads a program only over record 00002's opener, whose own
        // bytes up to it hold INITIAL. Neither is whole, and both are named.
        { "library/earlier-form-second-inner-closer-damaged-third-closer-says-00001.vprl", { "Sine Start" },
            "record 00001 holds no program; record 00002 at byte 1421 ends with the closing tag of record "
            "00001" },
        // Either fault alone: the other record is whole and taken.
        { "library/earlier-form-second-inner-closer-damaged-third-closer-says-00001.vprl",
            { "Sine Start", "INITIAL" }, "record 00001 holds no program",
            { { "0999VyxPrgLib>00001", "0999VyxPrgLib>00002" } } },
        { "library/earlier-form-second-inner-closer-damaged-third-closer-says-00001.vprl",
            { "Sine Start", "Bright Keys" },
            "record 00002 at byte 1421 ends with the closing tag of record 00001",
            { { "<Prog_Dat+", "<Prog_Dat*" } } },
        { "library/earlier-form-fuzzed-1322-bytes.vprl", { "VyxPrgLib>00004" },
            "record 00000 at byte 1 is not closed: its closing tag stands inside record 00001 at byte 102; "
            "record 00002 at byte 1026 ends with the closing tag of record 00001" },
        { "library/earlier-form-fuzzed-2476-bytes.vprl", { "VyxPrgLib>00005" },
            "record 00000 at byte 1 is not closed: its closing tag stands inside record 00001 at byte 102; "
            "record 00002 at byte 731 is not closed; record 00002 at byte 896 ends with the closing tag of "
            "record 00000; record 00002 at byte 950 ends with the closing tag of record 00000; record 00001 "
            "holds no program; record 00002 at byte 1520 ends with the closing tag of record 00000; record "
            "00001 holds no program; record 00001 holds no program" },
        // A record of the form the file is not read as, whose opener lost a byte: what is left of
        // it, its closer, is named as in a file of one form, whichever form the file is read as.
        { "library/current-then-earlier-form.vprl", { "Sine Start" },
            "record 00001 is not opened: only its closing tag is left, at byte 1358",
            { { "<VyxPrgLib00001", "xVyxPrgLib00001" } } },
        { "library/current-then-earlier-form.vprl", { "Sine Start" },
            "record 00001 is not opened: only its closing tag is left, at byte 1358",
            { { "<VyxPrgLib00001", "<WyxPrgLib00001" } } },
        { "library/earlier-then-current-form-second-opener-lost-its-first-byte.vprl", { "Sine Start" },
            "record 00001 is not opened: only its closing tag is left, at byte 1358" },
        // The first record's closer moved one byte on, into the second one's opener: the first
        // takes the byte it now frames, the second is named.
        { "library/current-then-earlier-form-first-closer-moved-one-byte-into-the-second-opener.vprl",
            { "Sine Start" }, "record 00001 is not opened: only its closing tag is left, at byte 1358" },
        // A closer of the file's own form that the earlier record holds behind its program, where
        // no program's text stands, closes no record: it is named as any stray closer is.
        { "library/current-then-earlier-form-current-closer-behind-its-image.vprl",
            { "Sine Start", "Bright Keys" },
            "record 00005 is not opened: only its closing tag is left, at byte 1344" },
        // A record of the file's own form inside a whole record of the other form, behind its
        // program where no program's text stands, is a record of its own: whole, it is taken or
        // (its index taken already) named; unclosed or closed by another index, it is named.
        { "library/current-then-earlier-holding-an-unclosed-current-record-behind-its-program.vprl",
            { "Sine Start", "Bright Keys" }, "record 00002 at byte 1344 is not closed" },
        { "library/current-then-earlier-holding-a-current-record-closed-by-00009-behind-its-program.vprl",
            { "Sine Start", "Bright Keys" }, "record 00002 at byte 1344 ends with the closing tag of record 00009" },
        { "library/earlier-form-record-00001-holding-a-whole-current-record-behind-its-program.vprl",
            { "Sine Start", "Bright Keys", "INITIAL" }, "record 00002 stands twice" },
        { "library/current-then-earlier-fuzzed-1769-bytes.vprl", { "Sine Start", "Bright Keys" },
            "record 00006 at byte 392 ends with the closing tag of record 00000; record 00007 at byte 1054 is "
            "not closed; record 00005 is not opened: only its closing tag is left, at byte 252; record 00005 "
            "is not opened: only its closing tag is left, at byte 377; record 00006 is not opened: only its "
            "closing tag is left, at byte 1039" },
        // One byte of the first opener makes it the other form's, and the file reads as that form:
        // the whole records of the file's own form are taken, and the first record is named by the
        // tags of both forms.
        { "library/first-opener-in-the-earlier-form.vprl", { "Bright Keys", "INITIAL" },
            "record 00000 at byte 1 is not closed; record 00000 is not opened: only its closing tag is "
            "left, at byte 648" },
        { "library/earlier-form-first-opener-in-the-current-form.vprl", { "Bright Keys", "INITIAL" },
            "record 00000 at byte 1 is not closed; record 00000 is not opened: only its closing tag is "
            "left, at byte 696" },
        // The same opener damaged into neither form's: the file reads in its own form.
        { "library/first-opener-in-the-earlier-form.vprl", { "Bright Keys", "INITIAL" },
            "record 00000 is not opened: only its closing tag is left, at byte 648",
            { { "<VyxPrgLib00000", "<VyxPr_LiX00000" } } },
        { "library/first-opener-damaged-first-name-spelling-the-earlier-opener.vprl",
            { "Bright Keys", "INITIAL" },
            "a record at byte 16 has no index; record 00000 is not opened: only its closing tag is left, at "
            "byte 648" },
        { "library/second-opener-in-the-earlier-form.vprl", { "Sine Start", "INITIAL" },
            "record 00001 is not opened: only its closing tag is left, at byte 1310; record 00001 at byte "
            "663 is not closed" },
        // The last record's opener is cut away and only its closer is left, behind the highest index
        // taken: that closer names the record, so the file is not taken for whole. A closer inside
        // a whole record's program (record 00001 named "VyxPrgLib>00005") is that program's text.
        { "library/four-second-opener-says-00003.vprl", { "Sine Start", "Bright Keys", "INITIAL" },
            "record 00003 is not opened: only its closing tag is left, at byte 2619",
            { { "<VyxPr_Lib00003", "<VyxPr_Lib00001" }, { "<VyxPr_Lib00003", "" } } },
        { "library/earlier-form-three-second-named-like-an-earlier-closer.vprl",
            { "Sine Start", "VyxPrgLib>00005" },
            "record 00002 is not opened: only its closing tag is left, at byte 2101",
            { { "<VyxPrgLib00002", "" } } },
        // Record 00001's opener has lost its index, and the whole record 00000 before it is named
        // like that opener: the name's opener does not begin a record that holds the closer of
        // 00000, so record 00000 keeps its own.
        { "library/earlier-form-three-second-named-like-an-earlier-closer.vprl",
            { "<VyxPrgLib00001", "INITIAL" },
            "a record at byte 711 has no index; record 00001 is not opened: only its closing tag is left, at "
            "byte 1406",
            { { "<VyxPrgLib00001", "<VyxPrgLib0000x" },
                { QByteArray("Sine Start\0\0\0\0\0", 15), "<VyxPrgLib00001" } } },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.file);
        Reset();
        ui.messages.clear();
        QFile::remove(PreferencesLibraryPath() + QStringLiteral(".damaged"));
        QByteArray text = TestData(QLatin1String(c.file));
        for (const auto &[from, to] : c.edits)
            text.replace(text.indexOf(from), from.size(), to);
        ASSERT_FALSE(text.isEmpty());
        writeFile(PreferencesLibraryPath(), text);

        EXPECT_TRUE(Load_Preferences_Library());
        const QString loaded = c.names.size() == 1
            ? QStringLiteral("its one whole program was loaded")
            : QStringLiteral("its %1 whole programs were loaded").arg(c.names.size());
        EXPECT_EQ(ui.messages,
            (QStringList { QStringLiteral("The program library \"hvy.vprl\" is damaged; %1, and left out: "
                                          "%2. The file was kept as \"hvy.vprl.damaged\".")
                               .arg(loaded, QLatin1String(c.leftOut)) }));
        EXPECT_EQ(names(), c.names);
        EXPECT_TRUE(LIB_PRG_On);
        EXPECT_TRUE(LIB_PRG_Loaded);
        EXPECT_EQ(readFile(PreferencesLibraryPath() + QStringLiteral(".damaged")), text);
        EXPECT_FALSE(QFile::exists(PreferencesLibraryPath()));

        // Chosen with the load command, the same file adds the same programs to those the library
        // holds and names the same records; the chosen file is the user's and is left alone.
        Reset();
        ui.messages.clear();
        ObjProgramClass held = image(QByteArray("Held").leftJustified(120, '\0'));
        ASSERT_TRUE(Append(2, held));
        EXPECT_TRUE(Load_Library_File(text, QStringLiteral("chosen.vprl")));
        EXPECT_EQ(ui.messages,
            (QStringList { QStringLiteral("The program library \"chosen.vprl\" is damaged; %1, and left out: "
                                          "%2.")
                               .arg(loaded, QLatin1String(c.leftOut)) }));
        QList<QByteArray> added = names();
        EXPECT_TRUE(added.removeOne("Held"));
        EXPECT_EQ(added, c.names);
    }
}

// An earlier-form record, whole, whose program's table or info pages do not read: that record
// alone is left out, named with what its program refused, and nothing else is told.
TEST_F(LibraryFile, AnEarlierFormRecordWhoseProgramDoesNotReadIsLeftOutNamingWhy)
{
    struct Case
    {
        const char *record;
        const char *why;
    };
    const Case cases[] = {
        { "folder/program-record-table-counts-disagree.dat",
            "virtual parameter table refused: its counts call for 516 bytes, it holds 38" },
        { "folder/program-record-info-pages-counts-disagree.dat",
            "info pages refused: their counts call for 1091 bytes, they hold 38" },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.record);
        Reset();
        ui.messages.clear();
        QFile::remove(PreferencesLibraryPath() + QStringLiteral(".damaged"));
        // Record 00001's payload becomes the program record of the data file.
        QByteArray text
            = TestData(QStringLiteral("library/earlier-form-three-second-named-like-an-earlier-closer.vprl"));
        const QByteArray data = TestData(QLatin1String(c.record));
        const qsizetype first = data.indexOf("Prog*Dat*>");
        const QByteArray program = data.mid(first, data.indexOf("<Prog*Bank") - first);
        const qsizetype from = text.indexOf("<VyxPrgLib00001") + 15;
        text.replace(from, text.indexOf("VyxPrgLib>00001") - from, program);
        writeFile(PreferencesLibraryPath(), text);
        const QString leftOut
            = QStringLiteral("record 00001 holds no program (%1)").arg(QLatin1String(c.why));

        EXPECT_TRUE(Load_Preferences_Library());
        EXPECT_EQ(ui.messages,
            (QStringList { QStringLiteral("The program library \"hvy.vprl\" is damaged; its 2 whole programs "
                                          "were loaded, and left out: %1. The file was kept as "
                                          "\"hvy.vprl.damaged\".")
                               .arg(leftOut) }));
        EXPECT_EQ(names(), (QList<QByteArray> { "Sine Start", "INITIAL" }));
        EXPECT_EQ(readFile(PreferencesLibraryPath() + QStringLiteral(".damaged")), text);

        Reset();
        ui.messages.clear();
        QStringList problems;
        EXPECT_FALSE(F_Load_Library_Program(text, &problems));
        EXPECT_EQ(problems, QStringList { leftOut });
        EXPECT_TRUE(ui.messages.isEmpty()) << ui.messages.join(" | ").toStdString();
    }
}

// Earlier-form records whose programs are in the segmented form, as the program edit buffer
// writes them: a tag of the current form there is that program's text only inside the bytes a
// section of it is read from. Bytes a section passes over (behind its length, where its closer
// stands further on) and bytes behind the last section are no program's text: a tag there is
// named, and a whole record there is a record of its own, taken.
TEST_F(LibraryFile, CurrentFormTagsInASegmentedEarlierRecordAreItsTextOnlyInsideItsSections)
{
    using namespace ObjProgramTestImages;
    const auto earlier = [](int index, const QByteArray &payload) {
        const QByteArray n = QByteArray::number(index).rightJustified(5, '0');
        return "<VyxPrgLib" + n + payload + "VyxPrgLib>" + n;
    };
    const QByteArray organOpener = "Qrn**Data>000", organCloser = "<Qrn**Data000";
    // An opener without an index is asked about with the five bytes where its index would stand:
    // dashes keep those its own.
    const QByteArray opener = "<VyxPr_Lib ----------";
    const QByteArray whole = record(2, program(1, "Current Two"));
    struct Case
    {
        const char *what;
        QByteArray put;  // into record 00000's program, where
        QByteArray before;  // these bytes first stand behind the organ's opener
        qsizetype offset;  // moved by this many
        QList<QByteArray> names;
        bool named;  // the opener is named as a record without an index
    };
    const Case cases[] = {
        { "a whole record behind the organ's length, its closer standing further on", whole, organCloser, 0,
            { "Seg Zero", "Seg One", "Current Two" }, false },
        { "a whole record behind the last section", whole, "<Prog*Dat*", 0,
            { "Seg Zero", "Seg One", "Current Two" }, false },
        { "an opener behind the organ's length", opener, organCloser, 0, { "Seg Zero", "Seg One" }, true },
        { "an opener inside the organ", opener, organOpener, organOpener.size() + 40,
            { "Seg Zero", "Seg One" }, false },
        // Its first two bytes are the last two the organ is read from.
        { "an opener across the end of the organ's length", opener, organCloser, -3,
            { "Seg Zero", "Seg One" }, false },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        Reset();
        QByteArray first = segmentedRecord(make(program(2, "Seg Zero")), 1);
        first.insert(first.indexOf(c.before, first.indexOf(organOpener)) + c.offset, c.put);
        const QByteArray text
            = earlier(0, first) + earlier(1, segmentedRecord(make(program(1, "Seg One")), 2));

        QStringList problems;
        const bool loaded = F_Load_Library_Program(text, &problems);
        if (c.named) {
            EXPECT_FALSE(loaded);
            EXPECT_EQ(problems,
                QStringList {
                    QStringLiteral("a record at byte %1 has no index").arg(text.indexOf(opener) + 1) });
            QStringList leftOut;
            EXPECT_EQ(F_Salvage_Library_Program(text, leftOut), c.names.size());
            EXPECT_EQ(leftOut, problems);
        } else {
            EXPECT_TRUE(loaded) << problems.join("; ").toStdString();
        }
        EXPECT_EQ(names(), c.names);
    }
}

// A whole current-form record in an earlier-form record's program, in front of its organ section,
// whose image holds the organ's closer. Where the organ's own closer stands right behind its
// length, the record's bytes change nothing the program is read from, and it is a record of its
// own. Where that closer stands further on, the closer in the record ends the organ before it
// begins, and the program is read without it: blanked, the record would let the organ be read, so
// it is that program's text, neither taken nor named, in the load and in the salvage.
TEST_F(LibraryFile, ARecordWhoseBytesDecideWhereAProgramsSectionEndsIsThatProgramsText)
{
    using namespace ObjProgramTestImages;
    const QByteArray organOpener = "Qrn**Data>000", organCloser = "<Qrn**Data000";
    QByteArray image = program(1, "Current Two");
    image.insert(200, organCloser);
    const QByteArray inner = record(2, image);
    for (const bool closedFurtherOn : { false, true }) {
        SCOPED_TRACE(closedFurtherOn ? "the organ closed further on" : "the organ closed behind its length");
        Reset();
        QByteArray first = segmentedRecord(make(program(2, "Seg Zero")), 1);
        if (closedFurtherOn)
            first.insert(first.indexOf(organCloser, first.indexOf(organOpener)), "zz");
        first.insert(first.indexOf(organOpener), inner);
        const QByteArray text = "<VyxPrgLib00000" + first + "VyxPrgLib>00000" + "<VyxPrgLib00001"
            + segmentedRecord(make(program(1, "Seg One")), 2) + "VyxPrgLib>00001";
        const QList<QByteArray> expected = closedFurtherOn
            ? QList<QByteArray> { "Seg Zero", "Seg One" }
            : QList<QByteArray> { "Seg Zero", "Seg One", "Current Two" };

        QStringList problems;
        EXPECT_TRUE(F_Load_Library_Program(text, &problems)) << problems.join("; ").toStdString();
        EXPECT_EQ(names(), expected);
        Reset();
        QStringList leftOut;
        EXPECT_EQ(F_Salvage_Library_Program(text, leftOut), expected.size());
        EXPECT_TRUE(leftOut.isEmpty()) << leftOut.join("; ").toStdString();
        EXPECT_EQ(names(), expected);
    }
}

// Hundreds of openers of one index, each in front of a program's first tag, then one closer of
// that index: each span from an opener runs over all the openers behind it, and each is tried all
// the same: none holds a program, and each is named so. The whole records in front of them and
// behind them are taken.
TEST_F(LibraryFile, HundredsOfOpenersInFrontOfOneCloserAreEachTriedAndNamed)
{
    const QByteArray kept
        = TestData(QStringLiteral("library/earlier-form-three-second-named-like-an-earlier-closer.vprl"));
    QByteArray text = kept.left(kept.indexOf("<VyxPrgLib00001"));
    for (int i = 0; i < 400; ++i)
        text += "<VyxPrgLib00003Prog*Comm>" + QByteArray(100, 'x');
    text += "VyxPrgLib>00003" + kept.mid(kept.indexOf("<VyxPrgLib00002"));

    QStringList problems;
    EXPECT_FALSE(F_Load_Library_Program(text, &problems));
    EXPECT_EQ(problems.count(QStringLiteral("record 00003 holds no program")), 400)
        << problems.mid(0, 3).join(" | ").toStdString();
    EXPECT_EQ(Entries(), 0);

    QStringList leftOut;
    EXPECT_EQ(F_Salvage_Library_Program(text, leftOut), 2);
    EXPECT_EQ(names(), (QList<QByteArray> { "Sine Start", "INITIAL" }));
    EXPECT_EQ(leftOut, problems);
}

// A fuzzed library of 34 KB whose first record is whole, among dozens of openers whose closers
// lie far away: the first record is taken, and every opener is tried.
TEST_F(LibraryFile, AWholeRecordAmongOpenersWithFarClosersIsTaken)
{
    const QByteArray text = TestData(QStringLiteral("library/earlier-form-fuzzed-34460-bytes.vprl"));
    ASSERT_EQ(text.size(), 34460);
    writeFile(PreferencesLibraryPath(), text);

    EXPECT_TRUE(Load_Preferences_Library());
    EXPECT_EQ(names(), QList<QByteArray> { "Sine Start" });
    ASSERT_EQ(ui.messages.size(), 1);
    EXPECT_TRUE(ui.messages[0].startsWith(QStringLiteral(
        "The program library \"hvy.vprl\" is damaged; its one whole program was loaded, and left out: ")));
    EXPECT_EQ(readFile(PreferencesLibraryPath() + QStringLiteral(".damaged")), text);

    Reset();
    QStringList problems;
    EXPECT_FALSE(F_Load_Library_Program(text, &problems));
    for (const QString &p : problems)
        EXPECT_FALSE(p.contains(QStringLiteral("left unread"))) << p.toStdString();
}

TEST_F(LibraryFile, AFileThatCannotBeMovedAsideIsLeftAndTheLibraryNotSavedOverIt)
{
    const QByteArray text = TestData(QStringLiteral("library/one-image-of-30-bytes.vprl"));
    writeFile(PreferencesLibraryPath(), text);
    // Every name beside it is taken.
    // A folder that cannot be written to keeps every name beside the file.
    QFile::setPermissions(prefs.path(), QFile::ReadOwner | QFile::ExeOwner);
    QFile probe(prefs.filePath(QStringLiteral("probe")));
    if (probe.open(QIODevice::WriteOnly)) {
        QFile::setPermissions(prefs.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        GTEST_SKIP() << "this user writes into read-only folders";
    }
    EXPECT_FALSE(Load_Preferences_Library());
    QFile::setPermissions(prefs.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    EXPECT_FALSE(LIB_PRG_Loaded);
    EXPECT_EQ(readFile(PreferencesLibraryPath()), text);
    ASSERT_EQ(ui.messages.size(), 1);
    EXPECT_TRUE(
        ui.messages[0].endsWith(QStringLiteral("The file could not be moved aside and is left as it is; "
                                               "the library of this session will not be saved over it.")));
}

TEST_F(LibraryFile, ProgramsTheFileCouldNotGiveBackAreRefusedNamingThem)
{
    QByteArray tagged = QByteArray("Tagged").leftJustified(20, ' ') + QByteArray(200, '\0');
    tagged.replace(60, 15, "VyxPr_Lib>00003");
    QByteArray shortOne = QByteArray("Short").leftJustified(20, ' ') + QByteArray(10, '\0');
    // The opener with an index would start a second record of that index inside the record.
    QByteArray opener = QByteArray("<VyxPr_Lib00000").leftJustified(20, ' ') + QByteArray(200, '\0');
    Add_Program_To_Lib(image(tagged), 0);
    AddPresetToLibLg(image(shortOne), 0);
    AddPresetToLibLg(image(opener), 0);
    EXPECT_EQ(Entries(), 0);
    EXPECT_EQ(ui.messages,
        (QStringList {
            "The program \"Tagged\" was not added to the library: it holds the library's closing tag "
            "\"VyxPr_Lib>\" with an index.",
            "The program \"Short\" was not added to the library: it holds 30 bytes, too few for a "
            "program.",
            "The program \"<VyxPr_Lib00000\" was not added to the library: it holds the library's opening "
            "tag \"<VyxPr_Lib\" with an index." }));
    // Read from a file, the same image is refused with the file.
    QStringList problems;
    EXPECT_FALSE(F_Load_Library_Program(
        record(0, tagged.left(60) + "VyxPr_Lib>0000x" + tagged.mid(75)) + record(1, tagged), &problems));
    EXPECT_EQ(Entries(), 0);
}

// Every image that reaches its category byte (byte 30) joins the library through the transfer
// windows' add and the librarian's moves, and the library file gives each back byte for byte:
// alone, where its one record is shorter than a library text, and among others, through the
// preferences file as at the next start. An empty image is passed over without a word; one
// without a category byte is refused, naming it.
TEST_F(LibraryFile, ProgramsOfThirtyOneBytesAndMoreAreKeptAndReadBackByteForByte)
{
    const auto shortImage = [](const QByteArray &name, int size, int category) {
        QByteArray bytes = name.leftJustified(20, ' ') + QByteArray(size - 20, '\x5A');
        bytes[30] = char(category);
        return bytes;
    };
    struct Case
    {
        const char *what;
        QList<QByteArray> images;
    };
    const Case cases[] = {
        { "one of 31 bytes", { shortImage("Least", 31, 3) } },
        { "one of 69 bytes", { shortImage("Sixty-nine", 69, 3) } },
        { "one of 99 bytes", { shortImage("Most", 99, 3) } },
        { "31, 50 and 99 bytes",
            { shortImage("Least", 31, 3), shortImage("Half", 50, 3), shortImage("Most", 99, 3) } },
    };
    for (const Case &c : cases) {
        for (const bool transfer : { true, false }) {
            SCOPED_TRACE(
                std::string(c.what) + (transfer ? ", added by a transfer" : ", moved by the librarian"));
            Reset();
            ui.messages.clear();
            QFile::remove(PreferencesLibraryPath());
            for (const QByteArray &bytes : c.images) {
                if (transfer)
                    Add_Program_To_Lib(image(bytes), 3);
                else
                    AddPresetToLibLg(image(bytes), 3);
            }
            EXPECT_TRUE(ui.messages.isEmpty());
            EXPECT_EQ(images(), c.images);

            const QByteArray written = F_Collect_Library_Program();
            writeFile(PreferencesLibraryPath(), written);
            Reset();
            EXPECT_TRUE(Load_Preferences_Library());
            EXPECT_TRUE(ui.messages.isEmpty());
            EXPECT_EQ(images(), c.images);
            EXPECT_EQ(LIB_PRG_SIZE[3], c.images.size());
            EXPECT_EQ(F_Collect_Library_Program(), written);
        }
    }

    Reset();
    ui.messages.clear();
    QFile::remove(PreferencesLibraryPath());
    Add_Program_To_Lib(ObjProgramClass(), 3);
    AddPresetToLibLg(ObjProgramClass(), 3);
    EXPECT_EQ(Entries(), 0);
    EXPECT_TRUE(ui.messages.isEmpty());
    Add_Program_To_Lib(image(QByteArray("Thirty").leftJustified(30, ' ')), 3);
    AddPresetToLibLg(image(QByteArray("Name only").leftJustified(20, ' ')), 3);
    EXPECT_EQ(Entries(), 0);
    EXPECT_EQ(ui.messages,
        (QStringList {
            "The program \"Thirty\" was not added to the library: it holds 30 bytes, too few for a "
            "program.",
            "The program \"Name only\" was not added to the library: it holds 20 bytes, too few for a "
            "program." }));
}

}  // namespace
