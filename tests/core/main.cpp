#include <QCoreApplication>
#include <gtest/gtest.h>

#include "CoreHandlers.h"
#include "TestHome.h"

int main(int argc, char **argv)
{
    TestHome home;
    QCoreApplication app(argc, argv);
    CoreHandlers::Install();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
