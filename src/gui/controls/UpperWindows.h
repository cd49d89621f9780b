#pragma once
#include <QtGlobal>

class SetupArrangeClass;

// What a window on a low floor of the GUI asks of the windows above it: the main window's bars
// open the mixer and the master windows, the program window marks the mixer's next activation,
// the setup window opens "Master FX", the parameter controls open the FX chain and zone program
// choosers, the librarian runs the bank browser's bank-file commands, and the write dialogs reach
// the arrangements of the arrangement windows and the setup browser. The application installs
// the windows' own answers at start-up (AppUpperWindows), as do the test programs; with none
// installed nothing opens and no arrangement is there.
class UpperWindows
{
public:
    virtual ~UpperWindows() = default;

    // The mixer window, as its own command shows it.
    virtual void ShowMixer() = 0;
    // Back in the mixer after an editor, the open mixer asks for the master block only.
    virtual void MixerAfterEditor() = 0;
    // The master windows by the main bar's codes: 3 the master tabs, 4 MIDI, 5 "Master FX", 6 EQ
    // and compressor; shown and raised.
    virtual void ShowMasterWindow(qint64 code) = 0;
    // The "Master FX" window, shown where it was.
    virtual void ShowMasterFX() = 0;
    // The FX chain chooser on a place's chain (context 504: a layer's insert chain).
    virtual void ChooseFXChain(qint64 context, qint64 channel, qint64 layer, qint64 chain) = 0;
    // The program chooser of a setup zone, starting at a program.
    virtual void ChooseZoneProgram(qint64 zone, qint64 program) = 0;
    // A command of a program bank's File and MIDI menus (the bank browser's codes).
    virtual void ProgramBankCommand(qint64 bank, qint64 code) = 0;
    // The arrangement of the program arrangement window and of the setup arrangement window.
    virtual SetupArrangeClass *ProgramArrangement() = 0;
    virtual SetupArrangeClass *SetupArrangement() = 0;
    // The setup browser selects a setup just stored.
    virtual void SelectStoredSetup(qint64 id) = 0;

    // The installed answers; never null (ones that do nothing answer until they are installed).
    static UpperWindows &current();
    static void install(UpperWindows *windows);
};
