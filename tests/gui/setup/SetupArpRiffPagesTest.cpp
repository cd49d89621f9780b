#include <QLabel>
#include <QTest>
#include <gtest/gtest.h>

#include "PumpEvents.h"
#include "app/Declaration_Module.h"
#include "app/SingleWindows.h"
#include "controls/ParameterANY.h"
#include "gui/params/PageCanvasFixture.h"
#include "midi/VirtualMidiBackend.h"
#include "params/ParamDomain.h"
#include "params/QmSVirPRGCont.h"
#include "protocol/NRPN_Module.h"
#include "setup/SetupDefinitions.h"
#include "setup/SetupMenuHandler.h"
#include "setup/SetupPageCons.h"
#include "setup/SetupRiffRules.h"
#include "setup/SongSelectWindow.h"
#include "sim/SimInstrument.h"
#include "sim/SimParameters.h"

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

namespace {

// The riff page talking to the simulated instrument.
class SetupRiffPage : public SetupArpRiffPages
{
protected:
    void SetUp() override
    {
        SetupArpRiffPages::SetUp();
        SetupRiffRules::Reset();
        NRPN_Module::Reset();  // the first message to the new instrument carries its whole address
        sim = std::make_unique<SimInstrument>(
            VirtualMidiBackend::installWithInstrument(QStringLiteral("VyxK")));
        buffers = std::make_unique<SimParameters>(*sim);
    }
    void TearDown() override
    {
        buffers.reset();
        sim.reset();
        SetupRiffRules::Reset();
        SetupArpRiffPages::TearDown();
    }
    // The value the instrument last received for a riff parameter of a zone (by its address).
    qint64 arrived(int zone, int number)
    {
        PumpEvents::settle();
        const QString address = QStringLiteral("channel 1: DOM 5 LAY %1 SEG 6 INS 0 PAG %2 = ")
                                    .arg(zone)
                                    .arg(Definition(number)->address.pag);
        for (qsizetype i = buffers->zoneMessages.size() - 1; i >= 0; --i)
            if (buffers->zoneMessages[i].startsWith(address))
                return buffers->zoneMessages[i].mid(address.size()).toLongLong();
        return -999;
    }
    static void edit(SetupRiffCon::Box *box, qint64 value) { emit box->ValueChanged(value); }

    std::unique_ptr<SimInstrument> sim;
    std::unique_ptr<SimParameters> buffers;
};

}  // namespace

TEST_F(SetupRiffPage, StartAndStopTravelAsPositions)
{
    auto page = shown<SetupRiffCon>(kRiffPageDef, 3);
    struct Case
    {
        qint64 bar, beat, tick;
        qint64 ticks, high, low;
    };
    const Case cases[]
        = { { 3, 2, 480, 9120, 1, 928 }, { 100, 4, 959, 383999, 46, 7167 }, { 1, 1, 0, 0, 0, 0 } };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.ticks);
        edit(page->ParSTART(0), c.bar);
        edit(page->ParSTART(1), c.beat);
        edit(page->ParSTART(2), c.tick);
        EXPECT_EQ(STP_PAR[3][281], c.ticks);
        EXPECT_EQ(arrived(3, 281), c.high);
        EXPECT_EQ(arrived(3, 282), c.low);
        EXPECT_EQ(page->ParSTART(0)->nValue, c.bar);
        EXPECT_EQ(page->ParSTART(2)->nValue, c.tick);
    }
    edit(page->ParSTOP(0), 4);
    edit(page->ParSTOP(1), 3);
    EXPECT_EQ(STP_PAR[3][285], 3 * 3840 + 2 * 960);
    EXPECT_EQ(arrived(3, 285), 1);
    EXPECT_EQ(arrived(3, 286), 11520 + 1920 - 8192);
}

