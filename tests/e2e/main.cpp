#include <gtest/gtest.h>

#include "TestHome.h"
#include "app/VyxApplication.h"
#include "gui/GuiTestRun.h"
#include "shell/StartUP_Module.h"

// End-to-end tests run under the editor's own application object, so every event passes through
// the same notify as in the program.
int main(int argc, char **argv)
{
    TestHome home;
    VyxApplication app(argc, argv);
    StartUP_Module::InstallCoreHandlers();
    ::testing::InitGoogleTest(&argc, argv);
    GuiTestRun::Prepare();
    return RUN_ALL_TESTS();
}
