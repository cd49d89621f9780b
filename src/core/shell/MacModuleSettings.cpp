// The settings file: one value per line, each line's meaning fixed by its position.
#include "MacModuleSettings.h"

#include <QFile>
#include <limits>

#include "StartUP_Module.h"
#include "Win_Manage_Module.h"
#include "app/Declaration_Module.h"
#include "app/Diagnostics.h"
#include "app/ViewRegistry.h"
#include "app/Grand_Module.h"
#include "app/MacModule.h"
#include "app/UserInterface.h"
#include "app/Velk_64_Module.h"
#include "listmode/Speech_Module.h"
#include "midi/MIDI_Module.h"
#include "midi/Vyx_MIDI_Module.h"
#include "params/GEN_StrLayer_Module.h"
#include "performance/Key_Piano_Module.h"
#include "protocol/ObjectModule.h"

namespace MacModule {

namespace {

// How a line of the settings file is read and written.
enum class FieldKind {
    Kept,  // written back as it was read (lines the editor does not use)
    Text,  // text taken as it stands
    Number,  // the leading whole number
    Positive,  // the leading whole number, taken only when above 0
    SwitchOn,  // written 1 or 0; read, a positive number switches on and nothing switches off
    Board,  // written 2 (installed) or 1; read, 0 or no number asks the user
    Zero,  // always written 0, never read
    Blank,  // always written empty, never read
};

// One or more lines of the file: `count` lines from `line`, each holding the value at the same
// position from `number` (or the single text or flag). Reading and writing both walk this table,
// so a field cannot be added to one and forgotten in the other.
struct SettingsField
{
    int line;
    FieldKind kind;
    int count = 1;
    qint64 *number = nullptr;
    QByteArray *text = nullptr;
    bool *flag = nullptr;
    const char *question = nullptr;
};

using Declaration_Module::sss;

constexpr SettingsField kFields[] = {
    { 0, FieldKind::Kept, 1, nullptr, &sss[0] },
    { 1, FieldKind::Kept, 1, nullptr, &sss[1] },
    { 2, FieldKind::Number, 1, &MIDI_Module::MIDI_IN_NUMBER },
    { 3, FieldKind::Number, 1, &MIDI_Module::MIDI_OUT_NUMBER },
    { 4, FieldKind::Number, 1, &MIDI_Module::MIDI_KBD_NUMBER },
    { 5, FieldKind::Number, 1, &Declaration_Module::MIDIVolume },
    { 6, FieldKind::Number, 1, &Vyx_MIDI_Module::GLOBAL_CHANNEL },
    { 7, FieldKind::Number, 1, &Key_Piano_Module::MIDI_CH },
    { 8, FieldKind::Text, 1, nullptr, &Declaration_Module::CubasePatchFileName },
    { 9, FieldKind::Text, 1, nullptr, &Declaration_Module::CakePatchFileName },
    { 10, FieldKind::Number, 1, &Vyx_MIDI_Module::LocalON },
    { 11, FieldKind::Number, 1, &Win_Manage_Module::LEdiType },
    { 12, FieldKind::Number, 10, Win_Manage_Module::Pref_StartUp.data() },
    { 22, FieldKind::Number, 10, Win_Manage_Module::Pref_Control.data() },
    { 32, FieldKind::Kept, 1, nullptr, &sss[32] },
    { 33, FieldKind::Number, int(GEN_StrLayer_Module::PARAMLAY.size()),
        GEN_StrLayer_Module::PARAMLAY.data() },
    { 38, FieldKind::Positive, 1, &ObjectModule::Chunk_Size_IN },
    { 39, FieldKind::Positive, 1, &ObjectModule::Chunk_Size_OUT },
    { 40, FieldKind::Zero },
    { 41, FieldKind::SwitchOn, 1, nullptr, nullptr, &Speech_Module::SpeachON },
    { 42, FieldKind::Blank, 13 },
    { 55, FieldKind::Board, 1, nullptr, nullptr, &Velk_64_Module::VELK64,
        "Is VELK64 Expansion ROM board installed?" },
    { 56, FieldKind::Board, 1, nullptr, nullptr, &Grand_Module::GRANDEXP,
        "Is Grand D. Expansion ROM board installed?" },
};

// The rows cover the written lines one after another, each once.
constexpr int writtenLines()
{
    int next = 0;
    for (const SettingsField &f : kFields) {
        if (f.line != next || f.count < 1)
            return -1;
        next += f.count;
    }
    return next;
}
static_assert(writtenLines() == 57, "the settings table must cover lines 0 to 56 in order");

// The number a line begins with, fraction dropped toward zero; 0 when it begins with none. The
// number starts at the first byte: a line that begins with a blank or a "+" holds none. A number
// too large for 64 bits saturates.
qint64 leadingNumber(const QByteArray &line)
{
    qsizetype i = 0;
    const bool negative = !line.isEmpty() && line[0] == '-';
    if (negative)
        ++i;
    qint64 value = 0;
    for (; i < line.size() && line[i] >= '0' && line[i] <= '9'; ++i) {
        const int digit = line[i] - '0';
        if (value > (std::numeric_limits<qint64>::max() - digit) / 10)
            return negative ? std::numeric_limits<qint64>::min() : std::numeric_limits<qint64>::max();
        value = value * 10 + digit;
    }
    return negative ? -value : value;
}

void readField(const SettingsField &f, int n)
{
    const QByteArray &line = sss[f.line + n];
    const qint64 value = leadingNumber(line);
    switch (f.kind) {
    case FieldKind::Text:
        *f.text = line;
        break;
    case FieldKind::Number:
        f.number[n] = value;
        break;
    case FieldKind::Positive:
        if (value > 0)
            f.number[n] = value;
        break;
    case FieldKind::SwitchOn:
        if (value > 0)
            *f.flag = true;
        break;
    case FieldKind::Board:
        *f.flag = value == 0 ? UI().question(QString::fromLatin1(f.question)) : value == 2;
        break;
    case FieldKind::Kept:  // already in the line store
    case FieldKind::Zero:
    case FieldKind::Blank:
        break;
    }
}

QByteArray writtenField(const SettingsField &f, int n)
{
    switch (f.kind) {
    case FieldKind::Kept:
    case FieldKind::Text:
        return *f.text;
    case FieldKind::Number:
    case FieldKind::Positive:
        return QByteArray::number(f.number[n]);
    case FieldKind::SwitchOn:
        return *f.flag ? "1" : "0";
    case FieldKind::Board:
        return *f.flag ? "2" : "1";
    case FieldKind::Zero:
        return "0";
    case FieldKind::Blank:
        break;
    }
    return {};
}

void readSettings(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return;
    const QByteArray text = file.readAll();
    file.close();

    QList<QByteArray> lines = text.split('\n');
    if (text.endsWith('\n'))
        lines.removeLast();
    const qsizetype count = lines.size();
    const bool overlong = count > Declaration_Module::kSettingsLines;
    if (overlong)
        lines.resize(Declaration_Module::kSettingsLines);
    for (int i = 0; i < lines.size(); ++i) {
        QByteArray line = lines[i];
        if (line.endsWith('\r'))
            line.chop(1);
        sss[i] = line;
    }
    if (overlong) {
        // The line store holds what fitted, but a file longer than the store is no settings file
        // of this editor: none of its values is taken and no board question is asked.
        Diagnostics::log(QStringLiteral("settings file has %1 lines, more than %2: no value taken")
                             .arg(count)
                             .arg(Declaration_Module::kSettingsLines));
        return;
    }
    for (const SettingsField &f : kFields)
        for (int n = 0; n < f.count; ++n)
            readField(f, n);
}

QByteArray settingsText()
{
    QByteArray text;
    for (const SettingsField &f : kFields)
        for (int n = 0; n < f.count; ++n)
            text += writtenField(f, n) + '\n';
    return text;
}

}  // namespace

void StartMeUp()
{
    FileHistory(QStringLiteral("R"));
    if (ControlSupportView *view = ViewRegistry::Find<ControlSupportView>())
        view->LoadAllControlSupport();
    StartUP_Module::LoadKeyMaps();
}

void ReadWriteIni(const QString &mode)
{
    const QString path = app_pref_path + INI_FILE;
    if (INI_FILE.isEmpty())
        return;
    if (mode == QLatin1String("R"))
        readSettings(path);
    else if (mode == QLatin1String("W") && !Save_File(path, settingsText()))
        Diagnostics::log(QStringLiteral("settings file not written: ") + path);
}

}  // namespace MacModule
