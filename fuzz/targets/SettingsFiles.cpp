// The small text files of the preferences folder: settings, MIDI settings, favourites and the
// recent-files log. Each input is the whole file; the reader reads it and the writer writes back.
#include <QFile>
#include <memory>

#include "FuzzModel.h"
#include "FuzzTargets.h"
#include "app/Declaration_Module.h"
#include "app/MacModule.h"
#include "midi/MIDI_Module.h"
#include "params/ColStrClass.h"
#include "params/GEN_StrLayer_Module.h"
#include "shell/MacModuleSettings.h"

namespace FuzzTargets {

namespace {

void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size())
        fail("the fuzz input could not be written into the preferences folder");
}

QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

}  // namespace

void SettingsIni(const QByteArray &input)
{
    init();
    const QString path = MacModule::app_pref_path + MacModule::INI_FILE;
    writeFile(path, input);
    MacModule::ReadWriteIni(QStringLiteral("R"));
    MacModule::ReadWriteIni(QStringLiteral("W"));
    // Whatever was read, the file written has every line in its place.
    FUZZ_CHECK(readFile(path).count('\n') == 57, "the settings file written has not 57 lines");
}

void MidiSettingsIni(const QByteArray &input)
{
    init();
    const QString path = MacModule::app_pref_path + QStringLiteral("hvyxmed.ini");
    writeFile(path, input);
    MIDI_Module::ReadWriteMIDI(QStringLiteral("R"));
    MIDI_Module::ReadWriteMIDI(QStringLiteral("W"));
    // What was written reads back to the same port choices.
    const qint64 in = MIDI_Module::MIDI_IN_NUMBER, out = MIDI_Module::MIDI_OUT_NUMBER;
    MIDI_Module::ReadWriteMIDI(QStringLiteral("R"));
    FUZZ_CHECK(MIDI_Module::MIDI_IN_NUMBER == in && MIDI_Module::MIDI_OUT_NUMBER == out,
        "the MIDI settings written do not read back to the same ports");
}

void FavouritesIni(const QByteArray &input)
{
    init();
    const QString path = GEN_StrLayer_Module::FavouritesPath();
    writeFile(path, input);
    std::unique_ptr<ColStrClass> first;
    if (!GEN_StrLayer_Module::ReadWriteLayF(QStringLiteral("R"), first) || !first)
        return;
    for (const QString &entry : first->items())
        GEN_StrLayer_Module::FavouriteText(entry);
    GEN_StrLayer_Module::ReadWriteLayF(QStringLiteral("W"), first);
    // The favourites written read back as the same list.
    std::unique_ptr<ColStrClass> again;
    GEN_StrLayer_Module::ReadWriteLayF(QStringLiteral("R"), again);
    FUZZ_CHECK(again && again->items() == first->items(), "the favourites written do not read back");
}

void FileHistory(const QByteArray &input)
{
    init();
    writeFile(MacModule::app_pref_path + MacModule::kFileHistoryName, input);
    MacModule::FileHistory(QStringLiteral("R"));
    MacModule::FileHistory(QStringLiteral("W"));
    MacModule::FileHistory(QStringLiteral("R"));
    Declaration_Module::Vyx_File_Hist.clear();
}

}  // namespace FuzzTargets
