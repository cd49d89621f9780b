#include <QApplication>
#include <QLabel>
#include <QTest>
#include <gtest/gtest.h>

#include "FrameOutline.h"
#include "SetupPagesFixture.h"
#include "controls/FocusRingOverlay.h"
#include "controls/QmsGridControl.h"
#include "controls/SingleWindows.h"
#include "model/VyxClass.h"
#include "model/Vyx_Program_Setup_Module.h"
#include "objects/PattShiftControl.h"
#include "objects/PatternSelectWindow.h"
#include "objects/ZoneKeyClass.h"
#include "params/ParamDomain.h"
#include "params/QmSVirPRGCont.h"
#include "setup/LearnButton.h"
#include "setup/NoteCatch.h"
#include "setup/ParameterSTP.h"
#include "setup/SetupKeyRange.h"
#include "setup/SetupMenuHandler.h"
#include "setup/SetupPageCons.h"
#include "setup/SetupRiffRules.h"
#include "setup/SongSelectWindow.h"

namespace {

using namespace New_SetupModule;

// The arpeggiator and riff pages shown at their size, against the simulated instrument.
class SetupArpRiffPages : public SetupPagesTest
{
protected:
    void SetUp() override
    {
        SetupPagesTest::SetUp();
        SetupRiffRules::Reset();
    }
    void TearDown() override
    {
        SingleWindows::Reset();
        SetupRiffRules::Reset();
        SetupPagesTest::TearDown();
    }
    template <class Page> std::unique_ptr<Page> shown(const ParamPage &def, int zone)
    {
        auto page = std::make_unique<Page>(def);
        page->resize(786, 420);
        page->SetContext(0, zone);
        page->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(page.get()));
        return page;
    }
    static QPoint centre(const QmSVirPRGCont &c)
    {
        return QPoint(int(c.Left + c.width / 2), int(c.Top + c.Height / 2));
    }
    static bool visible(ParamPageCanvas &page, int number) { return page.Control(number)->Visible; }
    static bool hit(ParamPageCanvas &page, int number)
    {
        const QmSVirPRGCont *c = page.At(page.ControlAt(centre(*page.Control(number))));
        return c && c->xIndex == number;
    }
    static void change(int zone, int number, qint64 value)
    {
        ASSERT_TRUE(ParamDomain::Find(713)->Change({ .zone = zone }, number, value));
    }
    static void edit(SetupRiffCon::Box *box, qint64 value) { emit box->ValueChanged(value); }
    // A riff message as the instrument reads it: "PAG page = value" of a zone.
    static QString riff(int zone, int page, qint64 value)
    {
        return QStringLiteral("channel 1: DOM 5 LAY %1 SEG 6 INS 0 PAG %2 = %3")
            .arg(zone)
            .arg(page)
            .arg(value);
    }
};

// Whether the single window of the class is on screen (made and shown).
template <class Window> bool Showing()
{
    const Window *w = ExistingWindow<Window>();
    return w && w->isVisible();
}

}  // namespace

TEST_F(SetupArpRiffPages, ArpeggiatorSettingsShowOnlyWhatTheyUse)
{
    auto page = shown<SetupArpCon>(kArpPageDef, 2);
    EXPECT_EQ(page->StaticText1()->text(), QStringLiteral("Key Zone:"));
    EXPECT_EQ(page->StaticText1()->font().family(), QStringLiteral("System"));
    EXPECT_EQ(page->StaticText1()->font().pixelSize(), 11);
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
    EXPECT_EQ(page->Control(737), nullptr);  // placed, but not on the page
    screenshot(*page, "setup_arpeggiator_page");
}

// Hiding a control fills its place in 4A4E60. The page's first showing builds its picture anew,
// so the places the rules hid as it opened show the plain background; the rules applied again
// (another update, a changed setting) fill them.
TEST_F(SetupArpRiffPages, HiddenArpeggiatorPlacesAreFilledOnlyByARuleAfterTheFirstShowing)
{
    STP_PAR[2][1054] = 3;  // a shift pattern: no Shift Amount, no Play Order
    STP_PAR[2][1046] = 0;  // neither Fixed Velocity nor Velocity Pattern
    auto page = shown<SetupArpCon>(kArpPageDef, 2);
    const QColor plain(0x14, 0x16, 0x18), frame(0x4A, 0x4E, 0x60);
    const auto colourIn = [&page](int number) {
        const QmSVirPRGCont &c = *page->Control(number);
        return page->grab().toImage().pixelColor(int(c.Left) + 2, int(c.Top) + 2);
    };
    const int hidden[] = { 1049, 1036, 1047, 1039 };
    for (int p : hidden)
        EXPECT_EQ(colourIn(p), plain) << p;
    page->UpdateAR(2);
    for (int p : hidden)
        EXPECT_EQ(colourIn(p), frame) << p;
    // A control shown again covers its place; hidden once more, its place is filled again.
    change(2, 1046, 5);
    EXPECT_TRUE(visible(*page, 1047));
    EXPECT_NE(colourIn(1047), frame);
    change(2, 1046, 0);
    EXPECT_EQ(colourIn(1047), frame);
}

