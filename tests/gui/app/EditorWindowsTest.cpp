#include <QApplication>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>
#include <optional>

#include "FreshEditBuffers.h"
#include "app/Declaration_Module.h"
#include "controls/SingleWindows.h"
#include "fx/FXALFO.h"
#include "fx/FXFUNWin.h"
#include "fx/FXMODWin.h"
#include "fx/FXMore.h"
#include "fx/FXWin.h"
#include "listmode/Speech_Module.h"
#include "listmode/VIMS.h"
#include "master/MasterEQCOMP.h"
#include "master/MasterMid.h"
#include "master/MasterTab.h"
#include "master/Master_AFX.h"
#include "mixer/MixerWindow.h"
#include "organ/PercWin.h"
#include "organ/QrnWin.h"
#include "params/LastEditorWindow.h"
#include "params/LookPage.h"
#include "params/ParamPageCanvas.h"
#include "params/ProgramControlTables.h"
#include "performance/Key_Piano_Module.h"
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

namespace {

// Where a press on a drawn control takes without opening a menu or a picker, and where its release
// comes: a knob's face, an LED's light, a slider's track, a drag label released a pixel aside
// (a drag end, not a click); none for a value field.
struct QuietPress
{
    QPoint press, release;
};
std::optional<QuietPress> quietPress(const QmSVirPRGCont &c)
{
    const QPoint corner(int(c.Left), int(c.Top));
    const auto at = [&](qint64 x, qint64 y) {
        const QPoint p = corner + QPoint(int(x), int(y));
        return QuietPress { p, p };
    };
    switch (c.CntType) {
    case 1:  // LED
        return at(c.KnLeft + 5, c.KnTop + 5);
    case 2:  // horizontal slider
        return at(c.KnLeft + 5, c.KnTop + 5);
    case 3:  // knob
        return at(c.KnLeft + 25, c.KnTop + 20);
    case 4:  // vertical slider
    case 77:  // drawbar
        return at(c.width / 2, c.KnTop + 5);
    case 5: {  // drag label
        QuietPress p = at(c.KnLeft + 3, c.KnTop + 5);
        p.release += QPoint(1, 0);
        return p;
    }
    default:
        return std::nullopt;
    }
}

}  // namespace

// The drawn pages of the editor windows take no keyboard focus: a press on a control neither
// focuses it (no cyan frame, nothing spoken) nor takes the keys from the window. Afterwards a
// letter still plays the piano and the arrows step the control the pointer rests on, not the one
// pressed.
TEST_F(EditorWindows, DrawnPagesLeaveTheKeysWithTheirWindow)
{
    struct Case
    {
        const char *name;
        std::function<QWidget &()> open;
        bool organ = false;
        // Whether two controls in view take a press without a menu (the others show value fields
        // only, or nothing while no chain is there), and whether their domain takes a step while
        // the buffers are empty (an organ program's organ block is not there).
        bool pressed = true;
        bool steps = true;
    };
    const Case cases[] = {
        { "program common", []() -> QWidget & { return PrgCOMM(); } },
        // A layer's domain refuses a step while no layer is in the buffer, and the control goes
        // back to the value held.
        { "layer", []() -> QWidget & { return LAYR(); }, false, true, false },
        { "setup", []() -> QWidget & { return SetupWin(); } },
        { "setup aux FX", []() -> QWidget & { return Setup_AFX(); }, false, false },
        { "master MIDI", []() -> QWidget & { return MasterMid(); }, false, false },
        { "master aux FX", []() -> QWidget & { return Master_AFX(); }, false, false },
        { "FX modulation", []() -> QWidget & { return FXMODWin(); }, false, false },
        { "FX LFO and ASR", []() -> QWidget & { return FXALFO(); } },
        { "FX functions", []() -> QWidget & { return FXFUNWin(); }, false, false },
        { "organ", []() -> QWidget & { return QrnWin(); }, true, true, false },
        { "percussion", []() -> QWidget & { return PercWin(); }, true, true, false },
    };
    Speech_Module::SpeachON = true;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        Declaration_Module::Qrn_MODE[0] = c.organ;
        QWidget &window = c.open();
        window.show();
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
        int pressed = 0;
        for (ParamPageCanvas *page : window.findChildren<ParamPageCanvas *>()) {
            if (qobject_cast<LookPage *>(page) || !page->isVisible())
                continue;
            SCOPED_TRACE(page->objectName().toStdString());
            EXPECT_EQ(page->focusPolicy(), Qt::NoFocus);
            // Two controls that take a quiet press: the first pressed, the second hovered.
            // Only a control in view, where nothing covers it, takes the pointer.
            const auto inView = [&](int i, const QPoint &at) {
                return page->ControlAt(at) == i && window.childAt(page->mapTo(&window, at)) == page;
            };
            std::vector<QmSVirPRGCont *> quiet;
            for (int i = 0; i < page->count() && quiet.size() < 2; ++i)
                if (QmSVirPRGCont *control = page->At(i); control && control->Visible && quietPress(*control)
                    && inView(i, quietPress(*control)->press) && inView(i, quietPress(*control)->release))
                    quiet.push_back(control);
            if (quiet.size() < 2)
                continue;
            ++pressed;
            Speech_Module::SpeakText.clear();
            QWidget *focusBefore = QApplication::focusWidget();
            QTest::mousePress(page, Qt::LeftButton, {}, quietPress(*quiet[0])->press);
            QTest::mouseRelease(page, Qt::LeftButton, {}, quietPress(*quiet[0])->release);
            EXPECT_EQ(QApplication::focusWidget(), focusBefore);
            EXPECT_FALSE(page->hasFocus());
            EXPECT_EQ(page->FocusIndex(), -1);
            EXPECT_EQ(Speech_Module::SpeakText, QByteArray());
            EXPECT_NE(QColor(quiet[0]->ImageQ.pixel(0, 0)), QColor(0, 255, 255));

            QWidget *keys = QApplication::focusWidget() ? QApplication::focusWidget() : &window;
            const qint64 played = Key_Piano_Module::KeysPlayed;
            QTest::keyClick(keys, Qt::Key_A);
            EXPECT_EQ(Key_Piano_Module::KeysPlayed, played + 1);

            QTest::mouseMove(page, quietPress(*quiet[1])->press);
            ASSERT_EQ(New_ProgramModule::QMSACT, quiet[1]);
            const qint64 pressedValue = quiet[0]->mValue, hoveredValue = quiet[1]->mValue;
            QTest::keyClick(keys, quiet[1]->mValue < quiet[1]->Max ? Qt::Key_Up : Qt::Key_Down);
            EXPECT_EQ(quiet[0]->mValue, pressedValue);
            EXPECT_EQ(New_ProgramModule::QMSACT, quiet[1]);
            if (c.steps) {
                EXPECT_NE(quiet[1]->mValue, hoveredValue);
            }
        }
        EXPECT_EQ(pressed > 0, c.pressed);
        window.close();
        SingleWindows::Reset();
    }
    Speech_Module::SpeachON = false;
}
