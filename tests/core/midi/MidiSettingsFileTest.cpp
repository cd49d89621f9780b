#include <QFile>
#include <limits>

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

// Line n (from 1) of the settings file the editor writes now.
QByteArray writtenLine(int n)
{
    MIDI_Module::ReadWriteMIDI("W");
    return readIni().split('\n').value(n - 1);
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
    // Of the lines that steer nothing, 8 says off, 21 and 24 on.
    QByteArray kept = "0\n0\n0\n\n\n\noff\noff\n";
    for (int line = 9; line <= 24; ++line)
        kept += line == 21 || line == 24 ? "on\n" : "off\n";
    writeIni(kept);
    ReadWriteMIDI("R");
    MIDI_IN_NUMBER = 3;
    MIDI_OUT_NUMBER = -1;
    MIDI_KBD_NUMBER = 7;
    MIDI_IN_STRING = QString::fromUtf8("USB Midi:Port 1 ä");
    MIDI_KBD_STRING = "Keys";
    MIDI_OUT_STRING = "Out";
    MI_ClockOn = VF_CCOn = VFO_NoteOn = true;
    ReadWriteMIDI("W");
    const QByteArray written = readIni();
    resetMidiState();
    MI_ClockOn = true;
    ReadWriteMIDI("R");
    EXPECT_EQ(MIDI_IN_NUMBER, 3);
    EXPECT_EQ(MIDI_OUT_NUMBER, -1);
    EXPECT_EQ(MIDI_KBD_NUMBER, 7);
    EXPECT_EQ(MIDI_IN_STRING, QString::fromUtf8("USB Midi:Port 1 ä"));
    EXPECT_EQ(MIDI_KBD_STRING, "Keys");
    EXPECT_EQ(MIDI_OUT_STRING, "Out");
    EXPECT_TRUE(MI_ClockOn && VF_CCOn && VFO_NoteOn);
    EXPECT_FALSE(VF_SysexOn || VF_ClockOn || VFO_CCOn || MC_SysexOn);
    EXPECT_EQ(writtenLine(8), "off");
    EXPECT_EQ(writtenLine(21), "on");
    EXPECT_EQ(writtenLine(24), "on");
    EXPECT_EQ(readIni(), written);
}

TEST_F(MidiSettingsFile, MissingShortAndOddFilesGiveTheDefaults)
{
    using namespace MIDI_Module;
    QFile::remove(iniPath());
    MIDI_OUT_STRING = "kept";
    ReadWriteMIDI("R");  // no file: nothing changes
    EXPECT_EQ(MIDI_OUT_STRING, "kept");
    EXPECT_EQ(writtenLine(8), "off");

    QByteArray lastOn(23, '\n');
    writeIni(lastOn + "on\n");
    ReadWriteMIDI("R");
    writeIni("");
    MI_ClockOn = true;  // reading never turns it off
    ReadWriteMIDI("R");
    EXPECT_EQ(MIDI_IN_NUMBER, 0);
    EXPECT_EQ(MIDI_OUT_STRING, "");
    EXPECT_TRUE(MI_ClockOn);
    EXPECT_EQ(writtenLine(8), "on");  // on unless the line says off
    EXPECT_EQ(writtenLine(24), "off");

    // Windows line ends, and a file without its last line.
    QByteArray lines = "1\r\n2\r\n3\r\nA\r\nB\r\nC\r\non\r\noff\r\n";
    for (int i = 9; i <= 23; ++i)
        lines += "on\r\n";
    writeIni(lines);
    ReadWriteMIDI("R");
    EXPECT_EQ(MIDI_KBD_NUMBER, 3);
    EXPECT_EQ(MIDI_OUT_STRING, "C");
    EXPECT_TRUE(MC_SysexOn);
    EXPECT_EQ(writtenLine(8), "off");
    EXPECT_EQ(writtenLine(23), "on");
    EXPECT_EQ(writtenLine(24), "off");
}

TEST_F(MidiSettingsFile, PortNumbersAreTheLeadingDecimalNumber)
{
    // The numbers are 64-bit: one too long even for those stays the largest, never wraps round.
    struct Case { const char *line; qint64 number; };
    const Case cases[] = {{"3abc", 3}, {"abc", 0}, {"2.9", 2}, {"-1", -1}, {"", 0}, {"5000000000", 5000000000},
                         {"-5000000000x", -5000000000}, {"99999999999999999999", std::numeric_limits<qint64>::max()},
                         {" 5", 0}, {"+5", 0}, {"\t5", 0}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.line);
        writeIni(QByteArray(c.line) + "\n");
        MIDI_Module::ReadWriteMIDI("R");
        EXPECT_EQ(MIDI_Module::MIDI_IN_NUMBER, c.number);
    }
}

// A name line is the line's bytes as they stand: one that is not UTF-8 (a file from another
// program or platform) still finds the port of that name and is written back byte for byte.
TEST_F(MidiSettingsFile, PortNamesKeepTheirBytes)
{
    using namespace MIDI_Module;
    const QByteArray odd("Ger\xE4t \xFF\xC3(");
    const QByteArray utf8 = QString::fromUtf8("Gerät ä").toUtf8();
    auto &midi = VirtualMidiBackend::install();
    midi.addPeer(QString::fromUtf8(odd));
    midi.addPeer(QString::fromUtf8(utf8), true, false);
    QByteArray file = "0\n0\n1\n" + odd + "\n" + utf8 + "\n" + odd + "\n";
    for (int line = 7; line <= 24; ++line)
        file += "off\n";
    writeIni(file);
    ReadWriteMIDI("R");
    MIDI_OSX_Module::Open_Ports();
    EXPECT_EQ(MIDI_IN_NUMBER, 0);
    EXPECT_EQ(MIDI_KBD_NUMBER, 1);
    EXPECT_EQ(MIDI_OUT_NUMBER, 0);
    ReadWriteMIDI("W");
    EXPECT_EQ(readIni(), file);

    // A name changed since is written as its text.
    MIDI_OUT_STRING = "Out";
    EXPECT_EQ(writtenLine(6), "Out");
    EXPECT_EQ(writtenLine(4), odd);
}

TEST_F(MidiSettingsFile, ItsKeptSysexEchoLinePlaysNoPartInSending)
{
    // Line 17 on, line 9 (SysEx through the virtual ports) off.
    writeIni(QByteArray(16, '\n') + "on\n");
    MIDI_Module::ReadWriteMIDI("R");
    EXPECT_EQ(writtenLine(17), "on");
    MIDI_Module::Send_sysex(true, bytes("F0 01 F7"));
    EXPECT_TRUE(backend->virtualSourceSent().isEmpty());
    MIDI_Module::VF_SysexOn = true;
    MIDI_Module::Send_sysex(true, bytes("F0 02 F7"));
    EXPECT_EQ(hexList(backend->virtualSourceSent()), QStringList { "F0 02 F7" });
}
