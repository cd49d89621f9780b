// The settings file: one value per line, each line's meaning fixed by its position.
#include <QFile>
#include <limits>

#include "Declaration_Module.h"
#include "Diagnostics.h"
#include "Grand_Module.h"
#include "MacModule.h"
#include "UserInterface.h"
#include "Velk_64_Module.h"
#include "Win_Manage_Module.h"
#include "listmode/Speech_Module.h"
#include "midi/MIDI_Module.h"
#include "midi/Vyx_MIDI_Module.h"
#include "params/GEN_StrLayer_Module.h"
#include "performance/Key_Piano_Module.h"
#include "protocol/ObjectModule.h"

namespace MacModule {

namespace {

using Declaration_Module::sss;

constexpr int kWrittenLines = 57;
constexpr int kVelkLine = 55;
constexpr int kGrandLine = 56;

// The number a line begins with, fraction dropped toward zero; 0 when it begins with none.
// Leading blanks are skipped; a number too large for 64 bits saturates.
qint64 leadingNumber(const QByteArray &line)
{
    qsizetype i = 0;
    while (i < line.size() && (line[i] == ' ' || line[i] == '\t'))
        ++i;
    bool negative = false;
    // The digits must follow the sign directly: "-12.7" gives -12, but "- 5" gives 0.
    if (i < line.size() && (line[i] == '-' || line[i] == '+'))
        negative = line[i++] == '-';
    qint64 value = 0;
    for (; i < line.size() && line[i] >= '0' && line[i] <= '9'; ++i) {
        const int digit = line[i] - '0';
        // Tested before multiplying, since signed overflow is undefined. With value
        // 922337203685477580, a next digit of 7 still fits, while 8 exceeds the limit of
        // 922337203685477579 and saturates.
        if (value > (std::numeric_limits<qint64>::max() - digit) / 10)
            return negative ? std::numeric_limits<qint64>::min() : std::numeric_limits<qint64>::max();
        value = value * 10 + digit;
    }
    return negative ? -value : value;
}

qint64 number(int line) { return leadingNumber(sss[line]); }

// Line 55 or 56: 0 asks the user, 2 means installed, anything else not installed.
bool boardInstalled(int line, const QString &question)
{
    // An empty or non-numeric line also reads as 0 and so asks. Since settingsText writes only 1
    // or 2, a saved answer is not asked for again.
    const qint64 value = number(line);
    if (value == 0)
        return UI().question(question);
    return value == 2;
}

// Works in two stages: the raw lines go into sss, then the globals are set from sss by line
// number.
void readSettings(const QString &path)
{
    QFile file(path);
    // Without a readable file every setting keeps its current value, and the board questions are
    // not asked.
    if (!file.open(QIODevice::ReadOnly))
        return;
    const QByteArray text = file.readAll();
    file.close();

    QList<QByteArray> lines = text.split('\n');
    // A final newline makes split return an extra empty element: "a\nb\n" yields three, of which
    // two are lines.
    if (text.endsWith('\n'))
        lines.removeLast();
    if (lines.size() > Declaration_Module::kSettingsLines) {
        // An overlong file keeps its first lines; the rest cannot belong to this format.
        Diagnostics::log(QStringLiteral("settings file has %1 lines; lines after %2 ignored")
                             .arg(lines.size())
                             .arg(Declaration_Module::kSettingsLines));
        lines.resize(Declaration_Module::kSettingsLines);
    }
    // A file shorter than the format leaves the later sss entries as they were, and the
    // assignments below then read those.
    for (int i = 0; i < lines.size(); ++i) {
        QByteArray line = lines[i];
        if (line.endsWith('\r'))
            line.chop(1);
        sss[i] = line;
    }

    MIDI_Module::MIDI_IN_NUMBER = number(2);
    MIDI_Module::MIDI_OUT_NUMBER = number(3);
    MIDI_Module::MIDI_KBD_NUMBER = number(4);
    Declaration_Module::MIDIVolume = number(5);
    Vyx_MIDI_Module::GLOBAL_CHANNEL = number(6);
    Key_Piano_Module::MIDI_CH = number(7);
    Declaration_Module::CubasePatchFileName = sss[8];
    Declaration_Module::CakePatchFileName = sss[9];
    Vyx_MIDI_Module::LocalON = number(10);
    Win_Manage_Module::LEdiType = number(11);
    for (int i = 0; i < 10; ++i)
        Win_Manage_Module::Pref_StartUp[i] = number(12 + i);
    for (int i = 0; i < 10; ++i)
        Win_Manage_Module::Pref_Control[i] = number(22 + i);
    for (int i = 0; i < 5; ++i)
        GEN_StrLayer_Module::PARAMLAY[i] = number(33 + i);
    // Only a positive size is accepted, so an empty or zero line keeps the chunk size already set.
    if (number(38) > 0)
        ObjectModule::Chunk_Size_IN = number(38);
    if (number(39) > 0)
        ObjectModule::Chunk_Size_OUT = number(39);
    if (number(41) > 0)
        Speech_Module::SpeachON = true;
    Velk_64_Module::VELK64 = boardInstalled(kVelkLine, QStringLiteral("Is VELK64 Expansion ROM board installed?"));
    Grand_Module::GRANDEXP = boardInstalled(kGrandLine, QStringLiteral("Is Grand D. Expansion ROM board installed?"));
}

QByteArray settingsText()
{
    QList<QByteArray> out;
    auto num = [&out](qint64 v) { out.append(QByteArray::number(v)); };
    out.append(sss[0]);
    out.append(sss[1]);
    num(MIDI_Module::MIDI_IN_NUMBER);
    num(MIDI_Module::MIDI_OUT_NUMBER);
    num(MIDI_Module::MIDI_KBD_NUMBER);
    num(Declaration_Module::MIDIVolume);
    num(Vyx_MIDI_Module::GLOBAL_CHANNEL);
    num(Key_Piano_Module::MIDI_CH);
    out.append(Declaration_Module::CubasePatchFileName);
    out.append(Declaration_Module::CakePatchFileName);
    num(Vyx_MIDI_Module::LocalON);
    num(Win_Manage_Module::LEdiType);
    for (int i = 0; i < 10; ++i)
        num(Win_Manage_Module::Pref_StartUp[i]);
    for (int i = 0; i < 10; ++i)
        num(Win_Manage_Module::Pref_Control[i]);
    out.append(sss[32]);
    for (qint64 v : GEN_StrLayer_Module::PARAMLAY)
        num(v);
    num(ObjectModule::Chunk_Size_IN);
    num(ObjectModule::Chunk_Size_OUT);
    out.append("0");
    out.append(Speech_Module::SpeachON ? "1" : "0");
    for (int i = 0; i < 13; ++i)
        out.append(QByteArray());
    out.append(Velk_64_Module::VELK64 ? "2" : "1");
    out.append(Grand_Module::GRANDEXP ? "2" : "1");
    // Catches a wrong number of lines in debug builds, but not two lines that have changed places.
    Q_ASSERT(out.size() == kWrittenLines);

    QByteArray text;
    for (const QByteArray &line : std::as_const(out))
        text += line + '\n';
    return text;
}

}  // namespace

// GetSystemFolders must have set app_pref_path first. Read before writing, because a write copies
// some lines from sss.
void ReadWriteIni(const QString &mode)
{
    const QString path = app_pref_path + INI_FILE;
    // With no file name, the path would be the preferences folder itself.
    if (INI_FILE.isEmpty())
        return;
    if (mode == QLatin1String("R"))
        readSettings(path);
    else if (mode == QLatin1String("W") && !Save_File(path, settingsText()))
        Diagnostics::log(QStringLiteral("settings file not written: ") + path);
}

}  // namespace MacModule
