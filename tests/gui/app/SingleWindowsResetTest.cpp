/*
 * Opens the editor's single-instance windows and menu bars through their accessors and checks that
 * SingleWindows::Reset destroys them, along with whatever they created on the way. The first test
 * walks a table of accessors, keeps each result in a QPointer, and compares the top-level widgets
 * before and after. The second closes a window and asks for it again. The fixture supplies the
 * edit buffers and resets once more in TearDown. Order matters in the first test: reset, snapshot,
 * open, process events, reset, check.
 */
#include <QApplication>
#include <QMenuBar>
#include <QPointer>
#include <QSet>
#include <QWidget>
#include <functional>
#include <gtest/gtest.h>

#include "FreshEditBuffers.h"
#include "algorithm/AlgBank.h"
#include "algorithm/AlgWin.h"
#include "algorithm/WriteAlg.h"
#include "app/AboutWin.h"
#include "app/Intr.h"
#include "controls/MenuBars.h"
#include "controls/SingleWindows.h"
#include "controls/ValuePopup.h"
#include "diagnostics/DeveloperWindows.h"
#include "dialogs/M_REC.h"
#include "dialogs/M_TRN.h"
#include "dialogs/MsgWin.h"
#include "dialogs/PrefWin.h"
#include "dialogs/RenWin.h"
#include "dialogs/WriteFX.h"
#include "dialogs/WriteObj.h"
#include "dialogs/WritePRG.h"
#include "dialogs/WriteSTP.h"
#include "files/Vyx_Loader.h"
#include "fx/FXALFO.h"
#include "fx/FXFUNWin.h"
#include "fx/FXMODWin.h"
#include "fx/FXMore.h"
#include "fx/FXSelectPstID.h"
#include "fx/FXSelectWindow.h"
#include "fx/FXWin.h"
#include "fx/WinCopyFXBox.h"
#include "keymaps/KeyMSelWindow.h"
#include "librarian/ObjSelectWindow.h"
#include "librarian/Prg_LIBWindow.h"
#include "librarian/ProgProp.h"
#include "librarian/ProgramLoader.h"
#include "librarian/SelectLoad.h"
#include "librarian/SetupLoader.h"
#include "listmode/MenuBarAppVIM.h"
#include "listmode/VIMS.h"
#include "listmode/VIMmenu.h"
#include "mainwindow/HMAIN.h"
#include "mainwindow/ProgSelect.h"
#include "master/MasterEQCOMP.h"
#include "master/MasterMid.h"
#include "master/MasterTab.h"
#include "master/Master_AFX.h"
#include "midi/MIDI_IOWindow.h"
#include "mixer/MixerWindow.h"
#include "objects/PatternSelectWindow.h"
#include "organ/PercWin.h"
#include "organ/QrnWin.h"
#include "performance/CCSliders.h"
#include "performance/PerformanceWindows.h"
#include "performance/StatWin.h"
#include "performance/TransWin.h"
#include "program/KeyZones.h"
#include "program/LAYR.h"
#include "program/LFAVORG.h"
#include "program/LRARR.h"
#include "program/LRMAKE.h"
#include "program/LayMix.h"
#include "program/PrgCOMM.h"
#include "program/SlidWin.h"
#include "program/WinCopyLayer.h"
#include "protocol/DebugIO.h"
#include "protocol/M_BAR_PN.h"
#include "protocol/M_REC_SM.h"
#include "setup/KeyTrigW.h"
#include "setup/NoteCatch.h"
#include "setup/SetupEQCOMP.h"
#include "setup/SetupSelWindow.h"
#include "setup/SetupWin.h"
#include "setup/Setup_AFX.h"
#include "setup/SongSelectWindow.h"
#include "setup/WinCopyVIM.h"
#include "setup/WinCopyZone.h"
#include "templatekit/MenuBarKit.h"
#include "templatekit/TKitWindow.h"
#include "vpt/VinfoP.h"

