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

class CountingView : public ShownView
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

// A handler installed at start-up answers in every test; a test's fake stands in front of it
// until the reset, which puts the handler back instead of leaving nothing.
TEST_F(ViewRegistry_, AnInstalledHandlerOutlivesTheResetAndAFakeStandsInFrontOfIt)
{
    static CountingView installed;
    CountingView fake;
    ViewRegistry::InstallHandler<ShownView>(installed);
    ViewRegistry::Reset();
    EXPECT_EQ(ViewRegistry::Find<ShownView>(), &installed);
    ViewRegistry::Register<ShownView>(fake);
    ViewRegistry::Require<ShownView>("the shown view")->Show();
    EXPECT_EQ(fake.shown, 1);
    ViewRegistry::Withdraw<ShownView>(fake);
    EXPECT_EQ(ViewRegistry::Find<ShownView>(), &installed);
    ViewRegistry::Register<ShownView>(fake);
    ViewRegistry::Reset();
    EXPECT_EQ(ViewRegistry::Find<ShownView>(), &installed);
    EXPECT_TRUE(ViewRegistry::TakeMissing().isEmpty());
}

}  // namespace