// Dragging the strip's handles sends the low and high key; the learn button opens the learning
// window for the page's zone, whose OK stores the played range and moves the strip.
TEST_F(SetupArpRiffPages, ArpeggiatorKeyRangeFromTheStripOrPlayedNotes)
{
    STP_PAR[3][1033] = 127;
    auto page = shown<SetupArpCon>(kArpPageDef, 3);
    ZoneKeyClass &strip = *page->ParKZ()->Strip();
    // A plate grabbed at x moves its end a key per pixel.
    const auto to = [](int x, qint64 from, qint64 key) { return QPoint(int(x + key - from), 9); };
    zoneMessages();
    drag(strip, QPoint(10, 9), to(10, strip.mValueL, 48));
    EXPECT_EQ(zoneMessages(), QStringList { "channel 1: DOM 5 LAY 3 SEG 5 INS 0 PAG 0 = 48" });
    drag(strip, QPoint(strip.width() - 10, 9), to(strip.width() - 10, strip.mValueR, 84));
    EXPECT_EQ(zoneMessages(), QStringList { "channel 1: DOM 5 LAY 3 SEG 5 INS 0 PAG 1 = 84" });
    EXPECT_EQ(STP_PAR[3][1032], 48);
    EXPECT_EQ(STP_PAR[3][1033], 84);

    QTest::mouseClick(page->ParKZ()->Button(), Qt::LeftButton);
    NoteCatchWindow &w = NoteCatch();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    play(64, 100);
    play(40, 90);
    QTest::mouseClick(w.BevelButton1(), Qt::LeftButton);
    EXPECT_EQ(zoneMessages(),
        (QStringList { "channel 1: DOM 5 LAY 3 SEG 5 INS 0 PAG 0 = 40",
            "channel 1: DOM 5 LAY 3 SEG 5 INS 0 PAG 1 = 64" }));
    EXPECT_EQ(strip.mValueL, 40);
    EXPECT_EQ(strip.mValueR, 64);
}

TEST_F(SetupArpRiffPages, RiffStartAndStopTravelAsPositions)
{
    STP_PAR[3][257] = 1;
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
        zoneMessages();
        edit(page->ParSTART(2), c.tick);
        EXPECT_EQ(STP_PAR[3][281], c.ticks);
        EXPECT_EQ(zoneMessages(), (QStringList { riff(3, 17, c.high), riff(3, 18, c.low) }));
        EXPECT_EQ(page->ParSTART(0)->nValue, c.bar);
        EXPECT_EQ(page->ParSTART(2)->nValue, c.tick);
    }
    edit(page->ParSTOP(0), 4);
    zoneMessages();
    edit(page->ParSTOP(1), 3);
    EXPECT_EQ(STP_PAR[3][285], 3 * 3840 + 2 * 960);
    EXPECT_EQ(zoneMessages(), (QStringList { riff(3, 19, 1), riff(3, 20, 13440 - 8192) }));
}

