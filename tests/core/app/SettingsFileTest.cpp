/*
 * Reads and writes the settings file through MacModule::ReadWriteIni and checks which line feeds
 * which module variable. The file is plain text in which a value is known by its line number
 * alone, counted from 0, and a written file has 57 lines. The fixture puts the variables at their
 * start-up values and deletes the file; a test then writes a file, reads it with "R" and looks at
 * the variables, or writes with "W" and looks at the lines. The variables are static, so a value
 * that a read leaves alone is the one set before it.
 */
#include <QFile>
#include <gtest/gtest.h>

#include "RecordingUserInterface.h"
#include "app/Declaration_Module.h"
#include "app/Grand_Module.h"
#include "app/MacModule.h"
#include "app/Velk_64_Module.h"
#include "listmode/Speech_Module.h"
#include "midi/MIDI_Module.h"
#include "midi/Vyx_MIDI_Module.h"
#include "params/GEN_StrLayer_Module.h"
#include "performance/Key_Piano_Module.h"
#include "protocol/ObjectModule.h"
#include "shell/MacModuleSettings.h"
#include "shell/Win_Manage_Module.h"

namespace {

// The two questions are told apart by their exact text, and their order in the recorded list is
// checked as well.
const QString kVelkQuestion = QStringLiteral("Is VELK64 Expansion ROM board installed?");
const QString kGrandQuestion = QStringLiteral("Is Grand D. Expansion ROM board installed?");

// A settings file of n lines, line i holding the text the function gives for it.
template <typename F>
QByteArray fileOf(int n, F line)
{
    // The last line gets its newline too, so n lines hold exactly n newlines.
    QByteArray text;
    for (int i = 0; i < n; ++i)
        text += line(i) + '\n';
    return text;
}

QList<QByteArray> linesOf(const QByteArray &text)
{
    // Splitting "a\nb\n" gives three pieces, the last one empty. Dropping that piece makes the
    // count match the lines written, while an empty last line of its own is kept.
    QList<QByteArray> lines = text.split('\n');
    if (text.endsWith('\n'))
        lines.removeLast();
    return lines;
}

// Holds the path of the settings file, helpers to write and read it raw, and a fake user who says
// No when no answer is queued. Tests queue answers only where a question is expected to matter.
class SettingsFile : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Must come before path() is used, because it fills app_pref_path.
        MacModule::GetSystemFolders();
        MacModule::INI_FILE = "hvyxkmc.ini";
        QFile::remove(path());
        // Clears the stored lines, since the reserved ones are written back from here and would
        // carry text over from an earlier test.
        Declaration_Module::sss.fill(QByteArray());
        Win_Manage_Module::Reset();
        // What start-up sets before it reads the file.
        Declaration_Module::MIDIVolume = 100;
        Win_Manage_Module::Pref_Control[0] = 1;
        ObjectModule::Chunk_Size_IN = 2048;
        ObjectModule::Chunk_Size_OUT = 1024;
        MIDI_Module::MIDI_IN_NUMBER = MIDI_Module::MIDI_OUT_NUMBER = MIDI_Module::MIDI_KBD_NUMBER = 0;
        Vyx_MIDI_Module::GLOBAL_CHANNEL = Vyx_MIDI_Module::LocalON = 0;
        Key_Piano_Module::MIDI_CH = 0;
        Declaration_Module::CubasePatchFileName.clear();
        Declaration_Module::CakePatchFileName.clear();
        GEN_StrLayer_Module::PARAMLAY.fill(0);
        Speech_Module::SpeachON = false;
        Velk_64_Module::VELK64 = false;
        Grand_Module::GRANDEXP = false;
    }
    QString path() const { return MacModule::app_pref_path + "hvyxkmc.ini"; }
    void write(const QByteArray &text) { ASSERT_TRUE(MacModule::Save_File(path(), text)); }
    // Gives the raw bytes, or an empty array when there is no file.
    QByteArray read()
    {
        QFile f(path());
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    RecordingUserInterface ui;
};

}  // namespace

