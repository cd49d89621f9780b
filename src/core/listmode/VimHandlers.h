#pragma once
#include <QString>
#include <QStringList>
#include <functional>

// What the spoken list mode asks of the higher floors (the editor's mode, the page tables, the
// program and setup editors, the window's search box and dialogs). Installed at start-up; a call
// nobody installed is logged and does nothing.
namespace VimHandlers {

inline std::function<void(qint64 mode)> ChangeMode;  // the editor's mode: 0 program, 1 setup
inline std::function<void()> ProgramEdit;            // ask the current channel's summary, open its editing
inline std::function<void()> SetupEdit;              // ask the setup base and summary
inline std::function<void()> InitializeSetupControls;
inline std::function<void(int channel)> SelectChannel;
inline std::function<void(int layer)> ChangeLayer;
inline std::function<void(int zone)> ChangeZone;
inline std::function<QStringList(int layer)> LayerInfo;
// A menu command of the window ("Write Program", "Zone Menu" ...), with the layer or zone it names.
inline std::function<void(const QString &command, int index)> Command;
// Binds the value chooser to the control at a number of the page table of a mode code, for a
// channel and a layer or zone, and gives back the text it shows: the chooser's in use, or the
// control's own value text while no window is there.
inline std::function<QString(const QString &mode, qint64 number, qint64 channel, qint64 layer)> Display;

}  // namespace VimHandlers