// The lowest stop bar is the zone's own: a start edit in one zone never drops another's stop bar.
TEST_F(SetupArpRiffPages, TheLowestStopBarIsKeptPerZone)
{
    for (int zone : { 1, 2 })
        for (int p : { 251, 254 })
            STP_PAR[size_t(zone)][size_t(p)] = 1;
    auto page = shown<SetupRiffCon>(kRiffPageDef, 1);
    edit(page->ParSTART(0), 10);
    EXPECT_EQ(page->ParSTOP(0)->Min, 12);
    zoneMessages();
    edit(page->ParSTOP(0), 11);  // before the start: not taken
    EXPECT_EQ(STP_PAR[1][253], 0);
    EXPECT_TRUE(zoneMessages().isEmpty());
    edit(page->ParSTOP(0), 12);
    EXPECT_EQ(STP_PAR[1][253], 12);

    page->SetContext(0, 2);  // a zone whose start bar was never set
    EXPECT_EQ(page->ParSTOP(0)->Min, 0);
    zoneMessages();
    edit(page->ParSTOP(0), 3);
    EXPECT_EQ(STP_PAR[2][253], 3);
    EXPECT_EQ(zoneMessages(), (QStringList { riff(2, 19, 0), riff(2, 20, 2 * 3840) }));

    // The zone shown again: the box offers bars from the start bar on, but the zone still takes
    // no stop bar below the one its last start edit set, until another start edit.
    page->SetContext(0, 1);
    EXPECT_EQ(page->ParSTOP(0)->Min, 10);
    zoneMessages();
    for (const qint64 bar : { 10, 11 }) {
        SCOPED_TRACE(bar);
        edit(page->ParSTOP(0), bar);
        EXPECT_EQ(STP_PAR[1][253], 12);
    }
    EXPECT_TRUE(zoneMessages().isEmpty());
    edit(page->ParSTOP(0), 13);
    EXPECT_EQ(STP_PAR[1][253], 13);
    edit(page->ParSTART(0), 5);
    edit(page->ParSTOP(0), 7);
    EXPECT_EQ(STP_PAR[1][253], 7);
    // A start edit leaves the stop box holding the stop bar it shows, so its next step goes on
    // from there.
    edit(page->ParSTART(0), 3);
    EXPECT_EQ(page->ParSTOP(0)->Value(), 7);
}

TEST_F(SetupArpRiffPages, OnlyABpmTempoShowsTheTempoFieldsAndTheHundredthsAreKept)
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

    zoneMessages();
    edit(page->ParW(2), 25);
    EXPECT_EQ(STP_PAR[0][277], 0);  // sent, not kept
    EXPECT_EQ(zoneMessages(), QStringList { riff(0, 15, 25) });
    edit(page->ParW(1), 98);
    EXPECT_EQ(STP_PAR[0][292], 98);
    EXPECT_EQ(zoneMessages(), QStringList { riff(0, 14, 98) });  // the tempo travels in whole BPM

    page->SetContext(0, 4);
    EXPECT_FALSE(page->ParW(1)->isVisible());
    EXPECT_FALSE(page->ParW(2)->isVisible());

    // Switched to "BPM", the fields show the 120 BPM and no fraction the riff was started at,
    // whatever the zone's cells held.
    STP_PAR[4][292] = 90;
    STP_PAR[4][277] = 50;
    zoneMessages();
    change(4, 276, 1);
    EXPECT_TRUE(page->ParW(1)->isVisible());
    EXPECT_TRUE(page->ParW(2)->isVisible());
    EXPECT_EQ(page->ParW(1)->nValue, 120);
    EXPECT_EQ(page->ParW(2)->nValue, 0);
    EXPECT_EQ(zoneMessages(), (QStringList { riff(4, 14, 120), riff(4, 15, 0) }));
}

TEST_F(SetupArpRiffPages, AnInactiveRiffShowsOnlyItsSwitchAndSong)
{
    STP_PAR[5][257] = 1;
    STP_PAR[5][266] = 40;
    STP_PAR[5][267] = 70;
    STP_PAR[5][265] = 60;
    auto page = shown<SetupRiffCon>(kRiffPageDef, 5);
    for (int p : { 262, 276, 290, 274 })
        EXPECT_TRUE(hit(*page, p)) << p;
    EXPECT_TRUE(page->ParSTART(0)->isVisible());
    EXPECT_EQ(page->KeyRange(0)->Strip()->mValueL, 40);
    EXPECT_EQ(page->KeyRange(0)->Strip()->mValueR, 70);
    EXPECT_EQ(page->KeyRange(2)->Strip()->mValueL, 60);
    EXPECT_EQ(page->KeyRange(2)->Strip()->mValueR, 60);
    // The strip captions: the system font, 11 points, plain.
    const char *captions[] = { "Trigger:", "Release:", "Root Note:" };
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(captions[i]);
        EXPECT_EQ(page->STT(i)->text(), QString::fromLatin1(captions[i]));
        EXPECT_EQ(page->STT(i)->font().family(), QStringLiteral("System"));
        EXPECT_EQ(page->STT(i)->font().pixelSize(), 11);
        EXPECT_FALSE(page->STT(i)->font().bold());
    }

    change(5, 257, 0);
    for (int p : { 262, 276, 290, 274 }) {
        EXPECT_FALSE(visible(*page, p)) << p;
        EXPECT_FALSE(hit(*page, p)) << p;
    }
    EXPECT_TRUE(hit(*page, 257));
    EXPECT_TRUE(hit(*page, 260));
    EXPECT_FALSE(page->ParSTART(0)->isVisible());
    EXPECT_FALSE(page->STT(0)->isVisible());
    EXPECT_FALSE(page->KeyRange(1)->Strip()->isVisible());
    EXPECT_FALSE(page->KeyRange(1)->Button()->isVisible());
    screenshot(*page, "setup_riff_page_inactive");
    change(5, 257, 1);
    EXPECT_TRUE(hit(*page, 262));
    EXPECT_TRUE(page->ParSTOP(2)->isVisible());
}

