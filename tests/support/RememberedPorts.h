#pragma once
#include <QFile>
#include <QString>

#include "app/MacModule.h"
#include "midi/MIDI_Module.h"

// The ports the user chose last time, as the MIDI settings file keeps them, so that the editor
// opens on them; the names are cleared again and no other settings are left behind.
inline void RememberPorts(const QString &input, const QString &output)
{
    MacModule::GetSystemFolders();
    MIDI_Module::MIDI_IN_STRING = input;
    MIDI_Module::MIDI_OUT_STRING = output;
    MIDI_Module::MIDI_KBD_STRING.clear();
    MIDI_Module::ReadWriteMIDI(QStringLiteral("W"));
    MIDI_Module::MIDI_IN_STRING.clear();
    MIDI_Module::MIDI_OUT_STRING.clear();
    QFile::remove(MacModule::app_pref_path + QStringLiteral("hvyxkmc.ini"));
}
