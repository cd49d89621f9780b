#pragma once
#include <gtest/gtest.h>

#include "app/ViewRegistry.h"

// Turns every call a test made to a view or handler nobody registered into a failure of that
// test, and forgets the views it registered, so the next test starts with the handlers start-up
// installed and no view.
class MissingViewsFail : public ::testing::EmptyTestEventListener
{
public:
    void OnTestStart(const ::testing::TestInfo &) override { ViewRegistry::TakeMissing(); }
    void OnTestEnd(const ::testing::TestInfo &) override
    {
        for (const QString &line : ViewRegistry::TakeMissing())
            ADD_FAILURE() << line.toStdString();
        ViewRegistry::Reset();
    }

    // Call once, after InitGoogleTest.
    static void Install()
    {
        ViewRegistry::KeepMissing(true);
        ::testing::UnitTest::GetInstance()->listeners().Append(new MissingViewsFail);
    }
};
