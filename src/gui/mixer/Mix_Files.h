#pragma once
#include <QByteArray>
#include <QString>

// The mixer library files (.vmix): saved and loaded through the file dialogs of the mixer
// library kind, or straight at a path.
namespace Mix_Module {

// Saves a library text; true when it was written.
bool Save_Single_Mixer(const QByteArray &text, bool ask, const QString &path);
// Loads a library file into the file manager's data text; true when a non-empty text was loaded.
bool LoadTo_Single_Mixer(bool ask, const QString &path);

}  // namespace Mix_Module
