#include <QApplication>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>

#include "FreshEditBuffers.h"
#include "app/Declaration_Module.h"
#include "controls/SingleWindows.h"
#include "fx/FXALFO.h"
#include "fx/FXFUNWin.h"
#include "fx/FXMODWin.h"
#include "fx/FXMore.h"
#include "fx/FXWin.h"
#include "listmode/VIMS.h"
#include "master/MasterEQCOMP.h"
#include "master/MasterMid.h"
#include "master/MasterTab.h"
#include "master/Master_AFX.h"
#include "mixer/MixerWindow.h"
#include "organ/PercWin.h"
#include "organ/QrnWin.h"
#include "params/LastEditorWindow.h"
#include "performance/PerformanceWindows.h"
#include "program/LAYR.h"
#include "program/PrgCOMM.h"
#include "program/SlidWin.h"
#include "setup/KeyTrigW.h"
#include "setup/SetupEQCOMP.h"
#include "setup/SetupWin.h"
#include "setup/Setup_AFX.h"

namespace {

// Every channel has a program edit buffer, as after start-up, for the windows that show one.
class EditorWindows : public ::testing::Test
{
protected:
    void SetUp() override { Declaration_Module::CUR_CHANNEL = 0; }
    void TearDown() override
    {
        SingleWindows::Reset();
        Declaration_Module::Qrn_MODE = {};
    }

private:
    FreshEditBuffers buffers_;
};

}  // namespace

// Each editor window makes itself the window a closing value picker brings back when it comes to
// the front; the mixer, which is no editor window, leaves the last editor window as it was.
TEST_F(EditorWindows, EachMakesItselfTheWindowAClosingPickerBringsBack)
{
    struct Case
    {
        const char *name;
        std::function<QWidget &()> open;
        bool organ = false;  // the current channel holds an organ program
        bool editor = true;
    };
    const Case cases[] = {
        { "program common", []() -> QWidget & { return PrgCOMM(); } },
        { "layer", []() -> QWidget & { return LAYR(); } },
        { "common sliders", []() -> QWidget & { return SlidWin(); } },
        { "setup", []() -> QWidget & { return SetupWin(); } },
        { "setup EQ and compressor", []() -> QWidget & { return SetupEQCOMP(); } },
        { "setup aux FX", []() -> QWidget & { return Setup_AFX(); } },
        { "key triggers", []() -> QWidget & { return KeyTrigW(); } },
        { "master MIDI", []() -> QWidget & { return MasterMid(); } },
        { "master table", []() -> QWidget & { return MasterTab(); } },
        { "master EQ and compressor", []() -> QWidget & { return MasterEQCOMP(); } },
        { "master aux FX", []() -> QWidget & { return Master_AFX(); } },
        { "FX chain", []() -> QWidget & { return FXWin(); } },
        { "FX more", []() -> QWidget & { return FXMore(); } },
        { "FX modulation", []() -> QWidget & { return FXMODWin(); } },
        { "FX LFO and ASR", []() -> QWidget & { return FXALFO(); } },
        { "FX functions", []() -> QWidget & { return FXFUNWin(); } },
        { "organ", []() -> QWidget & { return QrnWin(); }, true },
        { "percussion", []() -> QWidget & { return PercWin(); }, true },
        { "drum pads", []() -> QWidget & { return DrumPad(); } },
        { "spoken list mode", []() -> QWidget & { return VIMSWindow(); } },
        { "mixer", []() -> QWidget & { return MixerP(); }, false, false },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        Declaration_Module::Qrn_MODE[0] = c.organ;
        QWidget before;
        New_ProgramModule::SetCur_Form(before);
        QWidget &window = c.open();
        window.show();
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
        EXPECT_EQ(New_ProgramModule::Cur_Form.data(), c.editor ? &window : &before);
        window.close();
        SingleWindows::Reset();
    }
}

// The picker of a control of an editor window brings back the editor window activated last; one of
// a window that is none (nor ever made itself one) brings back that window.
TEST_F(EditorWindows, APickerGivesTheFrontToTheLastEditorWindow)
{
    QWidget setup, keyTriggers, mixer;
    New_ProgramModule::SetCur_Form(setup);
    New_ProgramModule::SetCur_Form(keyTriggers);
    EXPECT_EQ(New_ProgramModule::PickerReturnWindow(&setup), &keyTriggers);
    EXPECT_EQ(New_ProgramModule::PickerReturnWindow(&keyTriggers), &keyTriggers);
    EXPECT_EQ(New_ProgramModule::PickerReturnWindow(nullptr), &keyTriggers);
    EXPECT_EQ(New_ProgramModule::PickerReturnWindow(&mixer), &mixer);
    {
        QWidget gone;
        New_ProgramModule::SetCur_Form(gone);
    }
    EXPECT_EQ(New_ProgramModule::Cur_Form.data(), nullptr);
    EXPECT_EQ(New_ProgramModule::PickerReturnWindow(&setup), nullptr);
}
