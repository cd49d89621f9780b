#include "MIDI_Module.h"

#include <QFile>
#include <algorithm>
#include <limits>

#include "MIDI_OSX_Module.h"
#include "MIDI_PC_Module.h"
#include "OffLineNotice.h"
#include "Vyx_MIDI_Module.h"
#include "app/Diagnostics.h"
#include "app/Folders.h"
#include "app/Global_Module.h"
#include "app/MacModule.h"
#include "app/Notify.h"

namespace MIDI_Module {

bool SysExBodyIsClean(const QByteArray &message)
{
    // Only F0 opens and only F7 closes: a byte of 80h or more between them would cut the message
    // short at the instrument, or be read as another message.
    if (message.size() < 2 || uchar(message.front()) != 0xF0 || uchar(message.back()) != 0xF7)
        return true;
    return std::none_of(message.begin() + 1, message.end() - 1, [](char c) { return uchar(c) >= 0x80; });
}

void Send_sysex(bool echo, const QByteArray &message)
{
    if (!SysExBodyIsClean(message)) {
        const qsizetype at = std::find_if(message.begin() + 1, message.end() - 1, [](char c) {
            return uchar(c) >= 0x80;
        }) - message.begin();
        Diagnostics::log(QStringLiteral("SysEx of %1 bytes not sent: byte %2 is %3, not 7-bit data (%4)")
                             .arg(message.size())
                             .arg(at)
                             .arg(QString::number(uchar(message[at]), 16).toUpper())
                             .arg(QString::fromLatin1(message.left(16).toHex(' ').toUpper())));
        return;
    }
    if (MacModule::MACX)
        MIDI_OSX_Module::MSBMIDIActionOutSYX(echo, message);
    else if (!MIDI_PC_Module::MIDI_PC_OUTPUT_OUT || !MIDI_PC_Module::MIDI_PC_OUTPUT_OUT->send(message))
        OffLineNotice::NotSent(
            QStringLiteral("no MIDI output device: SysEx of %1 bytes not sent").arg(message.size()));
    SysexSend = message;
    ++SysexSends;
    ++MessagesSent;
    emit NOTIFY().sysexTraffic(false, message);
}

void Send_CC(bool echo, int status, int data1, int data2)
{
    ++MessagesSent;
    if (MacModule::MACX) {
        MIDI_OSX_Module::MSBMIDIActionOutCC(echo, status, data1, data2);
    } else {
        const QByteArray message = ShortBlock(status, data1, data2).left(ShortMessageLength(status));
        if (!MIDI_PC_Module::MIDI_PC_OUTPUT_OUT || !MIDI_PC_Module::MIDI_PC_OUTPUT_OUT->send(message))
            OffLineNotice::NotSent(QStringLiteral("no MIDI output device: short message %1 not sent")
                                       .arg(QString::fromLatin1(message.toHex(' ').toUpper())));
    }
    // The editor follows its own controllers and program changes as it follows the instrument's,
    // also when there was no port to send them to: the remembered banks, programs and controller
    // values must be up to date before the caller goes on.
    const int s = status & 0xFF;
    if (s >= 0xB0 && s <= 0xBF)
        Vyx_MIDI_Module::Accept_CC(ShortBlock(status, data1, data2));
    else if (s >= 0xC0 && s <= 0xCF)
        Vyx_MIDI_Module::Accept_PC(ShortBlock(status, data1, data2));
}

void POLL()
{
    emit NOTIFY().midiOffLine();
    Set_OnOffLine(false);
    Send_sysex(true, IdentityRequest);
}

QList<QByteArray> SilenceMessages()
{
    QList<QByteArray> out;
    for (int n = 0; n < 16; ++n)
        out << ShortBlock(0xB0 + n, 123, 0);
    return out;
}

void Set_Silence()
{
    for (const QByteArray &m : SilenceMessages())
        Send_CC(true, uchar(m[0]), uchar(m[1]), uchar(m[2]));
}

void Set_OnOffLine(bool connected) { Global_Module::offline = connected; }

bool HasOutput()
{
    return MacModule::MACX ? MIDI_OSX_Module::outport != nullptr
                           : MIDI_PC_Module::MIDI_PC_OUTPUT_OUT != nullptr;
}

QString NoInstrumentText()
{
    return QStringLiteral("No instrument is connected.");
}

int ShortMessageLength(int status)
{
    const int s = status & 0xFF;
    if ((s >= 0x80 && s <= 0xBF) || (s >= 0xE0 && s <= 0xEF) || s == 0xF2)
        return 3;
    if ((s >= 0xC0 && s <= 0xDF) || s == 0xF1 || s == 0xF3)
        return 2;
    return 1;
}

// --- The settings file

namespace {

constexpr int kLines = 24;
constexpr int kReadLines = 51;
constexpr qint64 kMaxFileBytes = 1 << 20;  // far beyond any real file; a runaway file is not read whole

// Lines of the file that steer nothing, read and written back as they were.
bool MI_Update = false, VFO_SysexOn = false, MC_CCOn = false, MC_PrgOn = false, MC_ClockOn = false,
     MC_NoteOn = false, VFO_MIDIINOn = false, VF_Update = false;

// The options of lines 7-24, in file order.
bool *const kOptions[] = {
    &MI_ClockOn, &MI_Update, &VF_SysexOn, &VF_CCOn, &VF_ClockOn, &VF_NoteOn, &VF_PRGOn, &VFO_CCOn, &VFO_ClockOn,
    &VFO_NoteOn, &VFO_SysexOn, &MC_CCOn, &MC_PrgOn, &MC_ClockOn, &MC_NoteOn, &MC_SysexOn, &VFO_MIDIINOn, &VF_Update,
};
static_assert(std::size(kOptions) == kLines - 6);

QString settingsPath()
{
    const QString folder = MacModule::app_pref_path.isEmpty() ? Folders::preferences() + QLatin1Char('/') : MacModule::app_pref_path;
    return folder + QStringLiteral("hvyxmed.ini");
}

bool isWord(const QString &line, const char *word) { return line.compare(QLatin1String(word), Qt::CaseInsensitive) == 0; }

// A port number is the number the line begins with: a line that begins with a blank or a "+"
// holds none.
qint64 portNumber(const QString &line)
{
    if (line.startsWith(QLatin1Char(' ')) || line.startsWith(QLatin1Char('+')))
        return 0;
    return LeadingLongNumber(line);
}

// A name line as the file held it, with the text it was read as: a name nobody has changed
// since is written back in the file's own bytes, also where those are not UTF-8 (a file from
// another program or another platform), so the next run still finds that port by its name.
struct NameLine
{
    QByteArray bytes;
    QString text;
};
NameLine InName, KbdName, OutName;

QByteArray nameBytes(const QString &name, const NameLine &read)
{
    return name == read.text ? read.bytes : name.toUtf8();
}

}  // namespace

void ResetOptions()
{
    for (bool *option : kOptions)
        *option = false;
}

qint64 LeadingLongNumber(const QString &line)
{
    int i = 0;
    while (i < line.size() && line[i] == QLatin1Char(' '))
        ++i;
    bool negative = false;
    if (i < line.size() && (line[i] == QLatin1Char('-') || line[i] == QLatin1Char('+')))
        negative = line[i++] == QLatin1Char('-');
    // Digits beyond what 64 bits hold leave the largest number: a runaway line never wraps round.
    constexpr qint64 kLargest = std::numeric_limits<qint64>::max();
    qint64 value = 0;
    for (; i < line.size() && line[i].isDigit() && line[i].unicode() < 128; ++i) {
        const int digit = line[i].unicode() - '0';
        value = value > (kLargest - digit) / 10 ? kLargest : value * 10 + digit;
    }
    return negative ? -value : value;
}

int LeadingNumber(const QString &line)
{
    return int(std::clamp<qint64>(LeadingLongNumber(line), std::numeric_limits<int>::min(),
        std::numeric_limits<int>::max()));
}

void ReadWriteMIDI(const QString &mode)
{
    if (mode == QLatin1String("R")) {
        QFile file(settingsPath());
        if (!file.open(QIODevice::ReadOnly))
            return;
        QByteArray content = file.read(kMaxFileBytes);
        if (file.error() != QFileDevice::NoError) {
            Diagnostics::log(QStringLiteral("hvyxmed.ini could not be read: %1").arg(file.errorString()));
            return;
        }
        if (content.endsWith('\n'))
            content.chop(1);  // a final line end does not open another line
        QList<QByteArray> raw;
        if (!content.isEmpty())
            for (QByteArray line : content.split('\n')) {
                if (raw.size() == kReadLines)
                    break;
                if (line.endsWith('\r'))
                    line.chop(1);
                raw << line;
            }
        while (raw.size() < kLines)
            raw << QByteArray();
        // Names are compared as the platform's port names are, which reach the editor as UTF-8.
        QStringList lines;
        for (const QByteArray &line : raw)
            lines << QString::fromUtf8(line);

        MIDI_IN_NUMBER = portNumber(lines[0]);
        MIDI_OUT_NUMBER = portNumber(lines[1]);
        MIDI_KBD_NUMBER = portNumber(lines[2]);
        MIDI_IN_STRING = lines[3];
        MIDI_KBD_STRING = lines[4];
        MIDI_OUT_STRING = lines[5];
        InName = {raw[3], lines[3]};
        KbdName = {raw[4], lines[4]};
        OutName = {raw[5], lines[5]};
        if (isWord(lines[6], "on"))
            MI_ClockOn = true;
        MI_Update = !isWord(lines[7], "off");
        for (int k = 2; k < int(std::size(kOptions)); ++k)
            *kOptions[k] = isWord(lines[6 + k], "on");
        return;
    }
    if (mode == QLatin1String("W")) {
        QByteArray out;
        for (qint64 n : {MIDI_IN_NUMBER, MIDI_OUT_NUMBER, MIDI_KBD_NUMBER})
            out += QByteArray::number(n) + '\n';
        out += nameBytes(MIDI_IN_STRING, InName) + '\n';
        out += nameBytes(MIDI_KBD_STRING, KbdName) + '\n';
        out += nameBytes(MIDI_OUT_STRING, OutName) + '\n';
        for (const bool *option : kOptions)
            out += (*option ? "on" : "off") + QByteArray("\n");
        Folders::ensure();
        if (!MacModule::Save_File(settingsPath(), out))
            Diagnostics::log(QStringLiteral("hvyxmed.ini could not be written"));
    }
}

}  // namespace MIDI_Module
