#pragma once
#include <QApplication>
#include <QDir>
#include <QWheelEvent>
#include <QWidget>
#include <gtest/gtest.h>

#include "FreshPageModel.h"
#include "listmode/Speech_Module.h"
#include "params/ProgramControlTables.h"
#include "params/QmSVirPRGCont.h"
#include "setup/New_SetupModule.h"
#include "shell/Win_Manage_Module.h"
#include "Screenshots.h"

// Page canvases over a fresh model: the editor's own domains and no page handlers, setup values
// cleared, one value step per wheel notch, speech off.
class PageCanvas : public ::testing::Test
{
protected:
    void SetUp() override
    {
        FreshPageModel();
        New_SetupModule::STP_PAR = {};
        Win_Manage_Module::Pref_Control = {};
        Win_Manage_Module::Pref_Control[0] = 1;  // one step per wheel notch
        Speech_Module::SpeachON = false;
        Speech_Module::SpeakText.clear();
    }
    void TearDown() override
    {
        Speech_Module::SpeachON = false;
        New_ProgramModule::QMSACT = nullptr;
        New_ProgramModule::ACT_READY = false;
    }

    static void wheel(QWidget &w, QPoint at, int delta)
    {
        QWheelEvent e(QPointF(at), QPointF(w.mapToGlobal(at)), QPoint(), QPoint(0, delta), Qt::NoButton,
            Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(&w, &e);
    }
    static QPoint centre(const QmSVirPRGCont &c)
    {
        return QPoint(int(c.Left + c.width / 2), int(c.Top + c.Height / 2));
    }
    static void screenshot(QWidget &w, const char *name)
    {
        QDir().mkpath(ScreenshotDir());
        w.grab().save((ScreenshotDir() + QStringLiteral("/%1.png")).arg(QLatin1String(name)));
    }
};
