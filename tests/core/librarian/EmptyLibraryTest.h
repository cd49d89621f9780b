#pragma once
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "app/MacModule.h"
#include "librarian/Lib_Prg_Module.h"

// A test of the program library that starts empty, with its preferences folder (where the library
// file is kept) a fresh temporary one, and leaves the library empty again.
class EmptyLibraryTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Lib_Prg_Module::Reset();
        MacModule::app_pref_path = prefs.path() + QStringLiteral("/");
    }
    void TearDown() override
    {
        MacModule::app_pref_path.clear();
        Lib_Prg_Module::Reset();
    }
    QTemporaryDir prefs;
};
