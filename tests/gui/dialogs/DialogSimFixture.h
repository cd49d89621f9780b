/*
 * Gives each test a fresh start: static program state is reset and a simulated instrument is
 * attached to a virtual MIDI backend. Writes are built on the instrument and reads on both, so
 * tear-down releases them in reverse. Derived tests reach the objects through store() and drive
 * widgets with the static helpers.
 */
#pragma once
#include <QDir>
#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

#include "RecordingUserInterface.h"
#include "app/Declaration_Module.h"
#include "midi/VirtualMidiBackend.h"
#include "model/VyxClass.h"
#include "model/Vyx_Program_Setup_Module.h"
#include "objects/Write_Module.h"
#include "protocol/IOClass.h"
#include "protocol/ObjectModule.h"
#include "protocol/SpoolClass.h"
#include "protocol/SpoolWindows.h"
#include "protocol/Vyx_MIDI_Declarations_Module.h"
#include "sim/SimInstrument.h"
#include "sim/SimObjectReads.h"
#include "sim/SimObjectWrites.h"
#include "Screenshots.h"

// A fresh object store and the simulated instrument, answering object reads and writes, for the
// dialogs that move objects between the two.
class DialogSimFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Vyx_Program_Setup_Module::InitializeVyxClass();
        Vyx_MIDI_Declarations_Module::Reset_FIFO();
        sim = std::make_unique<SimInstrument>(
            VirtualMidiBackend::installWithInstrument(QStringLiteral("VyxK")));
        writes = std::make_unique<SimObjectWrites>(*sim);
        reads = std::make_unique<SimObjectReads>(*sim, writes.get());
        ObjectModule::I_O_I = std::make_unique<IOClass>();
        // The spool and its flag are static and outlive a test, so one left by an earlier test is
        // dropped here.
        Write_Module::SendSpool.reset();
        Write_Module::SendSpoolON = false;
        SpoolWindows::Install();
    }
    void TearDown() override
    {
        Write_Module::SendSpool.reset();
        Write_Module::SendSpoolON = false;
        reads.reset();
        writes.reset();
        sim.reset();
        ObjectModule::I_O_I.reset();
    }
    VyxClass &store() { return *Vyx_Program_Setup_Module::VyxOBJ(); }

    static void shot(QWidget &w, const char *name)
    {
        QDir().mkpath(ScreenshotDir());
        // grab() renders the widget itself, so other windows over it don't matter; the name
        // "multi" gives multi.png.
        w.grab().save((ScreenshotDir() + QStringLiteral("/%1.png")).arg(QLatin1String(name)));
    }
    // Replaces the field's text key by key.
    static void type(QLineEdit *field, const QString &text)
    {
        field->setFocus();
        field->selectAll();
        // The selection makes one Backspace empty the field: typing 12 over 0005 leaves 12. Key
        // events also pass the validator and emit textEdited, which setText() would not.
        QTest::keyClick(field, Qt::Key_Backspace);
        QTest::keyClicks(field, text);
    }

    RecordingUserInterface ui;
    std::unique_ptr<SimInstrument> sim;
    std::unique_ptr<SimObjectWrites> writes;
    std::unique_ptr<SimObjectReads> reads;
};
