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

class InstalledHandler
{
public:
    virtual ~InstalledHandler() = default;
    virtual int Answer() = 0;
};

class Answering : public InstalledHandler
{
public:
    explicit Answering(int answer)
        : answer_(answer)
    {
    }
    int Answer() override { return answer_; }

private:
    int answer_;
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

// What start-up installs stays for the whole run: a test may put its own in its place, and the
// reset between tests brings the installed one back rather than leaving none.
TEST_F(ViewRegistry_, TheResetPutsBackWhatStartUpInstalled)
{
    static Answering installed(1);
    ViewRegistry::Install<InstalledHandler>(installed);
    Answering replacement(2);
    ViewRegistry::Register<InstalledHandler>(replacement);
    EXPECT_EQ(ViewRegistry::Require<InstalledHandler>("the handler")->Answer(), 2);
    ViewRegistry::Reset();
    EXPECT_EQ(ViewRegistry::Require<InstalledHandler>("the handler")->Answer(), 1);
    ViewRegistry::Register<InstalledHandler>(replacement);
    ViewRegistry::Withdraw<InstalledHandler>(replacement);
    EXPECT_EQ(ViewRegistry::Find<InstalledHandler>(), &installed);
    ViewRegistry::Withdraw<InstalledHandler>(installed);
    EXPECT_EQ(ViewRegistry::Find<InstalledHandler>(), nullptr);
    ViewRegistry::Reset();
    EXPECT_EQ(ViewRegistry::Find<InstalledHandler>(), &installed);
    EXPECT_TRUE(ViewRegistry::TakeMissing().isEmpty());
}

}  // namespace
