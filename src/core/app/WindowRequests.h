#pragma once
#include <QByteArray>
#include <QString>
#include <QtGlobal>

// What the shell's core operations (mode switch, Edit menu, program write, bank actions) need
// the windows to do. The GUI installs its implementation at start-up; tests install a recording
// fake; until then requests go to the diagnostics log.
class WindowRequests
{
public:
    virtual ~WindowRequests() = default;

    // Main window: lay the bank browsers out for the editor mode (0 program, 1 setup, other: keep).
    virtual void LayoutForMode(qint64 mode) = 0;
    // Edit menu: enable Copy, Paste, Write and Rename from the labels of Win_Manage_Module.
    virtual void EditMenuChanged() = 0;
    // The small transfer-progress window for a sequence code and its four values.
    virtual void M_BAR_PN_ShowRecR(qint64 code, qint64 a, qint64 b, qint64 c, qint64 d) = 0;
    virtual void WritePRG_ShowMe(qint64 id, qint64 mode, const QByteArray &name, qint64 category) = 0;
    virtual void WriteSTP_ShowMe(qint64 id, qint64 mode, const QByteArray &name, qint64 value) = 0;
    // The write-algorithm dialog for the algorithm selected in the algorithm window.
    virtual void WriteAlg_ShowMe(qint64 mode) = 0;
    virtual void RenameProgramHere() = 0;
    virtual void RenameSetupHere() = 0;
    virtual void LAYR_RenameMe() = 0;
    virtual void VinfoP_Close() = 0;
    virtual void VinfoP_ShowMeObj(qint64 id) = 0;
    // The transmit-range dialog for a kind code (1 programs, 8 setups, 200 algorithms), offered
    // after a bank file was loaded.
    virtual void M_TRN_ShowMe(qint64 kind, qint64 bank);
    // The dialog that takes a layer from another program into a layer of a channel's program:
    // mode "P" pastes over the layer, "A" imports into a layer just added.
    virtual void WinCopyLayer_ShowMe(const QString &mode, qint64 channel, qint64 layer);
    // Main window: its next activation, whenever it comes, sends nothing (NoDump).
    virtual void HMAIN_SetNoDump();

    // The installed implementation; never null.
    static WindowRequests &current();
    static void install(WindowRequests *windows);
};

inline WindowRequests &WINDOWS() { return WindowRequests::current(); }