TEST_F(SettingsFile, NoFileChangesNothingAndTheWrittenFileAsksNothingNextTime)
{
    // A missing file differs from an empty one: here the start-up values stay and no board
    // question is asked.
    MacModule::ReadWriteIni("R");
    EXPECT_TRUE(ui.questions.isEmpty());
    EXPECT_EQ(Declaration_Module::MIDIVolume, 100);
    EXPECT_EQ(ObjectModule::Chunk_Size_IN, 2048);

    MacModule::ReadWriteIni("W");
    const QList<QByteArray> lines = linesOf(read());
    ASSERT_EQ(lines.size(), 57);
    EXPECT_EQ(lines[0], "");
    EXPECT_EQ(lines[1], "");
    EXPECT_EQ(lines[5], "100");
    EXPECT_EQ(lines[22], "1");
    EXPECT_EQ(lines[32], "");
    EXPECT_EQ(lines[38], "2048");
    EXPECT_EQ(lines[39], "1024");
    EXPECT_EQ(lines[40], "0");
    EXPECT_EQ(lines[41], "0");
    for (int i = 42; i <= 54; ++i)
        EXPECT_EQ(lines[i], "") << i;
    // A board that is not installed is written as 1 and not 0, because 0 would bring the question
    // up again at the next read.
    EXPECT_EQ(lines[55], "1");
    EXPECT_EQ(lines[56], "1");

    MacModule::ReadWriteIni("R");
    EXPECT_TRUE(ui.questions.isEmpty());
}

TEST_F(SettingsFile, EmptyFileZeroesNumbersKeepsChunksAndAsksBothQuestionsInOrder)
{
    // An existing file without content reads as blank lines: plain numbers become 0 and names
    // become empty, but the chunk sizes keep their values because they take only positive numbers.
    write("");
    Declaration_Module::CubasePatchFileName = "old";
    // The first answer goes to the VELK64 question and the second to the Grand one, which the two
    // flags below confirm.
    ui.answers = {true, false};
    MacModule::ReadWriteIni("R");
    EXPECT_EQ(Declaration_Module::MIDIVolume, 0);
    EXPECT_EQ(Win_Manage_Module::Pref_Control[0], 0);
    EXPECT_EQ(Declaration_Module::CubasePatchFileName, "");
    EXPECT_EQ(ObjectModule::Chunk_Size_IN, 2048);
    EXPECT_EQ(ObjectModule::Chunk_Size_OUT, 1024);
    EXPECT_FALSE(Speech_Module::SpeachON);
    EXPECT_EQ(ui.questions, (QStringList{kVelkQuestion, kGrandQuestion}));
    EXPECT_TRUE(Velk_64_Module::VELK64);
    EXPECT_FALSE(Grand_Module::GRANDEXP);
}

TEST_F(SettingsFile, OldFileEndingAfterLine41TakesEverythingAndAsks)
{
    write(fileOf(42, [](int i) { return i == 41 ? QByteArray("1") : QByteArray::number(i + 1); }));
    MacModule::ReadWriteIni("R");
    EXPECT_EQ(MIDI_Module::MIDI_IN_NUMBER, 3);
    EXPECT_EQ(MIDI_Module::MIDI_KBD_NUMBER, 5);
    EXPECT_EQ(Declaration_Module::MIDIVolume, 6);
    EXPECT_EQ(Vyx_MIDI_Module::GLOBAL_CHANNEL, 7);
    EXPECT_EQ(Key_Piano_Module::MIDI_CH, 8);
    EXPECT_EQ(Declaration_Module::CubasePatchFileName, "9");
    EXPECT_EQ(Declaration_Module::CakePatchFileName, "10");
    EXPECT_EQ(Vyx_MIDI_Module::LocalON, 11);
    EXPECT_EQ(Win_Manage_Module::LEdiType, 12);
    EXPECT_EQ(Win_Manage_Module::Pref_StartUp[0], 13);
    EXPECT_EQ(Win_Manage_Module::Pref_StartUp[9], 22);
    EXPECT_EQ(Win_Manage_Module::Pref_Control[0], 23);
    EXPECT_EQ(Win_Manage_Module::Pref_Control[9], 32);
    EXPECT_EQ(GEN_StrLayer_Module::PARAMLAY[0], 34);
    EXPECT_EQ(GEN_StrLayer_Module::PARAMLAY[4], 38);
    EXPECT_EQ(ObjectModule::Chunk_Size_IN, 39);
    EXPECT_EQ(ObjectModule::Chunk_Size_OUT, 40);
    EXPECT_TRUE(Speech_Module::SpeachON);
    EXPECT_EQ(ui.questions.size(), 2);
}

TEST_F(SettingsFile, BoardLinesDecideOrAsk)
{
    struct Case { QByteArray line; bool asks; bool installed; };
    // The line is read as a number first. A 2 means installed, other numbers except 0 mean not
    // installed, and 0 asks; "yes" counts as 0 and "2.7" as 2.
    const Case cases[] = {
        {"2", false, true}, {"1", false, false}, {"3", false, false}, {"-2", false, false},
        {"0", true, true}, {"", true, true}, {"yes", true, true}, {"2.7", false, true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.line.constData());
        ui.questions.clear();
        // Assigned anew for each row, because a row that asks nothing leaves its answer unused.
        ui.answers = {true};
        write(fileOf(57, [&](int i) { return i == 55 ? c.line : QByteArray(i == 56 ? "1" : ""); }));
        MacModule::ReadWriteIni("R");
        EXPECT_EQ(ui.questions, c.asks ? QStringList{kVelkQuestion} : QStringList{});
        EXPECT_EQ(Velk_64_Module::VELK64, c.installed);
        EXPECT_FALSE(Grand_Module::GRANDEXP);
    }
}

