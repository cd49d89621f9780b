#pragma once
#include <QCoreApplication>
#include <QElapsedTimer>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

#include "RecordingProgressView.h"
#include "RecordingUserInterface.h"
#include "app/App.h"
#include "midi/VirtualMidiBackend.h"
#include "sim/SimEditBuffers.h"
#include "sim/SimInstrument.h"
#include "sim/SimObjectReads.h"
#include "sim/SimObjectWrites.h"
#include "sim/SimParameters.h"
#include "sim/SimProgramStore.h"

class QWidget;

// The editor as a musician starts it, against a simulated instrument on virtual MIDI ports: the
// ports chosen last time are in the MIDI settings file, and the editor's own start-up opens them.
// Every part of the simulator answers: commands, edit buffers, parameter messages, stored
// programs and the object protocol.
class EditorSession : public ::testing::Test
{
protected:
    static inline const QString kInstrument = QStringLiteral("VyxK e2e");

    void SetUp() override;
    void TearDown() override;
    // Plugs the instrument in and installs the MIDI service the editor will use; returns the
    // names of the editor's instrument input and output (empty when the test is skipped).
    virtual QPair<QString, QString> plugInInstrument();

    // Runs the event loop until the condition holds (replies arrive by posted calls).
    static bool pumpUntil(const std::function<bool()> &done, int limit_ms = 20000);
    // Lets every reply in flight arrive.
    static void settle();
    // Runs the event loop until neither the editor nor the instrument has said anything for
    // `quiet_ms` (longer than the editor's own waits after a reply, such as a receive window's
    // closing), at most `limit_ms`: what a window asked for has come and been shown.
    void settleLine(int quiet_ms = 250, int limit_ms = 5000) const;
    // Another window comes to the front, then this one again (its activation runs once more).
    static void reactivate(QWidget &w);

    // The main window opens (identity request, master MIDI request) and the instrument answers.
    bool goOnLine();
    // The program change command for a channel, then the editor's read of that channel's edit
    // buffer: common block, info and every layer.
    bool selectProgram(int channel, int id);

    // Edit-protocol requests the instrument received for a program edit buffer block.
    int requestsFor(int channel, int sub) const;

    VirtualMidiBackend *backend = nullptr;
    VirtualMidiPeer *peer = nullptr;
    std::unique_ptr<SimInstrument> sim;
    std::unique_ptr<SimParameters> parameters;
    std::unique_ptr<SimEditBuffers> editBuffers;
    std::unique_ptr<SimProgramStore> programs;
    std::unique_ptr<SimObjectWrites> objectWrites;
    std::unique_ptr<SimObjectReads> objectReads;
    RecordingUserInterface ui;
    RecordingProgressView view;
    std::unique_ptr<App> app;
};
