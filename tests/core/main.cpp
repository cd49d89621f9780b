#include <QCoreApplication>
#include <gtest/gtest.h>

#include "DropPendingSends.h"
#include "ResetSelection.h"
#include "MissingViews.h"
#include "TestHome.h"
#include "shell/StartUP_Module.h"

int main(int argc, char **argv)
{
    TestHome home;
    QCoreApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    // The core as the editor runs it, without windows: no view is open.
    StartUP_Module::InstallCoreHandlers();
    ::testing::UnitTest::GetInstance()->listeners().Append(new ResetSelection);
    ::testing::UnitTest::GetInstance()->listeners().Append(new DropPendingSends);
    MissingViewsFail::Install();
    return RUN_ALL_TESTS();
}
