/*
 * Gives each test a reset editor state wired to a simulated instrument, plus helpers that act from
 * both ends of that link. Tests drive widgets with synthetic mouse and wheel events, or have the
 * instrument send notes, then check what reached the simulator. Much of the editor state is static
 * and outlives a test, so it is reset around each one. Mouse helpers deliver their events
 * synchronously but do not pump the event loop, whereas zoneMessages() and play() do.
 */
#pragma once
#include <QApplication>
#include <QDir>
#include <QMouseEvent>
#include <QTest>
#include <QWheelEvent>
#include <QWidget>
#include <gtest/gtest.h>
#include <memory>

#include "../params/FreshPageModel.h"
#include "HexBytes.h"
#include "PumpEvents.h"
#include "app/Declaration_Module.h"
#include "core/protocol/EditProtocolFixture.h"
#include "master/New_MasterModule.h"
#include "params/ProgramControlTables.h"
#include "protocol/Vyx_MIDI_Declarations_Module.h"
#include "setup/New_SetupModule.h"
#include "setup/SetupKeyTriggers.h"
#include "setup/SetupZoneUnpack.h"
#include "shell/Win_Manage_Module.h"
#include "sim/SimEditBuffers.h"
#include "sim/SimInstrument.h"
#include "sim/SimParameters.h"
#include "Screenshots.h"

// The setup pages and windows over a fresh model and the simulated instrument with its edit
// buffers: what the editor sends arrives there and is read back as the instrument reads it.
class SetupPagesTest : public EditProtocolFixture
{
protected:
    void SetUp() override
    {
        FreshPageModel();
        EditProtocolFixture::SetUp();
        Vyx_MIDI_Declarations_Module::Reset_FIFO();
        New_SetupModule::STP_PAR = {};
        New_SetupModule::Stp_Key_Trig = {};
        Win_Manage_Module::Pref_Control = {};
        Win_Manage_Module::Pref_Control[0] = 1;
        Declaration_Module::CUR_Zone = 0;
        // The buffers and parameters are both built on *sim, so the instrument has to exist first.
        sim = std::make_unique<SimInstrument>(*vyx);
        buffers = std::make_unique<SimEditBuffers>(*sim);
        parameters = std::make_unique<SimParameters>(*sim);
    }
    void TearDown() override
    {
        // Tear down in reverse order of construction, so neither helper outlives the instrument it
        // was built on.
        parameters.reset();
        buffers.reset();
        sim.reset();
        New_ProgramModule::QMSACT = nullptr;
        New_ProgramModule::ACT_READY = false;
        Declaration_Module::CUR_Zone = 0;
        EditProtocolFixture::TearDown();
    }

    // The setup zone parameter messages the instrument took since the last call.
    QStringList zoneMessages()
    {
        // Let pending events run first, so messages still on their way are counted in this call.
        // The exchange then leaves an empty list for the next one.
        PumpEvents::settle();
        return std::exchange(parameters->zoneMessages, {});
    }
    // A note-on the instrument sends to the editor (played on its keyboard).
    void play(int key, int velocity)
    {
        // Both values are padded to two hex digits: play(60, 100) sends "90 3c 64". Keep them
        // within 0 to 127, the range of MIDI data bytes.
        sim->reply(bytes(QStringLiteral("90 %1 %2")
                             .arg(key, 2, 16, QLatin1Char('0'))
                             .arg(velocity, 2, 16, QLatin1Char('0'))
                             .toStdString()
                             .c_str()));
        PumpEvents::settle();
    }

    static void press(QWidget &w, QPoint at, Qt::MouseButton button = Qt::LeftButton)
    {
        QMouseEvent e(QEvent::MouseButtonPress, QPointF(at), QPointF(w.mapToGlobal(at)), button, button,
            Qt::NoModifier);
        QApplication::sendEvent(&w, &e);
    }
    static void move(QWidget &w, QPoint at, Qt::MouseButtons buttons = Qt::LeftButton)
    {
        // A move has no button of its own; the held ones go in buttons, which is what makes it a
        // drag.
        QMouseEvent e(QEvent::MouseMove, QPointF(at), QPointF(w.mapToGlobal(at)), Qt::NoButton, buttons,
            Qt::NoModifier);
        QApplication::sendEvent(&w, &e);
    }
    static void release(QWidget &w, QPoint at)
    {
        QMouseEvent e(QEvent::MouseButtonRelease, QPointF(at), QPointF(w.mapToGlobal(at)), Qt::LeftButton,
            Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(&w, &e);
    }
    static void drag(QWidget &w, QPoint from, QPoint to)
    {
        // One move goes straight to the end point, with no positions in between.
        press(w, from);
        move(w, to);
        release(w, to);
    }
    static void wheel(QWidget &w, QPoint at, int delta)
    {
        // delta is the vertical angle in eighths of a degree, so 120 is one notch of a common
        // wheel.
        QWheelEvent e(QPointF(at), QPointF(w.mapToGlobal(at)), QPoint(), QPoint(0, delta), Qt::NoButton,
            Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(&w, &e);
    }
    static void screenshot(QWidget &w, const char *name)
    {
        // An unset or empty variable falls back to ScreenshotDir().
        const QByteArray dir = qgetenv("VYX_SCREENSHOT_DIR");
        const QString path = dir.isEmpty() ? ScreenshotDir() : QString::fromLocal8Bit(dir);
        QDir().mkpath(path);
        w.grab().save(path + QStringLiteral("/%1.png").arg(QLatin1String(name)));
    }

    std::unique_ptr<SimInstrument> sim;
    std::unique_ptr<SimEditBuffers> buffers;
    std::unique_ptr<SimParameters> parameters;
};
