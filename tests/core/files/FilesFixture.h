#pragma once
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

#include "RecordingUserInterface.h"
#include "RecordingWindowRequests.h"
#include "StoreFill.h"
#include "TestOpenViews.h"
#include "app/Declaration_Module.h"
#include "app/Diagnostics.h"
#include "app/Folders.h"
#include "app/Grand_Module.h"
#include "app/MacModule.h"
#include "app/Velk_64_Module.h"
#include "files/Preset_Module.h"
#include "files/Vyx_File_Module.h"
#include "model/VyxClass.h"
#include "model/Vyx_Program_Setup_Module.h"

// A new store, an empty data folder and the project's bundle files for every test.
class FilesFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        MacModule::MACX = true;
        MacModule::GetSystemFolders();
        // Forget any store an earlier test loaded, so the guard of the shut-down save starts clear;
        // what that shut-down writes goes with the folder below.
        Vyx_File_Module::PreSave_App();
        QDir(Folders::data()).removeRecursively();
        Preset_Module::ForgetResources();
        Grand_Module::GRANDEXP = false;
        Velk_64_Module::VELK64 = false;
        TestViews().Set(OpenViews::ALGBank, false);
        Vyx_Program_Setup_Module::InitializeVyxClass();
        Diagnostics::clear();
        ui.messages.clear();
    }
    void TearDown() override { QDir(Folders::data()).removeRecursively(); }

    static VyxClass &store() { return *Vyx_Program_Setup_Module::VyxOBJ(); }
    static QString dataFile(const char *name) { return Vyx_File_Module::DataFilePath(QLatin1String(name)); }
    static QByteArray read(const QString &path)
    {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    static void write(const QString &path, const QByteArray &bytes)
    {
        QDir().mkpath(QFileInfo(path).absolutePath());
        ASSERT_TRUE(MacModule::Save_File(path, bytes));
    }
    static QString temp(const char *name) { return MacModule::app_pref_path + QLatin1String(name); }

    // A recognisable image of the size for an object of the store.
    static QByteArray image(int size, int seed) { return StoreFill::Image(size, seed); }
    // The same for a program (of no layers) or a setup (of no zones): an image that holds what its
    // count gives, 249 or 369 bytes at least.
    static QByteArray wholeProgram(int size, int seed) { return StoreFill::WholeProgram(size, seed); }
    static QByteArray wholeSetup(int size, int seed) { return StoreFill::WholeSetup(size, seed); }

    RecordingUserInterface ui;
    RecordingWindowRequests windows;
};
