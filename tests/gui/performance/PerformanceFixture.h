/*
 * Puts the shared static state behind the performance windows into known values before each test,
 * and resets part of it afterwards, because that state outlives the fixture object. A test then
 * drives a window or a menu command and reads back, as hex strings, what reached the simulated
 * instrument.
 */
#pragma once
#include <QDir>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

#include "../params/FreshPageModel.h"
#include "../params/MenuPicker.h"
#include "HexBytes.h"
#include "PumpEvents.h"
#include "app/Declaration_Module.h"
#include "controls/GuiState.h"
#include "app/MacModule.h"
#include "app/MenuCommands.h"
#include "core/midi/MidiTestFixture.h"
#include "core/protocol/EditProtocolFixture.h"
#include "midi/Vyx_MIDI_Module.h"
#include "params/ProgramControlTables.h"
#include "performance/ChordClass.h"
#include "performance/KeyPianoKeys.h"
#include "performance/Key_Piano_Module.h"
#include "performance/VPianoNotes.h"
#include "program/ProgramCommonHandlers.h"
#include "program/ProgramCommonValues.h"
#include "protocol/Vyx_MIDI_Declarations_Module.h"
#include "shell/Win_Manage_Module.h"
#include "Screenshots.h"

// The performance windows over a fresh model and the simulated instrument, which records every
// short message the windows send.
class PerformanceTest : public EditProtocolFixture
{
protected:
    void SetUp() override
    {
        FreshPageModel();
        EditProtocolFixture::SetUp();
        Vyx_MIDI_Declarations_Module::Reset_FIFO();
        New_ProgramModule::ResetProgramCommonValues();
        GuiState::ScreenRes = 1400;
        New_ProgramModule::Initialize_QMSLAY();
        New_ProgramModule::Initialize_QMSCOM_vyx();
        New_ProgramModule::InstallProgramCommonHandlers();
        MacModule::MACX = true;
        // A typed key's release ends its note, as in the editor.
        KeyPianoKeys::Install();
        Win_Manage_Module::Pref_Control[0] = 1;
        Key_Piano_Module::Reset();
        Key_Piano_Module::MIDI_CH = 0;
        VPianoNotes::Reset();
        // Volume 100 is 64h and octave 60 is 3Ch, so on channel 0 the z key is expected to give 90
        // 3C 64, and its release 80 3C 64.
        Declaration_Module::MIDIVolume = 100;
        Declaration_Module::Octave = 60;
        GuiState::TransPar = {};
        chord = ChordClass();
        Vyx_MIDI_Module::CC_DATA = {};
        Vyx_MIDI_Module::PRMC = std::make_unique<ColClass>();
        // Comes last so that nothing received during the setup turns up in a test's first sent().
        vyx->clearReceived();
    }
    void TearDown() override
    {
        // Held keys are released while the base fixture is still up.
        Key_Piano_Module::ReleaseAll();
        VPianoNotes::Reset();
        chord = ChordClass();
        ParamDomains::Clear();
        GuiState::ScreenRes = 0;
        EditProtocolFixture::TearDown();
    }

    // Takes the record as well as reading it: a bare call discards what came before the step under
    // test.
    QStringList sent() { return hexList(vyx->takeReceived()); }
    // Runs the first entry whose name matches, ignoring case. False can be the action's own
    // result; an unknown name also records a test failure.
    static bool command(const char *item)
    {
        for (const MenuCommands::Command &c : MenuCommands::Table())
            if (QString::fromLatin1(c.itemName).compare(QLatin1String(item), Qt::CaseInsensitive) == 0)
                return c.action();
        ADD_FAILURE() << "no menu command " << item;
        return false;
    }
    static void screenshot(QWidget &w, const char *name)
    {
        QDir().mkpath(ScreenshotDir());
        w.grab().save((ScreenshotDir() + QStringLiteral("/")) + QLatin1String(name) + QStringLiteral(".png"));
    }
    // A menu pick by item text.
    static std::function<QAction *(QMenu &)> pick(const QString &text)
    {
        // The text is captured by copy, so the picker may outlive the caller's string.
        return [text](QMenu &menu) -> QAction * {
            for (QAction *a : menu.actions())
                if (a->text() == text)
                    return a;
            return nullptr;
        };
    }

    // A reference to the shared player: assigning to it resets that object itself.
    ChordClass &chord = ChordClass::Player();
};
