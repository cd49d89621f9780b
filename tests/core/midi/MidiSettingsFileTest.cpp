#include <QFile>

#include "MidiTestFixture.h"
#include "app/Folders.h"
#include "app/MacModule.h"

namespace {

QString iniPath()
{
    const QString folder =
        MacModule::app_pref_path.isEmpty() ? Folders::preferences() + QLatin1Char('/') : MacModule::app_pref_path;
    return folder + QStringLiteral("hvyxmed.ini");
}

void writeIni(const QByteArray &content)
{
    Folders::ensure();
    QFile f(iniPath());
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(content);
}

QByteArray readIni()
{
    QFile f(iniPath());
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

}  // namespace

using MidiSettingsFile = MidiTest;

TEST_F(MidiSettingsFile, WritesTheTwentyFourLinesInOrder)
{
    using namespace MIDI_Module;
    MIDI_IN_NUMBER = -1;
    MIDI_OUT_NUMBER = 2;
    MIDI_KBD_NUMBER = 0;
    MIDI_IN_STRING = "A";
    MIDI_KBD_STRING.clear();
    MIDI_OUT_STRING = "B";
    VF_SysexOn = MC_SysexOn = true;
    writeIni(QByteArray(2000, 'x'));  // an older, longer file leaves nothing behind
    ReadWriteMIDI("W");
    QByteArray expected = "-1\n2\n0\nA\n\nB\noff\noff\non\n";
    for (int line = 10; line <= 21; ++line)
        expected += "off\n";
    expected += "on\noff\noff\n";
    EXPECT_EQ(readIni(), expected);
}

TEST_F(MidiSettingsFile, ReadsBackWhatItWrote)
{
    using namespace MIDI_Module;
    MIDI_IN_NUMBER = 3;
    MIDI_OUT_NUMBER = -1;
    MIDI_KBD_NUMBER = 7;
    MIDI_IN_STRING = QString::fromUtf8("USB Midi:Port 1 ä");
    MIDI_KBD_STRING = "Keys";
    MIDI_OUT_STRING = "Out";
    MI_ClockOn = VF_CCOn = VFO_NoteOn = MC_NoteOn = VF_Update = true;
    ReadWriteMIDI("W");
    resetMidiState();
    MI_ClockOn = true;
    ReadWriteMIDI("R");
    EXPECT_EQ(MIDI_IN_NUMBER, 3);
    EXPECT_EQ(MIDI_OUT_NUMBER, -1);
    EXPECT_EQ(MIDI_KBD_NUMBER, 7);
    EXPECT_EQ(MIDI_IN_STRING, QString::fromUtf8("USB Midi:Port 1 ä"));
    EXPECT_EQ(MIDI_KBD_STRING, "Keys");
    EXPECT_EQ(MIDI_OUT_STRING, "Out");
    EXPECT_TRUE(MI_ClockOn && VF_CCOn && VFO_NoteOn && MC_NoteOn && VF_Update);
    EXPECT_FALSE(MI_Update || VF_SysexOn || VF_ClockOn || VFO_CCOn || MC_SysexOn);
}

TEST_F(MidiSettingsFile, MissingShortAndOddFilesGiveTheDefaults)
{
    using namespace MIDI_Module;
    QFile::remove(iniPath());
    MIDI_OUT_STRING = "kept";
    ReadWriteMIDI("R");  // no file: nothing changes
    EXPECT_EQ(MIDI_OUT_STRING, "kept");
    EXPECT_FALSE(MI_Update);

    writeIni("");
    MI_ClockOn = true;  // reading never turns it off
    VF_Update = true;
    ReadWriteMIDI("R");
    EXPECT_EQ(MIDI_IN_NUMBER, 0);
    EXPECT_EQ(MIDI_OUT_STRING, "");
    EXPECT_TRUE(MI_Update);  // on unless the line says off
    EXPECT_TRUE(MI_ClockOn);
    EXPECT_FALSE(VF_Update);

    // Windows line ends, and a file without its last line.
    QByteArray lines = "1\r\n2\r\n3\r\nA\r\nB\r\nC\r\non\r\noff\r\n";
    for (int i = 9; i <= 23; ++i)
        lines += "on\r\n";
    writeIni(lines);
    ReadWriteMIDI("R");
    EXPECT_EQ(MIDI_KBD_NUMBER, 3);
    EXPECT_EQ(MIDI_OUT_STRING, "C");
    EXPECT_FALSE(MI_Update);
    EXPECT_TRUE(MC_SysexOn && VFO_MIDIINOn);
    EXPECT_FALSE(VF_Update);
}

TEST_F(MidiSettingsFile, PortNumbersAreTheLeadingDecimalNumber)
{
    struct Case { const char *line; int number; };
    const Case cases[] = {{"3abc", 3}, {"abc", 0}, {"2.9", 2}, {"-1", -1}, {"", 0}, {"99999999999999999999", 2147483647}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.line);
        writeIni(QByteArray(c.line) + "\n");
        MIDI_Module::ReadWriteMIDI("R");
        EXPECT_EQ(MIDI_Module::MIDI_IN_NUMBER, c.number);
    }
}
