#pragma once

// The one question the core may put to the windows: is this view open? The core asks it where
// what it does depends on a window being there (a reply that only a window waits for, a value
// that only a window shows). The GUI installs its answer at start-up; with none installed nothing
// is open, so the core runs the same without windows.
class OpenViews
{
public:
    // The views the core asks about, by the system's window names.
    enum View {
        ALG,
        ALGBank,
        CCSliders,
        FXMODWin,
        FXSelect,
        LAYR,
        LayMix,
        LRMake,
        MixerP,
        NoteCatch,
        PatShiftEdit,
        PrgCOMM,
        QrnWin,
        Setup,
        Setup_AFX,
        SetupEQCOMP,
        VeloCatch,
        VinfoP,
        VPiano,
        WhatPlay,
        WinCopyLayer,
        WinCopyZone,
        WriteAlg,
    };

    virtual ~OpenViews() = default;
    virtual bool IsOpen(View view) const = 0;

    // The installed implementation; never null (one that finds nothing open answers until the GUI
    // installs its own).
    static OpenViews &current();
    static void install(OpenViews *views);
};

inline OpenViews &VIEWS()
{
    return OpenViews::current();
}