TEST_F(SettingsFile, NumbersAreTheLeadingDecimalWithTheFractionDropped)
{
    struct Case { QByteArray line; qint64 value; };
    // Digits are taken from the very start of the line, after an optional minus. A leading space,
    // tab or plus therefore gives 0, text after the digits is ignored, and a number too large
    // stops at the highest qint64 instead of wrapping.
    const Case cases[] = {
        { "12.9", 12 },
        { "-1.5", -1 },
        { "7 and more", 7 },
        { "abc", 0 },
        { "", 0 },
        { "-0", 0 },
        { " 5", 0 },
        { "\t5", 0 },
        { "+5", 0 },
        { "99999999999999999999999", std::numeric_limits<qint64>::max() },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.line.constData());
        write(fileOf(57, [&](int i) { return i == 5 ? c.line : QByteArray(i >= 55 ? "1" : ""); }));
        MacModule::ReadWriteIni("R");
        EXPECT_EQ(Declaration_Module::MIDIVolume, c.value);
    }
}

TEST_F(SettingsFile, ChunkSizesAndSpeechOnlyTakePositiveNumbers)
{
    struct Case { QByteArray chunk; qint64 chunkIn; QByteArray speech; bool speechOn; };
    const Case cases[] = {
        {"0", 2048, "0", false}, {"-5", 2048, "-1", false}, {"letters", 2048, "x", false}, {"512", 512, "1", true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.chunk.constData());
        // Both values are set back for each row, since a refused line leaves the variable as it
        // was and the last row's result would show through.
        ObjectModule::Chunk_Size_IN = 2048;
        Speech_Module::SpeachON = false;
        write(fileOf(57, [&](int i) {
            return i == 38 ? c.chunk : i == 41 ? c.speech : QByteArray(i >= 55 ? "1" : "");
        }));
        MacModule::ReadWriteIni("R");
        EXPECT_EQ(ObjectModule::Chunk_Size_IN, c.chunkIn);
        EXPECT_EQ(Speech_Module::SpeachON, c.speechOn);
    }
    // Speech once on is not switched off by a 0.
    write(fileOf(57, [](int i) { return QByteArray(i == 41 ? "0" : i >= 55 ? "1" : ""); }));
    MacModule::ReadWriteIni("R");
    EXPECT_TRUE(Speech_Module::SpeachON);
}

TEST_F(SettingsFile, ReservedLinesAndTextLinesSurviveAReadAndAWriteByteForByte)
{
    // The length is given explicitly and counts the two bytes of the accented letter. The final
    // 0xFF is not valid UTF-8, so the line would come back changed if it were decoded to text and
    // encoded again.
    const QByteArray odd = QByteArray("caf\xc3\xa9 \x01\xff", 8);
    write(fileOf(57, [&](int i) {
        switch (i) {
        case 0: return QByteArray("first reserved");
        case 1: return odd;
        case 8: return QByteArray("My Patches.ptf");
        case 32: return QByteArray("  thirty two  ");
        case 55: return QByteArray("2");
        case 56: return QByteArray("1");
        // Lines not named above hold their own number, so a value written back to the wrong line
        // is noticed.
        default: return QByteArray::number(i);
        }
    }));
    MacModule::ReadWriteIni("R");
    MacModule::ReadWriteIni("W");
    const QList<QByteArray> lines = linesOf(read());
    ASSERT_EQ(lines.size(), 57);
    EXPECT_EQ(lines[0], "first reserved");
    EXPECT_EQ(lines[1], odd);
    EXPECT_EQ(lines[8], "My Patches.ptf");
    // The outer spaces must survive, so a reserved line may not be trimmed on its way through.
    EXPECT_EQ(lines[32], "  thirty two  ");
    EXPECT_EQ(lines[2], "2");
    EXPECT_EQ(lines[37], "37");
    EXPECT_EQ(lines[55], "2");
    EXPECT_EQ(lines[56], "1");
}

TEST_F(SettingsFile, AcceptsCarriageReturnLineEnds)
{
    write("\r\n\r\n3\r\n4\r\n5\r\n77\r\n");
    ui.answers = {false, false};
    MacModule::ReadWriteIni("R");
    EXPECT_EQ(MIDI_Module::MIDI_IN_NUMBER, 3);
    EXPECT_EQ(Declaration_Module::MIDIVolume, 77);
}

