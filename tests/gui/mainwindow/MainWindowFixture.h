#pragma once
#include <QApplication>
#include <QDir>
#include <QTest>
#include <gtest/gtest.h>

#include "HexBytes.h"
#include "RecordingUserInterface.h"
#include "SentMessages.h"
#include "app/AppWindowRequests.h"
#include "app/Declaration_Module.h"
#include "app/Diagnostics.h"
#include "app/Grand_Module.h"
#include "app/Velk_64_Module.h"
#include "app/WindowRequests.h"
#include "controls/GuiState.h"
#include "controls/QmsGridControl.h"
#include "mainwindow/HMAIN.h"
#include "midi/VirtualMidiBackend.h"
#include "model/Model_Module.h"
#include "model/Vyx_Program_Setup_Module.h"
#include "objects/CommandModule.h"
#include "protocol/NRPN_Module.h"
#include "shell/Win_Manage_Module.h"
#include "Screenshots.h"

// The real main window offscreen over a freshly built store, with the instrument's port in place
// so that what the window sends can be read back.
class MainWindowFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Diagnostics::clear();
        Vyx_Program_Setup_Module::InitializeVyxClass();
        Vyx_Program_Setup_Module::CategoryPrgMLoad();
        Declaration_Module::CUR_CHANNEL = 0;
        Declaration_Module::CUR_Prg.fill(0);
        CommandModule::Loaded_PN = false;
        Declaration_Module::CUR_SetNo = 0;
        GuiState::Double_Click_ON = false;
        Declaration_Module::Vyx_Mode = 0;
        Model_Module::OFF_LINE = true;
        NRPN_Module::Reset();
        WindowRequests::install(&AppWindowRequests::instance());
        vyx = &VirtualMidiBackend::installWithInstrument(QStringLiteral("VyxK"));
    }

    void TearDown() override
    {
        Grand_Module::GRANDEXP = false;
        Velk_64_Module::VELK64 = false;
        Model_Module::OFF_LINE = false;
        Declaration_Module::Vyx_Mode = 0;
        WindowRequests::install(nullptr);
    }

    // The main window shown at a size, its first activation done, nothing sent so far.
    HMAINWindow &openMain(int width = 1009, int height = 640)
    {
        HMAINWindow &main = HMAIN();
        main.showMe();
        main.resize(width, height + (main.menuWidget() ? main.menuWidget()->height() : 0));
        QApplication::processEvents();
        takeSent();
        return main;
    }

    // A click on a row of a browser's grid, counted from 0 under the heading.
    static void clickRow(QmsGridControl &grid, int row)
    {
        QTest::mouseClick(
            &grid, Qt::LeftButton, {}, QPoint(60, int(grid.HeadHeight + grid.RowHeight * row + 10)));
    }

    QList<QByteArray> takeSent() { return ::takeSysex(*vyx); }
    static bool sent(const QList<QByteArray> &messages, const char *hexText)
    {
        return messages.contains(bytes(hexText));
    }

    static void screenshot(QWidget &w, const QString &name)
    {
        QDir().mkpath(ScreenshotDir());
        w.grab().save((ScreenshotDir() + QStringLiteral("/")) + name + QStringLiteral(".png"));
    }

    VirtualMidiPeer *vyx = nullptr;
    RecordingUserInterface ui;
};