namespace {

// One row of the table below. A new single-instance window needs a row of its own to be covered,
// since the test opens just what is listed.
struct Accessor
{
    const char *name;
    // Reduces accessors of many classes to one signature. The conversion to QWidget * needs the
    // complete class, hence the long list of headers above.
    std::function<QWidget *()> open;
    // A question dialog that is made anew for each question once the last one went out of sight.
    bool renewedWhenHidden = false;
};

// Every single-instance window and menu bar of the editor, by its accessor.
const std::vector<Accessor> &accessors()
{
    // Built on the first call and then kept. Filling it opens no window, as the lambdas run when
    // the test calls them. Accessors that return a reference get an & in front, while MIDI_IO and
    // the menu bar accessors already return a pointer. The rows ending in true, ObjSelect_Window
    // and SelectLoad, are the renewed question dialogs.
    static const std::vector<Accessor> all {
        { "AboutWin", [] { return &AboutWin(); } },
        { "AlgBank", [] { return &AlgBank::Window(); } },
        { "AlgWin", [] { return &AlgWin(); } },
        { "CCSliders", [] { return &CCSliders(); } },
        { "Cnt_POP", [] { return &ValuePopup::Cnt_POP(); } },
        { "CntCnt", [] { return &ValuePopup::CntCnt(); } },
        { "DEBUGNRPN", [] { return &DEBUGNRPN(); } },
        { "DebFX", [] { return &DebFX(); } },
        { "DebMst", [] { return &DebMst(); } },
        { "DebNRPN", [] { return &DebNRPN(); } },
        { "Debug", [] { return &Debug(); } },
        { "DebugIO_Window", [] { return &DebugIO_Window(); } },
        { "DrumPad", [] { return &DrumPad(); } },
        { "FXALFO", [] { return &FXALFO(); } },
        { "FXFUNWin", [] { return &FXFUNWin(); } },
        { "FXMODWin", [] { return &FXMODWin(); } },
        { "FXMore", [] { return &FXMore(); } },
        { "FXSelectPstID", [] { return &FXSelectPstID(); } },
        { "FXSelectW", [] { return &FXSelectW(); } },
        { "FXWin", [] { return &FXWin(); } },
        { "HMAIN", [] { return &HMAIN(); } },
        { "Intr", [] { return &Intr(); } },
        { "KeyMSelW", [] { return &KeyMSelW(); } },
        { "KeyTrigW", [] { return &KeyTrigW(); } },
        { "KeyZones", [] { return &KeyZones(); } },
        { "LAYR", [] { return &LAYR(); } },
        { "LFAVORG", [] { return &LFAVORG(); } },
        { "LRARR", [] { return &LRARR(); } },
        { "LRMAKE", [] { return &LRMAKE(); } },
        { "LayMix", [] { return &LayMix(); } },
        { "M_BAR_PN", [] { return &M_BAR_PN(); } },
        { "M_REC", [] { return &M_REC(); } },
        { "M_REC_SM", [] { return &M_REC_SM(); } },
        { "M_TRN", [] { return &M_TRN(); } },
        { "MIDI_IO", [] { return MIDI_IO(); } },
        { "MasterEQCOMP", [] { return &MasterEQCOMP(); } },
        { "MasterMid", [] { return &MasterMid(); } },
        { "MasterTab", [] { return &MasterTab(); } },
        { "Master_AFX", [] { return &Master_AFX(); } },
        { "MenuBarAppDeb", [] { return MenuBarAppDeb(); } },
        { "MenuBarAppVIM", [] { return MenuBarAppVIM(); } },
        { "MenuBarAppVyx", [] { return MenuBarAppVyx(); } },
        { "MenuBarKit", [] { return MenuBarKit(); } },
        { "MenuBarSetLoad", [] { return MenuBarSetLoad(); } },
        { "MixerP", [] { return &MixerP(); } },
        { "MsgWin", [] { return &MsgWin(); } },
        { "NRPNORAMA", [] { return &NRPNORAMA(); } },
        { "NRPNSliders", [] { return &NRPNSliders(); } },
        { "NoteCatch", [] { return &NoteCatch(); } },
        { "ObjSelect_Window", [] { return &ObjSelect_Window(); }, true },
        { "PatIntEdit", [] { return &PatIntEdit::PatIntEdit(); } },
        { "PatShiftEdit", [] { return &PatShiftEdit::PatShiftEdit(); } },
        { "PatVelEdit", [] { return &PatVelEdit::PatVelEdit(); } },
        { "PercWin", [] { return &PercWin(); } },
        { "PrefWin", [] { return &PrefWin(); } },
        { "PrgCOMM", [] { return &PrgCOMM(); } },
        { "Prg_LIB", [] { return &Prg_LIB(); } },
        { "ProgPropW", [] { return &ProgPropW(); } },
        { "ProgSelect", [] { return &ProgSelect(); } },
        { "ProgramLoader", [] { return &ProgramLoader(); } },
        { "QMSprop", [] { return &QMSprop(); } },
        { "QrnWin", [] { return &QrnWin(); } },
        { "RenWin", [] { return &RenWin(); } },
        { "SOR", [] { return &SOR(); } },
        { "SORC", [] { return &SORC(); } },
        { "SelectLoad", [] { return &SelectLoad(); }, true },
        { "SetupEQCOMP", [] { return &SetupEQCOMP(); } },
        { "SetupLoader", [] { return &SetupLoader(); } },
        { "SetupSelW", [] { return &SetupSelW(); } },
        { "SetupWin", [] { return &SetupWin(); } },
        { "Setup_AFX", [] { return &Setup_AFX(); } },
        { "SlidWin", [] { return &SlidWin(); } },
        { "SongSelectW", [] { return &SongSelectW(); } },
        { "StatWin", [] { return &StatWin::Instance(); } },
        { "TKit", [] { return &TKit(); } },
        { "TestHPN", [] { return &TestHPN(); } },
        { "TransWin", [] { return &TransWin::Instance(); } },
        { "VIMSWindow", [] { return &VIMSWindow(); } },
        { "VIMmenuWindow", [] { return &VIMmenuWindow(); } },
        { "VPiano", [] { return &VPiano(); } },
        { "VeloCatch", [] { return &VeloCatch(); } },
        { "VinfoP", [] { return &VinfoP::Instance(); } },
        { "Vyx_Loader", [] { return &Vyx_Loader(); } },
        { "WhatPlay", [] { return &WhatPlay(); } },
        { "WinCopyFXBox", [] { return &WinCopyFXBox(); } },
        { "WinCopyLayer", [] { return &WinCopyLayer(); } },
        { "WinCopyVIM", [] { return &WinCopyVIM(); } },
        { "WinCopyZone", [] { return &WinCopyZone(); } },
        { "WriteAlg", [] { return &WriteAlg(); } },
        { "WriteFX", [] { return &WriteFX(); } },
        { "WriteObj", [] { return &WriteObj(); } },
        { "WritePRG", [] { return &WritePRG(); } },
        { "WriteSTP", [] { return &WriteSTP(); } },
    };
    return all;
}

// Returns a set so that two snapshots can be subtracted to find the widgets that appeared in
// between.
QSet<QWidget *> topLevels()
{
    // Held in a variable because begin and end must belong to the same list; two calls would give
    // two lists.
    const QWidgetList list = QApplication::topLevelWidgets();
    return QSet<QWidget *>(list.begin(), list.end());
}

// Every channel has a program edit buffer, as after start-up, for the windows that show one.
class SingleWindowsReset : public ::testing::Test
{
protected:
    // GoogleTest runs this even when an ASSERT has ended the test early, so a failing test does
    // not leave its windows to the next one.
    void TearDown() override { SingleWindows::Reset(); }

private:
    // A fixture member exists before the test body runs and is destroyed after TearDown, so the
    // buffers outlive the windows that show them.
    FreshEditBuffers buffers_;
};

// Each accessor hands out one window however often it is asked, and the tests' reset between
// tests takes every one of them, and every window they made along, so no test sees another's.
TEST_F(SingleWindowsReset, TakesEveryWindowItsAccessorsMade)
{
    // Clears what earlier tests may have left. Otherwise the accessors could hand back old
    // windows, and those would also enter the snapshot below and be missed by the last check.
    SingleWindows::Reset();
    const QSet<QWidget *> before = topLevels();
    // A QPointer turns null when its widget is destroyed, so it can be asked after the reset,
    // where a raw pointer would dangle and tell nothing.
    std::vector<std::pair<const char *, QPointer<QWidget>>> made;
    for (const Accessor &accessor : accessors()) {
        QWidget *window = accessor.open();
        ASSERT_NE(window, nullptr) << accessor.name;
        // A renewed dialog may answer the second call with another window, so sameness is not
        // asked of it. The window from its first call still goes into the list for the reset
        // check.
        if (!accessor.renewedWhenHidden) {
            EXPECT_EQ(accessor.open(), window) << accessor.name << " made a second window";
        }
        made.emplace_back(accessor.name, window);
    }
    // Runs the events posted while the windows were being made, so that whatever those create or
    // start is there for the reset to deal with.
    QApplication::processEvents();

    SingleWindows::Reset();

    for (const auto &[name, window] : made)
        EXPECT_TRUE(window.isNull()) << name << " was left by the reset";
    EXPECT_EQ(SingleWindows::Alive(), 0);
    // Finds windows that no accessor returned but that one of them made along the way. A widget
    // destroyed by the reset is no longer in the top-level list, so whatever remains after the
    // subtraction has outlived it and is reported by class and object name.
    for (QWidget *left : topLevels() - before)
        ADD_FAILURE() << "left by the reset: " << left->metaObject()->className() << " "
                      << left->objectName().toStdString();
}

// A window that closed is on its way out: the accessor makes a new one, and the reset takes both.
TEST_F(SingleWindowsReset, MakesAnewAfterAClosedWindow)
{
    QPointer<QWidget> first = &KeyZones();
    first->close();
    QPointer<QWidget> second = &KeyZones();
    // Holds whether the closed window is still waiting to be destroyed or already gone: in the
    // second case first is null and second is not.
    EXPECT_NE(first, second);
    SingleWindows::Reset();
    // If the closed window was still alive, the reset had to find it although the accessor no
    // longer returned it.
    EXPECT_TRUE(first.isNull());
    EXPECT_TRUE(second.isNull());
}

}  // namespace
