#include <QLabel>
#include <QTest>
#include <gtest/gtest.h>

#include "gui/params/PageCanvasFixture.h"
#include "params/ParamDomain.h"
#include "params/QmSVirPRGCont.h"
#include "setup/SetupPageCons.h"

namespace {

using namespace New_SetupModule;

// The arpeggiator and riff pages over a fresh model, shown at their size.
class SetupArpRiffPages : public PageCanvas
{
protected:
    template <class Page> std::unique_ptr<Page> shown(const ParamPage &def, int zone)
    {
        auto page = std::make_unique<Page>(def);
        page->resize(786, 420);
        page->SetContext(0, zone);
        page->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(page.get()));
        return page;
    }
    static bool visible(ParamPageCanvas &page, int number) { return page.Control(number)->Visible; }
    static bool hit(ParamPageCanvas &page, int number)
    {
        const QmSVirPRGCont *c = page.At(page.ControlAt(PageCanvas::centre(*page.Control(number))));
        return c && c->xIndex == number;
    }
    static void change(int zone, int number, qint64 value)
    {
        ASSERT_TRUE(ParamDomain::Find(713)->Change({ .zone = zone }, number, value));
    }
};

}  // namespace

TEST_F(SetupArpRiffPages, ArpeggiatorSettingsShowOnlyWhatTheyUse)
{
    auto page = shown<SetupArpCon>(kArpPageDef, 2);
    EXPECT_EQ(page->StaticText1()->text(), QStringLiteral("Key Zone:"));
    struct Case
    {
        int number;
        qint64 value;
        bool shiftAmount, playOrder, fixed, pattern;
    };
    const Case cases[] = {
        { 1054, 3, false, false, false, false },
        { 1054, 0, true, true, false, false },
        { 1046, 5, true, true, true, false },
        { 1046, 6, true, true, false, true },
        { 1046, 7, true, true, false, false },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.number << " = " << c.value);
        change(2, c.number, c.value);
        EXPECT_EQ(visible(*page, 1049), c.shiftAmount);
        EXPECT_EQ(visible(*page, 1036), c.playOrder);
        EXPECT_EQ(visible(*page, 1047), c.fixed);
        EXPECT_EQ(visible(*page, 1039), c.pattern);
        EXPECT_EQ(hit(*page, 1049), c.shiftAmount);
    }
    // Another zone's change leaves the page alone; a zone change applies that zone's rules.
    change(5, 1054, 9);
    EXPECT_TRUE(visible(*page, 1049));
    page->SetContext(0, 5);
    EXPECT_FALSE(visible(*page, 1049));
    EXPECT_FALSE(visible(*page, 1036));
    EXPECT_FALSE(visible(*page, 1032));  // the strip stands for the key range
    EXPECT_FALSE(hit(*page, 737));
    screenshot(*page, "setup_arpeggiator_page");
}
