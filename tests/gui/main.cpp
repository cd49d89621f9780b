#include <QApplication>
#include <gtest/gtest.h>

#include "GuiTestRun.h"
#include "TestHome.h"
#include "shell/StartUP_Module.h"

int main(int argc, char **argv)
{
    TestHome home;
    QApplication app(argc, argv);
    StartUP_Module::InstallCoreHandlers();
    ::testing::InitGoogleTest(&argc, argv);
    GuiTestRun::Prepare();
    return RUN_ALL_TESTS();
}