// The lowest stop bar is the zone's own: a start edit in one zone never drops another's stop bar.
TEST_F(SetupRiffPage, TheLowestStopBarIsKeptPerZone)
{
    for (int zone : { 1, 2 })
        for (int p : { 251, 254 })
            STP_PAR[size_t(zone)][size_t(p)] = 1;
    auto page = shown<SetupRiffCon>(kRiffPageDef, 1);
    edit(page->ParSTART(0), 10);
    EXPECT_EQ(page->ParSTOP(0)->Min, 12);
    edit(page->ParSTOP(0), 11);  // before the start: not taken
    EXPECT_EQ(STP_PAR[1][253], 0);
    edit(page->ParSTOP(0), 12);
    EXPECT_EQ(STP_PAR[1][253], 12);

    page->SetContext(0, 2);
    EXPECT_EQ(page->ParSTOP(0)->Min, 1);
    edit(page->ParSTOP(0), 3);
    EXPECT_EQ(STP_PAR[2][253], 3);
    EXPECT_EQ(arrived(2, 285), 0);
    EXPECT_EQ(arrived(2, 286), 2 * 3840);
}

TEST_F(SetupRiffPage, OnlyABpmTempoShowsTheTempoFieldsAndTheHundredthsAreKept)
{
    STP_PAR[0][257] = 1;
    STP_PAR[0][276] = 12050;
    STP_PAR[4][257] = 1;
    STP_PAR[4][276] = -2;
    auto page = shown<SetupRiffCon>(kRiffPageDef, 0);
    EXPECT_TRUE(page->ParW(1)->isVisible());
    EXPECT_TRUE(page->ParW(2)->isVisible());
    EXPECT_EQ(page->ParW(1)->nValue, 120);
    EXPECT_EQ(page->ParW(2)->nValue, 50);
    screenshot(*page, "setup_riff_page");

    edit(page->ParW(2), 25);
    EXPECT_EQ(STP_PAR[0][277], 25);
    EXPECT_EQ(arrived(0, 277), 25);
    edit(page->ParW(1), 98);
    EXPECT_EQ(STP_PAR[0][292], 98);
    EXPECT_EQ(arrived(0, 276), 98);  // the tempo travels in whole BPM

    page->SetContext(0, 4);
    EXPECT_FALSE(page->ParW(1)->isVisible());
    EXPECT_FALSE(page->ParW(2)->isVisible());
}

TEST_F(SetupRiffPage, AnInactiveRiffShowsOnlyItsSwitchAndSong)
{
    STP_PAR[5][257] = 1;
    auto page = shown<SetupRiffCon>(kRiffPageDef, 5);
    for (int p : { 262, 276, 290, 274 })
        EXPECT_TRUE(hit(*page, p)) << p;
    EXPECT_TRUE(page->ParSTART(0)->isVisible());

    change(5, 257, 0);
    for (int p : { 262, 276, 290, 274 }) {
        EXPECT_FALSE(visible(*page, p)) << p;
        EXPECT_FALSE(hit(*page, p)) << p;
    }
    EXPECT_TRUE(hit(*page, 257));
    EXPECT_TRUE(hit(*page, 260));
    EXPECT_FALSE(page->ParSTART(0)->isVisible());
    EXPECT_FALSE(page->STT(0)->isVisible());
    screenshot(*page, "setup_riff_page_inactive");
    change(5, 257, 1);
    EXPECT_TRUE(hit(*page, 262));
    EXPECT_TRUE(page->ParSTOP(2)->isVisible());
}

TEST_F(SetupRiffPage, TheSongOpensTheSongChooserForTheZone)
{
    SetupMenuHandler::Install();
    SongSelectWindow::Install();
    STP_PAR[2][257] = 1;
    auto page = shown<SetupRiffCon>(kRiffPageDef, 2);
    QTest::mouseClick(page.get(), Qt::LeftButton, {}, centre(*page->Control(260)));
    EXPECT_EQ(Declaration_Module::SongSelect_Win, 1);
    EXPECT_EQ(SongSelectW().windowTitle(), QStringLiteral("Select Song for Riff (Zone 3 )"));
    SingleWindows::Reset();
}
