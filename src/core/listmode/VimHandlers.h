#pragma once
#include <QString>
#include <QStringList>
#include <QtGlobal>
#include <optional>

// What the spoken list mode asks of the higher floors, found in the registry (ViewRegistry). A
// call with none registered is reported and does nothing.
namespace VimHandlers {

// The editor's own part: its mode, the channel, and the reads of what the list shows. The shell
// installs it at start-up.
class Editor
{
public:
    virtual ~Editor() = default;
    virtual void ChangeMode(qint64 mode) = 0;  // 0 program, 1 setup
    virtual void SelectChannel(int channel) = 0;
    virtual void ProgramEdit() = 0;  // asks the summary of the program to edit
    virtual void SetupEdit() = 0;    // asks the setup base and summary
};

// The pages' part: their control tables, the layer or zone they edit, the value chooser. The GUI
// registers it at start-up.
class PageView
{
public:
    virtual ~PageView() = default;
    virtual void InitializeSetupControls() = 0;
    virtual void ChangeLayer(int layer) = 0;
    virtual void ChangeZone(int zone) = 0;
    // Binds the value chooser to the control at a number of the page table of a mode code, for a
    // channel and a layer or zone, and gives back the text it shows: the chooser's in use, or the
    // control's own value text while no window is there.
    virtual QString Display(const QString &mode, qint64 number, qint64 channel, qint64 layer) = 0;
};

// The window's part: its menu commands and the program's editing. The GUI registers it at
// start-up.
class CommandView
{
public:
    virtual ~CommandView() = default;
    // A menu command of the window ("Write Program", "Zone Menu" ...), with the layer or zone it
    // names.
    virtual void Command(const QString &command, int index) = 0;
    // The lines describing a layer; nothing for a layer the program editor has no button for.
    virtual std::optional<QStringList> LayerInfo(int layer) = 0;
    // After the summary the editor asked for, the program itself comes, as when its editor opens,
    // only without the window.
    virtual void EditProgram() = 0;
};

}  // namespace VimHandlers
