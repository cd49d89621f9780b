#include <QApplication>
#include <gtest/gtest.h>

#include "CoreHandlers.h"
#include "GuiTestRun.h"
#include "TestHome.h"

int main(int argc, char **argv)
{
    TestHome home;
    QApplication app(argc, argv);
    CoreHandlers::Install();
    ::testing::InitGoogleTest(&argc, argv);
    GuiTestRun::Prepare();
    return RUN_ALL_TESTS();
}
