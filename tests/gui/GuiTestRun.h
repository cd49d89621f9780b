#pragma once
#include <gtest/gtest.h>

#include "DropPendingSends.h"
#include "ResetSelection.h"
#include "MissingViews.h"

#include "controls/FontFamilies.h"
#include "controls/SingleWindows.h"
#include "app/AppUpperWindows.h"
#include "app/Declaration_Module.h"
#include "diagnostics/Debug_Module.h"
#include "app/WindowOpenViews.h"
#include "controls/FontFamilies.h"
#include "controls/SingleWindows.h"
#include "fx/RecFX_Module.h"
#include "mixer/Mix_Module.h"
#include "model/New_FXModule.h"
#include "program/Layer_Module.h"
#include "protocol/Vyx_MIDI_Declarations_Module.h"
#include "shell/StartUP_Module.h"

// What every test program that makes windows does around its tests, as the editor does at
// start-up: the core's handlers and the windows' open views installed, the named font families
// mapped, and after each test the single-instance windows and
// their hooks forgotten, the sends put off dropped and the current selection reset, so the next
// test starts from none.
namespace GuiTestRun {

class ForgetSingleWindows : public ::testing::EmptyTestEventListener
{
    void OnTestEnd(const ::testing::TestInfo &) override
    {
        SingleWindows::Reset();
        // A read of all mixer channels a test left waiting never reports into the next test.
        Mix_Module::Reset();
        // Nor does a program read a test left waiting ask for its next part inside the next test.
        Vyx_MIDI_Declarations_Module::Reset_FIFO();
        // No channel a test took for an organ one sends a later test's program editor to the
        // organ window.
        Declaration_Module::Qrn_MODE = {};
        // The organ-edit monitor switch a test turned on (a walk of every menu command does) is
        // off again.
        Debug_Module::DEBUGNRPN_WIN = false;
        // An FX box transfer a test left waiting would give up inside a later test and show
        // that test a message it never caused.
        if (New_FXModule::RecFX_ON)
            RecFX_Module::Close();
        // Nor does one still waiting for another read to end start in a later test.
        RecFX_Module::ForgetWaiting();
        // The editor keeps layers soloed and muted for the run, across programs: a later test
        // starts with none.
        Layer_Module::ResetSoloMute();
    }
};

// Call after the application object exists and InitGoogleTest has run.
inline void Prepare()
{
    StartUP_Module::InstallCoreHandlers();
    OpenViews::install(&WindowOpenViews::instance());
    // The lower floors' windows reach the windows above them as in the application.
    AppUpperWindows::Install();
    FontFamilies::MapNamedFamilies();
    // Ends of tests reach the listeners last added first: the selection goes back once the
    // windows that might still read it are gone.
    ::testing::UnitTest::GetInstance()->listeners().Append(new ResetSelection);
    ::testing::UnitTest::GetInstance()->listeners().Append(new DropPendingSends);
    // Before the windows are forgotten, so that what they do as they go is checked too: the
    // listeners' end of a test runs last added first.
    MissingViewsFail::Install();
    ::testing::UnitTest::GetInstance()->listeners().Append(new ForgetSingleWindows);
}

}  // namespace GuiTestRun
