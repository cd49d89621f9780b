#include <gtest/gtest.h>

#include "app/ViewRegistry.h"

namespace {

class ShownView
{
public:
    virtual ~ShownView() = default;
    virtual void Show() = 0;
};

class OtherView
{
public:
    virtual ~OtherView() = default;
};

// An interface of its own, so the handler installed for the program's life meets no other test.
class OtherHandler : public ShownView
{
};

class CountingView : public OtherHandler
{
public:
    void Show() override { ++shown; }
    int shown = 0;
};

class ViewRegistry_ : public ::testing::Test
{
protected:
    void TearDown() override { ViewRegistry::Reset(); }
};

TEST_F(ViewRegistry_, ARegisteredViewIsFoundByItsInterfaceUntilItIsWithdrawn)
{
    CountingView first, second;
    EXPECT_EQ(ViewRegistry::Find<ShownView>(), nullptr);
    ViewRegistry::Register<ShownView>(first);
    ViewRegistry::Require<ShownView>("the shown view")->Show();
    EXPECT_EQ(first.shown, 1);
    EXPECT_EQ(ViewRegistry::Find<OtherView>(), nullptr);  // one interface never answers for another

    // A window that opens anew replaces the old one; the old one closing late takes nothing away.
    ViewRegistry::Register<ShownView>(second);
    ViewRegistry::Withdraw<ShownView>(first);
    EXPECT_EQ(ViewRegistry::Find<ShownView>(), &second);
    ViewRegistry::Withdraw<ShownView>(second);
    EXPECT_EQ(ViewRegistry::Find<ShownView>(), nullptr);
    EXPECT_TRUE(ViewRegistry::TakeMissing().isEmpty());
}

TEST_F(ViewRegistry_, ACallToAViewNobodyRegisteredIsKeptForTheTestToFail)
{
    EXPECT_EQ(ViewRegistry::Require<ShownView>("the shown view"), nullptr);
    const QStringList missing = ViewRegistry::TakeMissing();
    ASSERT_EQ(missing.size(), 1);
    EXPECT_TRUE(missing[0].contains(QLatin1String("the shown view")));
    EXPECT_TRUE(ViewRegistry::TakeMissing().isEmpty());  // taken once
}

TEST_F(ViewRegistry_, TheResetBetweenTestsForgetsEveryView)
{
    CountingView view;
    ViewRegistry::Register<ShownView>(view);
    ViewRegistry::Reset();
    EXPECT_EQ(ViewRegistry::Find<ShownView>(), nullptr);
}

// A start-up handler serves every test; a test's stand-in comes before it only while registered.
TEST_F(ViewRegistry_, AnInstalledHandlerOutlivesTheResetAndAStandInComesFirst)
{
    static CountingView installed;
    ViewRegistry::Install<OtherHandler>(installed);
    CountingView standIn;
    ViewRegistry::Register<OtherHandler>(standIn);
    EXPECT_EQ(ViewRegistry::Require<OtherHandler>("the handler"), &standIn);
    ViewRegistry::Reset();
    EXPECT_EQ(ViewRegistry::Require<OtherHandler>("the handler"), &installed);
    ViewRegistry::Register<OtherHandler>(standIn);
    ViewRegistry::Withdraw<OtherHandler>(standIn);
    EXPECT_EQ(ViewRegistry::Find<OtherHandler>(), &installed);
    EXPECT_EQ(ViewRegistry::Find<ShownView>(), nullptr);
    EXPECT_TRUE(ViewRegistry::TakeMissing().isEmpty());
}

}  // namespace