// The riff panel's frame belongs to the page's picture: drawn as the page is first painted while
// the riff is active, and by a release on "Active" that leaves it on. Turned off by a received
// value or a key, the riff keeps the frame until the page is painted anew at another size; turned
// on that way, it shows none. A release that turns it off draws none either.
TEST_F(SetupArpRiffPages, TheRiffPanelFrameComesWithThePagesPictureAndAReleaseOnActive)
{
    STP_PAR[5][257] = 1;
    auto page = shown<SetupRiffCon>(kRiffPageDef, 5);
    const auto frame = [&page] {
        PumpEvents::settle();
        const QImage shown = page->grab().toImage();
        int drawn = 0;
        for (const QPoint at : OutlineEdgeMiddles(QRect(30, 170, 740, 150)))
            drawn += (shown.pixel(at) & 0xFFFFFF) == 0x4A4E60;
        return drawn;
    };
    EXPECT_EQ(frame(), 4);
    change(5, 257, 0);
    EXPECT_EQ(frame(), 4);
    page->resize(786, 421);
    page->resize(786, 420);
    EXPECT_EQ(frame(), 0);
    change(5, 257, 1);
    EXPECT_EQ(frame(), 0);

    const QmSVirPRGCont &led = *page->Control(257);  // its LED at the right edge, at the top
    const QPoint active(int(led.Left + led.width - 6), int(led.Top + 9));
    QTest::mouseClick(page.get(), Qt::LeftButton, {}, active);  // off
    ASSERT_EQ(STP_PAR[5][257], 0);
    EXPECT_EQ(frame(), 0);
    QTest::mouseClick(page.get(), Qt::LeftButton, {}, active);  // on
    ASSERT_EQ(STP_PAR[5][257], 1);
    EXPECT_EQ(frame(), 4);
}

// Tab walks the riff form in its own order, every widget of it a stop, and the ring follows the
// focus.
TEST_F(SetupArpRiffPages, TheRiffFormIsOneTabChainWithAFocusRing)
{
    STP_PAR[2][257] = 1;
    STP_PAR[2][276] = 12000;  // a BPM tempo shows both tempo fields
    auto page = shown<SetupRiffCon>(kRiffPageDef, 2);
    page->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(page.get()));
    const std::vector<QWidget *> expected { page->KeyRange(0)->Strip(), page->KeyRange(0)->Button(),
        page->STT(0), page->STT(1), page->KeyRange(1)->Strip(), page->KeyRange(1)->Button(),
        page->KeyRange(2)->Strip(), page->STT(2), page->KeyRange(2)->Button(), page->ParW(1),
        page->ParSTART(0), page->ParSTART(1), page->ParSTART(2), page->ParSTOP(0), page->ParSTOP(1),
        page->ParSTOP(2), page->ParW(2) };
    expected.front()->setFocus(Qt::TabFocusReason);
    for (size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(QApplication::focusWidget(), expected[i]);
        EXPECT_EQ(page->FocusRing()->Ringed(), expected[i]);
        EXPECT_TRUE(page->FocusRing()->isVisible());
        if (i + 1 < expected.size())
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
    EXPECT_EQ(QApplication::focusWidget(), page->ParSTOP(2));
    // The ring takes no press: a click on the focused box reaches the box.
    EXPECT_TRUE(page->FocusRing()->testAttribute(Qt::WA_TransparentForMouseEvents));

    // The page itself takes no focus and is no tab stop: from the last stop Tab comes round to the
    // first, and a click on the page's own surface leaves the focus where it was.
    EXPECT_EQ(page->focusPolicy(), Qt::NoFocus);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), expected.back());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), expected.front());
    const QPoint bare(2, 2);
    ASSERT_EQ(page->childAt(bare), nullptr);
    QTest::mouseClick(page.get(), Qt::LeftButton, {}, bare);
    EXPECT_EQ(QApplication::focusWidget(), expected.front());
}