// A file longer than the line store is read as far as the store goes instead of being dropped.
TEST_F(SettingsFile, AFileWithA102ndLineGivesNoValueAndAsksNothing)
{
    // Line 55 holds 0, which would ask; lines 5 and 38 hold values that would be taken.
    for (const int n : { 102, 150 }) {
        SCOPED_TRACE(n);
        // Restores the start-up values and deletes the file, so the second size does not inherit
        // anything from the first.
        SetUp();
        write(fileOf(n, [](int i) {
            return i == 5 ? QByteArray("64")
                : i == 38 ? QByteArray("512")
                : i == 55 ? QByteArray("0")
                          : QByteArray("x") + QByteArray::number(i);
        }));
        MacModule::ReadWriteIni("R");
        EXPECT_EQ(Declaration_Module::MIDIVolume, 100);
        EXPECT_EQ(ObjectModule::Chunk_Size_IN, 2048);
        EXPECT_TRUE(Declaration_Module::CubasePatchFileName.isEmpty());
        EXPECT_FALSE(Velk_64_Module::VELK64);
        EXPECT_TRUE(ui.questions.isEmpty());
        MacModule::ReadWriteIni("W");
        const QList<QByteArray> lines = linesOf(read());
        ASSERT_EQ(lines.size(), 57);
        EXPECT_EQ(lines[0], "x0");
        EXPECT_EQ(lines[1], "x1");
        EXPECT_EQ(lines[32], "x32");
        EXPECT_EQ(lines[5], "100");
        EXPECT_EQ(lines[55], "1");
    }
}

TEST_F(SettingsFile, AFileOf101LinesIsTakenWhole)
{
    write(fileOf(101, [](int i) {
        return i == 5 ? QByteArray("64") : i == 55 ? QByteArray("2") : QByteArray("1");
    }));
    MacModule::ReadWriteIni("R");
    EXPECT_EQ(Declaration_Module::MIDIVolume, 64);
    EXPECT_TRUE(Velk_64_Module::VELK64);
    EXPECT_TRUE(ui.questions.isEmpty());
}

TEST_F(SettingsFile, BoardFlagsRoundTrip)
{
    Velk_64_Module::VELK64 = true;
    Grand_Module::GRANDEXP = false;
    MacModule::ReadWriteIni("W");
    // Both flags are turned round between the write and the read, so the right values can only
    // have come from the file.
    Velk_64_Module::VELK64 = false;
    Grand_Module::GRANDEXP = true;
    MacModule::ReadWriteIni("R");
    EXPECT_TRUE(Velk_64_Module::VELK64);
    EXPECT_FALSE(Grand_Module::GRANDEXP);
    EXPECT_TRUE(ui.questions.isEmpty());
}

TEST_F(SettingsFile, TheWrittenFileIsEveryLineInItsPlace)
{
    // These three lines have no variable of their own and are written straight from the store.
    Declaration_Module::sss[0] = "zero";
    Declaration_Module::sss[1] = "one";
    Declaration_Module::sss[32] = "kept";
    // Negative numbers are written with their sign.
    MIDI_Module::MIDI_IN_NUMBER = -1;
    MIDI_Module::MIDI_OUT_NUMBER = 2;
    MIDI_Module::MIDI_KBD_NUMBER = 3;
    Vyx_MIDI_Module::GLOBAL_CHANNEL = 15;
    Key_Piano_Module::MIDI_CH = 4;
    Declaration_Module::CubasePatchFileName = "a.ptf";
    Declaration_Module::CakePatchFileName = "b.ins";
    Vyx_MIDI_Module::LocalON = 1;
    Win_Manage_Module::LEdiType = 2;
    for (int i = 0; i < 10; ++i) {
        Win_Manage_Module::Pref_StartUp[i] = 10 + i;
        Win_Manage_Module::Pref_Control[i] = 20 + i;
    }
    for (int i = 0; i < 5; ++i)
        GEN_StrLayer_Module::PARAMLAY[i] = 30 + i;
    Speech_Module::SpeachON = true;
    Grand_Module::GRANDEXP = true;
    MacModule::ReadWriteIni("W");
    EXPECT_EQ(read(),
        "zero\none\n-1\n2\n3\n100\n15\n4\na.ptf\nb.ins\n1\n2\n"
        "10\n11\n12\n13\n14\n15\n16\n17\n18\n19\n20\n21\n22\n23\n24\n25\n26\n27\n28\n29\n"
        "kept\n30\n31\n32\n33\n34\n2048\n1024\n0\n1\n\n\n\n\n\n\n\n\n\n\n\n\n\n1\n2\n");
}