// The root note is learnt from one played note ("S463"); both ends of its strip show it.
TEST_F(SetupArpRiffPages, RiffRootNoteFromOnePlayedNote)
{
    STP_PAR[1][257] = 1;
    auto page = shown<SetupRiffCon>(kRiffPageDef, 1);
    QTest::mouseClick(page->KeyRange(2)->Button(), Qt::LeftButton);
    NoteCatchWindow &w = NoteCatch();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    zoneMessages();
    play(62, 100);
    QTest::mouseClick(w.BevelButton1(), Qt::LeftButton);
    EXPECT_EQ(zoneMessages(), QStringList { riff(1, 5, 62) });
    EXPECT_EQ(page->KeyRange(2)->Strip()->mValueL, 62);
    EXPECT_EQ(page->KeyRange(2)->Strip()->mValueR, 62);
}

// The arpeggiator's and the riff's learn buttons take any mouse button: the press shows the
// button down ("Set_Img_Dn"), the release shows it up and opens the note catcher.
TEST_F(SetupArpRiffPages, LearnButtonsTakeAnyMouseButton)
{
    STP_PAR[1][257] = 1;
    auto arp = shown<SetupArpCon>(kArpPageDef, 1);
    auto riff = shown<SetupRiffCon>(kRiffPageDef, 1);
    struct Case
    {
        const char *name;
        LearnButton *button;
    };
    const Case cases[] = {
        { "SetC", arp->ParKZ()->Button() },
        { "SetKZ 0", riff->KeyRange(0)->Button() },
        { "SetKZ 1", riff->KeyRange(1)->Button() },
        { "SetKZ 2", riff->KeyRange(2)->Button() },
    };
    for (const Case &c : cases)
        for (const Qt::MouseButton b : { Qt::RightButton, Qt::MiddleButton }) {
            SCOPED_TRACE(testing::Message() << c.name << " " << b);
            QTest::mousePress(c.button, b);
            EXPECT_TRUE(c.button->Down());
            EXPECT_FALSE(Showing<NoteCatchWindow>());
            QTest::mouseRelease(c.button, b);
            EXPECT_FALSE(c.button->Down());
            ASSERT_TRUE(Showing<NoteCatchWindow>());
            NoteCatch().close();
            PumpEvents::settle();
        }
}

TEST_F(SetupArpRiffPages, TheSongOpensTheSongChooserForTheZone)
{
    SetupMenuHandler::Install();
    SongSelectWindow::Install();
    STP_PAR[2][257] = 1;
    auto page = shown<SetupRiffCon>(kRiffPageDef, 2);
    QTest::mouseClick(page.get(), Qt::LeftButton, {}, centre(*page->Control(260)));
    EXPECT_TRUE(WindowOpen<SongSelectWindow>());
    EXPECT_EQ(SongSelectW().windowTitle(), QStringLiteral("Select Song for Riff (Zone 3 )"));
}

TEST_F(SetupArpRiffPages, TheShiftPatternOpensThePatternChooserForTheZone)
{
    SetupMenuHandler::Install();
    Vyx_Program_Setup_Module::VyxOBJ()->Patt_Shift(9).CopyFrom(QByteArray("Walk").leftJustified(20, '\0')
        + QByteArray("\x00\x01\x01\x00\x00\x02\x03\x04\x00\x00\x00", 11));
    Declaration_Module::CUR_Zone = 2;
    auto page = shown<SetupArpCon>(kArpPageDef, 2);
    QTest::mouseClick(page.get(), Qt::LeftButton, {}, centre(*page->Control(1054)));
    PatternSelectWindow &w = PatShiftEdit::PatShiftEdit();
    EXPECT_TRUE(PatShiftEdit::IsOpen());
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Shift Pattern Select"));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    QTest::mouseClick(w.SnGrid(), Qt::LeftButton, {}, QPoint(60, 24 + 8));
    EXPECT_EQ(STP_PAR[2][1054], 9);
    EXPECT_EQ(w.PSC()->StepVal[1], 4);
    w.close();
    Declaration_Module::CUR_Zone = 0;
}
